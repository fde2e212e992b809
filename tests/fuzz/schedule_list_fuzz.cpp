// Fuzzes the schedule list: at most twenty entries, and no listed name that reaches out of the
// disk.
#include "fuzz_support.h"
#include "main/schedule_file.h"

using namespace talvora;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::vector<ScheduleListEntry> entries = ReadScheduleList(fuzz::BytesOf(data, size));
  if (entries.size() > static_cast<std::size_t>(MAX_LISTED_SCHEDULES))
    fuzz::Finding("too many schedules listed");
  for (const ScheduleListEntry& entry : entries) {
    if (IsPlainScheduleFileName(entry.fileName) &&
        (entry.fileName.find('/') != std::string::npos ||
         entry.fileName.find("..") != std::string::npos)) {
      fuzz::Finding("a schedule name that leaves the disk passes as plain");
    }
  }
  return 0;
}
