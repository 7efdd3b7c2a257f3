#include "platform/res/Resources.h"

namespace lorvane::res::detail {

// One row of the table that lorvane_add_resources emits (".dc.a type, id, begin, end").
struct ResourceEntry {
  const char* type;
  std::uintptr_t id;
  const std::uint8_t* begin;
  const std::uint8_t* end;
};

}  // namespace lorvane::res::detail

// The linker defines these around the section "lorvane_res"; weak, so that an executable
// without resources links and sees an empty table.
extern "C" {
extern const lorvane::res::detail::ResourceEntry __start_lorvane_res[] __attribute__((weak));
extern const lorvane::res::detail::ResourceEntry __stop_lorvane_res[] __attribute__((weak));
}

namespace lorvane::res {
namespace {

bool SameType(std::string_view a, const char* b) {
  std::string_view other(b);
  if (a.size() != other.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(other[i])) return false;
  }
  return true;
}

std::span<const detail::ResourceEntry> Table() {
  if (__start_lorvane_res == nullptr || __stop_lorvane_res == nullptr) return {};
  return {__start_lorvane_res, __stop_lorvane_res};
}

}  // namespace

std::span<const std::uint8_t> LoadResourceBytes(std::uint32_t id, std::string_view type) {
  for (const detail::ResourceEntry& entry : Table()) {
    if (entry.id == id && SameType(type, entry.type))
      return {entry.begin, static_cast<std::size_t>(entry.end - entry.begin)};
  }
  return {};
}

}  // namespace lorvane::res
