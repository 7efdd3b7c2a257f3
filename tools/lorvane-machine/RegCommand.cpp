/*
 * Reads the machine's registry for the "reg" command, which has two actions. Run passes its
 * arguments to cli::RunAction, which picks Export or Query from the table. Both turn a key
 * argument into a root and a subkey with ParseKey, ask the current registry, and convert its GBK
 * answer to UTF-8 for printing. Nothing is written to the registry through calls made here.
 */
#include "tools/lorvane-machine/RegCommand.h"

#include <iostream>
#include <optional>

#include "platform/registry/RegTextWriter.h"
#include "platform/registry/Registry.h"
#include "platform/text/Gbk.h"
#include "tools/lorvane-machine/Command.h"

namespace lorvane::machine_tool {
namespace {

using registry::Registry;
using registry::RegValue;
using registry::Root;

// A key path split at its first backslash; an empty subkey stands for the root itself.
struct KeyPath {
  Root root;
  std::string subkey;  // GBK
};

// "HKEY_CURRENT_USER\Software\X" (or HKCU\Software\X) in UTF-8; why says what is wrong
// with it.
std::optional<KeyPath> ParseKey(const std::string& utf8, std::string& why) {
  // Conversion comes before the split, since the registry calls take the subkey in GBK. why is
  // written only on failure.
  auto gbk = text::TryUtf8ToGbk(utf8);
  if (!gbk) {
    why = kNotGbk;
    return std::nullopt;
  }
  std::size_t slash = text::FindFirst(*gbk, '\\');
  // With no backslash, slash is npos and substr takes the whole text as the root.
  // "HKCU\Software\X" has it at 4, giving the root "HKCU" and the subkey "Software\X".
  auto root = registry::ParseRootLoose(std::string_view(*gbk).substr(0, slash));
  if (!root) {
    why = "does not start with a root key such as HKEY_CURRENT_USER";
    return std::nullopt;
  }
  return KeyPath{*root, slash == std::string::npos ? std::string() : gbk->substr(slash + 1)};
}

// Two lower-case digits a byte with commas between: the bytes FF 02 give "ff,02", and no bytes
// give an empty string.
std::string HexBytes(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  // The loop variable must be unsigned: where char is signed, a byte from 0x80 up would shift to a
  // negative index into kDigits.
  for (unsigned char b : bytes) {
    if (!out.empty()) out += ',';
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
  }
  return out;
}

// The data of one value as query prints it.
std::string DataText(const RegValue& value) {
  // The order makes hex the fallback, for a value that is neither a string nor readable as a
  // dword.
  if (value.IsString()) return text::GbkToUtf8(value.data);
  if (auto number = value.Dword()) return std::to_string(*number);
  return HexBytes(value.data);
}

int Export(const cli::Arguments& line) {
  const std::vector<std::string>& args = line.positional;
  Registry reg = Registry::Current();
  std::optional<std::string> text;
  if (args.empty()) {
    text = reg.Export();
  } else {
    std::string why;
    auto key = ParseKey(args[0], why);
    if (!key) return cli::Fail(args[0], why);
    text = reg.Export(key->root, key->subkey);
  }
  // Both forms of export share this check; without a key argument there is no args[0] to name, so
  // the message uses the command's name.
  if (!text) return cli::Fail(args.empty() ? "reg export" : args[0], reg.LastError());
  std::cout << text::GbkToUtf8(*text);
  return cli::kExitOk;
}

int Query(const cli::Arguments& line) {
  const std::vector<std::string>& args = line.positional;
  std::string why;
  auto key = ParseKey(args[0], why);
  if (!key) return cli::Fail(args[0], why);
  Registry reg = Registry::Current();
  // The count decides, not the content: an empty NAME still makes two arguments and asks for the
  // default value below.
  if (args.size() == 1) {
    auto values = reg.EnumValues(key->root, key->subkey);
    if (!values) return cli::Fail(args[0], reg.LastError());
    for (const auto& v : *values)
      std::cout << text::GbkToUtf8(registry::FormatValueLine(v)) << "\n";
    return cli::kExitOk;
  }
  // The name is converted as the key was, so that the lookup compares GBK with GBK.
  auto name = text::TryUtf8ToGbk(args[1]);
  if (!name) return cli::Fail(args[1], kNotGbk);
  auto value = reg.QueryValue(key->root, key->subkey, *name);
  if (!value) return cli::Fail(args[0] + " \"" + args[1] + "\"", reg.LastError());
  std::cout << DataText(*value) << "\n";
  return cli::kExitOk;
}

const cli::Command& ExportAction() {
  static const cli::Command action{
      "export",
      "[KEY]",
      "prints the whole registry, or KEY and its subtree, as REGEDIT4 text",
      "The text is a REGEDIT4 file in UTF-8 (CR LF line ends). Exit status 1 when KEY does not\n"
      "exist.\n",
      {.minArgs = 0, .maxArgs = 1},
      Export};
  return action;
}

const cli::Command& QueryAction() {
  static const cli::Command action{
      "query",
      "KEY [NAME]",
      "prints one value's data, or every value of KEY",
      "With NAME, prints that value's data: a string as it stands, a dword in decimal, any\n"
      "other type as hex bytes (01,02,ff). NAME \"\" is the key's default value. Without NAME,\n"
      "prints every value of KEY as a REGEDIT4 value line. Exit status 1 when KEY or NAME\n"
      "does not exist.\n",
      {.minArgs = 1, .maxArgs = 2},
      Query};
  return action;
}

int Run(const cli::Arguments& line) {
  // Function-local statics build the two actions on the first call, before their addresses are
  // stored here.
  static const cli::Command* const kActions[] = {&ExportAction(), &QueryAction()};
  return cli::RunAction("reg", kActions, line.positional);
}

}  // namespace

// The limits here cover the action's name and leave the rest open; the actions set their own, 0 to
// 1 arguments for export and 1 to 2 for query.
const cli::Command& RegCommand() {
  static const cli::Command command{
      "reg",
      "export [KEY] | query KEY [NAME]",
      "exports or queries the machine's registry",
      "KEY is a full key path in UTF-8 whose root is HKEY_CLASSES_ROOT, HKEY_CURRENT_USER,\n"
      "HKEY_LOCAL_MACHINE, HKEY_USERS or HKEY_CURRENT_CONFIG (or HKCR, HKCU, HKLM, HKU, HKCC),\n"
      "e.g. HKEY_CURRENT_USER\\Software\\X; key and value names ignore ASCII case.\n\n"
      "  export [KEY]      the whole registry, or KEY and its subtree, as REGEDIT4 text\n"
      "  query KEY [NAME]  one value's data, or every value of KEY\n\n"
      "lorvane-machine reg export --help and reg query --help describe each.\n",
      {.minArgs = 1, .maxArgs = cli::kNoLimit, .verbatimAfterFirst = true},
      Run};
  return command;
}

}  // namespace lorvane::machine_tool
