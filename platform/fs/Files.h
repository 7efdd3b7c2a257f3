#pragma once
// File operations on Windows paths of the current machine, with Windows semantics: DOS
// attributes and creation time kept with the file, deletion refused while a file is held open
// by a process of the layer or is read-only. Functions return true/false (or nothing) like the
// Windows calls they stand for; none throws.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/Machine.h"

namespace lorvane::fs {

// DOS attribute bits.
inline constexpr std::uint32_t kAttrReadOnly = 0x01;
inline constexpr std::uint32_t kAttrHidden = 0x02;
inline constexpr std::uint32_t kAttrSystem = 0x04;
inline constexpr std::uint32_t kAttrDirectory = 0x10;
inline constexpr std::uint32_t kAttrArchive = 0x20;
inline constexpr std::uint32_t kAttrNormal = 0x80;
// A symbolic link: reported as the link itself, never as what it points at.
inline constexpr std::uint32_t kAttrReparsePoint = 0x400;
inline constexpr std::uint32_t kInvalidAttributes = 0xFFFFFFFF;

// A FILETIME: 100-nanosecond intervals since 1601-01-01 UTC.
using FileTime = std::uint64_t;
FileTime FileTimeNow();

// A symbolic link reads with the attributes of a link: kAttrReparsePoint (with kAttrDirectory
// when it points at a folder) in place of its target's; size and times are the target's. A
// dangling link reads as an empty file with the link's times.
struct FileStatus {
  bool isFolder = false;
  std::uint32_t attributes = kAttrNormal;  // kAttrDirectory set for folders
  std::uint64_t size = 0;
  FileTime creationTime = 0;
  FileTime lastWriteTime = 0;
};

// Status of a file or folder, nothing when it does not exist.
std::optional<FileStatus> GetStatus(std::string_view path);
bool Exists(std::string_view path);
// The size GetStatus gives (of what a link points at), without reading the attributes; 0 for a
// folder, nothing when nothing is there.
std::optional<std::uint64_t> GetFileSize(std::string_view path);
// GetFileAttributes: kInvalidAttributes when absent.
std::uint32_t GetAttributes(std::string_view path);
// SetFileAttributes: kAttrNormal (or 0) clears all; read-only also clears the host write bit.
// A symbolic link keeps no attributes of its own here: it succeeds and changes nothing, least
// of all what the link points at.
bool SetAttributes(std::string_view path, std::uint32_t attributes);
// Sets the times given; an absent time stays as it is.
bool SetFileTimes(std::string_view path, std::optional<FileTime> creation,
                  std::optional<FileTime> lastWrite);

bool CreateFolder(std::string_view path);  // one folder; its parent must exist
// One empty folder; a symbolic link to a folder is removed itself, as RemoveDirectory does.
bool RemoveFolder(std::string_view path);
// CopyFile: copies bytes, attributes and the last-write time (the copy's creation time is the
// time of copying, as on Windows); fails if the target exists and failIfExists, if the target
// is read-only, and if source and target are the same file.
bool CopyFile(std::string_view source, std::string_view target, bool failIfExists);
// Copies source to target whole or not at all (the target replaced if it exists): the bytes go
// to a new file in the target's folder, which gets the source's attributes and last-write time,
// is flushed to disk and renamed over the target. On any failure the new file is removed and
// the target is as it was. Fails like CopyFile (read-only target, one file as both) and when
// another process holds the source exclusively or holds the target open. Memory use does not
// grow with the file. `failedPath`, when given, receives the path (source or target) that the
// failure is about.
bool CopyFileWhole(std::string_view source, std::string_view target,
                   std::string* failedPath = nullptr);
// DeleteFile: fails on a folder, a read-only file and a file held by a process.
bool DeleteFile(std::string_view path);

// Flushes to disk, once for each file system that holds one of the folders, what has been
// written there (syncfs). Folders that do not exist are passed over.
bool FlushFileSystems(const std::vector<std::string>& folders);

struct FoundFile {
  std::string name;  // GBK, no folder
  FileStatus status;
};
// FindFirstFile/FindNextFile over a pattern whose last component may hold * and ? ("dir\*.*"
// matches every name, "." and ".." included, as on Windows).
std::vector<FoundFile> FindFiles(std::string_view pattern);

// GetDriveType of a drive root written C:\ or C:/ (or C: alone). NoRootDir for a letter without
// a drive and for anything that is not a drive root.
DriveType GetDriveType(std::string_view rootPath);

// The machine's folders as GetWindowsDirectory, GetSystemDirectory and GetTempPath give them.
std::string WindowsFolder();
std::string SystemFolder();
std::string TempFolder();  // ends with a backslash
// The process's current folder as a Windows path (GetCurrentDirectory); empty when the
// machine has no name for it.
std::string CurrentFolder();

// Windows error code of the last failed operation of this thread (GetLastError), for the
// reason shown in file-error messages.
inline constexpr std::uint32_t kErrorFileNotFound = 2;
inline constexpr std::uint32_t kErrorPathNotFound = 3;
inline constexpr std::uint32_t kErrorAccessDenied = 5;
inline constexpr std::uint32_t kErrorSharingViolation = 32;
inline constexpr std::uint32_t kErrorHandleDiskFull = 39;
inline constexpr std::uint32_t kErrorFileExists = 80;
inline constexpr std::uint32_t kErrorDiskFull = 112;
inline constexpr std::uint32_t kErrorDirNotEmpty = 145;
inline constexpr std::uint32_t kErrorAlreadyExists = 183;
inline constexpr std::uint32_t kErrorFilenameExcedRange = 206;  // a name too long
inline constexpr std::uint32_t kErrorDirectory = 267;           // a folder was expected
std::uint32_t LastError();

// The running program's own path as a Windows path (GetModuleFileName); empty when it has none.
std::string ModuleFileName();
// Its folder (App.Path), without a trailing backslash; empty when it has none.
std::string ModuleFolder();
// Holds the running program's executable so that it cannot be deleted while it runs.
void HoldRunningProgram();

// An open file. Every open file holds the file against deletion until it is closed.
class File {
 public:
  enum class Mode {
    Read,       // shared reading of an existing file
    Write,      // create or truncate for writing
    ReadWrite,  // open an existing file for reading and writing
    Append,     // create if missing, write at the end
  };

  File() = default;
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // Text mode turns "\n" into "\r\n" on write and "\r\n" into "\n" on read.
  bool Open(std::string_view path, Mode mode, bool textMode = false);
  bool IsOpen() const { return fd_ >= 0; }
  // The host descriptor, for CopyRangeTo; -1 when closed.
  int Descriptor() const { return fd_; }
  void Close();

  // Bytes read (0 at the end), or -1 on error. In text mode fewer bytes than asked for may come
  // back before the end, since each "\r\n" yields one byte.
  std::int64_t Read(void* buffer, std::size_t count);
  // Reads at an absolute position without moving the file's own (binary mode only): bytes read,
  // fewer only at the end, or -1 on error.
  std::int64_t ReadAt(std::int64_t offset, void* buffer, std::size_t count);
  // Copies up to length bytes from offset of this file to the file open for writing at
  // targetDescriptor (a File's or a PlacedFile's), at its position, in the kernel where it
  // can (binary mode only; this file's position stays). Bytes copied, fewer only when this file
  // ends, or -1 on error.
  std::int64_t CopyRangeTo(int targetDescriptor, std::int64_t offset, std::int64_t length);
  // True when every byte was written.
  bool Write(const void* data, std::size_t count);
  bool Write(std::string_view data) { return Write(data.data(), data.size()); }
  bool Flush();
  // Absolute position (of the bytes on disk, also in text mode); false when it cannot be set.
  bool Seek(std::int64_t offset);
  // Seek relative to the end (offset <= 0).
  bool SeekFromEnd(std::int64_t offset);
  std::int64_t Position() const;
  std::int64_t Size() const;
  // The Windows path it was opened with.
  const std::string& Path() const { return path_; }

 private:
  std::int64_t ReadText(char* buffer, std::size_t count);
  bool WriteAll(const char* data, std::size_t count);

  int fd_ = -1;
  bool text_ = false;
  std::string path_;
};

}  // namespace lorvane::fs
