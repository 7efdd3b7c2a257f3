// verify on sound and damaged packages: every fault gives exit 1 and a message naming it. Where
// setup itself would refuse the package, show refuses it too, so the tool and setup agree.
#include "common/FieldText.h"
#include "setup/core/LoadPackage.h"
#include "tests/tools/mkpackage/PackageFixture.h"

namespace lorvane::mkpackage::test {
namespace {

using setup::FileEntry;
using setup::SetupSettings;

// The order of the files matters: the damages below reach data.bin as entry 0 and rely on its
// being compressed, so a new file belongs after it.
constexpr std::string_view kManifest = R"(
[product]
productName = "校验"
sidePicture = "side.bmp"
[[files]]
source = "data.bin"
compressed = true
[[files]]
source = "plain.txt"
)";

struct Damage {
  // Also the source of the test's name, so it must stay unique once its punctuation and blanks
  // have become underscores.
  const char* what;
  // Turns a sound package (built from kManifest) into a damaged one.
  std::function<std::string(const std::string& sound, const nlohmann::json& show)> make;
  // A part of the text that verify must print among its errors; the rest of the message is free to
  // differ.
  const char* message;
  bool setupRefuses;  // LoadPackage gives 0 (and show fails)
};

// Where an entry's stored bytes begin in the package, taken from the JSON of the sound package.
// For a compressed entry this is the first byte of its HGLZ stream.
std::size_t Offset(const nlohmann::json& show, int entry) {
  return show["fileList"][entry]["packageOffset"].get<std::size_t>();
}

FileEntry Entry(const char* name, std::int32_t offset, std::int32_t length, bool compressed) {
  FileEntry e;
  e.name = name;
  e.packageOffset = offset;
  e.storedLength = length;
  e.compressed = compressed;
  return e;
}

// A package of the stub, payload and one entry described by the callback.
std::string Crafted(std::string_view payload, const FileEntry& entry) {
  // The stub is four bytes long, so the payload begins at offset 4; entries that should point at
  // the payload's start use that number.
  const std::string stub = "STUB";
  return AssemblePackage(stub, payload, ScriptOf(SetupSettings{}, std::span(&entry, 1)));
}

// Writes the fields as they are, without going through SetupSettings, so a script can be too short
// or hold texts that are too long. Field i lands in row i / 18, column i % 18: index 18 * 4 + 1 is
// row 4, column 1.
std::string ScriptWithFields(const std::vector<std::string>& fields) {
  FieldText text;
  text.fieldsPerRow = 18;
  for (const std::string& f : fields) text.AppendField(f);
  return text.CopyOut();
}

std::vector<Damage> Damages() {
  return {
      {"cut short", [](const std::string& p, auto&) { return p.substr(0, p.size() / 2); },
       "no trailer", true},
      {"trailer without its &",
       [](std::string p, auto&) {
         // The search runs from the end because the stub and the payload may hold the same
         // character; the trailer's own is the last.
         p[p.rfind('&')] = '#';
         return p;
       },
       "no trailer", true},
      {"trailer pointing past the end",
       [](std::string p, auto&) {
         // Keeps everything up to and including the five characters of the tag and replaces only
         // the number after it, so the trailer is still recognised but points beyond the file.
         const std::size_t seek = p.rfind("SEEK:") + 5;
         return p.substr(0, seek) + "99999999.";
       },
       "lies outside the file", true},
      {"file range outside the file",
       [](auto&, auto&) { return Crafted("0123456789", Entry("far.bin", 1000000, 10, false)); },
       "stored range (offset 1000000, length 10) lies outside the file", true},
      {"file range over the script block",
       [](auto&, auto&) { return Crafted("0123456789", Entry("over.bin", 4, 40, false)); },
       "lies outside the payload", false},
      {"compressed data that does not decode",
       [](std::string p, const nlohmann::json& show) {
         // Skips 18 bytes, then 20 and the eight of the name, 46 in all, so that the headers stay
         // whole and only compressed data is overwritten.
         const std::size_t data = Offset(show, 0) + 18 + 20 + std::string("data.bin").size();
         for (std::size_t i = data; i < data + 64; ++i) p[i] = '\xFF';
         return p;
       },
       "compressed data does not decode", false},
      {"decoded bytes other than the member's check",
       [](std::string p, const nlohmann::json& show) {
         // Flipping one bit is sure to change the stored value, whereas writing a fixed byte could
         // happen to match it. The data itself still decodes, so only the comparison can fail.
         p[Offset(show, 0) + 18 + 6] ^= 1;  // the member's CRC-32
         return p;
       },
       "decoded bytes do not match the member's check", false},
      {"stream without its magic",
       [](std::string p, const nlohmann::json& show) {
         p[Offset(show, 0)] = 'X';
         return p;
       },
       "not an HGLZ stream", false},
      {"stream longer than its stored length",
       [](auto&, auto&) {
         // The entry claims 40 bytes, enough to pass the check for the smallest stream, while the
         // real stream goes on beyond them. The next case claims 37 to fall just under that
         // smallest size.
         const std::string stream = HglzOf(SampleBytes(5000, 9), "x");
         return Crafted(stream, Entry("x", 4, 40, true));
       },
       "past its stored length", false},
      {"stored length below the smallest stream",
       [](auto&, auto&) { return Crafted(HglzOf("abc", "x"), Entry("x", 4, 37, true)); },
       "below the smallest stream", false},
      {"gap between block and trailer",
       [](const std::string& p, auto&) {
         // The four bytes go in front of the trailer, whose number is copied unchanged. It
         // therefore still leads to the block, and the block now ends four bytes before the
         // trailer begins.
         const std::size_t amp = p.rfind('&');
         return p.substr(0, amp) + "junk" + p.substr(amp);
       },
       "not where the trailer begins", false},
      {"text longer than its slot",
       [](auto&, auto&) {
         // Nine full rows of 18 fields, so the script is not reported as cut short and the one
         // overlong text is what verify finds.
         std::vector<std::string> fields(18 * 9);
         fields[18 * 5] = std::string(300, 'p');  // productName
         return AssemblePackage("STUB", "", ScriptWithFields(fields));
       },
       "productName is 300 bytes; it holds at most 255", false},
      {"script cut before its fixed rows",
       [](auto&, auto&) {
         // Twenty fields are one full row and two fields of the second.
         return AssemblePackage("STUB", "", ScriptWithFields(std::vector<std::string>(20)));
       },
       "ends after 20 fields", false},
      {"label that setup cannot read back",
       [](auto&, auto&) {
         std::vector<std::string> fields(18 * 9);
         // One byte more than the 47 that can be read back, which tests the limit itself.
         fields[18 * 4 + 1] = std::string(48, 'l');  // finish page, slot 1
         return AssemblePackage("STUB", "", ScriptWithFields(fields));
       },
       "pages.finish.slot1: text is 48 bytes in GBK; setup reads a label back with at most 47",
       false},
      {"zero byte in the block",
       [](auto&, auto&) {
         // The zero byte is put into the finished script, so its index there, 10, is the position
         // the message must give.
         std::string script = ScriptWithFields(std::vector<std::string>(18 * 9));
         script.insert(10, 1, '\0');
         return AssemblePackage("STUB", "", script);
       },
       "zero byte at 10", false},
  };
}

// Serves plain and parameterised tests alike. Those written with TEST_F have no parameter and must
// not call GetParam.
class VerifyTest : public PackageTest, public ::testing::WithParamInterface<Damage> {
 protected:
  void SetUp() override {
    Write("side.bmp", "BM" + SampleBytes(100, 1));
    Write("data.bin", SampleBytes(20000, 2));
    Write("plain.txt", "plain");
    const auto built = Build(kManifest);
    // A fatal failure here keeps the test body from running, so no damage is applied to an empty
    // package.
    ASSERT_EQ(built.exitCode, 0) << built.err;
    sound_ = Read(PackagePath());
    show_ = ShowJson(PackagePath());
  }

  std::string sound_;
  nlohmann::json show_;
};

TEST_F(VerifyTest, SoundPackagePasses) {
  const auto result = Run({"verify", PackagePath().string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_NE(result.out.find("sound"), std::string::npos);
}

TEST_P(VerifyTest, FaultIsNamed) {
  const Damage& d = GetParam();
  // The damage goes into a file of its own, whose name the message must then contain.
  Write("damaged.exe", d.make(sound_, show_));
  const auto result = Run({"verify", In("damaged.exe").string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find(d.message), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("damaged.exe"), std::string::npos) << result.err;

  // Run directly and not through ShowJson, which would fail the test in the cases where show is
  // meant to refuse.
  const auto show = Run({"show", In("damaged.exe").string(), "--json"});
  EXPECT_EQ(show.exitCode, d.setupRefuses ? 1 : 0) << show.err;
  const auto winPath = fs::Machine::Current().WinPath(In("damaged.exe"));
  ASSERT_TRUE(winPath);
  SetupSettings settings;
  // Asks setup's own loader as well, so the flag is held against both programs: 1 means loaded, 0
  // refused.
  EXPECT_EQ(setup::LoadPackage(*winPath, settings), d.setupRefuses ? 0 : 1);
}

// Test names may hold only letters, digits and underscores, so every other character is replaced:
// "trailer without its &" becomes "trailer_without_its__".
INSTANTIATE_TEST_SUITE_P(Damages, VerifyTest, ::testing::ValuesIn(Damages()), [](const auto& info) {
  std::string name;
  for (const char c : std::string(info.param.what))
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

TEST_F(VerifyTest, CatOfABrokenStreamFails) {
  std::string p = sound_;
  p[Offset(show_, 0)] = 'X';
  Write("damaged.exe", p);
  const auto result = Run({"cat", In("damaged.exe").string(), "0"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("entry 0: not an HGLZ stream"), std::string::npos) << result.err;
}

TEST_F(PackageTest, MissingPackageIsBadInput) {
  for (const char* command : {"verify", "show"}) {
    const auto result = Run({command, In("none.exe").string()});
    EXPECT_EQ(result.exitCode, 1) << command;
    EXPECT_NE(result.err.find("none.exe"), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace lorvane::mkpackage::test
