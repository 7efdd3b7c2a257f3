// Executing files of the machine: host programs directly, documents through the machine's
// file associations, with and without waiting.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "platform/registry/Registry.h"
#include "platform/shell/Execute.h"
#include "platform/text/Gbk.h"
#include "tests/support/TestMachine.h"
#include "tests/support/WaitForFile.h"

namespace lorvane::shell {
namespace {

using text::Sys;

// The tests name files by their Windows paths, and Host turns these into places on the host.
// Execute only reports whether it succeeded, so the programs it starts leave files behind that the
// tests read. Host takes UTF-8 while Execute takes system text, which is why non-ASCII arguments
// to Execute go through Sys.
class ExecuteTest : public ::testing::Test {
 protected:
  std::filesystem::path Host(std::string_view winPathUtf8) { return machine_.Host(winPathUtf8); }
  // The execute bit is set either way, because it decides how a script can start: directly as a
  // host program, or only through a file association.
  void WriteScript(std::string_view winPathUtf8, std::string_view body, bool executable) {
    const auto host = Host(winPathUtf8);
    test::TestMachine::WriteHostFile(host, body);
    std::filesystem::permissions(
        host, executable ? std::filesystem::perms(0755) : std::filesystem::perms(0644));
  }
  // Waits for a host file to appear; the processes of these tests end within moments.
  static bool AppearsSoon(const std::filesystem::path& path) {
    return test::WaitForFile(path, std::chrono::seconds(20));
  }
  static std::string Read(const std::filesystem::path& path) {
    return test::TestMachine::ReadHostFile(path);
  }

  test::TestMachine machine_;
};

TEST_F(ExecuteTest, WaitsForAHostScriptWithItsArgumentsFolderAndEnvironment) {
  // The braces send all output to one file, whose relative name puts it in the working folder. The
  // brackets around each argument show where it begins and ends.
  WriteScript(
      "C:\\App\\run.sh",
      "#!/bin/sh\n"
      "{ pwd; echo \"$LORVANE_MACHINE\"; for a in \"$@\"; do echo \"[$a]\"; done; } > out.txt\n",
      true);
  ASSERT_TRUE(Execute("C:\\App\\run.sh", Sys("one \"two three\" 四"), Sys("C:\\Program Files"),
                      kSwShow, true));
  const auto out = Host("C:\\Program Files\\out.txt");  // written in the working folder
  ASSERT_TRUE(std::filesystem::exists(out));            // there as soon as Execute returns
  // The script reports its folder with symbolic links resolved, so the expected path is resolved
  // too. The last argument goes in as system text and must arrive as UTF-8.
  EXPECT_EQ(Read(out), std::filesystem::canonical(Host("C:\\Program Files")).string() + "\n" +
                           machine_.Root().string() + "/machine\n[one]\n[two three]\n[四]\n");
}

// The command line as written reaches the program beside its arguments, two blanks included.
TEST_F(ExecuteTest, TheCommandLineAsWrittenComesWithTheArguments) {
  WriteScript("C:\\App\\line.sh",
              "#!/bin/sh\nprintf '%s|%s' \"$LORVANE_COMMAND_LINE\" \"$#\" > line.txt\n", true);
  // The line splits into two arguments, C:\x and y\setup.log. Joining them again would give one
  // blank instead of two, so only the line as written passes.
  ASSERT_TRUE(Execute("C:\\App\\line.sh", Sys("C:\\x  y\\setup.log"), "C:\\App", kSwShow, true));
  EXPECT_EQ(Read(Host("C:\\App\\line.txt")), "C:\\x  y\\setup.log|2");
}

TEST_F(ExecuteTest, WithoutWaitingReturnsWhileTheProgramRuns) {
  // The script ends only after the test has seen Execute return and answered it.
  WriteScript("C:\\App\\slow.sh",
              "#!/bin/sh\nwhile [ ! -e go ]; do sleep 0.05; done\necho done > finished\n", true);
  // The script loops until the file go exists, and the test writes that file only after this call.
  // If Execute waited here, neither side could go on.
  ASSERT_TRUE(Execute("C:\\App\\slow.sh", "", "C:\\App", kSwShowNormal, false));
  EXPECT_FALSE(std::filesystem::exists(Host("C:\\App\\finished")));
  test::TestMachine::WriteHostFile(Host("C:\\App\\go"), "");
  EXPECT_TRUE(AppearsSoon(Host("C:\\App\\finished")));
}

TEST_F(ExecuteTest, ABatchFileRunsThroughItsAssociationAndIsWaitedFor) {
  // Not executable, a GBK folder with a blank: "%1" must stay one argument.
  WriteScript("C:\\Program Files\\零售 系统\\setup.bat", "echo ran > bat-ran.txt\n", false);
  ASSERT_TRUE(Execute(Sys("C:\\Program Files\\零售 系统\\setup.bat"), "",
                      Sys("C:\\Program Files\\零售 系统\\"), kSwShowNormal, true));
  EXPECT_EQ(Read(Host("C:\\Program Files\\零售 系统\\bat-ran.txt")), "ran\n");
}

TEST_F(ExecuteTest, AnAssociationCommandGetsTheDocumentAndParametersAsArguments) {
  // The association below holds a Windows path, as a real one would, so the host path of the
  // helper program is translated first.
  auto program = machine_.Get().WinPath(SHELL_TEST_PROGRAM);
  ASSERT_TRUE(program);
  registry::Registry reg = registry::Registry::Current();
  using registry::Root;
  ASSERT_TRUE(reg.CreateKey(Root::ClassesRoot, ".lvd"));
  ASSERT_TRUE(reg.SetString(Root::ClassesRoot, ".lvd", "", "lvdfile"));
  ASSERT_TRUE(reg.CreateKey(Root::ClassesRoot, "lvdfile\\shell\\view\\command"));
  // The default value of the shell key names the verb to use, so the command is taken from view
  // although no open verb exists.
  ASSERT_TRUE(reg.SetString(Root::ClassesRoot, "lvdfile\\shell", "", "view"));
  // %1 and %L stand for the document and %* for the caller's parameters. The placeholders are also
  // replaced inside longer arguments, as in -f=%L.
  ASSERT_TRUE(reg.SetString(Root::ClassesRoot, "lvdfile\\shell\\view\\command", "",
                            "\"" + *program + "\" record \"%1.out\" %* \"-f=%L\""));
  // The document's name holds a placeholder of its own, which must stay as it is.
  test::TestMachine::WriteHostFile(Host("C:\\Docs\\a %L b.lvd"), "data");
  // The name is given in another case than on disk; the program must still receive the real host
  // path.
  ASSERT_TRUE(Execute("C:\\Docs\\A %L B.LVD", "p1 \"p 2\"", "", kSwShow, true));
  const std::string doc = Host("C:\\Docs\\a %L b.lvd").string();
  const std::string out = Read(doc + ".out");
  // The parameters arrive as two arguments, p1 and "p 2". The %L within the document's name is
  // still there, so text that was filled in is not searched for placeholders again.
  EXPECT_NE(out.find("[p1]\n[p 2]\n[-f=" + doc + "]\n"), std::string::npos) << out;
}

// An association written without quotes around a program path with blanks, as an install
// writes "<program> %1": the program is found as CreateProcess finds it.
TEST_F(ExecuteTest, AnUnquotedProgramPathWithBlanksIsFound) {
  const auto exe = Host("C:\\Program Files\\My App\\viewer.exe");
  std::filesystem::create_directories(exe.parent_path());
  std::filesystem::copy_file(SHELL_TEST_PROGRAM, exe);
  registry::Registry reg = registry::Registry::Current();
  using registry::Root;
  ASSERT_TRUE(reg.CreateKey(Root::ClassesRoot, ".lvd"));
  ASSERT_TRUE(reg.SetString(Root::ClassesRoot, ".lvd", "", "lvdfile"));
  ASSERT_TRUE(reg.CreateKey(Root::ClassesRoot, "lvdfile\\shell\\open\\command"));
  // Without quotes the path could end at any blank: C:\Program, then C:\Program Files\My, then the
  // full path. Only the last one exists here, and what follows it becomes the arguments.
  ASSERT_TRUE(reg.SetString(Root::ClassesRoot, "lvdfile\\shell\\open\\command", "",
                            "C:\\Program Files\\My App\\viewer.exe record %1.out  x"));
  test::TestMachine::WriteHostFile(Host("C:\\Docs\\a.lvd"), "data");
  ASSERT_TRUE(Execute("C:\\Docs\\a.lvd", "", "", kSwShow, true));
  const std::string out = Read(Host("C:\\Docs\\a.lvd").string() + ".out");
  EXPECT_NE(out.find("\n[x]\n"), std::string::npos) << out;
}

TEST_F(ExecuteTest, AProgramNamedExeRunsWithoutAnExecuteBit) {
  const auto exe = Host("C:\\App\\tool.exe");
  std::filesystem::create_directories(exe.parent_path());
  std::filesystem::copy_file(SHELL_TEST_PROGRAM, exe);
  // Has to come after the copy, since copy_file carries over the permissions of the source,
  // execute bit included.
  std::filesystem::permissions(exe, std::filesystem::perms(0644));
  const auto out = Host("C:\\App") / "tool.out";
  // The output path is a host path and reaches the program unchanged: arguments are not translated
  // as the program's own path is.
  ASSERT_TRUE(Execute("C:\\App\\tool.exe", "record \"" + out.string() + "\" x", "", kSwShow, true));
  EXPECT_NE(Read(out).find("[x]\n"), std::string::npos);
}

TEST_F(ExecuteTest, FailsQuietlyForWhatCannotBeStarted) {
  WriteScript("C:\\App\\notes.xyz", "no association", false);
  WriteScript("C:\\App\\plain.sh", "#!/bin/sh\ntouch ran\n", false);  // no .sh association
  // Can be run by itself, so in the table below only its missing working folder makes it fail.
  WriteScript("C:\\App\\ok.sh", "#!/bin/sh\ntouch ran\n", true);
  WriteScript("C:\\App\\noext", "text", false);
  std::filesystem::create_directories(Host("C:\\App\\Folder"));
  const struct {
    const char* file;
    const char* folder;
  } cases[] = {
      {"C:\\App\\missing.exe", ""}, {"C:\\App\\missing.bat", ""},
      {"C:\\App\\notes.xyz", ""},   {"C:\\App\\plain.sh", ""},
      {"C:\\App\\noext", ""},       {"C:\\App\\Folder", ""},
      {"Q:\\nodrive.exe", ""},      {"C:\\App\\ok.sh", "C:\\App\\NoSuchFolder"},
  };
  // A failure to start must come back as false even for a call that waits.
  for (const auto& c : cases) EXPECT_FALSE(Execute(c.file, "", c.folder, kSwShow, true)) << c.file;
  EXPECT_FALSE(std::filesystem::exists(Host("C:\\App\\ran")));
}

TEST_F(ExecuteTest, ABatchFileWithoutItsAssociationFails) {
  registry::Registry reg = registry::Registry::Current();
  // Leaves the .bat entry in place, which now names a class that no longer exists.
  ASSERT_TRUE(reg.DeleteTree(registry::Root::ClassesRoot, "batfile"));
  WriteScript("C:\\App\\setup.bat", "echo ran > ran.txt\n", false);
  // No built-in way of running batch files steps in; without the association's command the script
  // stays unrun.
  EXPECT_FALSE(Execute("C:\\App\\setup.bat", "", "C:\\App", kSwShow, true));
  EXPECT_FALSE(std::filesystem::exists(Host("C:\\App\\ran.txt")));
}

}  // namespace
}  // namespace lorvane::shell
