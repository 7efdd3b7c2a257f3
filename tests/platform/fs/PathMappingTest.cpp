#include <gtest/gtest.h>

#include "platform/fs/Files.h"
#include "platform/fs/Machine.h"
#include "platform/text/Gbk.h"
#include "tests/support/TestMachine.h"

namespace lorvane::fs {
namespace {

using test::TestMachine;
using text::Utf8ToGbk;

class PathMappingTest : public ::testing::Test {
 protected:
  std::filesystem::path C() const { return Machine::Current().Drives().at('C').hostFolder; }
  std::optional<std::filesystem::path> Host(std::string_view utf8) {
    return Machine::Current().HostPath(Utf8ToGbk(utf8));
  }
  TestMachine tm_;
};

TEST_F(PathMappingTest, MatchesNamesIgnoringCaseAndFoldsDots) {
  const auto system32 = C() / "WINDOWS" / "system32";
  struct Case {
    const char* win;
    std::filesystem::path host;
  } cases[] = {
      {"C:\\WINDOWS\\system32", system32},
      {"c:\\windows\\SYSTEM32", system32},
      {"C:/Windows/System32/", system32},
      {"C:\\\\WINDOWS\\.\\system32", system32},
      {"C:\\WINDOWS\\Temp\\..\\system32", system32},
      {"C:\\", C()},
      {"C:\\..", C()},
      // Never above the drive's root: the host folder of C: is the limit.
      {"C:\\..\\..\\..\\etc\\passwd", C() / "etc" / "passwd"},
      {"C:\\WINDOWS\\..\\..\\machine.toml", C() / "machine.toml"},
      // A missing name keeps its spelling, and so does everything below it.
      {"C:\\windows\\New Folder\\File.TXT", C() / "WINDOWS" / "New Folder" / "File.TXT"},
      {"Z:\\etc\\..\\..\\tmp", "/tmp"},
  };
  for (const auto& c : cases) EXPECT_EQ(Host(c.win), c.host) << c.win;
}

// On a case-sensitive host several names can fold alike: the exact one wins, else the first
// in byte order; names without a GBK form are never taken for one.
TEST_F(PathMappingTest, ExactNamesWinOverNamesThatFoldAlike) {
  const auto data = C() / "data";
  for (const char* name : {"Data", "data", "DATA"}) std::filesystem::create_directory(C() / name);
  std::filesystem::create_directories(data / "Sub" / "deep");
  TestMachine::WriteHostFile(data / "Sub" / "File.txt", "x");
  TestMachine::WriteHostFile(data / "Sub" / "file.TXT", "x");
  TestMachine::WriteHostFile(data / "Sub" / "a\\b", "x");
  TestMachine::WriteHostFile(data / "Sub" / "bad\xFF", "x");
  std::filesystem::create_symlink(C() / "nowhere", data / "gone");
  struct Case {
    const char* win;
    std::filesystem::path host;
  } cases[] = {
      {"C:\\data", data},
      {"C:\\DATA", C() / "DATA"},
      {"C:\\dAtA", C() / "DATA"},  // "DATA" < "Data" < "data"
      {"C:\\data\\sub\\deep", data / "Sub" / "deep"},
      {"C:\\data\\Sub\\DEEP", data / "Sub" / "deep"},
      {"C:\\data\\Sub\\File.txt", data / "Sub" / "File.txt"},
      {"C:\\data\\Sub\\file.TXT", data / "Sub" / "file.TXT"},
      {"C:\\data\\Sub\\FILE.txt", data / "Sub" / "File.txt"},
      {"C:\\data\\Sub\\new.txt", data / "Sub" / "new.txt"},
      {"C:\\data\\Sub\\A", data / "Sub" / "A"},
      {"C:\\data\\Sub\\BAD", data / "Sub" / "BAD"},
      // Through a dangling link nothing is found, and the rest keeps its spelling.
      {"C:\\data\\gone\\X\\y", data / "gone" / "X" / "y"},
      {"C:\\data\\GONE", data / "gone"},
  };
  for (const auto& c : cases) EXPECT_EQ(Host(c.win), c.host) << c.win;
}

// Names of a folder are read once and kept: every change, ours or another process's, is seen
// by the next lookup.
TEST_F(PathMappingTest, KeptNamesFollowChangesOfTheFolder) {
  const auto data = C() / "data";
  std::filesystem::create_directory(data);
  EXPECT_EQ(Host("C:\\data\\FILE.txt"), data / "FILE.txt");
  TestMachine::WriteHostFile(data / "file.txt", "x");  // by another process
  EXPECT_EQ(Host("C:\\data\\FILE.txt"), data / "file.txt");

  File created;
  ASSERT_TRUE(created.Open("C:\\data\\New.txt", File::Mode::Write));
  EXPECT_EQ(Host("C:\\data\\NEW.TXT"), data / "New.txt");
  ASSERT_TRUE(CreateFolder("C:\\data\\Sub"));
  EXPECT_EQ(Host("C:\\data\\SUB\\x"), data / "Sub" / "x");
  created.Close();
  ASSERT_TRUE(DeleteFile("C:\\data\\new.TXT"));
  EXPECT_EQ(Host("C:\\data\\NEW.TXT"), data / "NEW.TXT");

  // Of two names that fold alike, removing the first leaves the second to be found.
  TestMachine::WriteHostFile(data / "A.dat", "x");
  TestMachine::WriteHostFile(data / "a.dat", "x");
  EXPECT_EQ(Host("C:\\data\\a.DAT"), data / "A.dat");
  ASSERT_TRUE(DeleteFile("C:\\data\\A.dat"));
  EXPECT_EQ(Host("C:\\data\\A.DAT"), data / "a.dat");

  // A folder made anew under the same name is read anew.
  ASSERT_TRUE(RemoveFolder("C:\\data\\Sub"));
  std::filesystem::rename(data, C() / "old");
  std::filesystem::create_directory(data);
  TestMachine::WriteHostFile(data / "Other.txt", "x");
  EXPECT_EQ(Host("C:\\data\\FILE.TXT"), data / "FILE.TXT");
  EXPECT_EQ(Host("C:\\data\\other.TXT"), data / "Other.txt");
}

TEST_F(PathMappingTest, PathsWithoutAnExistingDriveMapToNothing) {
  for (const char* win : {"", "C:", "C:WINDOWS", "\\WINDOWS", "WINDOWS\\system32", "\\\\server\\x",
                          "1:\\x", "B:\\", "A:\\a.txt"})
    EXPECT_FALSE(Host(win)) << win;
  EXPECT_FALSE(Machine::Current().HostPath(std::string("C:\\a\0\\..\\..", 11)));
  EXPECT_FALSE(Machine::Current().HostPath("C:\\\xFF\\x"));  // not GBK
  EXPECT_FALSE(Machine::Current().HostPath("C:\\a\xB3"));    // a lead byte without its trail
  EXPECT_FALSE(Exists("A:\\"));
}

// 誠 is D5 5C: its trail byte is a backslash, which must not split the name.
TEST_F(PathMappingTest, GbkNamesAreUtf8NamesOnDisk) {
  const std::string folder = Utf8ToGbk("C:\\誠");
  ASSERT_EQ(folder, "C:\\\xD5\x5C");
  ASSERT_TRUE(CreateFolder(folder));
  File file;
  ASSERT_TRUE(file.Open(folder + "\\a.txt", File::Mode::Write));
  file.Close();
  EXPECT_TRUE(std::filesystem::is_regular_file(C() / "誠" / "a.txt"));
  EXPECT_EQ(Host("C:\\誠\\A.TXT"), C() / "誠" / "a.txt");
  EXPECT_EQ(Machine::Current().WinPath(C() / "誠" / "a.txt"), folder + "\\a.txt");
  EXPECT_EQ(Host("C:/運/x"), C() / "運" / "x");  // DF 5C
}

// Folding touches only ASCII: 癮 (B0 61) and 癆 (B0 41) differ only in an ASCII-range trail byte.
TEST_F(PathMappingTest, CaseFoldingLeavesDoubleByteCharactersAlone) {
  std::filesystem::create_directory(C() / "癮");
  EXPECT_EQ(Host("C:\\癮"), C() / "癮");
  EXPECT_EQ(Host("C:\\癆"), C() / "癆");
  EXPECT_FALSE(Exists(Utf8ToGbk("C:\\癆")));
}

TEST_F(PathMappingTest, HostPathsGetTheirClosestDrive) {
  Machine& m = Machine::Current();
  EXPECT_EQ(m.WinPath(C() / "WINDOWS" / "system32"), "C:\\WINDOWS\\system32");
  EXPECT_EQ(m.WinPath(C()), "C:\\");
  EXPECT_EQ(m.WinPath(C() / "WINDOWS" / ".." / "Program Files"), "C:\\Program Files");
  EXPECT_EQ(m.WinPath("/etc/passwd"), "Z:\\etc\\passwd");
  EXPECT_EQ(m.WinPath("/"), "Z:\\");
  // The machine's own files lie outside C:; Z: names them, and the name leads back.
  const auto settings = m.WinPath(m.SettingsFile());
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->substr(0, 3), "Z:\\");
  EXPECT_EQ(m.HostPath(*settings), m.SettingsFile());
  // A drive inside C:'s folder is closer than C: for what it holds.
  const auto inner = C() / "WINDOWS" / "Temp";
  m.SetDrive('T', inner, DriveType::RamDisk);
  EXPECT_EQ(m.WinPath(inner / "x.tmp"), "T:\\x.tmp");
  // Host names without a GBK form, or holding a backslash, have no Windows path.
  EXPECT_FALSE(m.WinPath(C() / "emoji\xF0\x9F\x98\x80"));
  EXPECT_FALSE(m.WinPath(C() / "a\\b"));
  EXPECT_FALSE(m.WinPath(C() / "bad\xFF"));
}

}  // namespace
}  // namespace lorvane::fs
