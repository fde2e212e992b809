// The in-memory file system of the tests.
#include "platform/memory_file_system.h"

#include <cctype>
#include <cerrno>

#include "platform/paths.h"

namespace talvora {
namespace {

// Keeps files as byte strings in one ordered map and lets tests queue failures by path. Paths
// become keys first, so that spellings of one drive file meet in one entry: "a:\SCHLIST.SCH" and
// "A:/SCHLIST.SCH" both give "A:SCHLIST.SCH", while other paths stay as they are. Operations that
// can be made to fail then take a queued failure for the key before they touch the map.
// Directories exist either because they were recorded or because a file's key lies below them.
std::string KeyOf(const std::string& path) {
  if (!NamesDrive(path)) return path;
  std::string name = path.substr(2);
  if (!name.empty() && (name[0] == '\\' || name[0] == '/')) name.erase(0, 1);
  return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])))) +
         ":" + name;
}

// A report file that writes straight into its entry of the file system.
class MemoryReportFile : public OutputDevice {
 public:
  MemoryReportFile(MemoryFileSystem& fileSystem, std::string key)
      : fileSystem_(fileSystem), key_(std::move(key)) {}
  void Write(std::string_view bytes) override {
    fileSystem_.RaiseAnyFailureFor(key_);
    // Indexing creates the entry again if the file was deleted while the report was open.
    fileSystem_.files[key_] += bytes;
  }
  void Close() override { fileSystem_.RaiseAnyFailureFor(key_); }

 private:
  MemoryFileSystem& fileSystem_;
  std::string key_;
};

}  // namespace

void MemoryFileSystem::FailNext(const std::string& path, FailureCode code) {
  failures_[KeyOf(path)].push_back(code);
}

void MemoryFileSystem::RaiseAnyFailureFor(const std::string& key) {
  auto found = failures_.find(key);
  if (found == failures_.end() || found->second.empty()) return;
  // The code is copied out before the pop destroys it, and popped before the throw, so each queued
  // failure strikes once and a retry meets the next one or succeeds.
  FailureCode code = found->second.front();
  found->second.pop_front();
  throw Failure(code, DeviceOf(key), "injected for " + key);
}

std::string MemoryFileSystem::DeviceOf(const std::string& key) const {
  return NamesDrive(key) ? key.substr(0, 2) : device;
}

std::string MemoryFileSystem::ReadFile(const std::string& path) {
  std::string key = KeyOf(path);
  RaiseAnyFailureFor(key);
  auto found = files.find(key);
  if (found == files.end()) throw Failure(FailureCode::FILE_NOT_FOUND, DeviceOf(key), key);
  if (found->second.size() > largestReadableFile)
    throw Failure(FailureCode::FILE_TOO_LONG, DeviceOf(key), key);
  return found->second;
}

bool MemoryFileSystem::FileExists(const std::string& path) {
  std::string key = KeyOf(path);
  RaiseAnyFailureFor(key);
  return files.count(key) != 0;
}

void MemoryFileSystem::DeleteFile(const std::string& path) {
  std::string key = KeyOf(path);
  RaiseAnyFailureFor(key);
  if (files.erase(key) == 0) throw Failure(FailureCode::FILE_NOT_FOUND, DeviceOf(key), key);
}

// Memory holds no links: both ways of saving are the same here.
void MemoryFileSystem::SaveFile(const std::string& path, std::string_view bytes, LinkAtPath) {
  std::string key = KeyOf(path);
  RaiseAnyFailureFor(key);
  files[key] = std::string(bytes);
}

void MemoryFileSystem::SaveFilesAsOne(const std::vector<FileToSave>& set) {
  // Every path is checked before the first file changes, so an injected failure leaves the whole
  // set as it was.
  for (const FileToSave& file : set) RaiseAnyFailureFor(KeyOf(file.path));
  for (const FileToSave& file : set) files[KeyOf(file.path)] = file.bytes;
  ++setsSaved;
}

std::vector<std::string> MemoryFileSystem::ListFiles(const std::string& directory) {
  std::string prefix = KeyOf(directory);
  RaiseAnyFailureFor(prefix);
  std::vector<std::string> names;
  for (const auto& [key, bytes] : files) {
    if (key.compare(0, prefix.size(), prefix) != 0) continue;
    // With the prefix "/home/pool/", the key "/home/pool/WKCU01.DAT" gives a name, while
    // "/home/pool/OLD/X" leaves "OLD/X", whose slash marks it as lying in a subdirectory.
    std::string name = key.substr(prefix.size());
    if (!name.empty() && name.find('/') == std::string::npos && name[0] != '.')
      names.push_back(name);
  }
  return names;
}

std::unique_ptr<OutputDevice> MemoryFileSystem::CreateReportFile(const std::string& path) {
  std::string key = KeyOf(path);
  RaiseAnyFailureFor(key);
  files[key].clear();
  return std::make_unique<MemoryReportFile>(*this, key);
}

bool MemoryFileSystem::IsWritableDirectory(const std::string& path) {
  // The path is looked up exactly as given, and no queued failure is used up, since this question
  // never raises.
  return writableDirectories.count(path) != 0;
}

bool MemoryFileSystem::IsDirectory(const std::string& path) {
  const std::string prefix = WithTrailingSlash(KeyOf(path));
  if (directories.count(prefix) != 0) return true;
  // Keys that start with the prefix sort together from the prefix onwards, so looking at the first
  // key not below it is enough.
  const auto next = files.lower_bound(prefix);
  return next != files.end() && next->first.starts_with(prefix);
}

void MemoryFileSystem::MakeDirectories(const std::string& path) {
  const std::string key = KeyOf(path);
  try {
    RaiseAnyFailureFor(key);
  } catch (const Failure& failure) {
    // Raised again so that the detail starts with the directory as the caller wrote it, followed
    // by the reason.
    throw Failure(failure.code(), failure.device(), path + ": injected");
  }
  const std::string directory = WithTrailingSlash(key);
  if (files.count(directory.substr(0, directory.size() - 1)) != 0)
    throw Failure(FailureCodeFromErrno(EEXIST), DeviceOf(key), path + ": File exists");
  // Starting at 1 skips the root's slash: "/home/pool/" records "/home/" and then "/home/pool/".
  for (std::size_t slash = directory.find('/', 1); slash != std::string::npos;
       slash = directory.find('/', slash + 1)) {
    directories.insert(directory.substr(0, slash + 1));
  }
}

bool MemoryFileSystem::CopyToFreeName(const std::string& from, const std::string& to) {
  const std::string source = KeyOf(from);
  const std::string target = KeyOf(to);
  RaiseAnyFailureFor(target);
  if (files.count(target) != 0 || IsDirectory(target)) return false;
  if (const auto file = files.find(source); file != files.end()) {
    files[target] = file->second;
    return true;
  }
  if (!IsDirectory(source)) throw Failure(FailureCode::FILE_NOT_FOUND, DeviceOf(source), source);
  const std::string sourcePrefix = WithTrailingSlash(source);
  const std::string targetPrefix = WithTrailingSlash(target);
  // Collected apart, because adding to the map during the loop could make it visit its own copies
  // when the target lies inside the source.
  std::map<std::string, std::string> copies;
  for (const auto& [key, bytes] : files) {
    if (key.starts_with(sourcePrefix))
      copies[targetPrefix + key.substr(sourcePrefix.size())] = bytes;
  }
  files.insert(copies.begin(), copies.end());
  // Starting with the target itself makes it a directory even when the source holds no files.
  std::set<std::string> copiedDirectories{targetPrefix};
  for (const std::string& directory : directories) {
    if (directory.starts_with(sourcePrefix))
      copiedDirectories.insert(targetPrefix + directory.substr(sourcePrefix.size()));
  }
  directories.insert(copiedDirectories.begin(), copiedDirectories.end());
  return true;
}

}  // namespace talvora
