// The machine's clock.
#include "platform/clock.h"

#include <cstdlib>
#include <ctime>
#include <string_view>
#include <thread>

namespace talvora {
namespace {

// Only a build made for the tests (TALVORA_TEST_SETTINGS) reads the setting: in the programs that
// users run a pause always lasts as long as it should.
bool PausesSkippedForTests() {
#ifdef TALVORA_TEST_SETTINGS
  const char* setting = std::getenv("TALVORA_TEST_SKIP_PAUSES");
  return setting != nullptr && std::string_view(setting) == "1";
#else
  return false;
#endif
}

}  // namespace

void SystemClock::Pause(std::chrono::milliseconds duration) {
  if (PausesSkippedForTests()) return;
  std::this_thread::sleep_for(duration);
}

CalendarDate SystemClock::Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace talvora
