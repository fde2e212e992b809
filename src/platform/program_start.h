// Starting another program of the suite in place of this one, with the shared data handed over.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal.h"

namespace talvora {

// The environment variable that names the descriptor of the handed-over data.
constexpr const char* HAND_OFF_SETTING = "TALVORA_HANDOFF_FD";

// Replaces this program by programPath + name, which finds `handOffBytes` through TakeHandOff.
// The bytes travel in an anonymous in-memory file that survives the replacement: nothing is
// written to disk. The terminal is left in program mode, so the screen does not flash.
// A missing or non-executable program raises FILE_NOT_FOUND before the terminal is touched; a
// program that still cannot be started gets the terminal back and raises FILE_NOT_FOUND too.
// Returns only by raising.
[[noreturn]] void StartProgram(const std::string& programPath, const std::string& name,
                               std::string_view handOffBytes, Terminal& terminal);

// At start-up: the data handed over by the program that started this one, or nothing when this
// program was started otherwise (no variable, or one that names no in-memory file). The
// descriptor is closed and the variable removed, so neither reaches the programs that this one
// starts for printing.
std::optional<std::string> TakeHandOff();

// Starts the next program of the suite; programs reach StartProgram through it so that tests can
// see which program would have been started, and with what.
class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Returns only by raising: a program that cannot be started is FILE_NOT_FOUND.
  [[noreturn]] virtual void Start(const std::string& programPath, const std::string& name,
                                  std::string_view handOffBytes) = 0;
};

class SystemProgramStarter : public ProgramStarter {
 public:
  explicit SystemProgramStarter(Terminal& terminal) : terminal_(terminal) {}
  [[noreturn]] void Start(const std::string& programPath, const std::string& name,
                          std::string_view handOffBytes) override {
    StartProgram(programPath, name, handOffBytes, terminal_);
  }

 private:
  Terminal& terminal_;
};

// What a test double raises in place of starting a program.
struct ProgramStarted {
  std::string programPath;
  std::string name;
  std::string handOffBytes;
};

// Raises ProgramStarted, or FILE_NOT_FOUND for the names in `missing`.
class RecordingProgramStarter : public ProgramStarter {
 public:
  [[noreturn]] void Start(const std::string& programPath, const std::string& name,
                          std::string_view handOffBytes) override;
  std::vector<std::string> missing;
};

}  // namespace talvora
