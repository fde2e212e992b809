// Fuzzes the schedule file's loader: a schedule that loads is taken into a pool that must still
// save and load again.
#include <memory>

#include "fuzz_support.h"
#include "main/schedule_file.h"

using namespace talvora;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  DistributionSchedule schedule;
  if (ReadScheduleFile(fuzz::BytesOf(data, size), schedule) != ScheduleFileOutcome::OK) return 0;
  auto pool = std::make_unique<PoolDataBase>(fuzz::ShippedDefaultPool());
  TakeSchedule(*pool, schedule);
  fuzz::CheckPoolSavesAndLoadsAgain(*pool);
  return 0;
}
