#include "setup/install/RegistryEntries.h"

#include <string>

#include "platform/registry/Registry.h"

namespace lorvane::setup {
namespace {

using registry::Registry;
using registry::Root;

// The registry with the first failure of the writes made through it.
class Writes {
 public:
  Registry reg = Registry::Current();

  // ok, noting why when it is false.
  bool Check(bool ok) {
    if (!ok && fault_ == InstallFault::None) fault_ = Fault();
    return ok;
  }
  void Refuse() {
    if (fault_ == InstallFault::None) fault_ = InstallFault::RegistryFailed;
  }
  InstallFault Result() const { return fault_; }

 private:
  InstallFault Fault() const {
    switch (reg.LastFailure()) {
      case Registry::Failure::Damaged:
        return InstallFault::RegistryDamaged;
      case Registry::Failure::DiskFull:
        return InstallFault::DiskFull;
      default:
        return InstallFault::RegistryFailed;
    }
  }

  InstallFault fault_ = InstallFault::None;
};

// Each value text is assembled in a buffer of 256 bytes, so 255 bytes is the most a value
// can hold. A longer text is not written at all rather than cut: a cut program path would
// name another file (an open command that starts the wrong program), and a cut install path
// another folder, while a missing value only leaves the entry inert.
void SetText(Writes& writes, Root root, std::string_view key, std::string_view name,
             std::string_view text) {
  if (text.size() > kMaxRegistryValueText) return writes.Refuse();
  writes.Check(writes.reg.SetString(root, key, name, text));
}

// Open the key; only when that succeeds does it get the value.
void OpenAndSetDefault(Writes& writes, std::string_view key, std::string_view text) {
  if (writes.Check(writes.reg.OpenKey(Root::ClassesRoot, key)))
    SetText(writes, Root::ClassesRoot, key, "", text);
}

InstallFault AddRightClick(std::string_view parent, std::string_view programPath,
                           std::string_view menuText) {
  Writes writes;
  Registry& reg = writes.reg;
  const std::string parentKey(parent);
  if (!reg.OpenKey(Root::ClassesRoot, parentKey) &&
      !writes.Check(reg.CreateKey(Root::ClassesRoot, parentKey)))
    return writes.Result();
  const std::string menuKey = parentKey + "\\" + std::string(menuText);
  const std::string commandKey = menuKey + "\\command";
  if (writes.Check(reg.CreateKey(Root::ClassesRoot, menuKey)) &&
      writes.Check(reg.CreateKey(Root::ClassesRoot, commandKey)))
    SetText(writes, Root::ClassesRoot, commandKey, "", programPath);
  return writes.Result();
}

}  // namespace

InstallFault RegisterFileType(std::string_view extension, std::string_view programPath) {
  Writes writes;
  const std::string extensionKey = "." + std::string(extension);
  const std::string classKey = std::string(extension) + "file";
  const std::string iconKey = classKey + "\\DefaultIcon";
  const std::string shellKey = classKey + "\\shell";
  const std::string openKey = shellKey + "\\open";
  const std::string commandKey = openKey + "\\command";
  for (const std::string* key :
       {&extensionKey, &classKey, &iconKey, &shellKey, &openKey, &commandKey}) {
    writes.Check(writes.reg.CreateKey(Root::ClassesRoot, *key));
  }
  OpenAndSetDefault(writes, extensionKey, classKey);
  OpenAndSetDefault(writes, iconKey, std::string(programPath) + ",0");
  OpenAndSetDefault(writes, commandKey, std::string(programPath) + " %1");
  return writes.Result();
}

InstallFault AddFileRightClick(std::string_view programPath, std::string_view menuText) {
  return AddRightClick("*\\shell", programPath, menuText);
}

InstallFault AddFolderRightClick(std::string_view programPath, std::string_view menuText) {
  return AddRightClick("folder\\shell", programPath, menuText);
}

InstallFault WriteInstallPath(std::string_view registryKeyName, std::string_view companyName,
                              std::string_view installFolder) {
  // "Software\" alone would put the values on HKEY_CURRENT_USER\Software itself.
  if (registryKeyName.empty()) return InstallFault::None;
  Writes writes;
  Registry& reg = writes.reg;
  const std::string key = "Software\\" + std::string(registryKeyName);
  if (!reg.OpenKey(Root::CurrentUser, key)) writes.Check(reg.CreateKey(Root::CurrentUser, key));
  if (!writes.Check(reg.OpenKey(Root::CurrentUser, key))) return writes.Result();
  if (!companyName.empty()) SetText(writes, Root::CurrentUser, key, "Company", companyName);
  SetText(writes, Root::CurrentUser, key, "Install_Path", installFolder);
  return writes.Result();
}

}  // namespace lorvane::setup
