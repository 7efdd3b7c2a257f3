/*
 * Gives the package tests a folder with a stub, ways to run mkpackage on it, and packages put
 * together by hand. Build and ShowJson go through the real program, while AssemblePackage,
 * ScriptOf and HglzOf make the parts directly, for contents that no manifest would produce.
 */
#include "tests/tools/mkpackage/PackageFixture.h"

#include <cstdio>
#include <random>
#include <sstream>

#include "common/Keys.h"
#include "common/Scrambler.h"
#include "tests/support/MakePackage.h"
#include "tools/mkpackage/ScriptWriter.h"
#include "tools/mkpackage/lzw/HglzWriter.h"

namespace lorvane::mkpackage::test {

// Done in the constructor and not in SetUp, so a derived fixture can override SetUp without
// calling this one and still find the folder and stub.bin.
PackageTest::PackageTest() {
  std::filesystem::create_directories(Dir());
  stub_ = "STUB" + SampleBytes(3000, 7);
  Write("stub.bin", stub_);
}

void PackageTest::Write(std::string_view name, std::string_view bytes) const {
  lorvane::test::TestMachine::WriteHostFile(In(name), bytes);
}

std::string PackageTest::Read(const std::filesystem::path& path) const {
  return lorvane::test::TestMachine::ReadHostFile(path);
}

lorvane::test::ProgramResult PackageTest::Run(const std::vector<std::string>& args) const {
  return lorvane::test::RunProgram(lorvane::test::BinPath("mkpackage"), args);
}

lorvane::test::ProgramResult PackageTest::Build(std::string_view manifest) const {
  return lorvane::test::MakePackage(Dir(), manifest, PackagePath(), StubPath().string());
}

nlohmann::json PackageTest::ShowJson(const std::filesystem::path& package) const {
  const auto result = Run({"show", package.string(), "--json"});
  // ASSERT cannot be used in a function that returns a value, so after a failed run the parse
  // below still happens and may throw.
  EXPECT_EQ(result.exitCode, 0) << result.err;
  return nlohmann::json::parse(result.out);
}

// Joins stub, payload, scrambled script and trailer in that order. The script is taken by value
// because it is scrambled in place. Offsets in its entries count from the start of the package, so
// the caller must add the stub's size.
std::string AssemblePackage(std::string_view stub, std::string_view payload, std::string script) {
  std::string package(stub);
  package += payload;
  // Taken before the script is appended, so it is the script's start: a 4-byte stub and 3 bytes of
  // payload give SEEK:7.
  const std::size_t seek = package.size();
  ScrambleBuffer(std::span(reinterpret_cast<std::uint8_t*>(script.data()), script.size()),
                 kScriptKey);
  package += script;
  package += "&LEN:" + std::to_string(script.size()) + ",SEEK:" + std::to_string(seek) + ".";
  return package;
}

std::string ScriptOf(const setup::SetupSettings& settings,
                     std::span<const setup::FileEntry> entries) {
  return WriteScript(settings, entries);
}

std::string HglzOf(std::string_view data, std::string_view memberName) {
  std::istringstream in{std::string(data)};
  std::stringstream out;
  EXPECT_TRUE(WriteHglzStream(in, out, memberName));
  return out.str();
}

// Gives the same bytes for the same size and seed. About one draw in four is a run of 1 to 40
// equal bytes, so the data has something to compress without being uniform.
std::string SampleBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes;
  while (bytes.size() < size) {
    const auto b = static_cast<char>(random() & 0xFF);
    bytes.append(random() % 4 == 0 ? 1 + random() % 40 : 1, b);
  }
  // The last run may overshoot the size, so the excess is cut off.
  bytes.resize(size);
  return bytes;
}

}  // namespace lorvane::mkpackage::test
