/*
 * Turns the JSON listing of a package into entries and times the placing of those entries below a
 * folder with direct Linux calls. ReadPackageEntries supplies offsets and stored lengths;
 * PlaceIdeally opens the package once and hands each entry to CopyStored or ExpandStored,
 * according to its compressed flag. Both read at explicit offsets, so the entries share one
 * descriptor without depending on its file position. When a step fails, the loop ends and the
 * result keeps its initial seconds of -1.
 */
#include "tests/bench/IdealPlacer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "setup/install/HglzReader.h"
#include "setup/install/LzwDecoder.h"
#include "setup/install/SpanByteSource.h"

namespace lorvane::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t count) {
  // write may take fewer bytes than asked, so the rest is offered again: of 100 bytes with 60
  // taken, the next call gets 40.
  while (count > 0) {
    const ssize_t written = ::write(fd, data, count);
    if (written <= 0) return false;
    data += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

bool CopyStored(int package, const PackageEntry& entry, int out) {
  off_t from = entry.offset;
  for (std::int64_t left = entry.length; left > 0;) {
    // The call advances from by itself and leaves the package's own position alone; the null
    // output offset makes each piece follow the last one in out.
    const ssize_t copied =
        ::copy_file_range(package, &from, out, nullptr, static_cast<std::size_t>(left), 0);
    // Zero means the package ended before the stored length was reached; left would no longer
    // shrink, so the loop could not end.
    if (copied <= 0) return false;
    left -= copied;
  }
  return true;
}

bool ExpandStored(int package, const PackageEntry& entry, int out, std::vector<std::uint8_t>& coded,
                  std::vector<std::uint8_t>& decoded) {
  coded.resize(static_cast<std::size_t>(entry.length));
  if (::pread(package, coded.data(), coded.size(), entry.offset) != entry.length) return false;
  setup::SpanByteSource source(coded);
  const auto member = setup::FindHglzMember(source, 0);
  // Position is taken as the start of the coded data: with 100 bytes read and a position of 30, a
  // dataLength of 71 is refused.
  if (!member || source.Position() + member->dataLength > coded.size()) return false;
  decoded.clear();
  const auto data = std::span(coded).subspan(source.Position(), member->dataLength);
  // Stopping for any reason other than the end code counts as failure, before a byte is written to
  // out.
  if (setup::DecodeLzw(data, decoded) != setup::LzwStop::EndCode) return false;
  return WriteAll(out, decoded.data(), decoded.size());
}

}  // namespace

std::vector<PackageEntry> ReadPackageEntries(const std::filesystem::path& package) {
  const std::string command =
      std::string(BENCH_MKPACKAGE) + " show '" + package.string() + "' --json";
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  if (!pipe) return {};
  std::string json;
  char buffer[65536];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
    json.append(buffer, got);
  std::vector<PackageEntry> entries;
  // With exceptions turned off, malformed or empty output gives a discarded value, which becomes
  // an empty list.
  const auto settings = nlohmann::json::parse(json, nullptr, false);
  if (settings.is_discarded()) return {};
  for (const auto& file : settings["fileList"]) {
    std::string relative = file["subfolder"].get<std::string>();
    // A backslash is an ordinary character in a Linux file name, so without this "a\b" would be
    // one folder, not two.
    for (char& c : relative) c = c == '\\' ? '/' : c;
    entries.push_back({std::filesystem::path(relative) / file["name"].get<std::string>(),
                       file["compressed"].get<bool>(), file["packageOffset"].get<std::int64_t>(),
                       file["storedLength"].get<std::int64_t>()});
  }
  return entries;
}

IdealRun PlaceIdeally(const std::filesystem::path& package,
                      const std::vector<PackageEntry>& entries,
                      const std::filesystem::path& folder) {
  IdealRun run;
  const Clock::time_point start = Clock::now();
  const int in = ::open(package.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return run;
  std::set<std::filesystem::path> made;
  std::vector<std::uint8_t> coded, decoded;
  const std::string info = "v1 20 132000000000000000";
  // The order is access time, then modification time: the first is left as it is, the second set
  // to a fixed second.
  const timespec times[2] = {{0, UTIME_OMIT}, {1'600'000'000, 0}};
  bool ok = true;
  for (const PackageEntry& entry : entries) {
    const std::filesystem::path target = folder / entry.relativePath;
    const std::filesystem::path parent = target.parent_path();
    // insert reports true only for a parent not seen before, so 2,000 files in 20 folders cost 20
    // calls.
    if (made.insert(parent).second) std::filesystem::create_directories(parent);
    const std::filesystem::path temp =
        parent / ("~ideal-" + entry.relativePath.filename().string());
    const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // The chain stops at its first failure, so a file gets its final name only once it is complete
    // and closed. The times are set after the data because writing would change the modification
    // time again.
    ok = out >= 0 &&
         (entry.compressed ? ExpandStored(in, entry, out, coded, decoded)
                           : CopyStored(in, entry, out)) &&
         ::fsetxattr(out, "user.lorvane.dos", info.data(), info.size(), 0) == 0 &&
         ::futimens(out, times) == 0 && ::close(out) == 0 &&
         ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) break;
  }
  const Clock::time_point sync = Clock::now();
  // syncfs flushes the file system that holds the given descriptor, here the package's, so it
  // covers the placed files when folder lies on the same one.
  if (ok) ok = ::syncfs(in) == 0;
  ::close(in);
  if (!ok) return run;
  run.syncSeconds = Since(sync);
  run.seconds = Since(start);
  return run;
}

}  // namespace lorvane::bench
