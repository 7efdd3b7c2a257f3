#pragma once
// Reading the uninstaller block from the tail of the program file, and the default block
// that the program file carries as built, before an install appends its own.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vevove/UninstallSettings.h"

namespace lorvane {
class FieldText;
}

namespace lorvane::vevove {

// Fields 1 to 15 of a loaded block, in order; the rest is not read.
UninstallSettings ParseUninstallBlock(FieldText& text);

// Locates the block through the trailer of programPath, extracts it by way of vexa.tmp in the
// temporary folder and parses it. Nothing when the file cannot be opened, has no trailer, or
// the block cannot be copied out and read back.
std::optional<UninstallSettings> ReadUninstallBlock(std::string_view programPath);

// The message when the block cannot be read: both languages, two lines.
std::string BlockFailureMessage();

// The default block of a program image of imageSize bytes, as field text not yet scrambled:
// product "vevove", English texts, no pictures, no registry items.
std::string DefaultBlockText(std::int64_t imageSize);
// The bytes appended to the built program: the scrambled default block and its trailer.
std::string DefaultBlockTail(std::int64_t imageSize);

}  // namespace lorvane::vevove
