/*
 * Keeps both ends of a long path and fills what is left of the byte budget with the end of the
 * folder part.
 */
#include "common/ShortenPath.h"

#include "platform/text/Gbk.h"

namespace lorvane {

std::string ShortenPath(std::string_view path, std::size_t maxLength) {
  if (path.size() <= maxLength) return std::string(path);
  const std::size_t first = text::FindFirst(path, '\\');
  const std::size_t last = text::FindLast(path, '\\');
  // Without a backslash the head is empty and the tail is the whole path.
  const std::string_view head = first == std::string_view::npos ? "" : path.substr(0, first + 1);
  const std::string_view tail = last == std::string_view::npos ? path : path.substr(last);
  if (head.size() + 4 + tail.size() > maxLength) return "..." + std::string(tail);
  const std::string_view folders = path.substr(0, last);
  // With maxLength 20, "C:\Program Files\Lorvane\DB\DB.WMX" leaves 20 - 7 - 3 - 4 = 6 bytes,
  // giving "C:\...\ane\DB\DB.WMX". The check above keeps this subtraction from wrapping below
  // zero.
  const std::size_t middleLength = maxLength - tail.size() - head.size() - 4;
  const std::string_view middle = folders.substr(folders.size() - middleLength);
  std::string shortened(head);
  shortened.append("...\\").append(middle).append(tail);
  return shortened;
}

}  // namespace lorvane
