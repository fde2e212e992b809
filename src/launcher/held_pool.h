// A pool of the data directory as an import command changes it: the directory held while the
// pool is read whole and written back whole, so that no session saves its own copy over the
// import, nor the other way round.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/file_system.h"
#include "shared/pool_data_base.h"

namespace talvora {

// A path named on the command line: as it stands when absolute, else inside the data directory
// (`dataPath` ends with "/").
std::string PathInDataDirectory(const std::string& dataPath, const std::string& path);

class HeldPool {
 public:
  // Takes the directory's lock and reads pool `number` (WKCU0n.DAT) of `dataPath`; Refusal() says
  // why not: another session holds the directory, or the pool's file cannot be read or used.
  HeldPool(const std::string& dataPath, int number);
  ~HeldPool();
  HeldPool(const HeldPool&) = delete;
  HeldPool& operator=(const HeldPool&) = delete;

  const std::optional<std::string>& Refusal() const { return refusal_; }
  PoolDataBase& Pool() { return *pool_; }
  const std::string& FileName() const { return fileName_; }
  FileSystem& Files() { return files_; }

  // Puts the pool in place of its file, whole; the message when it could not be written.
  std::optional<std::string> Store();

 private:
  DiskFileSystem files_;
  std::string dataPath_;
  std::string fileName_;
  std::unique_ptr<PoolDataBase> pool_ = std::make_unique<PoolDataBase>();
  std::optional<std::string> refusal_;
  bool locked_ = false;
};

}  // namespace talvora
