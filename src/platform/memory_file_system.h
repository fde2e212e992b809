// Files held in memory, for tests of the loads, saves and reports that use them.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/file_system.h"

namespace talvora {

// Paths are the keys as the programs build them; on the drives "A:\NAME", "A:/NAME" and
// "a:NAME" are all the key "A:NAME". Failures name "A:" or "B:" on a drive, else `device`.
class MemoryFileSystem : public FileSystem {
 public:
  std::map<std::string, std::string> files;
  std::string device = "C:";
  // The directories report files may be written into, each as given ("/home/pool/reports/").
  std::set<std::string> writableDirectories;
  // The directories made or given, each with its trailing "/" ("/home/pool/"); a directory that
  // holds a file is there as well.
  std::set<std::string> directories;
  // A file longer than this is FILE_TOO_LONG to ReadFile, as on the disk; tests make it small.
  std::size_t largestReadableFile = MAXIMUM_FILE_SIZE;

  // The next operation on `path` (a report file's creation, each of its writes and its close
  // included) raises `code` instead of acting; each call adds one such failure.
  void FailNext(const std::string& path, FailureCode code);

  std::string ReadFile(const std::string& path) override;
  bool FileExists(const std::string& path) override;
  void DeleteFile(const std::string& path) override;
  void SaveFile(const std::string& path, std::string_view bytes, LinkAtPath link) override;
  std::vector<std::string> ListFiles(const std::string& directory) override;
  std::unique_ptr<OutputDevice> CreateReportFile(const std::string& path) override;
  bool IsWritableDirectory(const std::string& path) override;
  // Every file of the set, or none: a failure given for any of them comes before any is saved.
  void SaveFilesAsOne(const std::vector<FileToSave>& files) override;
  // Memory holds no temporary files; the directories asked about are kept for the tests.
  void FinishInterruptedSaves(const std::string& directory) override {
    interruptedSavesFinishedIn.push_back(directory);
  }
  bool IsDirectory(const std::string& path) override;
  // A file of the name, or an injected failure, is a failure, as on the disk.
  void MakeDirectories(const std::string& path) override;
  bool CopyToFreeName(const std::string& from, const std::string& to) override;
  std::vector<std::string> interruptedSavesFinishedIn;
  // How many sets SaveFilesAsOne saved.
  int setsSaved = 0;

  // Raises the next failure given for this key, if there is one (also used by its report files).
  void RaiseAnyFailureFor(const std::string& key);

 private:
  std::string DeviceOf(const std::string& key) const;

  std::map<std::string, std::deque<FailureCode>> failures_;
};

}  // namespace talvora
