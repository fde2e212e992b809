// A program of the suite for the benchmarks: its console on a terminal of the benchmark's choice,
// and its files, printers and program starts in memory.
#pragma once

#include <memory>

#include "console/program_context.h"
#include "platform/clock.h"
#include "platform/headless_terminal.h"
#include "platform/memory_file_system.h"
#include "platform/memory_printer_devices.h"
#include "platform/program_start.h"
#include "shared/shared_data.h"

namespace talvora {

template <typename TerminalType = HeadlessTerminal>
struct MemoryProgram {
  explicit MemoryProgram(ErrorHandlerVariant variant)
      : context{*data, console, ProgramDevices{files, printers, programs}, variant} {}

  TerminalType terminal;
  FixedClock clock;
  Console console{terminal, clock};
  std::unique_ptr<SharedData> data = std::make_unique<SharedData>();
  MemoryFileSystem files;
  MemoryPrinterDevices printers;
  RecordingProgramStarter programs;
  ProgramContext context;
};

}  // namespace talvora
