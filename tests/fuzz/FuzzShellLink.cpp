// Arbitrary bytes as a shell link: the decoder must stop cleanly on anything, and a link it
// accepts must, once written again, read back with the same fields.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/shell/ShellLinkDecoder.h"
#include "platform/shell/ShellLinkEncoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lorvane::shell;
  auto link = DecodeShellLink(std::span(data, size));
  if (!link) return 0;
  auto written = EncodeShellLink(*link);
  if (!written) return 0;  // a string over the limits the writer keeps
  auto again = DecodeShellLink(*written);
  if (!again || again->showCommand != link->showCommand || again->fileSize != link->fileSize ||
      again->iconIndex != link->iconIndex ||
      again->location.has_value() != link->location.has_value() ||
      again->workingDir.has_value() != link->workingDir.has_value())
    std::abort();
  if (link->location && again->location->localPath != link->location->localPath) std::abort();
  return 0;
}
