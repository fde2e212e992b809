// Fuzzes the pool data base file's loader, whole and header only, and the save of what loads.
#include <memory>

#include "fuzz_support.h"

using namespace talvora;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string_view bytes = fuzz::BytesOf(data, size);
  auto directoryView = std::make_unique<PoolDataBase>();
  LoadPoolFile(bytes, *directoryView, {.sections = PoolFileSections::HEADER_ONLY});

  auto pool = std::make_unique<PoolDataBase>();
  if (LoadPoolFile(bytes, *pool) == PoolFileOutcome::OK) fuzz::CheckPoolSavesAndLoadsAgain(*pool);
  return 0;
}
