// What every fuzz target of the loaders checks once a file has loaded, and how a finding stops it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "shared/pool_data_base.h"
#include "shared/pool_file_reader.h"
#include "shared/pool_file_writer.h"

namespace talvora::fuzz {

// A finding: the fuzzer keeps the input that led here.
[[noreturn]] inline void Finding(const char* what) {
  std::fprintf(stderr, "finding: %s\n", what);
  std::abort();
}

inline std::string_view BytesOf(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A pool that the suite holds in memory is saved with "X" and loaded again at the next start: the
// file written must load, and writing what it loads must give the same file again.
inline void CheckPoolSavesAndLoadsAgain(const PoolDataBase& pool) {
  const std::string written = WritePoolFile(pool);
  auto reloaded = std::make_unique<PoolDataBase>();
  if (LoadPoolFile(written, *reloaded) != PoolFileOutcome::OK)
    Finding("a saved pool does not load again");
  if (WritePoolFile(*reloaded) != written) Finding("a saved pool loads as another pool");
}

inline std::string ShippedFile(const std::string& name) {
  std::ifstream file(std::string(TALVORA_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The pool a new pool starts as, which a schedule from the distribution disk is taken into.
inline const PoolDataBase& ShippedDefaultPool() {
  static const std::unique_ptr<PoolDataBase> pool = [] {
    auto loaded = std::make_unique<PoolDataBase>();
    if (LoadPoolFile(ShippedFile("DEFAULT.DAT"), *loaded) != PoolFileOutcome::OK)
      Finding("DEFAULT.DAT does not load");
    return loaded;
  }();
  return *pool;
}

}  // namespace talvora::fuzz
