/*
 * Finds the command through chained registry reads under HKEY_CLASSES_ROOT: extension to class,
 * class to default verb, verb to command. A missing or empty class or command ends the search with
 * nothing.
 */
#include "platform/shell/FileAssociation.h"

#include "platform/registry/Registry.h"

namespace lorvane::shell {

std::optional<std::string> AssociatedCommand(std::string_view ext) {
  using registry::Root;
  if (ext.empty()) return std::nullopt;
  registry::Registry reg = registry::Registry::Current();
  std::string extKey(1, '.');
  extKey += ext;
  auto fileClass = reg.QueryString(Root::ClassesRoot, extKey, "");
  if (!fileClass || fileClass->empty()) return std::nullopt;
  const std::string shellKey = *fileClass + "\\shell";
  auto verb = reg.QueryString(Root::ClassesRoot, shellKey, "");
  if (!verb || verb->empty()) verb = "open";
  // With class "txtfile" and no default verb, this reads "txtfile\shell\open\command".
  auto command = reg.QueryString(Root::ClassesRoot, shellKey + "\\" + *verb + "\\command", "");
  if (!command || command->empty()) return std::nullopt;
  return command;
}

}  // namespace lorvane::shell
