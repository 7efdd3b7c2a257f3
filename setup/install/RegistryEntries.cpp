#include "setup/install/RegistryEntries.h"

#include <string>

#include "platform/registry/Registry.h"

namespace lorvane::setup {
namespace {

using registry::Registry;
using registry::Root;

// Each value text is assembled in a buffer of 256 bytes, so 255 bytes is the most a value
// can hold. A longer text is not written at all rather than cut: a cut program path would
// name another file (an open command that starts the wrong program), and a cut install path
// another folder, while a missing value only leaves the entry inert.
bool SetText(Registry& reg, Root root, std::string_view key, std::string_view name,
             std::string_view text) {
  if (text.size() > kMaxRegistryValueText) return false;
  return reg.SetString(root, key, name, text);
}

// Open the key; only when that succeeds does it get the value.
void OpenAndSetDefault(Registry& reg, std::string_view key, std::string_view text) {
  if (reg.OpenKey(Root::ClassesRoot, key)) SetText(reg, Root::ClassesRoot, key, "", text);
}

void AddRightClick(std::string_view parent, std::string_view programPath,
                   std::string_view menuText) {
  Registry reg = Registry::Current();
  const std::string parentKey(parent);
  if (!reg.OpenKey(Root::ClassesRoot, parentKey) && !reg.CreateKey(Root::ClassesRoot, parentKey))
    return;
  const std::string menuKey = parentKey + "\\" + std::string(menuText);
  const std::string commandKey = menuKey + "\\command";
  if (!reg.CreateKey(Root::ClassesRoot, menuKey)) return;
  if (!reg.CreateKey(Root::ClassesRoot, commandKey)) return;
  SetText(reg, Root::ClassesRoot, commandKey, "", programPath);
}

}  // namespace

void RegisterFileType(std::string_view extension, std::string_view programPath) {
  Registry reg = Registry::Current();
  const std::string extensionKey = "." + std::string(extension);
  const std::string classKey = std::string(extension) + "file";
  const std::string iconKey = classKey + "\\DefaultIcon";
  const std::string shellKey = classKey + "\\shell";
  const std::string openKey = shellKey + "\\open";
  const std::string commandKey = openKey + "\\command";
  for (const std::string* key : {&extensionKey, &classKey, &iconKey, &shellKey, &openKey,
                                 &commandKey}) {
    reg.CreateKey(Root::ClassesRoot, *key);
  }
  OpenAndSetDefault(reg, extensionKey, classKey);
  OpenAndSetDefault(reg, iconKey, std::string(programPath) + ",0");
  OpenAndSetDefault(reg, commandKey, std::string(programPath) + " %1");
}

void AddFileRightClick(std::string_view programPath, std::string_view menuText) {
  AddRightClick("*\\shell", programPath, menuText);
}

void AddFolderRightClick(std::string_view programPath, std::string_view menuText) {
  AddRightClick("folder\\shell", programPath, menuText);
}

void WriteInstallPath(std::string_view registryKeyName, std::string_view companyName,
                      std::string_view installFolder) {
  // "Software\" alone would put the values on HKEY_CURRENT_USER\Software itself.
  if (registryKeyName.empty()) return;
  Registry reg = Registry::Current();
  const std::string key = "Software\\" + std::string(registryKeyName);
  if (!reg.OpenKey(Root::CurrentUser, key)) reg.CreateKey(Root::CurrentUser, key);
  if (!reg.OpenKey(Root::CurrentUser, key)) return;
  if (!companyName.empty()) SetText(reg, Root::CurrentUser, key, "Company", companyName);
  SetText(reg, Root::CurrentUser, key, "Install_Path", installFolder);
}

}  // namespace lorvane::setup
