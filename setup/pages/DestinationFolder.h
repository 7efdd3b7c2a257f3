#pragma once
// The destination page's folder rules without the page: the proposed folder, the leaf name a
// browsed folder gets, and the checks of the folder the install folder is created in.
#include <optional>
#include <string>
#include <string_view>

#include "setup/core/SetupSettings.h"

namespace lorvane::setup {

// Page 3's slots: 5 the leaf name (empty: productName), 6 the base folder keyword.
inline constexpr int kDestinationPage = 2;
inline constexpr int kLeafSlot = 5;
inline constexpr int kBaseKeywordSlot = 6;

// The base folder a keyword names, ending with a backslash: "WINDOWS目录" the Windows folder,
// "系统目录" the system folder, "我的文档" My Documents, "首驱动器" C:, anything else the
// Windows folder's drive root followed by Program Files.
std::string BaseFolderFromKeyword(std::string_view keyword);

// The leaf name followed by a backslash.
std::string LeafFolder(const SetupSettings& settings);

// The folder page 3 proposes: the keyword's base folder, then the leaf.
std::string DefaultInstallFolder(const SetupSettings& settings);

// A browsed folder as the page shows it: with a trailing backslash, and the leaf appended
// unless the folder already ends with it (compared without regard to case).
std::string WithLeaf(std::string folder, std::string_view leaf);

// The typed folder with a trailing backslash.
std::string WithBackslash(std::string folder);

// The folder the install folder is created in: folder (ending with a backslash) without its
// last level. "D:\Tools\App\" gives "D:\Tools", "D:\App\" gives "D:", "D:\" and "App\" give "".
std::string ParentOfFolder(std::string_view folder);

enum class FolderRefusal { InvalidDrive, Floppy, Network, InvalidFolder };

// Why the parent folder cannot take the install folder, or nothing when it can.
std::optional<FolderRefusal> RefuseParentFolder(std::string_view parent);

// The message of a refusal, Chinese or English.
std::string RefusalMessage(FolderRefusal refusal, bool chinese);

}  // namespace lorvane::setup
