// Where the programs and the data live on this machine, and the directories behind drives A: and
// B:.
#pragma once

#include <optional>
#include <string>

namespace talvora {

// A directory as a path prefix: with one "/" at its end ("" becomes "/").
std::string WithTrailingSlash(std::string directory);

// The settings (environment variables) that name the directories standing for drives A: and B:,
// for instance the mount point of a USB stick that holds a distribution disk.
constexpr const char* DRIVE_A_SETTING = "TALVORA_DRIVE_A";
constexpr const char* DRIVE_B_SETTING = "TALVORA_DRIVE_B";

// The current directory with a trailing "/" ("/" stays "/"). Raises PATH_NOT_FOUND when the
// current directory has been removed.
std::string DataPath();

// The directory that holds the running program, with a trailing "/": the programs of the suite
// are installed side by side, apart from the data.
std::string ProgramPath();

// The directory behind drive "A" or "B" (a letter in either case), with a trailing "/". A drive
// whose setting is unset or empty, or names no existing directory, raises DRIVE_NOT_READY on
// "A:" or "B:", so that the operator can insert the disk and try again.
std::string DriveDirectory(char driveLetter);

// Whether a path names a file on drive A: or B: ("A:SCHLIST.SCH", "b:\SCHLIST.SCH").
bool NamesDrive(const std::string& path);

// "A:" or "B:": how failures on a drive name it.
std::string DriveDeviceName(char driveLetter);

// The directory part of a path: "." for a bare file name, "/" for a file in the root directory.
std::string DirectoryOf(const std::string& path);

// The file name part of a path: what follows its last "/" (a bare name as a whole).
std::string FileNameOf(const std::string& path);

// The path made whole: without ".", ".." or symbolic links in the part of it that is there, the
// rest as written. Nothing when the path cannot be looked up (a directory that may not be read).
std::optional<std::string> ResolvedPath(const std::string& path);

}  // namespace talvora
