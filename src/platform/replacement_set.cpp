// Files replaced as one through a commit record, and the completion of a set at the next start.
#include "platform/replacement_set.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>
#include <set>
#include <sstream>

#include "platform/file_descriptor.h"
#include "platform/paths.h"

namespace talvora {
namespace {

constexpr std::string_view RECORD_PREFIX = ".REPLACEMENT-SET.";
constexpr std::string_view RECORD_SUFFIX = ".LOG";
constexpr std::size_t SEQUENCE_DIGITS = 10;
constexpr std::string_view RECORD_HEADING = "TALVORA REPLACEMENT SET";
constexpr std::string_view RECORD_END = "END";
// No file of a set comes near this; a larger one is not one of the set's.
constexpr std::size_t LARGEST_MEMBER = 64 * 1024 * 1024;

// FNV-1a: enough to tell the set's bytes from any other version of the same file.
std::uint64_t DigestOf(std::string_view bytes) {
  std::uint64_t digest = 14695981039346656037ull;
  for (unsigned char byte : bytes) {
    digest ^= byte;
    digest *= 1099511628211ull;
  }
  return digest;
}

std::string WithSlash(const std::string& directory) {
  if (directory.empty()) return "";
  return directory.back() == '/' ? directory : directory + "/";
}

std::optional<std::uint64_t> SequenceOf(std::string_view name) {
  if (!IsReplacementSetRecord(name)) return std::nullopt;
  const std::string_view digits = name.substr(RECORD_PREFIX.size(), SEQUENCE_DIGITS);
  std::uint64_t sequence = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), sequence);
  return sequence;
}

std::string RecordName(std::uint64_t sequence) {
  std::string digits = std::to_string(sequence);
  if (digits.size() < SEQUENCE_DIGITS) digits.insert(0, SEQUENCE_DIGITS - digits.size(), '0');
  return std::string(RECORD_PREFIX) + digits + std::string(RECORD_SUFFIX);
}

// The records in the directory, oldest first.
std::vector<std::string> RecordsIn(const std::string& directory) {
  std::vector<std::string> names;
  DIR* listing = opendir(directory.empty() ? "." : directory.c_str());
  if (listing == nullptr) return names;
  while (dirent* entry = readdir(listing)) {
    if (IsReplacementSetRecord(entry->d_name)) names.emplace_back(entry->d_name);
  }
  closedir(listing);
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::string> ContentsOf(const std::string& path) {
  FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (!file.IsOpen()) return std::nullopt;
  struct stat information {};
  if (fstat(file.get(), &information) != 0 || !S_ISREG(information.st_mode)) return std::nullopt;
  std::string bytes;
  if (ReadAll(file.get(), bytes, LARGEST_MEMBER) != 0) return std::nullopt;
  return bytes;
}

bool Exists(const std::string& path) {
  struct stat information {};
  return lstat(path.c_str(), &information) == 0;
}

struct RecordedFile {
  std::string temporaryPath;
  std::string target;
  std::size_t size = 0;
  std::uint64_t digest = 0;
};

std::string RecordText(const std::vector<RecordedFile>& files) {
  std::ostringstream text;
  text << RECORD_HEADING << '\n' << files.size() << '\n';
  for (const RecordedFile& file : files) {
    text << file.temporaryPath << '\n'
         << file.target << '\n'
         << file.size << ' ' << std::hex << file.digest << std::dec << '\n';
  }
  text << RECORD_END << '\n';
  return text.str();
}

// The files a record names, or nothing for a record that was never finished or is not ours.
std::optional<std::vector<RecordedFile>> ParseRecord(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != RECORD_HEADING) return std::nullopt;
  std::size_t count = 0;
  if (!std::getline(lines, line) || !(std::istringstream(line) >> count) || count > 1000)
    return std::nullopt;
  std::vector<RecordedFile> files(count);
  for (RecordedFile& file : files) {
    std::string sizes;
    if (!std::getline(lines, file.temporaryPath) || !std::getline(lines, file.target) ||
        !std::getline(lines, sizes)) {
      return std::nullopt;
    }
    std::istringstream figures(sizes);
    if (!(figures >> file.size >> std::hex >> file.digest)) return std::nullopt;
    if (file.temporaryPath.empty() || file.target.empty()) return std::nullopt;
  }
  if (!std::getline(lines, line) || line != RECORD_END) return std::nullopt;
  return files;
}

bool HoldsRecordedBytes(const std::string& path, const RecordedFile& file) {
  const std::optional<std::string> bytes = ContentsOf(path);
  return bytes && bytes->size() == file.size && DigestOf(*bytes) == file.digest;
}

// Puts a committed set in place; whether every file is now in place.
bool CompleteSet(const std::vector<RecordedFile>& files,
                 std::set<std::string>& directoriesChanged) {
  bool complete = true;
  for (const RecordedFile& file : files) {
    if (!Exists(file.temporaryPath)) continue;
    if (rename(file.temporaryPath.c_str(), file.target.c_str()) != 0) {
      complete = false;
      continue;
    }
    directoriesChanged.insert(DirectoryOf(file.target));
  }
  return complete;
}

// A set is committed when each of its files is either waiting whole under its temporary name or
// already in place; a file whose place holds other bytes and whose temporary file is gone means
// that the set never got this far, or that the file was saved again after the set went in.
bool IsCommittedSet(const std::vector<RecordedFile>& files) {
  for (const RecordedFile& file : files) {
    if (Exists(file.temporaryPath)) {
      if (!HoldsRecordedBytes(file.temporaryPath, file)) return false;
    } else if (!HoldsRecordedBytes(file.target, file)) {
      return false;
    }
  }
  return true;
}

void RemoveTemporaryFiles(const std::vector<RecordedFile>& files) {
  for (const RecordedFile& file : files) unlink(file.temporaryPath.c_str());
}

}  // namespace

bool IsReplacementSetRecord(std::string_view name) {
  if (name.size() != RECORD_PREFIX.size() + SEQUENCE_DIGITS + RECORD_SUFFIX.size()) return false;
  if (!name.starts_with(RECORD_PREFIX) || !name.ends_with(RECORD_SUFFIX)) return false;
  const std::string_view digits = name.substr(RECORD_PREFIX.size(), SEQUENCE_DIGITS);
  return std::all_of(digits.begin(), digits.end(),
                     [](char character) { return character >= '0' && character <= '9'; });
}

ReplacementSet::~ReplacementSet() { GiveUp(); }

void ReplacementSet::GiveUp() {
  // The record goes first: without it, what is left are temporary files of a writer that is gone.
  if (!recordPath_.empty()) unlink(recordPath_.c_str());
  recordPath_.clear();
  members_.clear();
}

int ReplacementSet::Add(const std::string& path, std::string_view bytes, LinkAtPath link) {
  pathAdded_ = path;
  if (path.find('\n') != std::string::npos) return EINVAL;
  auto file = std::make_unique<ReplacementFile>();
  if (int error = file->Begin(path, link); error != 0) return error;
  std::size_t written = 0;
  if (int error = file->Write(bytes, written); error != 0) return error;
  // Synced with the others at the commit: their bytes go to the disk together.
  file->StartWriteBack();
  if (file->temporaryPath().find('\n') != std::string::npos ||
      file->target().find('\n') != std::string::npos)
    return EINVAL;
  members_.push_back(Member{std::move(file), bytes.size(), DigestOf(bytes)});
  return 0;
}

int ReplacementSet::WriteRecord() {
  const std::string directory = WithSlash(DirectoryOf(members_.front().file->target()));
  const std::vector<std::string> earlier = RecordsIn(directory);
  std::uint64_t sequence = 1;
  if (!earlier.empty()) sequence = SequenceOf(earlier.back()).value_or(0) + 1;
  recordPath_ = directory + RecordName(sequence);

  std::vector<RecordedFile> files;
  for (const Member& member : members_)
    files.push_back(
        {member.file->temporaryPath(), member.file->target(), member.size, member.digest});
  FileDescriptor record(open(recordPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (!record.IsOpen()) {
    const int error = errno;
    recordPath_.clear();  // someone else's file: not ours to remove
    return error;
  }
  std::size_t written = 0;
  if (int error = WriteAll(record.get(), RecordText(files), written); error != 0) return error;
  if (fsync(record.get()) != 0) return errno;
  return record.Close();
}

ReplacementSet::Problem ReplacementSet::Commit() {
  if (members_.empty()) return {};
  for (const Member& member : members_) {
    if (int error = member.file->SyncAndClose(); error != 0) {
      Problem problem{error, member.file->target(), false};
      GiveUp();
      return problem;
    }
  }
  if (int error = WriteRecord(); error != 0) {
    Problem problem{error, recordPath_.empty() ? members_.front().file->target() : recordPath_,
                    false};
    GiveUp();
    return problem;
  }
  std::set<std::string> directories{DirectoryOf(recordPath_)};
  for (const Member& member : members_) directories.insert(DirectoryOf(member.file->target()));
  for (const std::string& directory : directories) {
    if (int error = SyncDirectory(directory); error != 0) {
      Problem problem{error, directory, false};
      GiveUp();
      return problem;
    }
  }

  // Committed. The sync above made the renames of every earlier set durable: their records go.
  const std::string directory = WithSlash(DirectoryOf(recordPath_));
  for (const std::string& name : RecordsIn(directory)) {
    if (directory + name != recordPath_) unlink((directory + name).c_str());
  }
  recordPath_.clear();
  Problem problem;
  for (Member& member : members_) {
    if (problem.error != 0) {
      member.file->KeepForRecovery();
      continue;
    }
    const std::string target = member.file->target();
    if (int error = member.file->PutInPlace(); error != 0) {
      member.file->KeepForRecovery();
      problem = Problem{error, target, true};
    }
  }
  members_.clear();
  return problem;
}

void FinishInterruptedReplacementSets(const std::string& directory) {
  const std::string opened = WithSlash(directory);
  std::set<std::string> directoriesChanged;
  std::vector<std::string> finished;
  for (const std::string& name : RecordsIn(opened)) {
    const std::optional<std::string> text = ContentsOf(opened + name);
    const std::optional<std::vector<RecordedFile>> files = text ? ParseRecord(*text) : std::nullopt;
    if (!files) {
      finished.push_back(name);  // never finished: its temporary files go with the abandoned saves
      continue;
    }
    if (!IsCommittedSet(*files)) {
      RemoveTemporaryFiles(*files);
      finished.push_back(name);
      continue;
    }
    if (CompleteSet(*files, directoriesChanged)) finished.push_back(name);
  }
  for (const std::string& changed : directoriesChanged) SyncDirectory(changed);
  for (const std::string& name : finished) unlink((opened + name).c_str());
}

}  // namespace talvora
