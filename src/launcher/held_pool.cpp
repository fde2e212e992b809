// A pool of the data directory held by an import command while it changes it.
#include "launcher/held_pool.h"

#include "console/pool_store.h"
#include "platform/data_directory_lock.h"
#include "platform/failure.h"
#include "shared/failure_wording.h"
#include "shared/pool_file_reader.h"

namespace talvora {

// Keeps one pool locked from reading to storing. The constructor takes the lock, then reads and
// checks the file; a step that fails leaves its text in refusal_, so callers look at Refusal()
// before using Pool() or Store(). The destructor gives up the lock.
std::string PathInDataDirectory(const std::string& dataPath, const std::string& path) {
  return !path.empty() && path.front() == '/' ? path : dataPath + path;
}

HeldPool::HeldPool(const std::string& dataPath, int number)
    : dataPath_(dataPath), fileName_("WKCU0" + std::to_string(number) + ".DAT") {
  // Locked before the read, so that the bytes read are still current when Store replaces them.
  const DirectoryLockResult lock = LockDataDirectory(dataPath_);
  if (lock.outcome == DirectoryLockOutcome::IN_USE) {
    refusal_ = DirectoryInUseText(dataPath_, lock.holder) + ": leave it with \"X\" first";
    return;
  }
  // Any outcome but IN_USE goes on, even without a lock; the destructor releases only one taken
  // here.
  locked_ = lock.outcome == DirectoryLockOutcome::LOCKED;
  std::string bytes;
  try {
    bytes = files_.ReadFile(dataPath_ + fileName_);
  } catch (const Failure& failure) {
    refusal_ =
        "pool " + std::to_string(number) + " (" + fileName_ + ") cannot be read: " + failure.what();
    return;
  }
  if (LoadPoolFile(bytes, *pool_) != PoolFileOutcome::OK) {
    refusal_ = "POOL DATA BASE FILE " + fileName_ + " IS CORRUPT: nothing was imported";
  }
}

HeldPool::~HeldPool() {
  if (locked_) ReleaseDataDirectoryLock();
}

std::optional<std::string> HeldPool::Store() {
  try {
    ReplacePoolFile(files_, dataPath_, fileName_, *pool_);
  } catch (const Failure& failure) {
    return fileName_ + " was not written: " + failure.what();
  }
  return std::nullopt;
}

}  // namespace talvora
