// Files that replace others whole: a hidden temporary file beside the old one, renamed over it.
#include "platform/replacement_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <vector>

#include "platform/paths.h"

namespace talvora {
namespace {

constexpr std::string_view RANDOM_PART = "XXXXXX";

mode_t CurrentUmask() {
  mode_t mask = umask(0);
  umask(mask);
  return mask;
}

std::string NamePartOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

bool HasNoWriteBits(const struct stat& information) {
  return (information.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// The batches open now, and the directories whose sync waits for the end of the outermost.
int openBatches = 0;
std::vector<std::string>& DirectoriesToSync() {
  static std::vector<std::string> directories;
  return directories;
}

void SyncDirectoryNowOrAtBatchEnd(const std::string& directory) {
  // A single file is whole either way: a directory that cannot be synced is not reported.
  if (openBatches == 0) {
    SyncDirectory(directory);
    return;
  }
  std::vector<std::string>& waiting = DirectoriesToSync();
  for (const std::string& known : waiting) {
    if (known == directory) return;
  }
  waiting.push_back(directory);
}

bool IsAsciiLetterOrDigit(char character) {
  return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'z') ||
         (character >= 'A' && character <= 'Z');
}

bool ProcessIsGone(pid_t process) { return kill(process, 0) != 0 && errno == ESRCH; }

}  // namespace

ReplacementFile::~ReplacementFile() { GiveUp(); }

void ReplacementFile::GiveUp() {
  file_.Close();
  if (!temporaryPath_.empty()) unlink(temporaryPath_.c_str());
  temporaryPath_.clear();
}

int ReplacementFile::Begin(const std::string& path, LinkAtPath link) {
  target_ = path;
  struct stat previous {};
  const bool standsAtLink = lstat(path.c_str(), &previous) == 0 && S_ISLNK(previous.st_mode);
  if (standsAtLink && link == LinkAtPath::REPLACE_THE_FILE_IT_NAMES) {
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) == nullptr) return errno;
    target_ = resolved;
  }
  // In place of a link the new file is a new file: nothing of what the link names is looked at,
  // so that neither its permissions nor its owner pass to the new file.
  const bool replacing = standsAtLink && link == LinkAtPath::REPLACE_THE_LINK
                             ? false
                             : stat(target_.c_str(), &previous) == 0;
  if (replacing && !S_ISREG(previous.st_mode)) return EISDIR;
  // A file without write permission is protected, for the owner as for an administrator.
  if (replacing && (HasNoWriteBits(previous) || access(target_.c_str(), W_OK) != 0)) return EACCES;

  std::string pattern = DirectoryOf(target_) + "/." + NamePartOf(target_) + "." +
                        std::to_string(getpid()) + "." + std::string(RANDOM_PART);
  int descriptor = mkostemp(pattern.data(), O_CLOEXEC);
  if (descriptor < 0) return errno;
  file_ = FileDescriptor(descriptor);
  temporaryPath_ = pattern;

  mode_t mode = replacing ? (previous.st_mode & 07777) : (0666 & ~CurrentUmask());
  if (fchmod(descriptor, mode) != 0) return errno;
  // Only an administrator can give the file back to its owner; anyone else owns what they save,
  // as any new file would be.
  if (replacing && (previous.st_uid != geteuid() || previous.st_gid != getegid())) {
    [[maybe_unused]] int ignored = fchown(descriptor, previous.st_uid, previous.st_gid);
  }
  return 0;
}

int ReplacementFile::Write(std::string_view bytes, std::size_t& written) {
  written = 0;
  return WriteAll(file_.get(), bytes, written);
}

int ReplacementFile::Commit() {
  if (int error = SyncAndClose(); error != 0) return error;
  if (int error = PutInPlace(); error != 0) return error;
  SyncDirectoryNowOrAtBatchEnd(DirectoryOf(target_));
  return 0;
}

int ReplacementFile::SyncAndClose() {
  if (fsync(file_.get()) != 0) return errno;
  return file_.Close();
}

void ReplacementFile::StartWriteBack() {
  // Only a head start: a file system that cannot do this is synced all the same.
  sync_file_range(file_.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
}

int ReplacementFile::PutInPlace() {
  if (rename(temporaryPath_.c_str(), target_.c_str()) != 0) return errno;
  temporaryPath_.clear();
  return 0;
}

int SyncDirectory(const std::string& directory) {
  FileDescriptor handle(
      open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!handle.IsOpen()) return errno;
  return fsync(handle.get()) == 0 ? 0 : errno;
}

DirectorySyncBatch::DirectorySyncBatch() { ++openBatches; }

DirectorySyncBatch::~DirectorySyncBatch() {
  if (--openBatches > 0) return;
  std::vector<std::string> directories;
  directories.swap(DirectoriesToSync());
  for (const std::string& directory : directories) SyncDirectory(directory);
}

pid_t WriterOfReplacement(std::string_view name) {
  // "." name "." process "." six letters or digits
  if (name.size() < 1 + 1 + 1 + 1 + 1 + RANDOM_PART.size() || name[0] != '.') return 0;
  const std::size_t randomStart = name.size() - RANDOM_PART.size();
  if (name[randomStart - 1] != '.') return 0;
  for (char character : name.substr(randomStart))
    if (!IsAsciiLetterOrDigit(character)) return 0;
  const std::size_t processStart = name.rfind('.', randomStart - 2);
  if (processStart == std::string_view::npos || processStart < 2) return 0;
  const std::string_view digits = name.substr(processStart + 1, randomStart - 1 - processStart - 1);
  if (digits.empty() || digits.size() > 9 || digits[0] == '0') return 0;
  long process = 0;
  for (char character : digits) {
    if (character < '0' || character > '9') return 0;
    process = process * 10 + (character - '0');
  }
  return static_cast<pid_t>(process);
}

void RemoveAbandonedReplacements(const std::string& directory) {
  const std::string opened = directory.empty() ? "." : directory;
  DIR* listing = opendir(opened.c_str());
  if (listing == nullptr) return;
  while (dirent* entry = readdir(listing)) {
    const pid_t writer = WriterOfReplacement(entry->d_name);
    if (writer <= 0 || !ProcessIsGone(writer)) continue;
    struct stat information {};
    if (fstatat(dirfd(listing), entry->d_name, &information, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(information.st_mode)) {
      unlinkat(dirfd(listing), entry->d_name, 0);
    }
  }
  closedir(listing);
}

}  // namespace talvora
