#pragma once
// The INDEX argument of cat: a decimal entry index.
#include <charconv>
#include <cstddef>
#include <string>

#include "tools/cli/Arguments.h"

namespace lorvane::mkpackage {

inline std::size_t ParseEntryIndex(const std::string& text) {
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw cli::UsageError("INDEX must be a whole number from 0, not \"" + text + "\"");
  return index;
}

}  // namespace lorvane::mkpackage
