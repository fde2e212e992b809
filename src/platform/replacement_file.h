// A file written beside the one it replaces and put in its place in one step, once it is whole.
#pragma once

#include <sys/types.h>
#include <string>
#include <string_view>

#include "platform/file_descriptor.h"

namespace talvora {

// What a replacement does with a symbolic link that stands where it writes.
enum class LinkAtPath {
  // A pool's data base or the pool directory may be a link its owner made to keep the file
  // elsewhere: the file the link names is the one replaced, and the link stays.
  REPLACE_THE_FILE_IT_NAMES,
  // The files the suite makes anew each time (report files, the results file, the prior-week copy,
  // exported files): the link itself is replaced by the new file, and whatever it named, inside
  // the data directory or outside it, is never written.
  REPLACE_THE_LINK,
};

// The temporary file is hidden, named after the file it replaces and the process that writes it
// (".WKCU01.DAT.4711.Ab3xYz"), so that a start of the suite can tell a leftover of a writer that
// was killed from the file of a save still under way. Until Commit the file that is replaced stays
// as it was; a replacement given up (a failure, a cancel, an end) removes its temporary file.
//
// Every operation returns 0 or the errno of what failed.
class ReplacementFile {
 public:
  ReplacementFile() = default;
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  ~ReplacementFile();

  // Starts the replacement of `path`; a symbolic link there is dealt with as `link` says. A file
  // without write permission is protected (EACCES); the new file keeps the permissions and, where
  // it can, the owner of the file it replaces, and a new one (or one in place of a link) follows
  // the user's umask. A path that names something other than a file is EISDIR.
  int Begin(const std::string& path, LinkAtPath link);
  // `written` receives how many of the bytes went in, also when the write fails part way.
  int Write(std::string_view bytes, std::size_t& written);
  // Syncs the new file and renames it over the old one.
  int Commit();

  // The two halves of Commit, for a file that goes in with others (ReplacementSet): the new file
  // synced and closed, still under its temporary name; then renamed over the old one, without
  // the sync of the directory, which the set does once for all its files.
  int SyncAndClose();
  int PutInPlace();
  // Sets the new file's bytes on their way to the disk without waiting for them, so that the
  // syncs of several files written one after the other overlap; the sync still follows.
  void StartWriteBack();
  // From here on the temporary file outlives this object: the set's record names it, and the
  // next start of the suite puts it in place.
  void KeepForRecovery() { temporaryPath_.clear(); }

  const std::string& target() const { return target_; }
  const std::string& temporaryPath() const { return temporaryPath_; }

 private:
  void GiveUp();

  std::string target_;
  std::string temporaryPath_;
  FileDescriptor file_;
};

// Files put in place together, such as the reports of a stream or the files of an export: while
// a batch lasts, a replacement that is put in place leaves the sync of its directory to the end
// of the batch, which syncs each directory once, after the last rename. Each file is still
// complete or not there at all; the batch only makes the renames last through a power cut
// together rather than one by one. Batches may nest; the outermost one syncs.
class DirectorySyncBatch {
 public:
  DirectorySyncBatch();
  ~DirectorySyncBatch();
  DirectorySyncBatch(const DirectorySyncBatch&) = delete;
  DirectorySyncBatch& operator=(const DirectorySyncBatch&) = delete;
};

// Removes from the directory (with its trailing "/") the temporary files that writers of this
// pattern left when they were killed: those whose process is gone. The files of a process still
// running are kept, as is every other file.
void RemoveAbandonedReplacements(const std::string& directory);

// The process that wrote a temporary file of this pattern, or 0 for any other name.
pid_t WriterOfReplacement(std::string_view name);

// Makes the renames and new names in the directory last through a power cut; a file system that
// cannot do this still holds the files, so a failure is only returned (0 or errno), for the
// callers whose promise depends on it.
int SyncDirectory(const std::string& directory);

}  // namespace talvora
