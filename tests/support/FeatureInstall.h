#pragma once
// What the package of every feature (FeaturePackage.h) leaves in a machine, as the engine suite
// (installing through the engine) and the end-to-end suite (through the wizard) both check it:
// the files, the registry, the links, the install log and the programs started at the end.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/Files.h"
#include "tests/support/TestMachine.h"

namespace lorvane::test {

// A local time of the tests' zone (UTC) as a FILETIME.
fs::FileTime UtcFileTime(int year, int month, int day, int hour, int minute, int second);

struct PlacedFile {
  std::string path;  // UTF-8
  std::string bytes;
  std::uint32_t attributes;
  fs::FileTime creation = 0;  // 0: times not checked
  fs::FileTime lastWrite = 0;
};
// Each file's bytes, attributes and times.
void ExpectPlaced(TestMachine& machine, const std::vector<PlacedFile>& files);
// Every file of the package as the install leaves a machine of PrepareFeatureTargets with
// readme.txt's question answered "overwrite" and notes.txt's "keep"; sources: the folder of
// WriteFeatureSources.
std::vector<PlacedFile> FeaturePlacedFiles(const std::filesystem::path& sources);

// The whole registry export after the install: the machine's own .bat association and what
// the install wrote; the folder entry's program is missing, so it has no key.
std::string FeatureRegistryExport();

struct FeatureLink {
  std::string path, target, folder, description;  // UTF-8
};
// The links setup logs, in the order it makes them: entry by entry, Quick Launch, desktop,
// Start menu, group.
std::vector<FeatureLink> FeatureLoggedLinks();
// The program group's link to the uninstaller, which the log does not name.
FeatureLink FeatureUninstallLink();
// The link read by lnkinfo (target, working folder, description) and by the layer (shown
// normally); plain: the layer also reads no arguments, icon or hot key.
void ExpectLink(TestMachine& machine, const FeatureLink& link, bool plain);

// setup.log in UTF-8: lines ended by 0x0D 0x0D 0x0A.
std::string FeatureInstallLog();

// The readme opened through the txt association of the install, and the program run, as the
// installed program records its runs in runs.
void ExpectStarted(TestMachine& machine, const std::filesystem::path& runs);

}  // namespace lorvane::test
