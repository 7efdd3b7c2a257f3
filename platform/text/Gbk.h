#pragma once
// GBK (code page 936) text: conversion to and from UTF-8 and byte-level scanning that respects
// double-byte characters. Programs keep text as GBK std::string; UTF-8 appears only at the
// layer's edges (screen, host file names, automation logs, JSON).
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace lorvane::text {

// GBK bytes to UTF-8. A byte sequence that is not valid GBK becomes U+FFFD; never throws.
std::string GbkToUtf8(std::string_view gbk);

// UTF-8 to GBK; fails when a character has no GBK form or the input is not UTF-8.
Result<std::string> TryUtf8ToGbk(std::string_view utf8);

// UTF-8 to GBK; a character without a GBK form becomes '?'. For texts known to be GBK-safe,
// such as the programs' own literals.
std::string Utf8ToGbk(std::string_view utf8);

// The one way a literal text of the system (a UTF-8 source literal) becomes a GBK string.
inline std::string Sys(std::string_view utf8Literal) { return Utf8ToGbk(utf8Literal); }

// True for a byte that starts a two-byte character in code page 936.
constexpr bool IsLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

// Bytes of the character at s[i]: 2 for a lead byte with a byte after it, else 1.
constexpr std::size_t CharLength(std::string_view s, std::size_t i) {
  return IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
}

// Position of the first / last single-byte character c (an ASCII byte below 0x80) in s, skipping
// the trail bytes of double-byte characters; npos when absent.
std::size_t FindFirst(std::string_view s, char c, std::size_t from = 0);
std::size_t FindLast(std::string_view s, char c);

// True when s ends with the single-byte character c (not with a trail byte equal to c).
bool EndsWithChar(std::string_view s, char c);

// ASCII-only case-insensitive comparison: A-Z equal a-z, every other byte compares as itself,
// and the trail byte of a double-byte character is never folded.
bool EqualsNoCase(std::string_view a, std::string_view b);
// The text with its ASCII letters in lower case, folded by the same rule: two texts that are
// EqualsNoCase fold to the same bytes.
std::string FoldCase(std::string_view s);

}  // namespace lorvane::text
