// A store of a maximal pool (the pool file written crash-safely, as every stored screen does) and
// a processed week saved as one, each beside the floor: write, fsync and rename of the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../tests/shared/sample_pools.h"
#include "console/pool_store.h"
#include "platform/file_system.h"
#include "platform/headless_terminal.h"
#include "platform/memory_printer_devices.h"
#include "platform/program_start.h"
#include "shared/pool_file_writer.h"

namespace talvora {
namespace {

// On a disk where a sync reaches the disk, as the pool's own files do (TALVORA_BENCH_DIR, else
// /var/tmp): a memory file system would sync nothing.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    const char* setting = std::getenv("TALVORA_BENCH_DIR");
    const std::filesystem::path base =
        setting != nullptr && *setting != '\0' ? setting : "/var/tmp";
    std::string pattern = (base / "pool-store-benchmark-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern + "/";
  }
  ~ScratchDirectory() { std::filesystem::remove_all(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void SyncDirectoryOf(const std::string& directory) {
  const int handle = open(directory.c_str(), O_RDONLY | O_DIRECTORY);
  fsync(handle);
  close(handle);
}

// The floor of one file: its bytes written beside it, synced, and renamed over it.
void WriteSyncAndRename(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".new";
  const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (write(file, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
  fsync(file);
  close(file);
  rename(temporary.c_str(), path.c_str());
}

void BM_StoreMaximalPool(benchmark::State& state) {
  ScratchDirectory directory;
  auto data = std::make_unique<SharedData>();
  data->pool = sample::MaximalPool();
  data->handOff.initialised = true;
  data->handOff.dataPath = directory.path();
  data->handOff.currentPoolFile = "WKCU01.DAT";
  HeadlessTerminal terminal;
  FixedClock clock;
  Console console(terminal, clock);
  DiskFileSystem files;
  MemoryPrinterDevices printers;
  RecordingProgramStarter programs;
  ProgramContext context(*data, console, ProgramDevices{files, printers, programs},
                         ErrorHandlerVariant::SIBLING_MAIN);
  for (auto _ : state) StorePool(context);
  state.counters["file_bytes"] = static_cast<double>(WritePoolFile(data->pool).size());
}
BENCHMARK(BM_StoreMaximalPool)->Unit(benchmark::kMillisecond);

void BM_WriteSyncAndRenameOfTheMaximalPoolsBytes(benchmark::State& state) {
  ScratchDirectory directory;
  const std::string bytes = WritePoolFile(sample::MaximalPool());
  for (auto _ : state) {
    WriteSyncAndRename(directory.path() + "WKCU01.DAT", bytes);
    SyncDirectoryOf(directory.path());
  }
}
BENCHMARK(BM_WriteSyncAndRenameOfTheMaximalPoolsBytes)->Unit(benchmark::kMillisecond);

std::vector<FileToSave> WeekFiles(const std::string& directory) {
  const std::string pool = WritePoolFile(sample::MaximalPool());
  return {{directory + "WKPR01.DAT", pool},
          {directory + "WKRS01.DAT", pool},
          {directory + "WKCU01.DAT", pool}};
}

// A week's three files as one: four file syncs (the record's too) and one directory sync.
void BM_SaveThreeMaximalFilesAsOne(benchmark::State& state) {
  ScratchDirectory directory;
  const std::vector<FileToSave> week = WeekFiles(directory.path());
  DiskFileSystem files;
  for (auto _ : state) files.SaveFilesAsOne(week);
}
BENCHMARK(BM_SaveThreeMaximalFilesAsOne)->Unit(benchmark::kMillisecond);

// The floor of the same files: each written, synced and renamed, then one directory sync.
void BM_WriteSyncAndRenameOfThreeMaximalFiles(benchmark::State& state) {
  ScratchDirectory directory;
  const std::vector<FileToSave> week = WeekFiles(directory.path());
  for (auto _ : state) {
    for (const FileToSave& file : week) WriteSyncAndRename(file.path, file.bytes);
    SyncDirectoryOf(directory.path());
  }
}
BENCHMARK(BM_WriteSyncAndRenameOfThreeMaximalFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvora
