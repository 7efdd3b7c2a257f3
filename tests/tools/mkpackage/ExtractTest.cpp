// extract writes every entry by folder kind, subfolder and name, and the pictures; names from
// the package never reach outside the output folder.
#include "tests/tools/mkpackage/PackageFixture.h"

namespace lorvane::mkpackage::test {
namespace {

using setup::FileEntry;

// An entry lands at folder kind, then subfolder, then name, and backslashes in the last two become
// folders. The first entry gives no folderKind and goes under INSTALL_FOLDER; the closing
// backslash of "sub\\deeper\\" adds no level.
TEST_F(PackageTest, ExtractLaysOutEntriesByFolderKind) {
  Write("a.dat", SampleBytes(9000, 1));
  Write("b.ini", "b");
  Write("icon.ico", std::string("\0\0\1\0", 4) + "icon");
  ASSERT_EQ(Build(R"(
[product]
icon = "icon.ico"
[[files]]
source = "a.dat"
name = "数据\\a.dat"
subfolder = "DB"
compressed = true
[[files]]
source = "b.ini"
folderKind = "WINDOWS_FOLDER"
[[files]]
source = "b.ini"
name = "c.dll"
folderKind = "SYSTEM_FOLDER"
subfolder = "sub\\deeper\\"
)")
                .exitCode,
            0);
  const auto out = In("out");
  const auto result = Run({"extract", PackagePath().string(), out.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The entry is stored compressed, so equality also shows that extract unpacks it.
  EXPECT_EQ(Read(out / "INSTALL_FOLDER" / "DB" / "数据" / "a.dat"), Read(In("a.dat")));
  EXPECT_EQ(Read(out / "WINDOWS_FOLDER" / "b.ini"), "b");
  EXPECT_EQ(Read(out / "SYSTEM_FOLDER" / "sub" / "deeper" / "c.dll"), "b");
  EXPECT_EQ(Read(out / "PICTURES" / "icon.ico"), Read(In("icon.ico")));
}

TEST_F(PackageTest, ExtractRefusesNamesThatClimbOut) {
  std::vector<FileEntry> entries(4);
  // From out/INSTALL_FOLDER this name would reach deep/evil.txt, and from out itself evil.txt in
  // the test's folder; both places are checked at the end.
  entries[0].name = "..\\..\\evil.txt";
  entries[1].name = "ok.txt";
  entries[1].subfolder = "..";
  entries[2].name = "a/../../evil2.txt";
  entries[3].name = "good.txt";
  for (FileEntry& e : entries) {
    // All four entries share the payload "abc", which starts at 4, right after the four bytes of
    // "STUB".
    e.packageOffset = 4;
    e.storedLength = 3;
  }
  Write("crafted.exe", AssemblePackage("STUB", "abc", ScriptOf({}, entries)));
  const auto out = In("deep") / "out";
  const auto result = Run({"extract", In("crafted.exe").string(), out.string()});
  EXPECT_EQ(result.exitCode, 1);
  // The space after the number keeps "entry 1" from matching a longer number such as 10.
  for (const char* name : {"entry 0", "entry 1", "entry 2"})
    EXPECT_NE(result.err.find(std::string(name) + " "), std::string::npos) << result.err;
  // Refused names make the exit code 1 but do not stop the run: the good entry after them is still
  // written.
  EXPECT_EQ(Read(out / "INSTALL_FOLDER" / "good.txt"), "abc");
  std::size_t files = 0;
  // Counting everything below deep also catches ok.txt or evil2.txt one level up, in out itself.
  for (const auto& item : std::filesystem::recursive_directory_iterator(In("deep")))
    files += item.is_regular_file();
  EXPECT_EQ(files, 1u);
  EXPECT_FALSE(std::filesystem::exists(Dir() / "evil.txt"));
  EXPECT_FALSE(std::filesystem::exists(In("deep") / "evil.txt"));
}

}  // namespace
}  // namespace lorvane::mkpackage::test
