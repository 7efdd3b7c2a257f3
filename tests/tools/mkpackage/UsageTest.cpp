// Bad usage exits 2 with a hint; --help exits 0.
#include "tests/tools/mkpackage/PackageFixture.h"

namespace lorvane::mkpackage::test {
namespace {

TEST_F(PackageTest, BadUsageExitsTwo) {
  // The manifest exists, so no build case can fail for want of this input; the expected 2 has to
  // come from the arguments alone.
  Write("m.toml", "");
  const std::string m = In("m.toml").string();
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate"},
      {"build", m},                        // no -o
      {"build", m, "-o"},                  // -o without its value
      {"build", m, m, "-o", "x"},          // two manifests
      {"build", m, "-o", "x", "--fast"},   // unknown option
      {"build", m, "-o", "x", "-o", "y"},  // -o twice
      {"show"},
      {"show", "p", "--xml"},
      {"cat", "p"},
      {"cat", "p", "first"},
      {"cat", "p", "-1"},
      {"extract", "p"},
      {"verify"},
      {"verify", "p", "q"},
  };
  for (const auto& args : cases) {
    const auto result = Run(args);
    std::string line;
    // The arguments are joined only to label a failure, since the EXPECT checks let the loop go on
    // through the remaining cases.
    for (const auto& a : args) line += a + " ";
    EXPECT_EQ(result.exitCode, 2) << line << "\n" << result.err;
    EXPECT_NE(result.err.find("usage"), std::string::npos) << line << "\n"
                                                           << result.err << "(a hint to the help)";
  }
}

TEST_F(PackageTest, EveryCommandHasHelp) {
  for (const char* command : {"build", "show", "cat", "extract", "verify"}) {
    const auto result = Run({command, "--help"});
    EXPECT_EQ(result.exitCode, 0) << command;
    // Help asked for is looked for in the program's output, while the hints for bad usage are
    // looked for among its errors.
    EXPECT_NE(result.out.find(std::string("usage: mkpackage ") + command), std::string::npos);
  }
  EXPECT_EQ(Run({"--help"}).exitCode, 0);
}

TEST_F(PackageTest, MissingStubIsNamed) {
  // The listed source is written first, so that the stub is the only input left to be missing.
  Write("a.txt", "a");
  Write("manifest.toml", "[[files]]\nsource = \"a.txt\"\n");
  const auto result = Run({"build", In("manifest.toml").string(), "-o", PackagePath().string(),
                           "--stub", In("no-stub").string()});
  // The arguments are well formed here, so the missing file gives 1 and not the 2 of bad usage.
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("no-stub"), std::string::npos) << result.err;
  // Without --stub the setup program beside mkpackage is the stub; when it is not built yet,
  // the message asks for one.
  const auto byDefault = Run({"build", In("manifest.toml").string(), "-o", PackagePath().string()});
  // The branch follows what the build folder holds at run time, so the test gives a meaningful
  // result with or without a built setup program.
  if (std::filesystem::exists(lorvane::test::BinPath("setup"))) {
    EXPECT_EQ(byDefault.exitCode, 0) << byDefault.err;
  } else {
    EXPECT_EQ(byDefault.exitCode, 1);
    EXPECT_NE(byDefault.err.find("--stub"), std::string::npos) << byDefault.err;
  }
}

}  // namespace
}  // namespace lorvane::mkpackage::test
