/*
 * Builds a new tree where .bat names the class batfile; that name must equal the key holding the
 * open command.
 */
#include "platform/registry/DefaultRegistry.h"

namespace lorvane::registry {

RegTree DefaultRegistry() {
  RegTree tree;
  tree.Create(Root::ClassesRoot, ".bat")->SetValue(RegValue{"", kRegSz, "batfile"});
  tree.Create(Root::ClassesRoot, "batfile\\shell\\open\\command")
      ->SetValue(RegValue{"", kRegSz, std::string(kBatOpenCommand)});
  return tree;
}

}  // namespace lorvane::registry
