// Build, then read back: every setting of a manifest that uses every field comes back from
// show --json, and cat returns each file's exact bytes, plain and compressed.
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

#include "setup/core/LoadPackage.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/tools/mkpackage/PackageFixture.h"
#include "tools/mkpackage/SettingsJson.h"

namespace lorvane::mkpackage::test {
namespace {

using nlohmann::json;

constexpr std::string_view kFullManifest = R"(
[pages.welcome]
slot0 = "欢迎使用"
slot1 = "w1"
slot2 = "w2"
slot3 = "w3"
slot4 = "w4"
slot5 = "w5"
slot6 = "w6"
slot7 = "w7"
[pages.agreement]
slot0 = "许可协议"
slot1 = "a1"
slot3 = "a3"
slot4 = "我同意"
slot5 = "我不同意"
slot6 = "a6"
slot7 = "a7"
agreementText = """第一行
第二行\r
第三行"""
[pages.destination]
slot0 = "d0"
slot5 = "库存"
slot6 = "我的文档"
[pages.copying]
slot1 = "正在复制: "
slot2 = "剩余时间: "
[pages.finish]
slot0 = "完成了"
slot7 = "运行程序"

[product]
productName = "Lorvane 库存管理"
readmeFile = "INSTALL_FOLDER\\说明.txt"
runFile = 'INSTALL_FOLDER\Lorvane.mde'
sidePicture = "side.bmp"
icon = "setup.ico"
[[product.fileTypes]]
extension = "wmx"
program = "INSTALL_FOLDER\\Vostal.exe"
[[product.fileTypes]]
extension = "库"
program = "WINDOWS_FOLDER\\notepad.exe"

[appearance]
showBackground = true
backgroundPicture = "background.jpg"
backgroundCaption = "背景标题"
backgroundColor = 0x00804000
backgroundHasCaption = true
backgroundText = "背景文字"
backgroundFont = "134:0:0:楷体_GB2312:-48:0:0:3:2:1:0:0:700:0"
backgroundTextColor = -1
splashPicture = "splash.gif"
preparingCaption = "准备"
preparingText = "正在准备..."
splashDuration = 2500
preparingFont = "134:0:0:宋体:-12:0:0:3:2:1:0:0:400:0"

[system]
uninstallerTexts = ["HKEY_CURRENT_USER|Software\\甲", "HKEY_LOCAL_MACHINE|Software\\乙",
                    "HKEY_CURRENT_USER|Software\\丙|值", "HKEY_CURRENT_USER|Software\\丁|值2"]
registryKeyName = "Lorvane"
companyName = "公司"
fileMenuText = "用 Lorvane 打开"
fileMenuProgram = "INSTALL_FOLDER\\a.exe"
folderMenuText = "备份到此"
folderMenuProgram = "SYSTEM_FOLDER\\b.exe"

[interface]
languageFlag = true
backText = "上一步"
nextText = "下一步"
cancelText = "取消"
installText = "安装"
finishText = "完成"
removeText = "卸载"
removeRestText = "删除剩余"
"8" = "八"
continueText = "继续"
quitText = "退出"
overwriteText = "覆盖"
keepText = "保留"
cancelPrompt1 = "问1"
cancelPrompt2 = "问2"
"15" = "问3"
browsePrompt = "选择文件夹:"
uninstallHint = "提示"

[[files]]
source = "big.mde"
name = "子目录\\Lorvane.mde"
folderKind = "INSTALL_FOLDER"
subfolder = "程序"
copyPolicy = "ASK_COPY"
compressed = true
shortcutFlags = ["desktop", "startMenu", "programGroup"]
shortcutName = "库存管理"
shortcutDescription = "启动库存管理"
shortcutGroupFolder = "工具"
logForUninstall = true
quickLaunch = true
fileTimes = { creationTime = 2004-03-01T09:00:00, lastWriteTime = 2004-03-15T17:30:05, attributes = 33 }

[[files]]
source = "plain.ini"
folderKind = "WINDOWS_FOLDER"
copyPolicy = "NOTEXIST_COPY"
shortcutFlags = 5
fileTimes = { creationTime = 1999-12-31T23:59:59, lastWriteTime = "source" }

[[files]]
source = "empty.dat"
name = "空.dat"
compressed = true
fileTimes = "source"

[[files]]
source = "empty.dat"
name = "empty-plain.dat"
folderKind = "SYSTEM_FOLDER"
copyPolicy = "ALWAYS_COPY"

[[files]]
source = "帮助.dll"
folderKind = "SYSTEM_FOLDER"
subfolder = "a\\b"
)";

constexpr std::int64_t kMtime = 1100000000;  // 2004-11-09 UTC

// Formats a time as the fileTimes text does: local time, no zero padding, a colon after each of
// the six numbers. With UTC as the local zone, kMtime gives "2004:11:9:11:33:20:".
std::string LocalPieces(std::int64_t seconds) {
  const auto t = static_cast<std::time_t>(seconds);
  std::tm p{};
  localtime_r(&t, &p);
  // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
  return std::to_string(p.tm_year + 1900) + ":" + std::to_string(p.tm_mon + 1) + ":" +
         std::to_string(p.tm_mday) + ":" + std::to_string(p.tm_hour) + ":" +
         std::to_string(p.tm_min) + ":" + std::to_string(p.tm_sec) + ":";
}

// Builds the full manifest anew for each test and keeps the result twice: as raw bytes, for checks
// on offsets, and as the JSON that show prints, for checks on settings.
class BuildRoundTripTest : public PackageTest {
 protected:
  // The sources must exist before Build reads them. A failed ASSERT in here makes gtest skip the
  // test body, so no test runs on a package that was not built.
  void SetUp() override {
    // Each file gets its own seed, so two pictures or files swapped in the payload cannot compare
    // equal.
    Write("side.bmp", "BM" + SampleBytes(300, 1));
    // The explicit length 4 keeps the zero bytes; as a plain C string the literal would end at the
    // first one.
    Write("setup.ico", std::string("\0\0\1\0", 4) + SampleBytes(200, 2));
    Write("background.jpg", "\xFF\xD8" + SampleBytes(500, 3));
    Write("splash.gif", "GIF89a" + SampleBytes(100, 4));
    Write("big.mde", SampleBytes(300000, 5));
    Write("plain.ini", "[Lorvane]\r\nDB=DB.WMX\r\n");
    Write("empty.dat", "");
    Write("帮助.dll", SampleBytes(5000, 6));
    // utimensat takes the access time first and the last-write time second. Both are set after the
    // files are written, since writing would move the last-write time again.
    const timespec times[2] = {{kMtime, 0}, {kMtime, 0}};
    for (const char* name : {"plain.ini", "empty.dat"})
      ASSERT_EQ(utimensat(AT_FDCWD, In(name).c_str(), times, 0), 0);
    // Read-only is what turns the attribute number of this file's "source" times into 33. It has
    // to come after Write, which needs to open the file for writing.
    ASSERT_EQ(chmod(In("empty.dat").c_str(), 0444), 0);
    const auto result = Build(kFullManifest);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    package_ = Read(PackagePath());
    json_ = ShowJson(PackagePath());
  }

  // Returns a stretch of the package, with offset counted from the start of the file, stub
  // included. An offset past the end makes substr throw; a length past the end is cut short and
  // then fails the comparison.
  std::string At(std::int64_t offset, std::int64_t length) const {
    return package_.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
  }

  std::string package_;
  json json_;
};

// Each page comes back with all eight slots, and a slot the manifest leaves out is an empty
// string. Slot 2 of the agreement page is empty for a stronger reason: the manifest has no such
// key, as ManifestErrorTest checks.
TEST_F(BuildRoundTripTest, PageTextsAndAgreement) {
  const json& pages = json_["pages"];
  EXPECT_EQ(pages[0], json({"欢迎使用", "w1", "w2", "w3", "w4", "w5", "w6", "w7"}));
  EXPECT_EQ(pages[1], json({"许可协议", "a1", "", "a3", "我同意", "我不同意", "a6", "a7"}));
  EXPECT_EQ(pages[2], json({"d0", "", "", "", "", "库存", "我的文档", ""}));
  EXPECT_EQ(pages[3], json({"", "正在复制: ", "剩余时间: ", "", "", "", "", ""}));
  EXPECT_EQ(pages[4], json({"完成了", "", "", "", "", "", "", "运行程序"}));
  // Bare line feeds become CR LF for the edit box; an existing CR LF stays as it is.
  EXPECT_EQ(json_["agreementText"], "第一行\r\n第二行\r\n第三行");
}

TEST_F(BuildRoundTripTest, ProductAppearanceSystemAndInterface) {
  // nlohmann reads a brace list made up of pairs that start with a string as an object, so this is
  // one object and fileTypes is an array of two. In interfaceTexts the position is the index: the
  // flag comes first as "TRUE", and the manifest keys "8" and "15" land at 8 and 15, between the
  // named ones.
  const json expected = {
      {"productName", "Lorvane 库存管理"},
      {"readmeFile", "INSTALL_FOLDER\\说明.txt"},
      {"runFile", "INSTALL_FOLDER\\Lorvane.mde"},
      {"fileTypes",
       {{{"extension", "wmx"}, {"program", "INSTALL_FOLDER\\Vostal.exe"}},
        {{"extension", "库"}, {"program", "WINDOWS_FOLDER\\notepad.exe"}}}},
      {"showBackground", true},
      {"backgroundCaption", "背景标题"},
      {"backgroundColor", 0x00804000},
      {"backgroundHasCaption", true},
      {"backgroundText", "背景文字"},
      {"backgroundFont", "134:0:0:楷体_GB2312:-48:0:0:3:2:1:0:0:700:0"},
      {"backgroundTextColor", -1},
      {"preparingCaption", "准备"},
      {"preparingText", "正在准备..."},
      {"splashDuration", 2500},
      {"preparingFont", "134:0:0:宋体:-12:0:0:3:2:1:0:0:400:0"},
      {"uninstallerTexts",
       {"HKEY_CURRENT_USER|Software\\甲", "HKEY_LOCAL_MACHINE|Software\\乙",
        "HKEY_CURRENT_USER|Software\\丙|值", "HKEY_CURRENT_USER|Software\\丁|值2"}},
      {"registryKeyName", "Lorvane"},
      {"companyName", "公司"},
      {"fileMenuText", "用 Lorvane 打开"},
      {"fileMenuProgram", "INSTALL_FOLDER\\a.exe"},
      {"folderMenuText", "备份到此"},
      {"folderMenuProgram", "SYSTEM_FOLDER\\b.exe"},
      {"interfaceTexts",
       {"TRUE", "上一步", "下一步", "取消", "安装", "完成", "卸载", "删除剩余", "八", "继续",
        "退出", "覆盖", "保留", "问1", "问2", "问3", "选择文件夹:", "提示"}},
  };
  // Only the listed keys are compared; the pictures and the file list have tests of their own. A
  // key that show leaves out reads as null here and fails as a mismatch under its name.
  for (const auto& [key, value] : expected.items()) EXPECT_EQ(json_[key], value) << key;
}

// Takes each picture's offset and length from the settings and compares that stretch of the
// package with the source file, so a wrong offset, a wrong length or changed bytes all fail.
TEST_F(BuildRoundTripTest, PicturesLieInThePayloadByteForByte) {
  struct Picture {
    const char* setting;
    const char* source;
  };
  for (const Picture& p :
       {Picture{"sidePicture", "side.bmp"}, Picture{"icon", "setup.ico"},
        Picture{"backgroundPicture", "background.jpg"}, Picture{"splashPicture", "splash.gif"}}) {
    const std::string name(p.setting);
    const auto length = json_[name + "Length"].get<std::int64_t>();
    const auto offset = json_[name + "Offset"].get<std::int64_t>();
    EXPECT_EQ(At(offset, length), Read(In(p.source))) << name;
  }
  // The package opens with the unchanged stub, and the side picture starts on the very next byte,
  // so its offset equals the stub's size.
  EXPECT_EQ(package_.substr(0, Stub().size()), Stub());
  EXPECT_EQ(json_["sidePictureOffset"], Stub().size());
}

TEST_F(BuildRoundTripTest, FileEntriesCarryEveryField) {
  const json& files = json_["fileList"];
  ASSERT_EQ(files.size(), 5u);
  // The names of the manifest come back as numbers: all three shortcut places make 7,
  // INSTALL_FOLDER is 8 and ASK_COPY is 256. The fileTimes text holds six numbers of the creation
  // time, six of the last-write time, then the attributes.
  const json first = {{"name", "子目录\\Lorvane.mde"},
                      {"shortcutFlags", 7},
                      {"folderKind", 8},
                      {"subfolder", "程序"},
                      {"copyPolicy", 256},
                      {"compressed", true},
                      {"shortcutName", "库存管理"},
                      {"shortcutDescription", "启动库存管理"},
                      {"shortcutGroupFolder", "工具"},
                      {"logForUninstall", true},
                      {"quickLaunch", true},
                      {"fileTimes", "2004:3:1:9:0:0:2004:3:15:17:30:5:33:"}};
  for (const auto& [key, value] : first.items()) EXPECT_EQ(files[0][key], value) << key;
  // This entry has no name in the manifest, so it takes that of its source.
  EXPECT_EQ(files[1]["name"], "plain.ini");
  EXPECT_EQ(files[1]["folderKind"], 32);
  EXPECT_EQ(files[1]["copyPolicy"], 128);
  // The manifest may also give the shortcut places as a number, which passes through unchanged.
  EXPECT_EQ(files[1]["shortcutFlags"], 5);
  EXPECT_EQ(files[1]["compressed"], false);
  // Mixed case: the creation time is written in the manifest, the last-write time is taken from
  // the file, and the attributes are left out, which gives 32 for this writable file.
  EXPECT_EQ(files[1]["fileTimes"], "1999:12:31:23:59:59:" + LocalPieces(kMtime) + "32:");
  // "source": the last-write time of the file, and read-only because it cannot be written.
  const std::string sourceTimes = files[2]["fileTimes"];
  // Only the end is compared, because SetUp fixes the access and last-write times but not the
  // creation time.
  EXPECT_TRUE(sourceTimes.ends_with(LocalPieces(kMtime) + "33:")) << sourceTimes;
  EXPECT_EQ(files[3]["folderKind"], 16);
  EXPECT_EQ(files[3]["copyPolicy"], 64);
  // Without a fileTimes key the entry carries an empty text, not the times of its source.
  EXPECT_EQ(files[3]["fileTimes"], "");
  EXPECT_EQ(files[4]["name"], "帮助.dll");  // the source's own name
  EXPECT_EQ(files[4]["subfolder"], "a\\b");
  EXPECT_EQ(files[4]["logForUninstall"], false);
}

TEST_F(BuildRoundTripTest, CatReturnsEachFilesExactBytes) {
  // In the order of the [[files]] tables, since cat picks an entry by its index. empty.dat stands
  // twice because entry 2 is compressed and entry 3 is plain; both must come back as no bytes at
  // all.
  const char* sources[] = {"big.mde", "plain.ini", "empty.dat", "empty.dat", "帮助.dll"};
  for (int i = 0; i < 5; ++i) {
    const auto result = Run({"cat", PackagePath().string(), std::to_string(i)});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, Read(In(sources[i]))) << "entry " << i;
  }
  // The plain entries are stored as they are, the compressed one as a smaller HGLZ stream
  // whose one member is named after the entry.
  const json& big = json_["fileList"][0];
  const std::string stream = At(big["packageOffset"], big["storedLength"]);
  EXPECT_EQ(stream.substr(0, 4), "HGLZ");
  EXPECT_LT(stream.size(), 300000u);
  // The first six bytes are 子目录 in GBK. The name in the stream keeps the entry's folder part and
  // its backslash, and is not the source name big.mde.
  const std::string memberName = "\xD7\xD3\xC4\xBF\xC2\xBC\\Lorvane.mde";  // GBK
  EXPECT_EQ(stream.substr(18 + 20, memberName.size()), memberName);
  const json& plain = json_["fileList"][1];
  EXPECT_EQ(At(plain["packageOffset"], plain["storedLength"]), Read(In("plain.ini")));
}

TEST_F(BuildRoundTripTest, TrailerLocatesTheBlockDirectlyBeforeIt) {
  // Searched from the end because the scrambled block may hold the byte '&' anywhere, while the
  // trailer text holds it just once, at its start.
  const std::size_t amp = package_.rfind('&');
  const std::string trailer = package_.substr(amp);
  unsigned length = 0, seek = 0;
  ASSERT_EQ(std::sscanf(trailer.c_str(), "&LEN:%u,SEEK:%u.", &length, &seek), 2);
  // sscanf would accept leading zeros and ignore anything after the last number, so the trailer is
  // rebuilt from the two values and compared whole.
  EXPECT_EQ(trailer, "&LEN:" + std::to_string(length) + ",SEEK:" + std::to_string(seek) + ".");
  // SEEK is where the block starts and LEN its size, so their sum must be the position of the
  // trailer, with no gap and no overlap. A block of 100 bytes at 7 puts the '&' at 107.
  EXPECT_EQ(seek + length, amp);
  const auto result = Run({"verify", PackagePath().string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
}

// Loads the package with setup's own reader and turns the result into JSON with SettingsToJson.
// The whole documents are compared, so a field that setup and show read differently fails even if
// no other test names it.
TEST_F(BuildRoundTripTest, SetupReadsTheSameSettings) {
  const auto winPath = fs::Machine::Current().WinPath(PackagePath());
  ASSERT_TRUE(winPath);
  setup::SetupSettings settings;
  ASSERT_EQ(setup::LoadPackage(*winPath, settings), 1);
  EXPECT_EQ(json(SettingsToJson(settings)), json_);
}

TEST_F(PackageTest, TheDocumentedExampleBuildsAndReadsBack) {
  // The manifest is built where it lies, through Run and not Build, so that the sources it names
  // are found beside it; the package itself goes to the test's folder.
  const std::filesystem::path example = std::string(LORVANE_SOURCE_DIR) + "/docs/example";
  const auto built = Run({"build", (example / "manifest.toml").string(), "-o",
                          PackagePath().string(), "--stub", StubPath().string()});
  ASSERT_EQ(built.exitCode, 0) << built.err;
  EXPECT_EQ(Run({"verify", PackagePath().string()}).exitCode, 0);
  const json files = ShowJson(PackagePath())["fileList"];
  // These follow the order of the file entries in the example's manifest; an entry added or moved
  // there needs the same change here.
  const char* sources[] = {"files/Lorvane.mde", "files/DB/DB.WMX",    "files/Vostal.exe",
                           "files/readme.txt",  "files/lorvhelp.dll", "files/lorvane.ini"};
  ASSERT_EQ(files.size(), std::size(sources));
  for (std::size_t i = 0; i < files.size(); ++i) {
    const auto result = Run({"cat", PackagePath().string(), std::to_string(i)});
    EXPECT_EQ(result.out, Read(example / sources[i])) << sources[i];
  }
}

// A package that cannot be written whole (a full disk) fails with the system's reason and
// leaves the package that was there before, and nothing beside it.
TEST_F(PackageTest, AFullDiskFailsWithTheReasonAndKeepsTheOldPackage) {
  // The entry is not compressed, so the package needs more than 400000 bytes and must run into the
  // limit of 200000.
  Write("big.bin", SampleBytes(400000, 7));
  constexpr std::string_view kManifest = R"(
[product]
productName = "Big"
[[files]]
source = "big.bin"
)";
  // This first build must succeed before the limit is set, as its package is the one that has to
  // survive.
  ASSERT_EQ(Build("[product]\nproductName = \"Small\"\n").exitCode, 0);
  const std::string before = Read(PackagePath());
  lorvane::test::ProgramResult failed;
  {
    // The inner block confines the limit to the failing build; the reads and checks that follow
    // run without it.
    const lorvane::test::FileSizeLimit limit(200000);
    failed = Build(kManifest);
  }
  EXPECT_EQ(failed.exitCode, 1);
  // "File too large" is the system's text for EFBIG, the error of a write beyond the file size
  // limit.
  EXPECT_NE(failed.err.find("cannot write the package: File too large"), std::string::npos)
      << failed.err;
  EXPECT_EQ(Read(PackagePath()), before);
  // Looks for a leftover of the failed build, whose name would contain ".package.exe".
  for (const auto& entry : std::filesystem::directory_iterator(Dir()))
    EXPECT_EQ(entry.path().filename().string().find(".package.exe"), std::string::npos)
        << entry.path();
}

}  // namespace
}  // namespace lorvane::mkpackage::test
