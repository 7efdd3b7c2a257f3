/*
 * Entries of the form root|key or root|key|value are parsed here, then used to remove registry
 * items. The two table tests call the parsers on plain text and need no machine. The last test
 * fills the registry of a test machine with a small key tree, runs the removals one after another,
 * and only then looks at what is left, so its expectations depend on all the calls before them.
 */
#include <gtest/gtest.h>

#include "platform/text/Gbk.h"
#include "tests/support/TestMachine.h"
#include "vevove/RegistryItems.h"

namespace lorvane::vevove {
namespace {

using registry::Root;

TEST(RegistryItemsTest, KeyEntries) {
  struct Case {
    const char* entry;
    // No root means that the entry must be refused; the subkey of such a row is not compared.
    std::optional<Root> root;
    const char* subkey;
  } cases[] = {
      {"HKEY_CURRENT_USER|Software\\Demo", Root::CurrentUser, "Software\\Demo"},
      {"HKEY_LOCAL_MACHINE|\\Software\\Demo\\", Root::LocalMachine, "Software\\Demo"},
      {"HKEY_CLASSES_ROOT|a|b\\c", Root::ClassesRoot, "b\\c"},  // after the last "|"
      {"HKEY_USERS|x", Root::Users, "x"},
      {"HKEY_CURRENT_CONFIG|x", Root::CurrentConfig, "x"},
      {"hkey_current_user|Software\\Demo", std::nullopt, ""},  // roots are exact
      {"HKCU|Software\\Demo", std::nullopt, ""},
      {"HKEY_CURRENT_USER", std::nullopt, ""},   // no "|"
      {"HKEY_CURRENT_USER|", std::nullopt, ""},  // never a whole root
      {"HKEY_CURRENT_USER|\\", std::nullopt, ""},
      {"", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const auto key = ParseKeyEntry(c.entry);
    // This must hold before the root is read: once key has a value, so has c.root, and *c.root is
    // valid.
    ASSERT_EQ(key.has_value(), c.root.has_value()) << c.entry;
    if (!key) continue;
    EXPECT_EQ(key->root, *c.root) << c.entry;
    EXPECT_EQ(key->subkey, c.subkey) << c.entry;
  }
}

TEST(RegistryItemsTest, ValueEntries) {
  // The first "|" ends the root and the last one starts the value name, so "a|b|Demo" keeps "a|b"
  // as its subkey. A key entry differs: there "a|b\\c" gives just "b\\c".
  struct Case {
    const char* entry;
    bool valid;
    const char* subkey;
    const char* name;
  } cases[] = {
      {"HKEY_CURRENT_USER|Software\\Run|Demo", true, "Software\\Run", "Demo"},
      {"HKEY_CURRENT_USER|\\Software\\Run\\|Demo", true, "Software\\Run", "Demo"},
      {"HKEY_CURRENT_USER|a|b|Demo", true, "a|b", "Demo"},
      {"HKEY_CURRENT_USER||Demo", true, "", "Demo"},  // the root key itself
      {"HKEY_CURRENT_USER|Demo", true, "", "Demo"},
      {"HKEY_CURRENT_USER|Software\\Run|", false, "", ""},  // no value name
      {"hkey_current_user|Software\\Run|Demo", false, "", ""},
      {"Software\\Run", false, "", ""},
  };
  for (const Case& c : cases) {
    const auto value = ParseValueEntry(c.entry);
    ASSERT_EQ(value.has_value(), c.valid) << c.entry;
    if (!value) continue;
    EXPECT_EQ(value->subkey, c.subkey) << c.entry;
    EXPECT_EQ(value->name, c.name) << c.entry;
  }
  // A "|" that is the trail byte of a GBK character does not split.
  const std::string gbk = text::Sys("HKEY_CURRENT_USER|Software|") + "\x81\x7C";
  // The last byte, 0x7C, equals "|". A search byte by byte would split there and find an empty
  // name, which is refused like "Software\\Run|".
  ASSERT_TRUE(ParseValueEntry(gbk));
  EXPECT_EQ(ParseValueEntry(gbk)->name, "\x81\x7C");
}

TEST(RegistryItemsTest, KeysAreRemovedDepthFirstAndOnlyTheirOwn) {
  test::TestMachine machine;
  auto registry = registry::Registry::Current();
  // Demo has branches of different depth; Demox merely begins with the same letters and must
  // survive.
  for (const char* key : {"Software\\Demo\\a\\b\\c", "Software\\Demo\\a\\d", "Software\\Demo\\e",
                          "Software\\Demox", "Software\\Keep"})
    ASSERT_TRUE(registry.CreateKey(Root::CurrentUser, key));
  ASSERT_TRUE(registry.SetString(Root::CurrentUser, "Software\\Demo\\a", "v", "1"));
  ASSERT_TRUE(registry.SetString(Root::CurrentUser, "Software\\Keep", "Demo", "x"));
  ASSERT_TRUE(registry.SetString(Root::CurrentUser, "Software\\Keep", "Other", "y"));

  RemoveKeyEntry(registry, "HKEY_CURRENT_USER|software\\DEMO");  // keys ignore case
  RemoveKeyEntry(registry, "HKEY_CURRENT_USER|Software\\Missing");
  RemoveValueEntry(registry, "HKEY_CURRENT_USER|Software\\Keep|Demo");
  // Without a value name the entry removes nothing, so "Other" is still there below.
  RemoveValueEntry(registry, "HKEY_CURRENT_USER|Software\\Keep|");
  EXPECT_FALSE(registry.OpenKey(Root::CurrentUser, "Software\\Demo"));
  EXPECT_TRUE(registry.OpenKey(Root::CurrentUser, "Software\\Demox"));
  EXPECT_FALSE(registry.QueryString(Root::CurrentUser, "Software\\Keep", "Demo"));
  EXPECT_EQ(registry.QueryString(Root::CurrentUser, "Software\\Keep", "Other"), "y");
  // Called directly, this bypasses ParseKeyEntry, so RemoveKeyTree itself has to refuse an empty
  // subkey, which would mean the whole root.
  RemoveKeyTree(registry, Root::CurrentUser, "");
  EXPECT_TRUE(registry.OpenKey(Root::CurrentUser, "Software\\Keep"));
}

}  // namespace
}  // namespace lorvane::vevove
