// Everything that travels from one program of the suite to the next.
#pragma once

#include "shared/hand_off_state.h"
#include "shared/pool_data_base.h"
#include "shared/printer_settings.h"
#include "shared/week_results.h"

namespace talvora {

struct SharedData {
  HandOffState handOff;
  PoolDataBase pool;
  WeekResults weekResults;
  PrinterSettings printer;
  // The colours of all screens: the pool's, or 7 on 0 before a pool is loaded.
  int normalForeground = 7;
  int normalBackground = 0;
  // The colours found at the first start, put back when the suite ends.
  int savedForeground = 7;
  int savedBackground = 0;

  bool operator==(const SharedData&) const = default;
};

}  // namespace talvora
