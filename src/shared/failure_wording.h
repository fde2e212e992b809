// The words of the failures that TVR's screens show and the commands without a screen (the export,
// the imports) repeat for the same files, so that an operator reads one failure one way.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talvora {

// The heading of the notice of a pool data base file that cannot be used.
constexpr std::string_view CORRUPT_POOL_FILE_HEADING = "POOL DATA BASE FILE IS CORRUPT";
constexpr std::string_view PATH_NOT_FOUND_TEXT = "PATH NOT FOUND";

// How a file that cannot be taken is damaged.
enum class FileDamage { TOO_SHORT, TOO_LONG, MODIFIED };

// "FILE WKCU01.DAT IS TO SHORT" (" IS TO LONG", " WAS MODIFIED").
std::string DamagedFileText(const std::string& fileName, FileDamage damage);

// "POOL DATA BASE FILE WKCU01.DAT IS NOT PRESENT IN PATH ", the directory to follow.
std::string PoolFileNotPresentText(const std::string& fileName);

// "POOL DATA BASE FILE WKCU01.DAT IS A NEWER VERSION THAN THE PROGRAM VERSION".
std::string NewerVersionText(const std::string& fileName);

// "DISK FULL ON DRIVE C:" and "TRYING TO WRITE ON PROTECTED DISK ON DRIVE C:".
std::string DiskFullText(const std::string& device);
std::string WriteProtectedText(const std::string& device);

// "the pool in /home/pool is in use by another session (process 4711)": a second session on a
// data directory would save its own copy of the pool over the first one's.
std::string DirectoryInUseText(const std::string& directory, std::optional<int> holder);

}  // namespace talvora
