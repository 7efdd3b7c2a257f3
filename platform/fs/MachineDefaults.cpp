// Creating a machine with its default drives, folders and profile.
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "platform/fs/Machine.h"
#include "platform/text/Gbk.h"

namespace lorvane::fs {
namespace {

// The host user's name, which names the profile.
std::string HostUserNameUtf8() {
  std::array<char, 4096> buffer{};
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_name && *found->pw_name)
    return found->pw_name;
  const char* user = getenv("USER");
  return user && *user ? user : "";
}

// A user name that can stand as one folder name in GBK; "User" for any other.
std::string ProfileUserName() {
  auto gbk = text::TryUtf8ToGbk(HostUserNameUtf8());
  if (!gbk || gbk->empty() || *gbk == "." || *gbk == ".." ||
      text::FindFirst(*gbk, '\\') != std::string::npos ||
      gbk->find_first_of("/:*?\"<>|") != std::string::npos)
    return "User";
  return *gbk;
}

}  // namespace

void Machine::CreateDefaults() {
  std::filesystem::create_directories(root_);
  // Two processes may start at once: the first creates, the second waits and then finds the
  // settings file, which is written last.
  const FileLock lock = HoldLock();
  if (std::filesystem::exists(SettingsFile())) return;
  userName_ = ProfileUserName();
  drives_.clear();
  drives_['C'] = Drive{root_ / "drives" / "C", DriveType::Fixed};
  drives_['Z'] = Drive{"/", DriveType::Fixed};
  std::filesystem::create_directories(drives_['C'].hostFolder);
  CreateProfileFolders();
  SaveSettings();
}

void Machine::CreateProfileFolders() const {
  std::vector<std::string> folders{WindowsFolder(), SystemFolder(), TempFolder(),
                                   "C:\\Program Files", ProfileFolder()};
  for (const char* name :
       {"desktop", "startmenu", "programs", "personal", "cookies", "appdata", "quicklaunch"})
    folders.push_back(SpecialFolder(name));
  for (const auto& folder : folders) {
    auto host = HostPath(folder);
    if (!host) throw std::runtime_error("cannot place the folder " + text::GbkToUtf8(folder));
    std::filesystem::create_directories(*host);
  }
}

}  // namespace lorvane::fs
