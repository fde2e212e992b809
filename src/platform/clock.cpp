// The machine's clock.
#include "platform/clock.h"

#include <ctime>
#include <thread>

namespace talvora {

// Blocks the calling thread for a wait, and turns the system time into a local date with the full
// year and months from 1.
void SystemClock::Pause(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

CalendarDate SystemClock::Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace talvora
