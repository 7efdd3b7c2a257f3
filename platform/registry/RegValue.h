#pragma once
// One registry value: its name (empty = the key's default value), type number and data.
#include <cstdint>
#include <optional>
#include <string>

namespace lorvane::registry {

// Value type numbers as the registry knows them.
inline constexpr std::uint32_t kRegNone = 0;
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;
inline constexpr std::uint32_t kRegMultiSz = 7;

struct RegValue {
  std::string name;  // GBK, stored with its case
  std::uint32_t type = kRegSz;
  // kRegSz, kRegExpandSz: the text without its terminating NUL. kRegDword: 4 bytes, little
  // endian. Every other type: the raw bytes.
  std::string data;

  bool IsString() const { return type == kRegSz || type == kRegExpandSz; }
  // The number of a well-formed kRegDword value.
  std::optional<std::uint32_t> Dword() const;
  static RegValue MakeDword(std::string name, std::uint32_t number);

  bool operator==(const RegValue&) const = default;
};

}  // namespace lorvane::registry
