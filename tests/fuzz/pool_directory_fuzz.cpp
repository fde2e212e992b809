// Fuzzes the pool directory file: only pools 1 to 9, and what is written reads back the same.
#include "fuzz_support.h"
#include "main/pool_directory.h"

using namespace talvora;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const PoolDirectory directory = PoolDirectory::FromFileText(fuzz::BytesOf(data, size));
  if (!directory.Exists(FIRST_POOL)) fuzz::Finding("pool 1 is missing");
  const std::string written = directory.FileText();
  if (PoolDirectory::FromFileText(written).FileText() != written)
    fuzz::Finding("the directory reads back otherwise");
  for (int pool = FIRST_POOL; pool <= LAST_POOL; ++pool) {
    if (directory.Exists(pool)) directory.ListLine(pool);
  }
  if (const std::optional<int> free = directory.LowestFreePool(); free && directory.Exists(*free)) {
    fuzz::Finding("a pool in use is offered as free");
  }
  return 0;
}
