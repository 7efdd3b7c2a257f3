/*
 * Covers the machine that stands behind the Windows paths: its folders, its drive table and the
 * settings file both are kept in. Most tests take a machine from TestMachine, change its state
 * through SetDrive or by writing the settings file, and call Machine::ResetCurrent so that the
 * next Machine::Current reads the file afresh. Paths needed later are copied out before that
 * reset, and the machine is then fetched anew instead of through an old reference. The last test
 * bypasses the current machine and constructs one on the same root in eight processes.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "platform/fs/Files.h"
#include "platform/fs/Machine.h"
#include "platform/text/Gbk.h"
#include "tests/support/TestMachine.h"

namespace lorvane::fs {
namespace {

using test::TestMachine;

TEST(MachineTest, CreatesItsDefaultFoldersAndDrives) {
  TestMachine tm;
  Machine& m = tm.Get();
  EXPECT_TRUE(std::filesystem::exists(m.SettingsFile()));
  EXPECT_EQ(m.SystemFolder(), "C:\\WINDOWS\\system32");
  EXPECT_EQ(m.TempFolder(), "C:\\WINDOWS\\Temp\\");
  EXPECT_EQ(m.ProfileFolder(), "C:\\Documents and Settings\\" + m.UserName());
  EXPECT_EQ(m.SpecialFolder("quicklaunch"),
            m.ProfileFolder() + "\\Application Data\\Microsoft\\Internet Explorer\\Quick Launch");
  EXPECT_EQ(m.SpecialFolder("programs"), m.ProfileFolder() + "\\Start Menu\\Programs");
  // An unknown folder name gives an empty string, not an exception.
  EXPECT_EQ(m.SpecialFolder("unknown"), "");
  for (const std::string& folder :
       {m.WindowsFolder(), m.SystemFolder(), m.TempFolder(), std::string("C:\\Program Files"),
        m.SpecialFolder("desktop"), m.SpecialFolder("startmenu"), m.SpecialFolder("programs"),
        m.SpecialFolder("personal"), m.SpecialFolder("cookies"), m.SpecialFolder("appdata"),
        m.SpecialFolder("quicklaunch")}) {
    const auto status = GetStatus(folder);
    ASSERT_TRUE(status) << folder;
    EXPECT_TRUE(status->isFolder) << folder;
  }
  // C: lies inside the machine; Z: is the host's root.
  ASSERT_EQ(m.Drives().size(), 2u);
  EXPECT_EQ(m.Drives().at('Z').hostFolder, "/");
  // C: lies two levels below the root, in the way of drives/C, so taking the parent twice must
  // give the root.
  EXPECT_EQ(m.Drives().at('C').hostFolder.parent_path().parent_path(), m.Root());
}

TEST(MachineTest, DriveTypesComeFromTheSettingsFile) {
  TestMachine tm;
  const auto root = tm.Get().Root();
  // Relative folders are resolved against the machine's root, so "floppy" becomes root / "floppy",
  // while "/tmp" is absolute. The lower-case key c must still define drive C:.
  TestMachine::WriteHostFile(root / "machine.toml",
                             "user = \"alice\"\n"
                             "[drives]\n"
                             "A = { folder = \"floppy\", type = \"removable\" }\n"
                             "c = { folder = \"drives/C\", type = \"fixed\" }\n"
                             "N = { folder = \"/tmp\", type = \"remote\" }\n"
                             "R = { folder = \"cd\", type = \"cdrom\" }\n"
                             "M = { folder = \"ram\", type = \"ramdisk\" }\n");
  // TestMachine has already loaded a machine, so without the reset the text just written would not
  // be read.
  Machine::ResetCurrent();
  Machine& m = Machine::Current();
  EXPECT_EQ(m.UserName(), "alice");
  EXPECT_EQ(m.Drives().at('A').hostFolder, root / "floppy");
  struct Case {
    std::string root;
    DriveType type;
    // The number Windows itself returns from GetDriveType for this kind of drive.
    unsigned code;
  } cases[] = {
      {"A:\\", DriveType::Removable, 2},
      {"a:", DriveType::Removable, 2},
      {"C:\\", DriveType::Fixed, 3},
      {"n:/", DriveType::Remote, 4},
      {"R:\\", DriveType::CdRom, 5},
      {"M:\\", DriveType::RamDisk, 6},
      {"B:\\", DriveType::NoRootDir, 1},
      {"Z:\\", DriveType::NoRootDir, 1},  // not listed
      {"C:\\WINDOWS", DriveType::NoRootDir, 1},
      {"", DriveType::NoRootDir, 1},
  };
  // A root is a letter in either case and a colon, with or without one slash of either kind. A
  // longer path such as C:\WINDOWS is no root, even though its drive exists.
  for (const auto& c : cases) {
    EXPECT_EQ(GetDriveType(c.root), c.type) << c.root;
    EXPECT_EQ(DriveTypeCode(GetDriveType(c.root)), c.code) << c.root;
  }
  // The drives listed in the file replace the default ones, so Z: no longer reaches the host's
  // root.
  EXPECT_FALSE(m.HostPath("Z:\\etc"));
}

TEST(MachineTest, SetDriveIsSavedForTheNextProcess) {
  TestMachine tm;
  test::TempDir floppy;
  // The letter is given in lower case and looked up as 'A' below, so it has to be folded before it
  // is saved.
  tm.Get().SetDrive('a', floppy.Path(), DriveType::Removable);
  Machine::ResetCurrent();
  EXPECT_EQ(Machine::Current().GetDriveType('A'), DriveType::Removable);
  EXPECT_EQ(Machine::Current().HostPath("A:\\x.txt"), floppy.Path() / "x.txt");
  // Only letters name drives; anything else throws instead of being ignored.
  EXPECT_THROW(Machine::Current().SetDrive('1', floppy.Path(), DriveType::Fixed),
               std::runtime_error);
}

TEST(MachineTest, BrokenSettingsFileIsAnError) {
  TestMachine tm;
  const auto settings = tm.Get().SettingsFile();
  // In turn: a table header that is not closed, an unknown drive type, a drive name of two
  // letters, and a user name that would climb out of the profiles folder when used as a folder
  // name.
  for (const char* text :
       {"[drives\n", "[drives]\nC = { folder = \"x\", type = \"floppy\" }\n",
        "[drives]\nCD = { folder = \"x\", type = \"fixed\" }\n", "user = \"..\"\n"}) {
    TestMachine::WriteHostFile(settings, text);
    Machine::ResetCurrent();
    EXPECT_THROW(Machine::Current(), std::runtime_error) << text;
    EXPECT_FALSE(Exists("C:\\WINDOWS")) << text;  // the file functions fail instead of throwing
  }
}

// Several processes that open a new machine at once all see one complete machine.
TEST(MachineTest, ConcurrentCreationIsSafe) {
  test::TempDir dir;
  // This folder does not exist yet, so the children compete to create it.
  const auto root = dir.Path() / "machine";
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  std::vector<pid_t> children;
  for (int i = 0; i < 8; ++i) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // Each child must drop its inherited write end, or its own copy would keep the pipe open and
      // the read below would never end.
      close(start[1]);
      char byte;
      (void)!read(start[0], &byte, 1);  // all start when the pipe closes
      // The exit code carries the result to the parent: 0 for a complete machine, 1 for an
      // incomplete one, 2 for an exception. _exit skips the destructors of objects copied by the
      // fork, dir among them, and the test runner's own shutdown.
      try {
        Machine m(root);
        const bool ok = m.Drives().size() == 2 && m.HostPath("C:\\WINDOWS\\system32") &&
                        std::filesystem::is_directory(*m.HostPath(m.SpecialFolder("cookies")));
        _exit(ok ? 0 : 1);
      } catch (...) {
        _exit(2);
      }
    }
    children.push_back(pid);
  }
  close(start[0]);
  close(start[1]);
  for (pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal has no exit code, so WIFEXITED is asked first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
}

}  // namespace
}  // namespace lorvane::fs
