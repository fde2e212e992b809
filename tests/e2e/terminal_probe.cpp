// A test program that shows every code page 437 glyph and the PC colours, echoes each key it
// reads as the PC keyboard would deliver it, and ends in each of the ways a program can end.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/console.h"
#include "platform/clock.h"
#include "platform/ncurses_terminal.h"
#include "platform/shell_modes_hand_over.h"

namespace talvora {
namespace {

// Draws a test screen, then reads keys in a loop, shows each one as a number and acts on a few of
// them. Some keys end the program by a return, an exception or std::exit, and others replace it
// with a new copy of itself or try to start a missing program. The generation number travels on
// the command line, so the new copy knows that it was started by an earlier one. It then takes
// over the shell's modes before building its terminal.
constexpr std::uint8_t CONTROL_B = 2;
constexpr std::uint8_t CONTROL_E = 5;
constexpr std::uint8_t CONTROL_G = 7;
constexpr std::uint8_t CONTROL_N = 14;
constexpr std::uint8_t CONTROL_P = 16;
constexpr std::uint8_t CONTROL_T = 20;
constexpr std::uint8_t CONTROL_X = 24;
constexpr int EXIT_STATUS_OF_EXIT_KEY = 3;
constexpr int KEY_ROW = 18;
constexpr int POLL_ROW = 19;
constexpr int MESSAGE_ROW = 20;

// Extended keys are told by their scan code and the rest by their character code. The leading word
// is needed because the same number can occur in both sets.
std::string KeyText(const KeyPress& key) {
  if (key.IsExtended()) return "EXTENDED " + std::to_string(key.scanCode);
  return "CHARACTER " + std::to_string(key.character);
}

void DrawBorder(Console& console) {
  console.SetColours(15, 1);
  console.PrintCharacter(1, 1, 201);
  console.PrintRepeated(1, 2, 205, 78);
  console.PrintCharacter(1, 80, 187);
  for (int row = 2; row <= 24; ++row) {
    console.PrintCharacter(row, 1, 186);
    console.PrintCharacter(row, 80, 186);
  }
  console.PrintCharacter(25, 1, 200);
  console.PrintRepeated(25, 2, 205, 78);
  console.PrintCharacter(25, 80, 188);
}

void DrawScreen(Console& console, int generation) {
  console.colours() = ScreenColours{15, 1};
  console.UseNormalColours();
  console.Clear();
  DrawBorder(console);
  console.UseHighlightColours();
  console.Print(2, 33, " TERMINAL PROBE ");
  console.UseNormalColours();
  console.Print(3, 3, "GENERATION " + std::to_string(generation));
  console.Print(4, 3, "GLYPHS:");
  const std::uint8_t glyphs[] = {178, 251, 16, 17};
  for (int index = 0; index < 4; ++index) console.PrintCharacter(4, 11 + 2 * index, glyphs[index]);
  console.Print(6, 3, "COLOURS:");
  for (int foreground = 0; foreground < 16; ++foreground) {
    // Foreground 1 would vanish on background 1, so that one digit is drawn on 0.
    console.SetColours(foreground, foreground == 1 ? 0 : 1);
    console.PrintCharacter(6, 12 + foreground,
                           static_cast<std::uint8_t>("0123456789ABCDEF"[foreground]));
  }
  console.SetColours(14 + 16, 4);
  console.Print(6, 30, "BLINK");
  console.SetColours(7, 0);
  console.Print(6, 40, "GREY ON BLACK");
  console.UseNormalColours();
  console.Print(8, 3, "CODE PAGE:");
  for (int character = 0; character < 256; ++character) {
    // Sets out 256 codes in four rows of 64. Code 201 has quotient 3 and remainder 9, so it stands
    // at row 12, column 18.
    console.PrintCharacter(9 + character / 64, 9 + character % 64,
                           static_cast<std::uint8_t>(character));
  }
  console.Print(22, 3,
                "^X END  ^T THROW  ^E EXIT 3  ^N NEXT  ^B MISSING PROGRAM  ^P POLL  h CURSOR");
  console.Print(KEY_ROW, 3, "KEY 0: NONE");
}

// Replaces this program with its next generation, or, when asked to, with a program that does
// not exist: that start fails and this program goes on.
void StartProgram(Terminal& terminal, Console& console, const std::string& path, int generation) {
  console.Refresh();
  // The terminal is given up before execv, because a successful start replaces the process and no
  // destructor runs. Drawing still pending is flushed before that.
  terminal.SuspendForProgramStart();
  std::string generationText = std::to_string(generation);
  // The argument list must end in a null pointer, and the strings behind it must live until the
  // call, which is why generationText is a named variable.
  std::vector<char*> arguments = {const_cast<char*>(path.c_str()),
                                  const_cast<char*>("--generation"), generationText.data(),
                                  nullptr};
  // Returns only on failure, so what follows needs no test of the result.
  execv(path.c_str(), arguments.data());
  console.ClearRow(MESSAGE_ROW, 2, 79);
  console.Print(MESSAGE_ROW, 3, "PROGRAM START FAILED");
}

void PollForAKey(Console& console) {
  console.ClearRow(POLL_ROW, 2, 79);
  console.Print(POLL_ROW, 3, "POLLING");
  // At most 500 attempts with a pause of 20 ms give about ten seconds before the poll gives up.
  for (int attempt = 0; attempt < 500; ++attempt) {
    if (std::optional<KeyPress> key = console.PollKey()) {
      console.ClearRow(POLL_ROW, 2, 79);
      console.Print(POLL_ROW, 3, "POLLED " + KeyText(*key));
      return;
    }
    console.Pause(std::chrono::milliseconds(20));
  }
  console.ClearRow(POLL_ROW, 2, 79);
  console.Print(POLL_ROW, 3, "POLLED NOTHING");
}

int Run(int generation) {
  // As a program of the suite takes the hand-off: a later generation finds the terminal still in
  // program mode and the shell's modes handed over.
  TakeHandedOverShellModes(generation > 1);
  NcursesTerminal terminal;
  SystemClock clock;
  Console console(terminal, clock);
  DrawScreen(console, generation);
  // The link names the running binary itself, so a restart does not depend on the current
  // directory or on how the program was called. It exists on Linux, and read_symlink throws if it
  // cannot be read.
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  CursorShape shape = CursorShape::UNDERLINE;
  bool cursorShown = true;
  for (int count = 1;; ++count) {
    // Position, shape and visibility are applied again on each pass, after the printing of the
    // last one, so a change made by Insert or h shows before the next read.
    console.PlaceCursor(KEY_ROW, 40);
    if (cursorShown) {
      console.ShowCursor(shape);
    } else {
      console.HideCursor();
    }
    KeyPress key = console.ReadKey();
    console.ClearRow(KEY_ROW, 2, 79);
    console.Print(KEY_ROW, 3, "KEY " + std::to_string(count) + ": " + KeyText(key));
    if (key == KeyPress::Extended(scan::INSERT)) {
      shape = shape == CursorShape::UNDERLINE ? CursorShape::BLOCK : CursorShape::UNDERLINE;
    }
    switch (key.character) {
      case CONTROL_X:
        // Leaves Run normally, so the console and the terminal are destroyed on the way out.
        return EXIT_SUCCESS;
      case CONTROL_T:
        // The handler in main catches only TerminalUnavailable, so this exception leaves main and
        // ends in std::terminate. Whether the stack is unwound first is up to the implementation.
        throw std::runtime_error("the probe was told to fail");
      case CONTROL_E:
        // Runs the registered exit handlers but does not destroy the locals of Run, so the
        // terminal's destructor is not called on this path.
        std::exit(EXIT_STATUS_OF_EXIT_KEY);
      case CONTROL_G:
        console.Bell();
        break;
      case CONTROL_N:
        // When the start succeeds, control does not come back; the break is reached only after a
        // failure, and the loop goes on reading keys.
        StartProgram(terminal, console, self, generation + 1);
        break;
      case CONTROL_B:
        StartProgram(terminal, console, self + ".missing", generation + 1);
        break;
      case CONTROL_P:
        PollForAKey(console);
        break;
      case 'h':
        cursorShown = !cursorShown;
        break;
      default:
        break;
    }
  }
}

}  // namespace
}  // namespace talvora

int main(int argc, char** argv) {
  int generation = 1;
  // Only the exact form with two arguments is read, and anything else leaves the generation at 1.
  // Text that is not a number makes atoi return 0, which Run treats like a first start.
  if (argc == 3 && std::string(argv[1]) == "--generation") generation = std::atoi(argv[2]);
  try {
    return talvora::Run(generation);
  } catch (const talvora::TerminalUnavailable& problem) {
    std::cerr << problem.what() << '\n';
    return EXIT_FAILURE;
  }
}
