// The error handler of TVR and the smaller ones of TVC and TVD: row-25 messages, framed screens.
#include "console/error_handler.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "shared/failure_wording.h"

namespace talvora {
namespace {

// Four pointers on each side of a row-25 message draw the eye to it.
const std::string ARROWS_IN(4, '\x10');
const std::string ARROWS_OUT(4, '\x11');

// Every retry question ends the same way; the answer sits on the middle of the three blanks
// between "RETRY" and "(Y/N)".
constexpr std::string_view RETRY_QUESTION = " - RETRY   (Y/N) ";
constexpr std::size_t RETRY_ANSWER_OFFSET = 9;

constexpr std::string_view PRESS_ANY_KEY_TO_CONTINUE = "PRESS ANY KEY TO CONTINUE";
constexpr std::string_view PRESS_ANY_KEY_TO_END = "PRESS ANY KEY TO END";

int LengthOf(std::string_view text) { return static_cast<int>(text.size()); }

int MessageColumn(std::string_view message) { return CentredColumn(LengthOf(message)); }

// The platform keeps device names short enough for the longest message to fill row 25 exactly;
// a longer one is cut so that the message, and the answer inside it, stay on the row.
std::string DeviceText(const Failure& failure) {
  return failure.device().substr(0, MAXIMUM_DEVICE_NAME_LENGTH);
}

// A printer that is a command is not off: the operator is told which command failed and how, and
// which setting to put right. The command gives way to the rest, so that all of it fits row 25.
std::string PrintCommandProblemText(const PrintCommandProblem& problem) {
  const std::string after =
      " " + problem.outcome + " - SEE " + problem.setting + " - ESC GIVES UP ";
  const std::string before = " PRINT COMMAND ";
  const std::size_t columns = static_cast<std::size_t>(SCREEN_COLUMNS);
  const std::size_t room =
      before.size() + after.size() < columns ? columns - before.size() - after.size() : 0;
  std::string command = problem.command;
  if (command.size() > room)
    command = room > 3 ? command.substr(0, room - 3) + "..." : std::string();
  return before + command + after;
}

bool EndsTheProgramWhenMissing(const std::string& fileName) {
  return fileName == "DEMO1A.DAT" || fileName == "DEMO2A.DAT" || fileName.starts_with("WKCU");
}

bool StartsWithDrive(const std::string& name) { return name.size() >= 2 && name[1] == ':'; }

// A line that would run into the right side of its frame starts further left; one wider than the
// inside of the frame keeps its end behind "...", since the end of a long directory says most.
std::pair<int, std::string> PlacedInside(int column, std::string text, int frameLeft,
                                         int frameRight) {
  const int firstInside = frameLeft + 1;
  const int lastInside = frameRight - 1;
  const int width = lastInside - firstInside + 1;
  const int length = LengthOf(text);
  if (column + length - 1 <= lastInside) return {column, std::move(text)};
  if (length <= width) return {std::max(firstInside, lastInside - length + 1), std::move(text)};
  const std::size_t kept = static_cast<std::size_t>(std::max(width - 3, 0));
  return {firstInside, "..." + text.substr(text.size() - kept)};
}

}  // namespace

ErrorHandler::ErrorHandler(Console& console, FieldEditor& editor, BottomLineSave& bottomLine,
                           SharedData& data, ErrorHandlerVariant variant)
    : console_(console), editor_(editor), bottomLine_(bottomLine), data_(data), variant_(variant) {}

FailureDecision ErrorHandler::Decide(const Failure& failure) {
  endMessage_.clear();
  endStatus_ = FAILURE_EXIT_STATUS;
  if (!data_.handOff.missingFileExpected) console_.Bell();
  const FailureDecision decision =
      Handles(failure.code()) ? DecideHandled(failure) : StandAside(failure);
  // Whatever stopped a program start has been dealt with; only a retry starts it again.
  if (decision != FailureDecision::RETRY) programStarting = false;
  return decision;
}

bool ErrorHandler::Handles(FailureCode code) const {
  switch (code) {
    case FailureCode::PRINTER_TIMEOUT:
    case FailureCode::PRINTER_FAULT:
    case FailureCode::PRINTER_OUT_OF_PAPER:
    case FailureCode::DEVICE_IO_ERROR:
      return true;
    case FailureCode::FILE_NOT_FOUND:
    case FailureCode::READ_PAST_END:
    case FailureCode::FILE_TOO_LONG:
    case FailureCode::DISK_MEDIA_ERROR:
      return variant_ != ErrorHandlerVariant::SIBLING_PRINTING;
    case FailureCode::DISK_FULL:
    case FailureCode::WRITE_PROTECTED:
    case FailureCode::DRIVE_NOT_READY:
    case FailureCode::PATH_NOT_FOUND:
      return variant_ == ErrorHandlerVariant::MAIN_PROGRAM ||
             variant_ == ErrorHandlerVariant::SIBLING_SAVING;
    case FailureCode::HEADER_OUT_OF_RANGE:
    case FailureCode::NO_PRIOR_WEEK:
    case FailureCode::NEWER_VERSION:
      return variant_ == ErrorHandlerVariant::MAIN_PROGRAM;
  }
  return false;
}

FailureDecision ErrorHandler::DecideHandled(const Failure& failure) {
  switch (failure.code()) {
    case FailureCode::PRINTER_TIMEOUT:
    case FailureCode::PRINTER_OUT_OF_PAPER:
      return PrinterNeedsAttention(failure);
    case FailureCode::PRINTER_FAULT:
      return PrinterIsNotOn(failure);
    case FailureCode::FILE_NOT_FOUND:
      return FileNotFound(failure);
    case FailureCode::DEVICE_IO_ERROR:
      return DeviceFailureThatEnds(" DEVICE I/O ERROR ON ", failure);
    case FailureCode::DISK_MEDIA_ERROR:
      return DeviceFailureThatEnds(" DISK MEDIA ERROR ON DRIVE ", failure);
    case FailureCode::DISK_FULL:
      return DiskFull(failure);
    case FailureCode::WRITE_PROTECTED:
      return WriteProtected(failure);
    case FailureCode::DRIVE_NOT_READY:
      return DriveNotReady(failure);
    case FailureCode::PATH_NOT_FOUND:
      return PathNotFound();
    case FailureCode::READ_PAST_END:
    case FailureCode::FILE_TOO_LONG:
    case FailureCode::HEADER_OUT_OF_RANGE:
      return CorruptDataBase(failure.code());
    case FailureCode::NO_PRIOR_WEEK:
      return NoPriorWeek();
    case FailureCode::NEWER_VERSION:
      return NewerVersion();
  }
  return StandAside(failure);
}

// A failure the handler does not know how to help with ends the program, and main prints what
// it was once the terminal is back to normal.
FailureDecision ErrorHandler::StandAside(const Failure& failure) {
  const FailureDecision decision = EndAfterClearing();
  endMessage_ = "PROGRAM ENDED BY ERROR " + std::to_string(static_cast<int>(failure.code())) +
                ": " + failure.what();
  return decision;
}

FailureDecision ErrorHandler::PrinterNeedsAttention(const Failure& failure) {
  return RetryPrinterUnlessAbandoned(ARROWS_IN + " PRINTER NEEDS ATTENTION " + DeviceText(failure) +
                                     " - " + std::string(PRESS_ANY_KEY_TO_CONTINUE) + " " +
                                     ARROWS_OUT);
}

FailureDecision ErrorHandler::PrinterIsNotOn(const Failure& failure) {
  if (failure.printCommandProblem())
    return RetryPrinterUnlessAbandoned(PrintCommandProblemText(*failure.printCommandProblem()));
  return RetryPrinterUnlessAbandoned(ARROWS_IN + " PRINTER IS NOT ON - " + DeviceText(failure) +
                                     " - " + std::string(PRESS_ANY_KEY_TO_CONTINUE) + " " +
                                     ARROWS_OUT);
}

// A printer here may be a print queue or a command that stays broken until the operator changes
// a setting outside the suite, so Esc at the message gives up the printing and goes back to the
// menu instead of asking again for ever (which would leave only killing the program, and losing
// the pool's unsaved changes, as a way out). Any other key tries the same output again.
FailureDecision ErrorHandler::RetryPrinterUnlessAbandoned(const std::string& message) {
  BeginBottomLineMessage(message);
  const KeyPress key = console_.ReadKey();
  EndBottomLineMessage();
  if (key == KeyPress::Character(ascii::ESC)) return BackTo(MenuUserCameFrom());
  return FailureDecision::RETRY;
}

FailureDecision ErrorHandler::DeviceFailureThatEnds(std::string_view wording,
                                                    const Failure& failure) {
  ShowMessageAndWait(ARROWS_IN + std::string(wording) + DeviceText(failure) + "  - " +
                     std::string(PRESS_ANY_KEY_TO_END) + " " + ARROWS_OUT);
  return EndAfterClearing();
}

FailureDecision ErrorHandler::FileNotFound(const Failure& failure) {
  if (data_.handOff.missingFileExpected) {
    // The step knew the file might be missing and goes on without it.
    data_.handOff.missingFileExpected = false;
    return FailureDecision::CARRY_ON;
  }
  if (programStarting) return ProgramNotPresent(failure);
  return DataFileNotPresent();
}

FailureDecision ErrorHandler::ProgramNotPresent(const Failure& failure) {
  programStarting = false;
  std::string wording;
  int column = 0;
  if (variant_ == ErrorHandlerVariant::MAIN_PROGRAM) {
    wording = "POOL PROGRAM " + workFileName + " IS NOT PRESENT IN PATH";
    column = 20;
  } else {
    // The wording names a drive and a program. A name that starts with a drive ("A:TVR") is
    // split there; the suite starts its programs by bare name, and then the device that the
    // failure names stands for the drive.
    const bool hasDrive = StartsWithDrive(workFileName);
    const std::string drive = hasDrive ? workFileName.substr(0, 2) : DeviceText(failure);
    const std::string program = hasDrive ? workFileName.substr(2) : workFileName;
    wording = " POOL PROGRAM " + program + " IS NOT PRESENT ON DRIVE " + drive + " DIRECTORY ";
    column = 9;
  }
  ShowFramedScreen({{9, column, wording},
                    {10, 30, data_.handOff.programPath},
                    {12, 27, std::string(PRESS_ANY_KEY_TO_CONTINUE)}},
                   {7, 1, 13, 80});
  return BackTo(MenuUserCameFrom());
}

FailureDecision ErrorHandler::DataFileNotPresent() {
  if (variant_ != ErrorHandlerVariant::MAIN_PROGRAM) {
    ShowFramedScreen(
        {{9, 4,
          "POOL DATA BASE FILE " + workFileName + " IS NOT PRESENT ON DEFAULT DRIVE DIRECTORY "},
         {10, 30, data_.handOff.dataPath},
         {12, 27, std::string(PRESS_ANY_KEY_TO_END)}},
        {7, 1, 13, 80});
    return EndAfterClearing();
  }
  // Without its pool data base TVR has nothing to work on; any other file (a document) only
  // spoils the step that wanted it.
  const bool ends = EndsTheProgramWhenMissing(workFileName);
  ShowFramedScreen({{9, 14, PoolFileNotPresentText(workFileName)},
                    {10, 30, data_.handOff.dataPath},
                    {12, 27, std::string(ends ? PRESS_ANY_KEY_TO_END : PRESS_ANY_KEY_TO_CONTINUE)}},
                   {7, 1, 13, 80});
  return ends ? EndAfterClearing() : BackTo(MenuUserCameFrom());
}

FailureDecision ErrorHandler::DiskFull(const Failure& failure) {
  // The save after "Y" found the disk full again: asking once more would never end.
  if (savingAgain_) return EndAfterClearing();
  if (variant_ == ErrorHandlerVariant::SIBLING_SAVING) {
    // Every file the sibling writes replaces the old one whole, so trying again is safe.
    if (AskRetry(ARROWS_IN + " " + DiskFullText(DeviceText(failure)), 'N') == "Y")
      return FailureDecision::RETRY;
    return BackTo(MenuChoice::OWN_MENU);
  }
  if (AskRetry(ARROWS_IN + " " + DiskFullText(DeviceText(failure)), 'N') == "N") {
    // The screen is gone once the terminal is restored: the shell is told what was not saved.
    if (saveAgain) endMessage_ = PoolNotSavedText();
    return EndAfterClearing();
  }
  SaveAgainAfterDiskFull();
  console_.SetColours(data_.savedForeground, data_.savedBackground);
  console_.HideCursor();
  console_.Clear();
  return FailureDecision::END_PROGRAM;
}

// The save runs once more from the beginning; a failure inside it is decided like any other, but
// whatever it decides, the program ends afterwards.
void ErrorHandler::SaveAgainAfterDiskFull() {
  if (!saveAgain) return;
  struct SavingAgain {
    bool& flag;
    explicit SavingAgain(bool& savingAgain) : flag(savingAgain) { flag = true; }
    ~SavingAgain() { flag = false; }
  } savingAgain(savingAgain_);

  const std::string notSaved = PoolNotSavedText();
  try {
    for (;;) {
      try {
        saveAgain();
        endStatus_ = EXIT_SUCCESS;
        return;
      } catch (const Failure& second) {
        if (Decide(second) != FailureDecision::RETRY) {
          endMessage_ = notSaved + ": " + second.what();
          return;
        }
      }
    }
  } catch (const ReturnToMenu&) {
    endMessage_ = notSaved;
  } catch (const EndProgram& ending) {
    endMessage_ = ending.message.empty() ? notSaved : notSaved + ": " + ending.message;
  }
}

std::string ErrorHandler::PoolNotSavedText() const {
  return "POOL DATA BASE FILE " + workFileName + " WAS NOT SAVED; THE PREVIOUS FILE IS KEPT";
}

FailureDecision ErrorHandler::WriteProtected(const Failure& failure) {
  if (AskRetry(ARROWS_IN + " " + WriteProtectedText(DeviceText(failure)), 'Y') == "N") {
    if (variant_ == ErrorHandlerVariant::SIBLING_SAVING) return BackTo(MenuChoice::OWN_MENU);
    return EndAfterClearing();
  }
  return FailureDecision::RETRY;
}

FailureDecision ErrorHandler::DriveNotReady(const Failure& failure) {
  if (AskRetry(ARROWS_IN + " DISK DRIVE " + DeviceText(failure) + " NOT READY", 'Y') == "Y")
    return FailureDecision::RETRY;
  return BackTo(MenuUserCameFrom());
}

FailureDecision ErrorHandler::PathNotFound() {
  ShowFramedScreen({{9, 32, std::string(PATH_NOT_FOUND_TEXT)},
                    {10, 30, data_.handOff.dataPath},
                    {12, 27, std::string(PRESS_ANY_KEY_TO_END)}},
                   {7, 1, 13, 80});
  return EndAfterClearing();
}

FailureDecision ErrorHandler::CorruptDataBase(FailureCode code) {
  FramedLine reason{11, 26, DamagedFileText(workFileName, FileDamage::MODIFIED)};
  if (code == FailureCode::READ_PAST_END)
    reason = {11, 27, DamagedFileText(workFileName, FileDamage::TOO_SHORT)};
  if (code == FailureCode::FILE_TOO_LONG)
    reason = {11, 27, DamagedFileText(workFileName, FileDamage::TOO_LONG)};
  ShowFramedScreen({{9, 25, std::string(CORRUPT_POOL_FILE_HEADING)},
                    reason,
                    {12, 30, data_.handOff.dataPath},
                    {14, 30, std::string(PRESS_ANY_KEY_TO_END)}},
                   {7, 20, 15, 60});
  return EndAfterClearing();
}

FailureDecision ErrorHandler::NoPriorWeek() {
  ShowFramedScreen({{11, 22, " THERE IS NOT A PRIOR WEEK TO RESTORE"},
                    {13, 28, std::string(PRESS_ANY_KEY_TO_CONTINUE)}},
                   {9, 17, 15, 63});
  return BackTo(MenuChoice::MAIN_MENU);
}

FailureDecision ErrorHandler::NewerVersion() {
  ShowFramedScreen({{11, 4, NewerVersionText(workFileName)},
                    {12, 30, data_.handOff.dataPath},
                    {14, 30, std::string(PRESS_ANY_KEY_TO_END)}},
                   {9, 1, 15, 80});
  return EndAfterClearing();
}

FailureDecision ErrorHandler::BackTo(MenuChoice menu) {
  menuAfterFailure_ = menu;
  return FailureDecision::BACK_TO_MENU;
}

FailureDecision ErrorHandler::EndAfterClearing() {
  console_.UseNormalColours();
  console_.HideCursor();
  console_.Clear();
  return FailureDecision::END_PROGRAM;
}

MenuChoice ErrorHandler::MenuUserCameFrom() const {
  if (variant_ != ErrorHandlerVariant::MAIN_PROGRAM) return MenuChoice::OWN_MENU;
  return data_.handOff.returnMenu == 2 ? MenuChoice::SETUP_MENU : MenuChoice::MAIN_MENU;
}

void ErrorHandler::ShowMessageAndWait(const std::string& message) {
  BeginBottomLineMessage(message);
  WaitForKey(console_);
  EndBottomLineMessage();
}

std::string ErrorHandler::AskRetry(const std::string& messageStart, char proposed) {
  const std::string message = messageStart + std::string(RETRY_QUESTION) + ARROWS_OUT;
  BeginBottomLineMessage(message);

  // The screen that failed may still want its own request back.
  const FieldEditor screenRequest = editor_;
  const int answerColumn =
      MessageColumn(message) + LengthOf(messageStart) + static_cast<int>(RETRY_ANSWER_OFFSET);
  EditFieldAt(editor_, console_, {BOTTOM_LINE_ROW, answerColumn, FieldKind::FIELD_YES_NO, 1},
              std::string(1, proposed), {ExitKey::KEY_ENTER},
              {.end = FieldEnd::WHEN_FULL, .highlight = FieldHighlight::KEPT});
  // A field emptied with Ctrl+End gave no answer, which keeps the proposed one.
  const std::string answer = editor_.value.empty() ? std::string(1, proposed) : editor_.value;
  editor_ = screenRequest;

  EndBottomLineMessage();
  return answer;
}

void ErrorHandler::BeginBottomLineMessage(const std::string& message) {
  SaveBottomLine(console_, bottomLine_, BottomLineSlot::SLOT_ERRORS);
  console_.UseHighlightColours();
  console_.ClearRow(BOTTOM_LINE_ROW);
  console_.Print(BOTTOM_LINE_ROW, MessageColumn(message), message);
}

void ErrorHandler::EndBottomLineMessage() {
  RestoreBottomLine(console_, bottomLine_, BottomLineSlot::SLOT_ERRORS);
}

void ErrorHandler::ShowFramedScreen(const std::vector<FramedLine>& lines, Frame frame) {
  console_.UseNormalColours();
  console_.Clear();
  console_.HideCursor();
  for (const FramedLine& line : lines) {
    const auto [column, text] = PlacedInside(line.column, line.text, frame.left, frame.right);
    console_.Print(line.row, column, text);
  }
  DrawDoubleFrame(console_, frame.top, frame.left, frame.bottom, frame.right);
  WaitForKey(console_);
}

}  // namespace talvora
