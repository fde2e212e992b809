// What every screen and report of a program works on: the shared data, the console and the devices.
#pragma once

#include <memory>
#include <string>

#include "console/console.h"
#include "console/error_handler.h"
#include "console/field_editor.h"
#include "console/screen_helpers.h"
#include "platform/file_system.h"
#include "platform/printer_device.h"
#include "platform/program_start.h"
#include "shared/shared_data.h"

namespace talvora {

struct ProgramDevices {
  FileSystem& files;
  PrinterDevices& printers;
  ProgramStarter& programs;
};

class ProgramContext {
 public:
  ProgramContext(SharedData& data, Console& console, ProgramDevices devices,
                 ErrorHandlerVariant variant);
  // The console asks the context whether the pool's warning tone is on: neither is copied, and
  // the console forgets the context when it ends.
  ProgramContext(const ProgramContext&) = delete;
  ProgramContext& operator=(const ProgramContext&) = delete;
  ~ProgramContext() { console.SetAlertToneSwitch(nullptr); }

  SharedData& data;
  Console& console;
  FileSystem& files;
  PrinterDevices& printers;
  ProgramStarter& programs;
  // One field editor and one pair of saved bottom lines for all screens of the program.
  FieldEditor editor;
  BottomLineSave bottomLine;
  ErrorHandler errors;

  PoolDataBase& pool() { return data.pool; }
  HandOffState& handOff() { return data.handOff; }
  std::int32_t Parameter(int index) const { return data.pool.PoolParameters[index]; }
  const std::string& Text(int index) const { return data.pool.PoolTexts[index]; }

  // Takes the pool's colours for the screens and remembers them with the shared data.
  void UseColours(int foreground, int background);
  // Replaces this program by another of the suite (by name, from programPath), handing over the
  // shared data. A pool changed since this program took it over is stored first, so that nothing
  // a screen changed waits in memory for the next program. A program that is not there goes to
  // the error handler like any failure.
  [[noreturn]] void StartSuiteProgram(const std::string& name);

 private:
  // The pool as this program took it over from another of the suite: on disk already.
  std::unique_ptr<PoolDataBase> poolTakenOver_;
};

}  // namespace talvora
