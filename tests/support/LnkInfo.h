#pragma once
// Reads a link file with liblnk's lnkinfo, an independent reader of the format.
#include <filesystem>
#include <map>
#include <string>

namespace lorvane::test {

// The "Name : value" lines lnkinfo prints (UTF-8), ANSI strings read as code page 936;
// empty when lnkinfo fails.
std::map<std::string, std::string> LnkInfo(const std::filesystem::path& lnkFile);

}  // namespace lorvane::test
