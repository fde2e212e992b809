// The ncursesw renderer of the screen grid and reader of the keyboard.
#include "platform/ncurses_terminal.h"

#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/code_page_437.h"
#include "platform/key_decoder.h"
#include "platform/screen_changes.h"
#include "platform/shell_modes_hand_over.h"
#include "platform/terminal_colours.h"
#include "platform/terminal_restoration.h"
#include "platform/terminal_type_check.h"

// Last, and as functions only: the library's macros (move, erase, timeout) would rewrite the
// standard library's names.
#define NCURSES_NOMACROS
#include <curses.h>

namespace talvora {
namespace {

// Long enough for an escape sequence to arrive in one piece, short enough that Esc acts at once.
constexpr int ESCAPE_DELAY_MILLISECONDS = 25;

// How often a job's Esc checks look at the terminal.
constexpr std::chrono::microseconds INPUT_LOOK_INTERVAL{1000};

// The cursor shapes of the DECSCUSR sequence behind the terminfo string Ss. Shape 0 is the one
// the operator chose for the terminal; the entry's own reset string (Se) sets a steady block.
constexpr int TERMINAL_DEFAULT_CURSOR = 0;
constexpr int STEADY_BLOCK_CURSOR = 2;
constexpr int STEADY_UNDERLINE_CURSOR = 4;

// The curses cursor visibility levels, used for the two shapes where the terminal has no Ss.
constexpr int CURSOR_INVISIBLE = 0;
constexpr int CURSOR_NORMAL = 1;
constexpr int CURSOR_VERY_VISIBLE = 2;

// How long a key read may wait: for as long as it takes, or not at all.
enum class KeyWait { UNTIL_A_KEY_ARRIVES, NOT_AT_ALL };

constexpr wint_t CONTROL_C = 3;
constexpr wint_t ESCAPE = 27;

// The xterm window operation that asks the terminal to become 25 rows of 80 columns.
constexpr const char* WINDOW_SIZE_REQUEST = "\033[8;25;80t";

// One read of the library: a typed character or a function key's code.
struct CursesRead {
  int result = ERR;
  wint_t code = 0;
};

bool sessionExists = false;

// A terminfo string capability, or nothing where the entry does not have it.
const char* StringCapability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1) || *value == '\0') return nullptr;
  return value;
}

// The wide characters need a UTF-8 character type. Only the character type is taken from the
// environment: numbers are read and written the same way whatever the user's language.
void ChooseCharacterLocale() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// Terminfo strings may carry delay marks ("$<5>") that only the library's output routine
// understands; the signal handler writes the strings by hand, so they go.
std::string WithoutDelays(const char* sequence) {
  std::string result;
  for (const char* position = sequence; *position != '\0'; ++position) {
    if (position[0] == '$' && position[1] == '<') {
      const char* end = std::strchr(position, '>');
      if (end != nullptr) {
        position = end;
        continue;
      }
    }
    result += *position;
  }
  return result;
}

// A key code above the library's own that no sequence is bound to yet.
int UnusedKeyCode(std::vector<int>& taken) {
  for (int code = KEY_MAX + 1;; ++code) {
    bool takenHere = std::find(taken.begin(), taken.end(), code) != taken.end();
    char* bound = keybound(code, 0);
    bool takenByLibrary = bound != nullptr;
    std::free(bound);
    if (!takenHere && !takenByLibrary) {
      taken.push_back(code);
      return code;
    }
  }
}

// The code curses reads for a key: the terminal's own sequence for the terminfo name where its
// entry has one, else the xterm sequence, which tmux and most emulators send whatever TERM says.
int KeyCodeOf(const char* capability, const char* xtermSequence, std::vector<int>& taken) {
  if (const char* sequence = StringCapability(capability)) {
    int code = key_defined(sequence);
    if (code > 0) return code;
  }
  int code = key_defined(xtermSequence);
  if (code > 0) return code;
  if (code < 0) return -1;  // the sequence is the start of another key's and cannot be bound
  code = UnusedKeyCode(taken);
  define_key(xtermSequence, code);
  return code;
}

// Home and End differ between terminal types; the ones an entry lacks are bound as well, to the
// library's own codes, so that every usual form of them arrives.
void BindUsualHomeAndEnd() {
  struct Binding {
    const char* sequence;
    int code;
  };
  const Binding bindings[] = {{"\033[H", KEY_HOME}, {"\033OH", KEY_HOME}, {"\033[1~", KEY_HOME},
                              {"\033[F", KEY_END},  {"\033OF", KEY_END},  {"\033[4~", KEY_END}};
  for (const Binding& binding : bindings) {
    if (key_defined(binding.sequence) == 0) define_key(binding.sequence, binding.code);
  }
}

ControlKeyCodes FindControlKeyCodes() {
  std::vector<int> taken;
  ControlKeyCodes codes;
  codes.controlLeft = KeyCodeOf("kLFT5", "\033[1;5D", taken);
  codes.controlRight = KeyCodeOf("kRIT5", "\033[1;5C", taken);
  codes.controlEnd = KeyCodeOf("kEND5", "\033[1;5F", taken);
  return codes;
}

void DefineColourPairs(ColourSupport support) {
  for (const ColourPair& pair : ColourPairsToDefine(support)) {
    init_pair(static_cast<short>(pair.number), static_cast<short>(pair.foreground),
              static_cast<short>(pair.background));
  }
}

cchar_t CellCharacter(const Cell& cell, ColourSupport support) {
  CellStyle style = StyleOfAttribute(cell.attribute, support);
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.blinking) attributes |= A_BLINK;
  if (style.reverse) attributes |= A_REVERSE;
  wchar_t glyph[2] = {static_cast<wchar_t>(UnicodeOfCodePage437(cell.character)), L'\0'};
  cchar_t character{};
  setcchar(&character, glyph, attributes, static_cast<short>(style.pair), nullptr);
  return character;
}

// Sends a terminfo string at once. putp writes through the standard output's buffer, which the
// library's own output does not flush.
void SendNow(const char* sequence) {
  putp(sequence);
  std::fflush(stdout);
}

// The sequence that gives the cursor back its shape as the terminal's own settings have it.
std::string DefaultCursorShapeSequence() {
  const char* setCursorShape = StringCapability("Ss");
  if (setCursorShape == nullptr) return {};
  const char* sequence = tparm(setCursorShape, TERMINAL_DEFAULT_CURSOR);
  return sequence == nullptr ? std::string() : std::string(sequence);
}

// The line modes the shell had before the session's first program took the terminal. A program
// started by another finds the terminal still in program mode, so the library's own idea of the
// shell's modes is wrong after the first program: these are put back instead.
termios shellModesOfSession{};

// Undoes what the library did to the terminal, through the library; used on exit and terminate.
void EndTerminalMode() {
  const std::string defaultCursorShape = DefaultCursorShapeSequence();
  if (!defaultCursorShape.empty()) SendNow(defaultCursorShape.c_str());
  endwin();
  tcsetattr(STDIN_FILENO, TCSADRAIN, &shellModesOfSession);
}

// A colour-blind screen where the operator asks for one (NO_COLOR set and not empty).
bool ColoursWanted() {
  const char* noColour = std::getenv("NO_COLOR");
  return noColour == nullptr || *noColour == '\0';
}

// A terminal that cannot place the cursor (TERM=dumb) would show the screens as a stream of
// text; the program refuses it before the terminal is touched.
void RefuseTerminalThatCannotPlaceTheCursor() {
  // An unknown type is left to newterm, which says so.
  if (CursorPlacementOfTerminalType() != CursorPlacement::CANNOT_PLACE_CURSOR) return;
  const char* type = std::getenv("TERM");
  throw TerminalUnavailable(std::string("TALVORA cannot use the terminal type \"") +
                            (type ? type : "") +
                            "\": it cannot place the cursor; set TERM to the terminal's type.");
}

// A key wait that has to end the program: what the ending signal asks for.
[[noreturn]] void EndForNotedSignal(int signalNumber) {
  throw ProgramEndRequested{signalNumber == SIGHUP ? EndRequest::HANG_UP : EndRequest::TERMINATION};
}

[[noreturn]] void EndForLostTerminal() {
  // A program that saves on its way out ends as a hang-up does, after saving; any other ends at
  // once, as the hang-up's handler ends it.
  if (EndingSignalDescriptor() >= 0) throw ProgramEndRequested{EndRequest::LOST_TERMINAL};
  std::raise(SIGHUP);
  throw TerminalUnavailable("the terminal has gone");
}

enum class Wakening { INPUT, SIGNAL };

// Sleeps in the kernel until the keyboard has input or a signal arrives: an idle program uses no
// processor time. A noted ending signal ends the program here; any other signal (a resize, which
// the library turns into a key) wakes the caller to read again.
Wakening SleepUntilInput() {
  pollfd waits[2] = {{STDIN_FILENO, POLLIN, 0}, {EndingSignalDescriptor(), POLLIN, 0}};
  const nfds_t count = waits[1].fd >= 0 ? 2 : 1;
  if (int signalNumber = NotedEndingSignal()) EndForNotedSignal(signalNumber);
  const int ready = poll(waits, count, -1);
  if (int signalNumber = NotedEndingSignal()) EndForNotedSignal(signalNumber);
  if (ready < 0 && errno == EINTR) return Wakening::SIGNAL;
  if (ready < 0) EndForLostTerminal();
  if (waits[0].revents & (POLLHUP | POLLERR | POLLNVAL)) EndForLostTerminal();
  return (waits[0].revents & POLLIN) ? Wakening::INPUT : Wakening::SIGNAL;
}

}  // namespace

struct NcursesTerminal::Session {
  SCREEN* screen = nullptr;
  ColourSupport colourSupport = ColourSupport::MONOCHROME;
  ControlKeyCodes controlKeys;
  const char* setCursorShape = nullptr;  // the terminfo Ss string, where the terminal has one

  // The grid the program last presented, and the one the terminal shows now: nothing when the
  // screen has to be drawn again in full (at the start, after a resize, after re-entry).
  std::optional<ScreenGrid> presented;
  std::optional<ScreenGrid> shown;
  std::optional<CursorShape> shapeShown;
  bool suspended = false;
  bool windowSizeRequested = false;
  // The library may hold keys of its own that the terminal no longer shows as input: the rest
  // of what came with a key it returned, and keys it was given back. False once a read found
  // none.
  bool libraryMayHoldKeys = true;
  // When the terminal was last asked whether input is waiting.
  std::chrono::steady_clock::time_point lastLookAtInput{};

  void Start();
  RestorationPlan Plan(const termios& shellModes) const;
  void ReenterIfSuspended();
  bool ScreenFits() const { return LINES >= SCREEN_ROWS && COLS >= SCREEN_COLUMNS; }
  void Draw();
  void DrawSpan(const ScreenGrid& grid, const CellSpan& span);
  void ShowCursor(const CursorState& cursor);
  void ShowEnlargeNotice();
  void RequestWindowSizeOnce();
  std::optional<CursesRead> Read(KeyWait wait);
  bool DropEscapeSequence();
  std::optional<KeyPress> ReadKey(KeyWait wait);
  bool KeysMayBeWaiting();
};

void NcursesTerminal::Session::Start() {
  ChooseCharacterLocale();
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw TerminalUnavailable("TALVORA runs in a terminal: its input and output must be one.");
  }
  RefuseTerminalThatCannotPlaceTheCursor();
  termios shellModes{};
  if (const std::optional<termios> handedOver = HandedOverShellModes()) {
    shellModes = *handedOver;
  } else {
    tcgetattr(STDIN_FILENO, &shellModes);
  }
  shellModesOfSession = shellModes;
  screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == '\0') {
      throw TerminalUnavailable("TALVORA needs to know the terminal's type: TERM is not set.");
    }
    throw TerminalUnavailable(std::string("TALVORA cannot use the terminal type \"") + type +
                              "\": set TERM to the terminal's type.");
  }
  set_term(screen);
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  // The library would look at the keyboard before every update, to cut the update short for keys
  // typed meanwhile; an update sends only the changed cells and the keys wait in the terminal
  // either way, so the look is a system call per key for nothing.
  typeahead(-1);
  keypad(stdscr, TRUE);
  set_escdelay(ESCAPE_DELAY_MILLISECONDS);
  const bool colours = has_colors() && ColoursWanted();
  if (colours) start_color();
  colourSupport = ColourSupportOf(colours, COLORS, COLOR_PAIRS);
  DefineColourPairs(colourSupport);
  controlKeys = FindControlKeyCodes();
  BindUsualHomeAndEnd();
  setCursorShape = StringCapability("Ss");
  ArmTerminalRestoration(Plan(shellModes));
  RequestWindowSizeOnce();
}

// Most terminals open at 80 x 24, one row short: those that take xterm's window operations grow
// to 80 x 25 when asked. The request is made once; a terminal that does not grow shows the notice.
void NcursesTerminal::Session::RequestWindowSizeOnce() {
  if (windowSizeRequested || ScreenFits()) return;
  windowSizeRequested = true;
  std::fputs(WINDOW_SIZE_REQUEST, stdout);
  std::fflush(stdout);
}

RestorationPlan NcursesTerminal::Session::Plan(const termios& shellModes) const {
  RestorationPlan plan;
  plan.restore = EndTerminalMode;
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
    if (const char* sequence = StringCapability(name))
      plan.signalSafeBytes += WithoutDelays(sequence);
  }
  plan.signalSafeBytes += DefaultCursorShapeSequence();
  plan.outputDescriptor = STDOUT_FILENO;
  plan.inputDescriptor = STDIN_FILENO;
  plan.shellModes = shellModes;
  return plan;
}

void NcursesTerminal::Session::ReenterIfSuspended() {
  if (!suspended) return;
  suspended = false;
  reset_prog_mode();
  clearok(curscr, TRUE);
  shown.reset();
  shapeShown.reset();
}

void NcursesTerminal::Session::Draw() {
  if (!presented) return;
  if (!ScreenFits()) {
    ShowEnlargeNotice();
    return;
  }
  std::vector<CellSpan> spans;
  if (shown) {
    spans = ChangedSpans(*shown, *presented);
  } else {
    erase();
    spans = WholeScreen();
  }
  for (const CellSpan& span : spans) DrawSpan(*presented, span);
  shown = presented;
  ShowCursor(presented->cursor);
  refresh();
}

void NcursesTerminal::Session::DrawSpan(const ScreenGrid& grid, const CellSpan& span) {
  cchar_t characters[SCREEN_COLUMNS];
  int count = 0;
  for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
    characters[count++] = CellCharacter(grid.At(span.row, column), colourSupport);
  }
  // Writing a run does not move the cursor, so the last cell of the screen never scrolls it.
  mvadd_wchnstr(span.row - 1, span.firstColumn - 1, characters, count);
}

void NcursesTerminal::Session::ShowCursor(const CursorState& cursor) {
  if (!cursor.visible) {
    curs_set(CURSOR_INVISIBLE);
    return;
  }
  move(cursor.row - 1, cursor.column - 1);
  if (setCursorShape == nullptr) {
    curs_set(cursor.shape == CursorShape::BLOCK ? CURSOR_VERY_VISIBLE : CURSOR_NORMAL);
    return;
  }
  curs_set(CURSOR_NORMAL);
  if (shapeShown == cursor.shape) return;
  SendNow(tparm(setCursorShape, cursor.shape == CursorShape::BLOCK ? STEADY_BLOCK_CURSOR
                                                                   : STEADY_UNDERLINE_CURSOR));
  shapeShown = cursor.shape;
}

void NcursesTerminal::Session::ShowEnlargeNotice() {
  erase();
  curs_set(CURSOR_INVISIBLE);
  const std::string lines[] = {
      "Please enlarge the window to 80 x 25.",
      "It is now " + std::to_string(COLS) + " x " + std::to_string(LINES) + ".",
      "Esc or Ctrl+C leaves, saving the pool as \"X\" does.",
  };
  int row = 0;
  for (const std::string& line : lines) {
    if (row < LINES && COLS > 0) mvaddnstr(row, 0, line.c_str(), COLS);
    ++row;
  }
  refresh();
  shown.reset();
}

// One read of the library, or nothing when no key is waiting and the read may not wait. Keys the
// library has already taken from the terminal come first; then a blocking read sleeps until input
// or an ending signal arrives.
std::optional<CursesRead> NcursesTerminal::Session::Read(KeyWait wait) {
  for (;;) {
    timeout(0);
    CursesRead read;
    errno = 0;
    read.result = get_wch(&read.code);
    libraryMayHoldKeys = read.result != ERR;
    if (read.result != ERR) return read;
    if (wait == KeyWait::NOT_AT_ALL) return std::nullopt;
    if (SleepUntilInput() == Wakening::SIGNAL) continue;
    // Input is there: this read returns with it, or waits only for the rest of a character.
    timeout(-1);
    errno = 0;
    read.result = get_wch(&read.code);
    libraryMayHoldKeys = true;
    if (read.result != ERR) return read;
    if (errno == EINTR) continue;
    EndForLostTerminal();
  }
}

// After an Esc: when a key's sequence came with it ("[" or "O" first), reads the rest of it and
// drops it whole with the alert tone. Returns whether there was one; an Esc alone, or followed by
// any other key, is the Esc key, and that key is read next.
bool NcursesTerminal::Session::DropEscapeSequence() {
  // The library has waited the escape delay before it gave up the Esc alone: what came with it
  // is already here, and the rest of a sequence follows within the same delay.
  timeout(0);
  wint_t code = 0;
  int result = get_wch(&code);
  if (result == ERR) return false;
  if (result == KEY_CODE_YES || !StartsEscapeSequence(static_cast<char32_t>(code))) {
    if (result == KEY_CODE_YES) {
      ungetch(static_cast<int>(code));
    } else {
      unget_wch(static_cast<wchar_t>(code));
    }
    return false;
  }
  std::u32string afterEscape(1, static_cast<char32_t>(code));
  timeout(ESCAPE_DELAY_MILLISECONDS);
  while (!EscapeSequenceIsWhole(afterEscape)) {
    result = get_wch(&code);
    if (result == ERR) break;
    afterEscape += result == KEY_CODE_YES ? U'~' : static_cast<char32_t>(code);
  }
  beep();
  return true;
}

// One key from the keyboard, or nothing when none is waiting and the read may not wait. Resizes
// are seen to on the way; while the window is too small keys are dropped, since the operator
// cannot see what they would act on, but Esc and Ctrl+C there end the program as its exit does.
std::optional<KeyPress> NcursesTerminal::Session::ReadKey(KeyWait wait) {
  ReenterIfSuspended();
  // Taken back after a program start that failed: the screen is drawn again whole.
  if (!shown) Draw();
  for (;;) {
    if (int signalNumber = NotedEndingSignal();
        signalNumber != 0 && wait == KeyWait::UNTIL_A_KEY_ARRIVES) {
      EndForNotedSignal(signalNumber);
    }
    std::optional<CursesRead> read = Read(wait);
    if (!read) return std::nullopt;
    const bool functionKey = read->result == KEY_CODE_YES;
    if (functionKey && read->code == KEY_RESIZE) {
      shown.reset();
      Draw();
      continue;
    }
    if (!functionKey && read->code == ESCAPE && DropEscapeSequence()) continue;
    if (!ScreenFits()) {
      const bool leaving = !functionKey && (read->code == ESCAPE || read->code == CONTROL_C);
      if (leaving && wait == KeyWait::UNTIL_A_KEY_ARRIVES)
        throw ProgramEndRequested{EndRequest::LEFT_SMALL_WINDOW};
      continue;
    }
    CursesInput input = functionKey ? CursesInput::FUNCTION_KEY : CursesInput::TYPED_CHARACTER;
    if (std::optional<KeyPress> key = DecodeKey(input, static_cast<int>(read->code), controlKeys))
      return key;
  }
}

NcursesTerminal::NcursesTerminal() : session_(std::make_unique<Session>()) {
  if (sessionExists) throw TerminalUnavailable("the terminal is already in use by this program");
  session_->Start();
  sessionExists = true;
}

NcursesTerminal::~NcursesTerminal() {
  DisarmTerminalRestoration();
  EndTerminalMode();
  delscreen(session_->screen);
  sessionExists = false;
}

void NcursesTerminal::Present(const ScreenGrid& grid) {
  session_->ReenterIfSuspended();
  session_->presented = grid;
  session_->Draw();
}

KeyPress NcursesTerminal::WaitForKeyPress() {
  for (;;) {
    if (std::optional<KeyPress> key = session_->ReadKey(KeyWait::UNTIL_A_KEY_ARRIVES)) return *key;
  }
}

// A job checks for Esc before each line or sheet it prints: with no key in the library, the
// terminal is asked at most once a millisecond, by one system call, and the library is left
// alone. A key is seen within that millisecond, far inside the tenth of a second in which Esc
// must act.
bool NcursesTerminal::Session::KeysMayBeWaiting() {
  if (libraryMayHoldKeys || suspended || !shown) return true;
  const auto now = std::chrono::steady_clock::now();
  if (now - lastLookAtInput < INPUT_LOOK_INTERVAL) return false;
  lastLookAtInput = now;
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, 0) != 0;
}

std::optional<KeyPress> NcursesTerminal::PollKeyPress() {
  if (!session_->KeysMayBeWaiting()) return std::nullopt;
  return session_->ReadKey(KeyWait::NOT_AT_ALL);
}

void NcursesTerminal::Bell() { beep(); }

// The terminal stays in program mode while the next program replaces this one: no echo, and no
// signal from Ctrl+C or Ctrl+\ typed meanwhile (they reach the next program as keys). The next
// program takes the shell's modes from the hand-over, to put them back at the end.
void NcursesTerminal::SuspendForProgramStart() {
  refresh();
  HandShellModesToNextProgram(shellModesOfSession);
  session_->suspended = true;
}

void PutTerminalBackAfterLostProgram(const termios& shellModes) {
  // The library is asked only for the terminal's strings: the screen it makes is never drawn.
  // Without a terminal entry only the line modes can be put back.
  SCREEN* screen = sessionExists ? nullptr : newterm(nullptr, stdout, stdin);
  if (screen != nullptr) {
    std::string bytes;
    for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
      if (const char* sequence = StringCapability(name)) bytes += WithoutDelays(sequence);
    }
    bytes += DefaultCursorShapeSequence();
    delscreen(screen);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
  }
  tcsetattr(STDIN_FILENO, TCSADRAIN, &shellModes);
}

}  // namespace talvora
