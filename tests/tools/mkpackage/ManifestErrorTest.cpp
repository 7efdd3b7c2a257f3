// Manifest faults: each is refused with exit 1, a message naming the manifest field, and no
// package written.
#include "tests/tools/mkpackage/PackageFixture.h"

namespace lorvane::mkpackage::test {
namespace {

// One faulty manifest and the two pieces of text its error message must contain. The label in what
// also becomes the test's name.
struct ManifestCase {
  const char* what;
  std::string manifest;
  const char* field;    // must appear in the message
  const char* problem;  // and so must this
};

// A valid file entry to which a case appends its own line. Keys that follow belong to this
// [[files]] table, so they are reported under files[0], and a further [[files]] header starts
// files[1]. The source a.txt exists, which leaves the appended line as the only fault.
const std::string kFile = "[[files]]\nsource = \"a.txt\"\n";

std::vector<ManifestCase> Cases() {
  return {
      {"non-GBK text", "[product]\nproductName = \"Lorvane \U0001F600\"\n", "product.productName",
       "GBK"},
      {"non-GBK file field", kFile + "shortcutName = \"\uD55C\uAD6D\"\n", "files[0].shortcutName",
       "GBK"},
      {"fixed field too long (GBK bytes)",
       kFile + "subfolder = \"" +
           [] {
             // Each 库 takes 2 bytes in GBK, so 64 of them make 128, one more than the 127 accepted
             // in TextsAtTheirExactWidthAreAccepted. In UTF-8 they would be 192, so the 128 in the
             // message shows which encoding is counted.
             std::string s;
             for (int i = 0; i < 64; ++i) s += "库";
             return s;
           }() +
           "\"\n",
       "files[0].subfolder", "128 bytes"},
      {"string field beyond 4099 bytes",
       "[appearance]\nbackgroundText = \"" + std::string(4100, 'x') + "\"\n",
       "appearance.backgroundText", "at most 4099"},
      {"byte 0x07 in a text", "[appearance]\npreparingText = \"a\\u0007b\"\n",
       "appearance.preparingText", "0x07"},
      {"byte 0x08 in a text", "[interface]\nbackText = \"\\b\"\n", "interface.backText", "0x08"},
      {"byte 0x00 in a text", "[system]\ncompanyName = \"a\\u0000\"\n", "system.companyName",
       "0x00"},
      {"unknown file key", kFile + "compresed = true\n", "files[0].compresed", "unknown key"},
      {"unknown table", "[produkt]\nproductName = \"x\"\n", "produkt", "unknown key"},
      {"unknown page", "[pages.welcom]\nslot0 = \"x\"\n", "pages.welcom", "unknown key"},
      {"slot 2 of the agreement page", "[pages.agreement]\nslot2 = \"x\"\n",
       "pages.agreement.slot2", "unknown key"},
      {"missing source file", kFile + "[[files]]\nsource = \"missing.bin\"\n", "files[1].source",
       "missing.bin"},
      {"file without source", "[[files]]\nname = \"a.txt\"\n", "files[0].source", "source"},
      {"missing picture", "[product]\nicon = \"nope.ico\"\n", "product.icon", "nope.ico"},
      {"empty picture", "[appearance]\nsplashPicture = \"empty.bmp\"\n", "appearance.splashPicture",
       "empty"},
      // Setup could never leave a page whose label or agreement it cannot read back.
      {"label beyond 47 bytes (24 Chinese characters)",
       "[pages.finish]\nslot2 = \"" +
           [] {
             // 24 characters at 2 bytes each are 48 bytes in GBK, one over the limit of 47; 23
             // characters would still fit.
             std::string s;
             for (int i = 0; i < 24; ++i) s += "完";
             return s;
           }() +
           "\"\n",
       "pages.finish.slot2", "48 bytes in GBK; setup reads a label back with at most 47"},
      {"agreement beyond 4096 bytes",
       "[pages.agreement]\nagreementText = \"" + std::string(4097, 'a') + "\"\n",
       "pages.agreement.agreementText", "at most 4096"},
      {"font height without a 32-bit magnitude",
       "[appearance]\npreparingFont = \"134:0:0:x:-2147483648:0:0:3:2:1:0:0:400:0\"\n",
       "appearance.preparingFont", "lfHeight is -2147483648"},
      {"font description of 13 values",
       "[appearance]\nbackgroundFont = \"134:0:0:x:-12:0:0:3:2:1:0:0:400\"\n",
       "appearance.backgroundFont", "14 values"},
      {"font byte member beyond 255",
       "[appearance]\nbackgroundFont = \"300:0:0:x:-12:0:0:3:2:1:0:0:400:0\"\n",
       "appearance.backgroundFont", "lfCharSet is 300"},
      {"font number that is no decimal",
       "[appearance]\nbackgroundFont = \"134:0:0:x:-12:0:0:3:2:1:0:0: 400:0\"\n",
       "appearance.backgroundFont", "lfWeight is not a decimal number"},
      {"number given as text", "[appearance]\nsplashDuration = \"2000\"\n",
       "appearance.splashDuration", "whole number"},
      {"number beyond 32 bits", "[appearance]\nbackgroundColor = 4294967296\n",
       "appearance.backgroundColor", "32 bits"},
      {"flag given as text", kFile + "compressed = \"TRUE\"\n", "files[0].compressed",
       "true or false"},
      {"misspelt folder kind", kFile + "folderKind = \"windows_folder\"\n", "files[0].folderKind",
       "WINDOWS_FOLDER"},
      {"misspelt copy policy", kFile + "copyPolicy = \"ASK\"\n", "files[0].copyPolicy", "ASK_COPY"},
      {"unknown shortcut place", kFile + "shortcutFlags = [\"desktop\", \"desk\"]\n",
       "files[0].shortcutFlags[1]", "startMenu"},
      {"shortcut bits out of range", kFile + "shortcutFlags = 8\n", "files[0].shortcutFlags",
       "0 to 7"},
      {"time with an offset", kFile + "fileTimes = { creationTime = 2004-01-01T00:00:00Z }\n",
       "files[0].fileTimes.creationTime", "local"},
      {"year the format cannot hold",
       kFile + "fileTimes = { lastWriteTime = 1600-01-01T00:00:00 }\n",
       "files[0].fileTimes.lastWriteTime", "1601"},
      {"attribute byte out of range", kFile + "fileTimes = { attributes = 256 }\n",
       "files[0].fileTimes.attributes", "0 to 255"},
      {"unknown key in fileTimes", kFile + "fileTimes = { created = 2004-01-01T00:00:00 }\n",
       "files[0].fileTimes.created", "unknown key"},
      {"empty file name", kFile + "name = \"\"\n", "files[0].name", "name"},
      {"three file types",
       "[product]\nfileTypes = [{extension = \"a\"}, {extension = \"b\"}, {extension = \"c\"}]\n",
       "product.fileTypes", "at most 2"},
      {"extension longer than 3 bytes", "[[product.fileTypes]]\nextension = \"html\"\n",
       "product.fileTypes[0].extension", "at most 3"},
      {"five uninstaller texts", "[system]\nuninstallerTexts = [\"a\",\"b\",\"c\",\"d\",\"e\"]\n",
       "system.uninstallerTexts", "at most 4"},
      {"interface text by name and index", "[interface]\nbackText = \"a\"\n\"1\" = \"b\"\n",
       "interface.1", "name and by index"},
      {"agreement text and file",
       "[pages.agreement]\nagreementText = \"a\"\n"
       "agreementFile = \"a.txt\"\n",
       "pages.agreement.agreementFile", "agreementText or agreementFile"},
      {"TOML syntax error", "[product]\nproductName = \n", "line 2", ""},
  };
}

// PackageTest is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ManifestErrorTest : public PackageTest, public ::testing::WithParamInterface<ManifestCase> {};

TEST_P(ManifestErrorTest, IsRefusedNamingTheField) {
  // Both files are written for every case, whether it uses them or not, so the number of files
  // expected at the end is the same for all.
  Write("a.txt", "a");
  Write("empty.bmp", "");
  const ManifestCase& c = GetParam();
  const auto result = Build(c.manifest);
  EXPECT_EQ(result.exitCode, 1) << result.err;
  // Field and problem are looked for as parts of the message, so its wording may change around
  // them.
  EXPECT_NE(result.err.find(c.field), std::string::npos) << result.err;
  EXPECT_NE(result.err.find(c.problem), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("manifest.toml"), std::string::npos) << result.err;
  EXPECT_FALSE(std::filesystem::exists(PackagePath()));
  // The four are stub.bin from the fixture, a.txt, empty.bmp and the manifest.toml that Build puts
  // there. Anything more is a leftover of the refused build. A file added to the fixture or to
  // this test changes the number.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir()), {}), 4)
      << "a partial package was left behind";
}

// gtest accepts only letters, digits and underscores in these names, so "non-GBK text" becomes
// non_GBK_text. The names must also be unique: two labels that differ only in punctuation would
// clash.
INSTANTIATE_TEST_SUITE_P(Cases, ManifestErrorTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                           std::string name;
                           for (const char c : std::string(info.param.what))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

// The counterpart of the "too long" case: the longest texts that fit must be accepted and come
// back whole, without losing their last byte.
TEST_F(PackageTest, TextsAtTheirExactWidthAreAccepted) {
  Write("a.txt", "a");
  std::string subfolder;
  // 2-byte characters alone give an even length, so the single x below fills the last place: 126 +
  // 1 = 127 bytes.
  for (int i = 0; i < 63; ++i) subfolder += "库";  // 126 bytes
  const auto result = Build(kFile + "subfolder = \"" + subfolder + "x\"\n" + "shortcutName = \"" +
                            std::string(63, 'n') + "\"\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto entry = ShowJson(PackagePath())["fileList"][0];
  EXPECT_EQ(entry["subfolder"], subfolder + "x");
  EXPECT_EQ(entry["shortcutName"], std::string(63, 'n'));
}

}  // namespace
}  // namespace lorvane::mkpackage::test
