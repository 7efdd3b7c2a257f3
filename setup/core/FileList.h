#pragma once
// The file entries in script order with a cursor: readers Select an index, then read the
// cursor's entry.
#include <cstdint>
#include <span>
#include <vector>

#include "setup/core/FileEntry.h"

namespace lorvane::setup {

class FileList {
 public:
  // Appends a copy at the tail; the first entry becomes the cursor (index 0).
  void Append(const FileEntry& entry) { entries_.push_back(entry); }

  std::int32_t Count() const { return static_cast<std::int32_t>(entries_.size()); }
  bool Empty() const { return entries_.empty(); }

  // Moves the cursor to entry index; an index outside [0, Count()) leaves it where it is.
  void Select(std::int32_t index) {
    if (index >= 0 && index < Count()) cursor_ = index;
  }
  std::int32_t CursorIndex() const { return cursor_; }
  // The cursor's entry; the list must not be empty.
  const FileEntry& Current() const { return entries_.at(static_cast<std::size_t>(cursor_)); }

  std::span<const FileEntry> Entries() const { return entries_; }

 private:
  std::vector<FileEntry> entries_;
  std::int32_t cursor_ = 0;
};

}  // namespace lorvane::setup
