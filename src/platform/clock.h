// Time for the suite: short waits and today's date.
#pragma once

#include <chrono>

namespace talvora {

struct CalendarDate {
  int year = 2000;
  int month = 1;
  int day = 1;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual void Pause(std::chrono::milliseconds duration) = 0;
  virtual CalendarDate Today() = 0;
};

// The machine's steady clock and local date.
class SystemClock : public Clock {
 public:
  void Pause(std::chrono::milliseconds duration) override;
  CalendarDate Today() override;
};

}  // namespace talvora
