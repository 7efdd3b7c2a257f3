#pragma once
// The machine's registry: five root keys, keys matched without regard to ASCII case and
// stored with the case they were created with, values of every type. All names and texts are
// GBK. Subkey paths are relative to a root, components separated by backslashes ("" is the
// root key itself); an empty value name is the key's default value.
//
// Every call works on the file as it is now: queries read it under a shared lock, changes
// reload, change and atomically replace it under an exclusive lock, so several processes can
// use one registry. Calls return true/false or a value/nothing like the Windows calls they
// stand for and never throw; LastError() tells why the last call failed.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/RegRoot.h"
#include "platform/registry/RegStore.h"
#include "platform/registry/RegValue.h"

namespace lorvane::registry {

class Registry {
 public:
  // How long a call waits for another process's lock before it fails.
  static constexpr std::chrono::milliseconds kDefaultLockTimeout{10000};

  explicit Registry(std::filesystem::path file,
                    std::chrono::milliseconds lockTimeout = kDefaultLockTimeout);
  // The registry of the current machine (its registry.reg). Throws only what
  // fs::Machine::Current() throws when there is no machine folder to be had.
  static Registry Current();

  const std::filesystem::path& File() const { return store_.File(); }

  // Creates the key and every missing parent; true also when it exists already.
  bool CreateKey(Root root, std::string_view subkey);
  // True when the key exists (RegOpenKeyEx succeeds).
  bool OpenKey(Root root, std::string_view subkey);

  // Set a value of an existing key (false when the key is missing), replacing a value of the
  // same name, whose name keeps its case. Names and data beyond the limits of RegNames.h are
  // refused, never cut.
  bool SetValue(Root root, std::string_view subkey, RegValue value);
  bool SetString(Root root, std::string_view subkey, std::string_view name, std::string_view text);
  bool SetExpandString(Root root, std::string_view subkey, std::string_view name,
                       std::string_view text);
  bool SetDword(Root root, std::string_view subkey, std::string_view name, std::uint32_t number);
  bool SetBinary(Root root, std::string_view subkey, std::string_view name, std::string_view bytes);

  std::optional<RegValue> QueryValue(Root root, std::string_view subkey, std::string_view name);
  // The text of a kRegSz or kRegExpandSz value (unexpanded); nothing for other types.
  std::optional<std::string> QueryString(Root root, std::string_view subkey, std::string_view name);
  std::optional<std::uint32_t> QueryDword(Root root, std::string_view subkey,
                                          std::string_view name);

  // Subkey names in case-insensitive order; values in the order they were first set. Nothing
  // when the key is missing.
  std::optional<std::vector<std::string>> EnumKeys(Root root, std::string_view subkey);
  std::optional<std::vector<RegValue>> EnumValues(Root root, std::string_view subkey);

  // False when the key or the value is missing.
  bool DeleteValue(Root root, std::string_view subkey, std::string_view name);
  // Deletes a key without subkeys (a key with subkeys fails, as RegDeleteKey does on NT, so
  // callers remove depth first). A root key is never deleted.
  bool DeleteKey(Root root, std::string_view subkey);
  // Deletes a key with its whole subtree. A root key is never deleted.
  bool DeleteTree(Root root, std::string_view subkey);

  // The whole registry as REGEDIT4 text (GBK).
  std::optional<std::string> Export();
  // One key and its subtree as REGEDIT4 text; nothing when the key is missing.
  std::optional<std::string> Export(Root root, std::string_view subkey);
  // Applies a REGEDIT4 text (GBK): all of it, or nothing when it has a fault.
  bool Import(std::string_view regText);

  // Why the last call failed; empty after a call that succeeded.
  const std::string& LastError() const { return error_; }
  // The kind of the last call's failure: a damaged file, a full disk, anything else.
  enum class Failure { None, Damaged, DiskFull, Other };
  Failure LastFailure() const { return failure_; }

 private:
  // Records the outcome of a call to the store as the last call's; true when it succeeded.
  bool Done(const Result<void>& outcome);
  // Records a failure of the call's own (a bad name, a missing key); returns false.
  bool Fail(std::string message);

  RegStore store_;
  std::string error_;
  Failure failure_ = Failure::None;
};

}  // namespace lorvane::registry
