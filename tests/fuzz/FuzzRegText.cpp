// Arbitrary bytes as a registry file: the reader must stop cleanly on anything, and whatever it
// accepts must write out as text that reads back to the same registry.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/registry/RegTextReader.h"
#include "platform/registry/RegTextWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lorvane::registry;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  RegTree tree;
  if (!RegTextReader::Read(input, tree)) return 0;
  const std::string written = WriteRegText(tree);
  RegTree again;
  if (!RegTextReader::Read(written, again)) std::abort();
  if (WriteRegText(again) != written) std::abort();
  return 0;
}
