#pragma once
// A temporary work folder for mkpackage tests: manifests and their files, a stub, runs of the
// program, and packages put together by hand (for faults the builder never writes).
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "setup/core/FileEntry.h"
#include "setup/core/SetupSettings.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestMachine.h"

namespace lorvane::mkpackage::test {

class PackageTest : public ::testing::Test {
 protected:
  PackageTest();

  std::filesystem::path Dir() const { return machine_.Root() / "work"; }
  std::filesystem::path In(std::string_view name) const { return Dir() / name; }
  void Write(std::string_view name, std::string_view bytes) const;
  std::string Read(const std::filesystem::path& path) const;

  // Runs mkpackage with the arguments.
  lorvane::test::ProgramResult Run(const std::vector<std::string>& args) const;
  // Writes manifest.toml and builds package.exe with the test's stub.
  lorvane::test::ProgramResult Build(std::string_view manifest) const;
  // `show --json` of a package, parsed; fails the test when show fails.
  nlohmann::json ShowJson(const std::filesystem::path& package) const;

  const std::string& Stub() const { return stub_; }
  std::filesystem::path StubPath() const { return In("stub.bin"); }
  std::filesystem::path PackagePath() const { return In("package.exe"); }

 private:
  lorvane::test::TestMachine machine_;
  std::string stub_;
};

// A package put together from a stub, payload bytes and an unscrambled script text.
std::string AssemblePackage(std::string_view stub, std::string_view payload, std::string script);
// The script of settings and entries as the builder writes it.
std::string ScriptOf(const setup::SetupSettings& settings,
                     std::span<const setup::FileEntry> entries);
// An HGLZ stream of data with one member.
std::string HglzOf(std::string_view data, std::string_view memberName);

// Deterministic bytes that compress somewhat (runs and noise).
std::string SampleBytes(std::size_t size, unsigned seed);

}  // namespace lorvane::mkpackage::test
