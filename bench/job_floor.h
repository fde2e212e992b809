// What the job benchmarks stand on: a pseudo-terminal for the real terminal, scratch directories
// on the disk, the floor (the same bytes written the crash-safe way by the simplest code there
// is), and the medians of the runs.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/ncurses_terminal.h"

namespace talvora::bench {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time of the whole process and of the programs it has run to their end (the
// export, TVR), the kernel's work for them included: what a job costs apart from waiting for the
// disk, which a busy machine makes vary far more.
inline double ProcessorMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  rusage children{};
  getrusage(RUSAGE_CHILDREN, &children);
  const auto milliseconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_usec) / 1000;
  };
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6 +
         milliseconds(children.ru_utime) + milliseconds(children.ru_stime);
}

// The benchmark's own standard output goes on through `reportOutput`; its standard input and
// output become an 80 x 25 pseudo-terminal, read and dropped by a thread as a terminal window
// would take it, so that the programs' screens run through ncurses as they do for the operator.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    std::fflush(stdout);
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    if (openpty(&controller_, &terminalSide_, nullptr, nullptr, &size) != 0) {
      throw std::runtime_error("no pseudo-terminal for the benchmarks");
    }
    const int report = dup(STDOUT_FILENO);
    reportOutput_ =
        std::make_unique<std::ofstream>("/dev/fd/" + std::to_string(report), std::ios::app);
    dup2(terminalSide_, STDIN_FILENO);
    dup2(terminalSide_, STDOUT_FILENO);
    setenv("TERM", "xterm-256color", 1);
    reader_ = std::thread([this] {
      char bytes[1 << 16];
      for (;;) {
        const ssize_t count = read(controller_, bytes, sizeof bytes);
        if (count <= 0) return;
        const std::lock_guard<std::mutex> hold(shownLock_);
        bytesShown_ += static_cast<std::size_t>(count);
        if (capturing_) shownSinceTaken_.append(bytes, static_cast<std::size_t>(count));
      }
    });
    reader_.detach();
    terminal_ = std::make_unique<NcursesTerminal>();
  }

  NcursesTerminal& terminal() { return *terminal_; }
  std::ostream& reportOutput() { return *reportOutput_; }
  // From here on the bytes shown are kept for TakeShownBytes (false: dropped).
  void KeepShownBytes(bool keep) {
    const std::lock_guard<std::mutex> hold(shownLock_);
    capturing_ = keep;
    shownSinceTaken_.clear();
  }
  // The bytes the terminal has shown since the last call, once the program has sent nothing more
  // for a few milliseconds.
  std::string TakeShownBytes() {
    std::size_t seen = SIZE_MAX;
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
      const std::lock_guard<std::mutex> hold(shownLock_);
      if (bytesShown_ == seen) return std::exchange(shownSinceTaken_, {});
      seen = bytesShown_;
    }
  }
  // How many bytes the terminal has shown since it was opened.
  std::size_t BytesShown() const { return bytesShown_.load(); }
  // Waits, without sleeping, until the terminal has shown `total` bytes; false after a second.
  bool WaitUntilShown(std::size_t total) const {
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(1);
    while (bytesShown_.load() < total) {
      if (Clock::now() > giveUp) return false;
      std::this_thread::yield();
    }
    return true;
  }
  // Keys typed on the terminal, as the operator's keyboard sends them.
  void Type(std::string_view keys) const {
    [[maybe_unused]] const ssize_t written = write(controller_, keys.data(), keys.size());
  }

 private:
  int controller_ = -1;
  int terminalSide_ = -1;
  std::unique_ptr<std::ofstream> reportOutput_;
  std::thread reader_;
  std::mutex shownLock_;
  std::atomic<std::size_t> bytesShown_ = 0;
  bool capturing_ = false;
  std::string shownSinceTaken_;
  std::unique_ptr<NcursesTerminal> terminal_;
};

// A directory of its own on the disk (fsync means something there), removed at the end.
class ScratchDirectory {
 public:
  explicit ScratchDirectory(const std::string& name) {
    const char* base = std::getenv("TALVORA_BENCH_DIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/var/tmp") +
                          "/talvora-" + name + "-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("no scratch directory in " + pattern);
    path_ = pattern + "/";
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  // With its trailing "/".
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The files a job wrote, by name, as they stand in its directory (hidden files left out).
inline std::map<std::string, std::string> FilesIn(const std::string& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.front() == '.') continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[name] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

inline std::size_t TotalBytes(const std::map<std::string, std::string>& files) {
  std::size_t bytes = 0;
  for (const auto& [name, contents] : files) bytes += contents.size();
  return bytes;
}

// The floor: each file into a temporary file beside its place, written in one go, synced and
// renamed over the earlier one; then one sync of the directory after the last rename, which
// makes every rename before it last as well. Returns the milliseconds it took.
inline double WriteFloor(const std::string& directory,
                         const std::map<std::string, std::string>& files) {
  const Clock::time_point start = Clock::now();
  for (const auto& [name, contents] : files) {
    const std::string temporary = directory + ".floor.tmp";
    const std::string target = directory + name;
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) throw std::runtime_error("floor: cannot create " + temporary);
    std::size_t done = 0;
    while (done < contents.size()) {
      const ssize_t written = write(descriptor, contents.data() + done, contents.size() - done);
      if (written <= 0) throw std::runtime_error("floor: cannot write " + temporary);
      done += static_cast<std::size_t>(written);
    }
    if (fsync(descriptor) != 0 || close(descriptor) != 0)
      throw std::runtime_error("floor: cannot sync");
    if (rename(temporary.c_str(), target.c_str()) != 0)
      throw std::runtime_error("floor: cannot rename");
  }
  const int handle = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle >= 0) {
    fsync(handle);
    close(handle);
  }
  return MillisecondsSince(start);
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One line of the table that the benchmark prints at its end.
struct JobFigures {
  std::string job;
  std::size_t files = 0;
  std::size_t bytes = 0;
  double jobMilliseconds = 0;
  double floorMilliseconds = 0;
  double jobProcessorMilliseconds = 0;
  double floorProcessorMilliseconds = 0;
};

inline std::vector<JobFigures>& MeasuredJobs() {
  static std::vector<JobFigures> jobs;
  return jobs;
}

}  // namespace talvora::bench
