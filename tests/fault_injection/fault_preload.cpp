// Loaded before the C library into a program under test: counts its writes to files, its syncs,
// renames and deletions, and at the Nth of them ends the process with SIGKILL or makes the call
// fail with ENOSPC or EIO, as the environment says:
//   TALVORA_FAULT=kill|enospc|eio   TALVORA_FAULT_AT=N (1 for the first call; 0 counts only)
//   TALVORA_FAULT_CALLS=path        the calls counted, written there when the process ends
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

enum class Fault { NONE, KILL, FULL_DISK, INPUT_OUTPUT_ERROR };

struct Settings {
  Fault fault = Fault::NONE;
  long at = 0;
  const char* callsFile = nullptr;
};

Settings ReadSettings() {
  Settings settings;
  const char* fault = std::getenv("TALVORA_FAULT");
  const char* at = std::getenv("TALVORA_FAULT_AT");
  settings.callsFile = std::getenv("TALVORA_FAULT_CALLS");
  if (at != nullptr) settings.at = std::strtol(at, nullptr, 10);
  if (fault == nullptr) return settings;
  if (std::strcmp(fault, "kill") == 0) settings.fault = Fault::KILL;
  if (std::strcmp(fault, "enospc") == 0) settings.fault = Fault::FULL_DISK;
  if (std::strcmp(fault, "eio") == 0) settings.fault = Fault::INPUT_OUTPUT_ERROR;
  return settings;
}

const Settings& TheSettings() {
  static const Settings settings = ReadSettings();
  return settings;
}

long callsCounted = 0;

// Counts one call; true when it is to fail, with errno set. A kill never returns.
bool FaultHere() {
  ++callsCounted;
  const Settings& settings = TheSettings();
  if (settings.fault == Fault::NONE || settings.at != callsCounted) return false;
  if (settings.fault == Fault::KILL) {
    raise(SIGKILL);
  }
  errno = settings.fault == Fault::FULL_DISK ? ENOSPC : EIO;
  return true;
}

bool IsFileOrDirectory(int descriptor) {
  struct stat information {};
  return fstat(descriptor, &information) == 0 &&
         (S_ISREG(information.st_mode) || S_ISDIR(information.st_mode));
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

struct CallsReport {
  ~CallsReport() {
    const char* path = TheSettings().callsFile;
    if (path == nullptr) return;
    if (FILE* file = std::fopen(path, "w")) {
      std::fprintf(file, "%ld\n", callsCounted);
      std::fclose(file);
    }
  }
} callsReport;

}  // namespace

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t count) {
  static auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
  if (IsFileOrDirectory(descriptor) && FaultHere()) return -1;
  return next(descriptor, bytes, count);
}

int fsync(int descriptor) {
  static auto next = Next<int (*)(int)>("fsync");
  if (FaultHere()) return -1;
  return next(descriptor);
}

int fdatasync(int descriptor) {
  static auto next = Next<int (*)(int)>("fdatasync");
  if (FaultHere()) return -1;
  return next(descriptor);
}

int rename(const char* from, const char* to) {
  static auto next = Next<int (*)(const char*, const char*)>("rename");
  if (FaultHere()) return -1;
  return next(from, to);
}

int unlink(const char* path) {
  static auto next = Next<int (*)(const char*)>("unlink");
  if (FaultHere()) return -1;
  return next(path);
}

}  // extern "C"
