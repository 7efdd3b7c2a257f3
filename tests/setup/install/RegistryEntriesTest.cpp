/*
 * Checks the keys an install writes for file types, right-click menus and the install path, and
 * the faults returned when the registry cannot be saved. The functions under test change the
 * current machine's registry, and the tests mostly read it back as REGEDIT4 text, so an extra key
 * or value in the exported subtree fails as surely as a missing one. Several tests import content
 * first to show what is replaced and what stays. The fault test stands outside the fixture and
 * sets up the registry's folder itself before the first access.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/registry/Registry.h"
#include "platform/text/Gbk.h"
#include "setup/install/RegistryEntries.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestMachine.h"

namespace lorvane::setup {
namespace {

using registry::Registry;
using registry::Root;
using text::Sys;

const std::string kProgram = "C:\\Program Files\\Demo\\Demo.exe";
// kProgram as REGEDIT4 writes it inside quotes.
const std::string kProgramText = "C:\\\\Program Files\\\\Demo\\\\Demo.exe";

class RegistryEntriesTest : public ::testing::Test {
 protected:
  // A missing key turns into readable text, so the comparison fails with a clear message and never
  // touches an empty optional.
  std::string Export(Root root, std::string_view key) {
    return reg.Export(root, key).value_or("(missing)");
  }
  static std::string Reg(std::string_view blocks) {
    return "REGEDIT4\r\n\r\n" + std::string(blocks);
  }

  test::TestMachine machine;
  // Must stay declared after machine, so that the test machine already exists when Current() is
  // called.
  Registry reg = Registry::Current();
};

// The extension txt leads to the class txtfile: .txt names the class, and the class holds the icon
// and the open command. Keys made only on the way to a deeper one appear in the export without
// values.
TEST_F(RegistryEntriesTest, FileTypeWritesExtensionAndClassKeys) {
  RegisterFileType("txt", kProgram);
  EXPECT_EQ(Export(Root::ClassesRoot, ".txt"),
            Reg("[HKEY_CLASSES_ROOT\\.txt]\r\n@=\"txtfile\"\r\n\r\n"));
  EXPECT_EQ(Export(Root::ClassesRoot, "txtfile"),
            Reg("[HKEY_CLASSES_ROOT\\txtfile]\r\n\r\n"
                "[HKEY_CLASSES_ROOT\\txtfile\\DefaultIcon]\r\n"
                "@=\"" +
                kProgramText +
                ",0\"\r\n\r\n"
                "[HKEY_CLASSES_ROOT\\txtfile\\shell]\r\n\r\n"
                "[HKEY_CLASSES_ROOT\\txtfile\\shell\\open]\r\n\r\n"
                "[HKEY_CLASSES_ROOT\\txtfile\\shell\\open\\command]\r\n"
                "@=\"" +
                kProgramText + " %1\"\r\n\r\n"));
}

TEST_F(RegistryEntriesTest, ExistingAssociationIsTakenOverOtherValuesStay) {
  ASSERT_TRUE(reg.Import(
      "REGEDIT4\r\n\r\n"
      "[HKEY_CLASSES_ROOT\\.dmo]\r\n@=\"oldclass\"\r\n\"Content Type\"=\"text/plain\"\r\n\r\n"
      "[HKEY_CLASSES_ROOT\\oldclass\\shell\\open\\command]\r\n@=\"old.exe %1\"\r\n\r\n"
      "[HKEY_CLASSES_ROOT\\DMOFILE\\DefaultIcon]\r\n@=\"old.exe,1\"\r\n\"Extra\"=\"keep\"\r\n\r\n"
      "[HKEY_CLASSES_ROOT\\DMOFILE\\shell\\open\\command]\r\n@=\"old.exe %1\"\r\n\r\n"
      "[HKEY_CLASSES_ROOT\\DMOFILE\\shell\\edit\\command]\r\n@=\"edit.exe\"\r\n\r\n"));
  // Captured before the call, so the last check proves that the class .dmo no longer points to was
  // not touched.
  const std::string oldClass = Export(Root::ClassesRoot, "oldclass");

  // The class name is built as dmofile but must find the existing DMOFILE, since registry keys
  // ignore case. Its icon and open command are replaced, while Extra and the edit command stay.
  RegisterFileType("dmo", kProgram);

  EXPECT_EQ(
      Export(Root::ClassesRoot, ".dmo"),
      Reg("[HKEY_CLASSES_ROOT\\.dmo]\r\n@=\"dmofile\"\r\n\"Content Type\"=\"text/plain\"\r\n\r\n"));
  // Existing keys keep the case they were made with; nothing is deleted.
  EXPECT_EQ(Export(Root::ClassesRoot, "dmofile"),
            Reg("[HKEY_CLASSES_ROOT\\DMOFILE]\r\n\r\n"
                "[HKEY_CLASSES_ROOT\\DMOFILE\\DefaultIcon]\r\n"
                "@=\"" +
                kProgramText +
                ",0\"\r\n\"Extra\"=\"keep\"\r\n\r\n"
                "[HKEY_CLASSES_ROOT\\DMOFILE\\shell]\r\n\r\n"
                "[HKEY_CLASSES_ROOT\\DMOFILE\\shell\\edit]\r\n\r\n"
                "[HKEY_CLASSES_ROOT\\DMOFILE\\shell\\edit\\command]\r\n@=\"edit.exe\"\r\n\r\n"
                "[HKEY_CLASSES_ROOT\\DMOFILE\\shell\\open]\r\n\r\n"
                "[HKEY_CLASSES_ROOT\\DMOFILE\\shell\\open\\command]\r\n"
                "@=\"" +
                kProgramText + " %1\"\r\n\r\n"));
  EXPECT_EQ(Export(Root::ClassesRoot, "oldclass"), oldClass);
}

TEST_F(RegistryEntriesTest, RightClickEntriesHaveOnlyTheirCommand) {
  ASSERT_TRUE(reg.Import(
      "REGEDIT4\r\n\r\n[HKEY_CLASSES_ROOT\\*\\shell\\Other\\command]\r\n@=\"o.exe\"\r\n\r\n"));
  AddFileRightClick(kProgram, "Open with Demo");
  // A backslash in the menu text nests the keys; 誠 ends in the trail byte 0x5C.
  AddFolderRightClick(kProgram, Sys("Demo\\打开誠"));

  // The imported Other entry must survive next to the new one. The command is the bare program
  // path, without the %1 that file types get.
  EXPECT_EQ(Export(Root::ClassesRoot, "*\\shell"),
            Reg("[HKEY_CLASSES_ROOT\\*\\shell]\r\n\r\n"
                "[HKEY_CLASSES_ROOT\\*\\shell\\Open with Demo]\r\n\r\n"
                "[HKEY_CLASSES_ROOT\\*\\shell\\Open with Demo\\command]\r\n"
                "@=\"" +
                kProgramText +
                "\"\r\n\r\n"
                "[HKEY_CLASSES_ROOT\\*\\shell\\Other]\r\n\r\n"
                "[HKEY_CLASSES_ROOT\\*\\shell\\Other\\command]\r\n@=\"o.exe\"\r\n\r\n"));
  // Only the real backslash separates levels, giving Demo and 打开誠 below it. Splitting byte by byte
  // would also cut 誠 in half at its second byte.
  EXPECT_EQ(Export(Root::ClassesRoot, "folder"),
            Reg("[HKEY_CLASSES_ROOT\\folder]\r\n\r\n"
                "[HKEY_CLASSES_ROOT\\folder\\shell]\r\n\r\n"
                "[HKEY_CLASSES_ROOT\\folder\\shell\\Demo]\r\n\r\n" +
                Sys("[HKEY_CLASSES_ROOT\\folder\\shell\\Demo\\打开誠]\r\n\r\n"
                    "[HKEY_CLASSES_ROOT\\folder\\shell\\Demo\\打开誠\\command]\r\n") +
                "@=\"" + kProgramText + "\"\r\n\r\n"));
}

// The name goes below Software, and its backslash makes two levels. The path keeps its closing
// backslash, which the export doubles like the others.
TEST_F(RegistryEntriesTest, InstallPathUnderNestedKey) {
  WriteInstallPath("Vendor\\Lorvane", Sys("演示公司"), "C:\\Program Files\\Demo\\");
  EXPECT_EQ(Export(Root::CurrentUser, "Software\\Vendor"),
            Reg("[HKEY_CURRENT_USER\\Software\\Vendor]\r\n\r\n"
                "[HKEY_CURRENT_USER\\Software\\Vendor\\Lorvane]\r\n" +
                Sys("\"Company\"=\"演示公司\"\r\n") +
                "\"Install_Path\"=\"C:\\\\Program Files\\\\Demo\\\\\"\r\n\r\n"));
}

// An empty company gives no Company value at all, not an empty one, and the earlier Install_Path
// is replaced.
TEST_F(RegistryEntriesTest, EmptyCompanyWritesOnlyInstallPath) {
  ASSERT_TRUE(reg.CreateKey(Root::CurrentUser, "Software\\Lorvane"));
  ASSERT_TRUE(reg.SetString(Root::CurrentUser, "Software\\Lorvane", "Install_Path", "D:\\Old\\"));
  WriteInstallPath("Lorvane", "", "D:\\New\\");
  EXPECT_EQ(
      Export(Root::CurrentUser, "Software\\Lorvane"),
      Reg("[HKEY_CURRENT_USER\\Software\\Lorvane]\r\n\"Install_Path\"=\"D:\\\\New\\\\\"\r\n\r\n"));
}

// With an empty name the key would be Software itself, so the whole registry is compared to show
// that no value landed anywhere.
TEST_F(RegistryEntriesTest, EmptyKeyNameWritesNothing) {
  const std::string before = reg.Export().value_or("");
  WriteInstallPath("", "Company", "C:\\Program Files\\Demo\\");
  EXPECT_EQ(reg.Export().value_or(""), before);
}

// Value texts of more than 255 bytes are left out; their keys are still made.
TEST_F(RegistryEntriesTest, ValueTextsOver255BytesAreNotWritten) {
  // ",0" makes 255 bytes, " %1" 256.
  const std::string program = "C:\\" + std::string(250, 'p');
  RegisterFileType("lng", program);
  EXPECT_EQ(reg.QueryString(Root::ClassesRoot, "lngfile\\DefaultIcon", ""), program + ",0");
  EXPECT_TRUE(reg.OpenKey(Root::ClassesRoot, "lngfile\\shell\\open\\command"));
  EXPECT_FALSE(reg.QueryString(Root::ClassesRoot, "lngfile\\shell\\open\\command", ""));

  // 255 bytes ending in a double-byte character are kept whole; 256 are not written.
  const std::string folder255 = "C:\\" + std::string(249, 'f') + Sys("演\\");
  // 3 bytes for C:\, 249 letters, 2 for 演 and 1 for the backslash make 255: the limit counts
  // bytes, not characters.
  ASSERT_EQ(folder255.size(), 255u);
  WriteInstallPath("Fits", "Company", folder255);
  EXPECT_EQ(reg.QueryString(Root::CurrentUser, "Software\\Fits", "Install_Path"), folder255);
  WriteInstallPath("TooLong", std::string(256, 'c'), folder255 + "x");
  EXPECT_TRUE(reg.OpenKey(Root::CurrentUser, "Software\\TooLong"));
  // Company and path have 256 bytes each, so both are left out and the key ends up with no values.
  EXPECT_EQ(reg.EnumValues(Root::CurrentUser, "Software\\TooLong")->size(), 0u);

  AddFileRightClick(std::string(256, 'x'), "Long");
  EXPECT_TRUE(reg.OpenKey(Root::ClassesRoot, "*\\shell\\Long\\command"));
  EXPECT_FALSE(reg.QueryString(Root::ClassesRoot, "*\\shell\\Long\\command", ""));
}

// A registry that cannot be rewritten is left as it is, and every operation says why. The
// full disk is a tmpfs with no room left, or a file-size limit where none can be mounted.
TEST(RegistryEntriesFaultsTest, ADamagedFileOrAFullDiskIsReported) {
  test::TestMachine machine;
  const std::filesystem::path root = machine.Root() / "machine";
  std::filesystem::create_directories(root);
  // Mounted before the first registry access, because a mount made later would hide a file already
  // written in this folder.
  const bool mounted = mount("tmpfs", root.c_str(), "tmpfs", 0, "size=256k") == 0;
  const std::filesystem::path file = machine.Get().RegistryFile();
  ASSERT_TRUE(Registry::Current().CreateKey(Root::CurrentUser, "Software"));  // the file exists
  const std::string before = test::TestMachine::ReadHostFile(file);
  {
    std::optional<test::FileSizeLimit> limit;
    if (mounted) {
      std::ofstream filler(root / "filler", std::ios::binary);
      const std::string block(4096, 'f');
      // Writes 4096-byte blocks until one fails; the stream then tests false, which ends the loop
      // with the file system full.
      while (filler.write(block.data(), block.size())) {
      }
    } else {
      // 16 bytes hold the REGEDIT4 line and its blank line, 12 bytes together, but no complete key
      // line, so the rewrite cannot finish.
      limit.emplace(16);
    }
    EXPECT_EQ(WriteInstallPath("Demo", "Vendor", "C:\\App\\"), InstallFault::DiskFull);
    EXPECT_EQ(RegisterFileType("dmo", kProgram), InstallFault::DiskFull);
  }
  // Both failed writes must leave the stored text byte for byte as it was, not cut short or half
  // updated.
  EXPECT_EQ(test::TestMachine::ReadHostFile(file), before);
  // Frees the room that the next write needs. Without a tmpfs there is no filler, and remove then
  // just returns false.
  std::filesystem::remove(root / "filler");

  // HKEY_NOWHERE is no registry root, so the file cannot be read as a registry. It must be
  // reported and kept, not replaced by a fresh one holding only the new keys.
  test::TestMachine::WriteHostFile(file, "REGEDIT4\r\n\r\n[HKEY_NOWHERE\\x]\r\n");
  EXPECT_EQ(WriteInstallPath("Demo", "Vendor", "C:\\App\\"), InstallFault::RegistryDamaged);
  EXPECT_EQ(AddFileRightClick(kProgram, "Open"), InstallFault::RegistryDamaged);
  EXPECT_EQ(test::TestMachine::ReadHostFile(file), "REGEDIT4\r\n\r\n[HKEY_NOWHERE\\x]\r\n");
  if (mounted) umount2(root.c_str(), MNT_DETACH);
}

}  // namespace
}  // namespace lorvane::setup
