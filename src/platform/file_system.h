// The files of the suite: reading, testing, deleting, saving, copying and listing them, their
// directories, and report files.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/output_device.h"
#include "platform/replacement_file.h"

namespace talvora {

// One file of a set saved as one (FileSystem::SaveFilesAsOne).
struct FileToSave {
  std::string path;
  std::string bytes;
  LinkAtPath link = LinkAtPath::REPLACE_THE_LINK;
};

// Raised by SaveFilesAsOne when the set was committed but a file could not be put in its place
// now: the next start of the suite puts it there, and nothing may write the set's files before.
struct SetCompletedAtNextStart {
  std::string message;
};

// Every operation takes a path as the programs build it: a directory with its trailing "/" and a
// file name ("/home/pool/" + "WKCU01.DAT"). A path that starts with "A:" or "B:" names a file on
// that drive ("A:SCHLIST.SCH", "A:\SCHLIST.SCH" and "A:/SCHLIST.SCH" are the same file); on a
// drive only plain file names are taken, since the names come from the disk's own list and must
// not reach outside the drive's directory.
//
// Failures are raised as Failure with the code the error handler acts on and the device: "A:" or
// "B:" for the drives, else the short name of the file system that holds the file.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The whole file as it stands. A missing file is FILE_NOT_FOUND, a missing directory
  // PATH_NOT_FOUND; a file larger than MAXIMUM_FILE_SIZE is FILE_TOO_LONG.
  virtual std::string ReadFile(const std::string& path) = 0;
  // Whether a file of that name is there. A drive that is not ready raises, so that the operator
  // can insert the disk and the question is asked again.
  virtual bool FileExists(const std::string& path) = 0;
  // A missing file is FILE_NOT_FOUND, so that a step that expects it to be missing can carry on.
  virtual void DeleteFile(const std::string& path) = 0;
  // Replaces the file as a whole: a save that fails or is interrupted leaves the previous file
  // as it was. A replaced file keeps its permissions; a new one follows the user's umask. A
  // symbolic link at the path is dealt with as `link` says.
  virtual void SaveFile(const std::string& path, std::string_view bytes, LinkAtPath link) = 0;
  // The names of the files in a directory (a directory path, or "A:" or "B:"), sorted by
  // character code; hidden files (a leading ".") and subdirectories are left out.
  virtual std::vector<std::string> ListFiles(const std::string& directory) = 0;
  // Starts a report file that replaces any earlier one of the name once it is closed whole; a
  // report given up before its close leaves the earlier file as it was. A symbolic link of the
  // name is replaced by the report, never written through.
  virtual std::unique_ptr<OutputDevice> CreateReportFile(const std::string& path) = 0;
  // Whether report files can be written into the directory: it is there and this user may create
  // files in it. Never raises: a drive, a missing or unreadable path is simply not such a
  // directory.
  virtual bool IsWritableDirectory(const std::string& path) = 0;
  // Replaces the files (all in one directory) as one: after a failure, a kill at any instant or
  // a power cut, either every file is the new one or every file is as it was. A failure before
  // the commit is raised as SaveFile raises it, with every file as it was, so that a retry can
  // save the set again; after the commit, SetCompletedAtNextStart.
  virtual void SaveFilesAsOne(const std::vector<FileToSave>& files) = 0;
  // Replaces each file whole, as SaveFile does, in the order given, each one's link dealt with as
  // its `link` says; the files are put in place together, so that the machine can take their
  // bytes to the disk at once rather than one file after the other. `saved` tells how many are
  // in place; a failure is raised as SaveFile raises it, with the files before the one that
  // failed in place and those after it as they were.
  virtual void SaveFilesInTurn(const std::vector<FileToSave>& files, std::size_t& saved);
  // At the start of a session: completes the sets of files that a kill or a power cut
  // interrupted after their commit, undoes the others, and removes the temporary files that saves
  // in the directory left when they were killed. Never raises.
  virtual void FinishInterruptedSaves(const std::string& directory) = 0;
  // Whether a directory is there (a link to one counts). Never raises.
  virtual bool IsDirectory(const std::string& path) = 0;
  // Makes the directory and those above it that are missing; one that is there already is left
  // as it is. The failure's detail is the directory, ": " and the reason, so that a caller can
  // put its own words in front of it.
  virtual void MakeDirectories(const std::string& path) = 0;
  // Copies a file, or a directory with everything in it, to a name that nothing holds yet: false,
  // and nothing copied, when a file, a directory or a link (even one that leads nowhere) is
  // there already. A copy keeps the permissions of what it copies.
  virtual bool CopyToFreeName(const std::string& from, const std::string& to) = 0;
};

// Nothing the suite reads comes near this; a larger file is damaged or not one of ours.
constexpr std::size_t MAXIMUM_FILE_SIZE = 64 * 1024 * 1024;

// The files of this machine.
class DiskFileSystem : public FileSystem {
 public:
  std::string ReadFile(const std::string& path) override;
  bool FileExists(const std::string& path) override;
  void DeleteFile(const std::string& path) override;
  void SaveFile(const std::string& path, std::string_view bytes, LinkAtPath link) override;
  std::vector<std::string> ListFiles(const std::string& directory) override;
  std::unique_ptr<OutputDevice> CreateReportFile(const std::string& path) override;
  bool IsWritableDirectory(const std::string& path) override;
  void SaveFilesAsOne(const std::vector<FileToSave>& files) override;
  void SaveFilesInTurn(const std::vector<FileToSave>& files, std::size_t& saved) override;
  void FinishInterruptedSaves(const std::string& directory) override;
  bool IsDirectory(const std::string& path) override;
  void MakeDirectories(const std::string& path) override;
  bool CopyToFreeName(const std::string& from, const std::string& to) override;
};

}  // namespace talvora
