/*
 * Turns one file table of the manifest into a PlannedFile. ReadFileEntry takes the source first,
 * since the default name and the source's own times come from it, then fills the entry key by key
 * through the helpers above it. Each helper marks its key as known by taking it from the table,
 * which is why unknown keys are rejected only at the end. A bad value throws ManifestError with
 * the full field name.
 */
#include "tools/mkpackage/FileEntryReader.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/text/Gbk.h"
#include "tools/mkpackage/FieldTextRules.h"
#include "tools/mkpackage/FileTimesText.h"
#include "tools/mkpackage/ManifestError.h"
#include "tools/mkpackage/ScriptWords.h"
#include "tools/mkpackage/SourceFile.h"
#include "tools/mkpackage/SourceFileTimes.h"

namespace lorvane::mkpackage {

namespace {

using setup::FileEntry;

template <std::size_t N>
void SetText(ManifestTable& table, std::string_view key, FixedText<N>& slot) {
  // A missing key leaves the slot at its default; a text too long for the slot throws before the
  // assignment.
  if (auto text = table.Text(key, FixedText<N>::kCapacity)) slot = *text;
}

// Maps a word to its number by exact comparison. A missing key selects the first entry of words,
// so the order of those tables decides the default.
std::int32_t Choose(ManifestTable& table, std::string_view key, std::span<const ScriptWord> words) {
  const auto word = table.HostText(key);
  if (!word) return words.front().second;
  std::string allowed;
  for (const auto& [name, value] : words) {
    if (*word == name) return value;
    allowed += (allowed.empty() ? "" : ", ") + std::string(name);
  }
  throw ManifestError(table.FieldName(key), "\"" + *word + "\" is not one of " + allowed);
}

constexpr std::array<std::pair<std::string_view, std::int32_t>, 3> kShortcutPlaces{{
    {"desktop", setup::kDesktopShortcut},
    {"startMenu", setup::kStartMenuShortcut},
    {"programGroup", setup::kProgramGroupShortcut},
}};

std::int32_t ShortcutPlace(const toml::node& node, const std::string& field) {
  if (const auto* word = node.as_string()) {
    for (const auto& [name, bit] : kShortcutPlaces)
      if (word->get() == name) return bit;
  }
  throw ManifestError(field, "expected \"desktop\", \"startMenu\" or \"programGroup\"");
}

// Accepts either the number itself or an array of place names. A missing key and an empty array
// both give 0.
std::int32_t ReadShortcutFlags(ManifestTable& table) {
  const std::string field = table.FieldName("shortcutFlags");
  const toml::node* node = table.Take("shortcutFlags");
  if (!node) return 0;
  if (node->is_integer()) {
    const std::int32_t flags = NumberOf(*node, field);
    if (flags < 0 || flags > 7) throw ManifestError(field, "flags must be 0 to 7");
    return flags;
  }
  if (!node->is_array()) throw ManifestError(field, "expected a number or an array of places");
  // The bits are combined with OR, so naming a place twice has the same effect as naming it once.
  std::int32_t flags = 0;
  const toml::array& places = *node->as_array();
  for (std::size_t i = 0; i < places.size(); ++i)
    flags |= ShortcutPlace(*places.get(i), field + "[" + std::to_string(i) + "]");
  return flags;
}

// Takes only a full TOML date-time; a date or a time alone is a different node type and is
// refused.
LocalTime ExplicitTime(const toml::node& node, const std::string& field) {
  const auto* value = node.as_date_time();
  if (!value) throw ManifestError(field, "expected a local date-time or \"source\"");
  const toml::date_time& t = value->get();
  if (t.offset) throw ManifestError(field, "times are local: give no time zone offset");
  const LocalTime time{t.date.year, t.date.month,  t.date.day,
                       t.time.hour, t.time.minute, t.time.second};
  if (const std::string fault = CheckLocalTime(time); !fault.empty())
    throw ManifestError(field, fault);
  return time;
}

bool IsSourceWord(const toml::node* node) {
  return node && node->is_string() && node->as_string()->get() == "source";
}

// The host's times pass the same check as typed ones, because a file system can hold dates outside
// the range the text allows.
SourceFileTimes SourceTimes(const PayloadSource& source, const std::string& field) {
  const auto times = ReadSourceFileTimes(source.path);
  if (!times) throw ManifestError(field, "cannot read the times of " + source.path.string());
  for (const LocalTime* t : {&times->creation, &times->lastWrite}) {
    if (const std::string fault = CheckLocalTime(*t); !fault.empty())
      throw ManifestError(field, "time of " + source.path.string() + ": " + fault);
  }
  return *times;
}

// Gives an empty text when the key is missing. The word "source" copies both times and the
// attributes from the source file; a table sets them one by one.
std::string ReadFileTimes(ManifestTable& table, const PayloadSource& source) {
  const std::string field = table.FieldName("fileTimes");
  const toml::node* node = table.Take("fileTimes");
  if (!node) return {};
  if (IsSourceWord(node)) {
    const SourceFileTimes times = SourceTimes(source, field);
    return FileTimesText(times.creation, times.lastWrite, times.attributes);
  }
  if (!node->is_table()) throw ManifestError(field, "expected \"source\" or a table of times");
  // The nested table carries the outer field as its path, so a fault is named like
  // "files[3].fileTimes.creationTime".
  ManifestTable times(*node->as_table(), field);
  // Filled on first need, so that the source file is read at most once, and not at all when both
  // times are given explicitly.
  std::optional<SourceFileTimes> fromSource;
  auto timeOf = [&](std::string_view key, bool creation) {
    const toml::node* value = times.Take(key);
    // Inside the table, a missing time means the same as "source".
    if (!value || IsSourceWord(value)) {
      if (!fromSource) fromSource = SourceTimes(source, times.FieldName(key));
      return creation ? fromSource->creation : fromSource->lastWrite;
    }
    return ExplicitTime(*value, times.FieldName(key));
  };
  const LocalTime creation = timeOf("creationTime", true);
  const LocalTime lastWrite = timeOf("lastWriteTime", false);
  // In the table form the attributes do not follow the source file: without the key they are the
  // archive bit alone, even if both times came from the source.
  const std::int32_t attributes = times.Number("attributes").value_or(kArchiveAttribute);
  if (attributes < 0 || attributes > 255)
    throw ManifestError(times.FieldName("attributes"), "attributes must be 0 to 255");
  times.RejectUnknownKeys();
  // The range check above makes this narrowing lossless.
  return FileTimesText(creation, lastWrite, static_cast<std::uint8_t>(attributes));
}

std::string DefaultName(const PayloadSource& source, const std::string& field) {
  return ToFieldText(source.path.filename().string(), FixedText<256>::kCapacity, field);
}

}  // namespace

PlannedFile ReadFileEntry(ManifestTable& table, const std::filesystem::path& baseFolder) {
  auto source = TakeSourceFile(table, "source", baseFolder);
  if (!source) throw ManifestError(table.FieldName("source"), "every file needs a source");
  PlannedFile file{FileEntry{}, *source};
  FileEntry& entry = file.entry;
  const auto name = table.Text("name", FixedText<256>::kCapacity);
  // The fallback applies only when the key is missing. An explicit empty name is kept as given and
  // refused by the next check.
  entry.name = name ? *name : DefaultName(*source, table.FieldName("name"));
  if (entry.name.Empty()) throw ManifestError(table.FieldName("name"), "a file needs a name");
  entry.folderKind = Choose(table, "folderKind", kFolderKindWords);
  SetText(table, "subfolder", entry.subfolder);
  entry.copyPolicy = Choose(table, "copyPolicy", kCopyPolicyWords);
  entry.compressed = table.Flag("compressed").value_or(false);
  entry.shortcutFlags = ReadShortcutFlags(table);
  SetText(table, "shortcutName", entry.shortcutName);
  SetText(table, "shortcutDescription", entry.shortcutDescription);
  SetText(table, "shortcutGroupFolder", entry.shortcutGroupFolder);
  entry.logForUninstall = table.Flag("logForUninstall").value_or(false);
  entry.quickLaunch = table.Flag("quickLaunch").value_or(false);
  entry.fileTimes = ReadFileTimes(table, *source);
  // Must stay after the last key is taken, or a valid key would be reported as unknown.
  table.RejectUnknownKeys();
  return file;
}

}  // namespace lorvane::mkpackage
