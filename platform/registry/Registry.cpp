/*
 * Turns registry calls into lambdas that RegStore runs over the key tree, through Read for queries
 * and Modify for changes. A change lambda answers Changed, Unchanged or a failure; a query lambda
 * leaves what it finds in a local, because a missing key is no failure of the store itself. The
 * outcome goes through Done, which sets the error text and failure kind the caller can ask for
 * afterwards, and Fail takes the same way for faults found here. The typed setters and getters
 * only convert around SetValue and QueryValue.
 */
#include "platform/registry/Registry.h"

#include "platform/fs/Files.h"
#include "platform/fs/LastError.h"
#include "platform/registry/RegNames.h"
#include "platform/registry/RegTextReader.h"
#include "platform/registry/RegTextWriter.h"

namespace lorvane::registry {
namespace {

using Edit = RegStore::Edit;

}  // namespace

Registry::Registry(std::filesystem::path file, std::chrono::milliseconds lockTimeout)
    : store_(std::move(file), lockTimeout) {}

// Success wipes the text and kind of an earlier failure, so the two fields describe the latest
// outcome only.
bool Registry::Done(const Result<void>& outcome) {
  if (outcome) {
    error_.clear();
    failure_ = Failure::None;
    return true;
  }
  error_ = outcome.error().reason;
  const int error = outcome.error().error;
  // The store's own code is tested before the number is read as an errno.
  if (error == RegStore::kDamaged)
    failure_ = Failure::Damaged;
  else if (fs::ErrorFromErrno(error) == fs::kErrorDiskFull)
    failure_ = Failure::DiskFull;
  else
    failure_ = Failure::Other;
  return false;
}

// Going through Done keeps the text and the kind in step; the result is false because the outcome
// passed in is a failure.
bool Registry::Fail(std::string message) { return Done(Failed(std::move(message))); }

bool Registry::CreateKey(Root root, std::string_view subkey) {
  if (!SplitKeyPath(subkey)) return Fail("invalid key path");
  return Done(store_.Modify([&](RegTree& tree) -> Result<Edit> {
    // An existing key counts as success without a change, so the call can be repeated freely.
    if (tree.Find(root, subkey)) return Edit::Unchanged;
    tree.Create(root, subkey);
    return Edit::Changed;
  }));
}

bool Registry::OpenKey(Root root, std::string_view subkey) {
  bool found = false;
  if (!Done(store_.Read([&](const RegTree& tree) { found = tree.Find(root, subkey) != nullptr; })))
    return false;
  // The read itself succeeded and Done has cleared the error, so a missing key has to be recorded
  // separately.
  return found || Fail("key not found");
}

bool Registry::SetValue(Root root, std::string_view subkey, RegValue value) {
  if (!IsValidValueName(value.name)) return Fail("invalid or too long value name");
  if (value.data.size() > kMaxValueDataBytes) return Fail("value data too long");
  return Done(store_.Modify([&](RegTree& tree) -> Result<Edit> {
    RegKey* key = tree.Find(root, subkey);
    if (!key) {
      return Failed("key not found");
    }
    const RegValue* old = key->FindValue(value.name);
    // The name is left out of the comparison: the stored name keeps its case, so a difference in
    // case alone is no change.
    if (old && old->type == value.type && old->data == value.data) return Edit::Unchanged;
    // Moves the caller's value into the tree, so this lambda can do its work only once; old is not
    // used after this point.
    key->SetValue(std::move(value));
    return Edit::Changed;
  }));
}

bool Registry::SetString(Root root, std::string_view subkey, std::string_view name,
                         std::string_view text) {
  return SetValue(root, subkey, RegValue{std::string(name), kRegSz, std::string(text)});
}

bool Registry::SetExpandString(Root root, std::string_view subkey, std::string_view name,
                               std::string_view text) {
  return SetValue(root, subkey, RegValue{std::string(name), kRegExpandSz, std::string(text)});
}

bool Registry::SetDword(Root root, std::string_view subkey, std::string_view name,
                        std::uint32_t number) {
  return SetValue(root, subkey, RegValue::MakeDword(std::string(name), number));
}

bool Registry::SetBinary(Root root, std::string_view subkey, std::string_view name,
                         std::string_view bytes) {
  return SetValue(root, subkey, RegValue{std::string(name), kRegBinary, std::string(bytes)});
}

std::optional<RegValue> Registry::QueryValue(Root root, std::string_view subkey,
                                             std::string_view name) {
  std::optional<RegValue> result;
  bool keyFound = false;
  if (!Done(store_.Read([&](const RegTree& tree) {
        const RegKey* key = tree.Find(root, subkey);
        keyFound = key != nullptr;
        // The value is copied out, so the result does not depend on the tree once Read has
        // returned.
        if (const RegValue* v = key ? key->FindValue(name) : nullptr) result = *v;
      })))
    return std::nullopt;
  // Both cases reach here after a successful read; keyFound tells which of the two was missing.
  if (!result) Fail(keyFound ? "value not found" : "key not found");
  return result;
}

std::optional<std::string> Registry::QueryString(Root root, std::string_view subkey,
                                                 std::string_view name) {
  auto value = QueryValue(root, subkey, name);
  // QueryValue has already recorded why there is nothing, and a second Fail would overwrite that
  // reason.
  if (!value) return std::nullopt;
  if (!value->IsString()) {
    Fail("value is not a string");
    return std::nullopt;
  }
  return std::move(value->data);
}

std::optional<std::uint32_t> Registry::QueryDword(Root root, std::string_view subkey,
                                                  std::string_view name) {
  auto value = QueryValue(root, subkey, name);
  if (!value) return std::nullopt;
  // Dword gives nothing for another type and also for a kRegDword whose data is not 4 bytes long;
  // both end in the same message.
  auto number = value->Dword();
  if (!number) Fail("value is not a dword");
  return number;
}

std::optional<std::vector<std::string>> Registry::EnumKeys(Root root, std::string_view subkey) {
  std::optional<std::vector<std::string>> names;
  if (!Done(store_.Read([&](const RegTree& tree) {
        if (const RegKey* key = tree.Find(root, subkey)) {
          // Made before the loop, so a key without subkeys yields an empty list, while a missing
          // key leaves names unset.
          names.emplace();
          for (const auto& sub : key->Subkeys()) names->push_back(sub.Name());
        }
      })))
    return std::nullopt;
  if (!names) Fail("key not found");
  return names;
}

std::optional<std::vector<RegValue>> Registry::EnumValues(Root root, std::string_view subkey) {
  std::optional<std::vector<RegValue>> values;
  if (!Done(store_.Read([&](const RegTree& tree) {
        if (const RegKey* key = tree.Find(root, subkey)) values = key->Values();
      })))
    return std::nullopt;
  if (!values) Fail("key not found");
  return values;
}

bool Registry::DeleteValue(Root root, std::string_view subkey, std::string_view name) {
  return Done(store_.Modify([&](RegTree& tree) -> Result<Edit> {
    RegKey* key = tree.Find(root, subkey);
    // RemoveValue runs only when the key was found, so a null key in the branch means the key was
    // missing and a non-null one that the value was.
    if (!key || !key->RemoveValue(name)) {
      return Failed(key ? "value not found" : "key not found");
    }
    return Edit::Changed;
  }));
}

bool Registry::DeleteKey(Root root, std::string_view subkey) {
  auto names = SplitKeyPath(subkey);
  // An empty component list stands for the root key itself, whose subkey path is "".
  if (!names || names->empty()) return Fail("a root key or an invalid path cannot be deleted");
  return Done(store_.Modify([&](RegTree& tree) -> Result<Edit> {
    const RegKey* key = tree.Find(root, subkey);
    // The test and the removal share one Modify call, so no other process can add a subkey between
    // them under the exclusive lock.
    if (!key || !key->Subkeys().empty()) {
      return Failed(key ? "key has subkeys" : "key not found");
    }
    // The key is known to have no subkeys here, so removing the tree removes just this key.
    tree.RemoveTree(root, subkey);
    return Edit::Changed;
  }));
}

bool Registry::DeleteTree(Root root, std::string_view subkey) {
  auto names = SplitKeyPath(subkey);
  if (!names || names->empty()) return Fail("a root key or an invalid path cannot be deleted");
  return Done(store_.Modify([&](RegTree& tree) -> Result<Edit> {
    if (!tree.RemoveTree(root, subkey)) {
      return Failed("key not found");
    }
    return Edit::Changed;
  }));
}

std::optional<std::string> Registry::Export() {
  std::optional<std::string> text;
  if (!Done(store_.Read([&](const RegTree& tree) { text = WriteRegText(tree); })))
    return std::nullopt;
  return text;
}

std::optional<std::string> Registry::Export(Root root, std::string_view subkey) {
  std::optional<std::string> text;
  if (!Done(store_.Read([&](const RegTree& tree) {
        if (const RegKey* key = tree.Find(root, subkey))
          text = WriteRegSubtree(*key, *tree.StoredPath(root, subkey));
      })))
    return std::nullopt;
  if (!text) Fail("key not found");
  return text;
}

bool Registry::Import(std::string_view regText) {
  return Done(store_.Modify([&](RegTree& tree) -> Result<Edit> {
    // The text is applied to a copy, which replaces the tree only once all of it has been read; a
    // fault halfway leaves the tree as it was.
    RegTree changed = tree;
    if (auto read = RegTextReader::Read(regText, changed); !read) {
      return Failed("the imported text has a fault: " + read.error().reason);
    }
    tree = std::move(changed);
    // Reported even when the text brings nothing new, since the two trees are not compared.
    return Edit::Changed;
  }));
}

}  // namespace lorvane::registry
