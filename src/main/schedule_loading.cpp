// Taking a season's schedule from the distribution disk: the drive, the list and the choice.
#include "main/schedule_loading.h"

#include <optional>
#include <string>
#include <vector>

#include "main/pool_file_names.h"
#include "main/pool_screens.h"
#include "main/schedule_file.h"
#include "shared/number_text.h"

namespace talvora {
namespace {

constexpr char LOAD_TITLE[] = " LOAD SCHEDULE ";
constexpr int LIST_COLUMN = 7;
constexpr int FIRST_LIST_ROW = 4;
constexpr std::size_t DESCRIPTION_WIDTH = 64;
constexpr int DRIVE_ROW = 16;
constexpr int DRIVE_COLUMN = 27;
constexpr int MESSAGE_ROW = 11;
constexpr int CONTINUE_ROW = 13;
// A schedule file is the beginning of a pool data base file, and is called one when damaged.
constexpr std::string_view DAMAGED_SCHEDULE_HEADING = CORRUPT_POOL_FILE_HEADING;
constexpr std::string_view DAMAGED_LIST_HEADING = "SCHEDULE LIST FILE IS CORRUPT";

// "A:NAME": a file in the root directory of the disk in the drive.
std::string DrivePath(char drive, std::string_view name) {
  return std::string(1, drive) + ":" + std::string(name);
}

void ShowLoadHeader(TvrContext& context) {
  StartEntryScreen(context, LOAD_TITLE);
  PrintExitLegend(context.console);
}

// The drive letter, or nothing when Esc leaves.
std::optional<char> ReadDrive(TvrContext& context) {
  Console& console = context.console;
  ShowLoadHeader(context);
  console.Print(11, 20, "INSERT INSTALL DISK 1 IN DRIVE A OR B");
  console.Print(13, 27, "A - DRIVE ");
  console.Print(14, 27, "B - DRIVE ");
  console.Print(DRIVE_ROW, 14, "SELECT DRIVE");
  DrawDoubleFrame(console, 9, 10, 18, 63);
  FieldEditor& editor = context.editor;
  // A letter refused is edited again as it stands.
  std::string typed;
  for (;;) {
    const ExitKey key =
        EditFieldAt(editor, console, {DRIVE_ROW, DRIVE_COLUMN, FieldKind::FIELD_UPPER, 1}, typed,
                    {ExitKey::KEY_ESC}, {.end = FieldEnd::WHEN_FULL});
    if (key == ExitKey::KEY_ESC) return std::nullopt;
    typed = editor.value;
    if (typed == "A" || typed == "B") return typed[0];
  }
}

// A framed notice in place of the screen, until a key is pressed.
void ShowNotPresent(Console& console, int messageColumn, const std::string& message) {
  console.UseNormalColours();
  console.Clear();
  ClearBottomLine(console);
  console.Print(MESSAGE_ROW, messageColumn, message);
  console.Print(CONTINUE_ROW, 27, "PRESS ANY KEY TO CONTINUE");
  DrawDoubleFrame(console, 9, 14, 15, 63);
  WaitForKey(console);
}

std::optional<std::vector<ScheduleListEntry>> ReadListFromDisk(TvrContext& context, char drive) {
  const std::string path = DrivePath(drive, SCHEDULE_LIST_FILE);
  if (!FileIsPresent(context, path)) {
    ShowNotPresent(context.console, 19,
                   std::string(SCHEDULE_LIST_FILE) + " FILE NOT PRESENT ON DRIVE " + drive);
    return std::nullopt;
  }
  const std::optional<std::string> bytes = ReadFileUnlessTooLong(
      context, {path, SCHEDULE_LIST_FILE, DAMAGED_LIST_HEADING, DrivePath(drive, "\\")});
  if (!bytes) return std::nullopt;
  return ReadScheduleList(*bytes);
}

void ShowScheduleList(TvrContext& context, const std::vector<ScheduleListEntry>& entries) {
  ShowLoadHeader(context);
  int row = FIRST_LIST_ROW;
  for (std::size_t entry = 0; entry < entries.size(); ++entry) {
    const std::string& description = entries[entry].description;
    context.console.Print(row++, LIST_COLUMN,
                          TwoCharacterNumber(static_cast<long>(entry + 1)) + " - " +
                              description.substr(0, DESCRIPTION_WIDTH));
  }
  context.console.Print(row, 1, " LOAD    (Enter Schedule # to Load)");
}

// The schedule chosen, counted from 1, or nothing when Esc leaves. Up to nine schedules take one
// digit that ends the field at once; more take two digits and Enter.
std::optional<int> ReadScheduleChoice(TvrContext& context, int scheduleCount) {
  const int choiceRow = FIRST_LIST_ROW + scheduleCount;
  FieldEditor& editor = context.editor;
  const bool twoDigits = scheduleCount > 9;
  const FieldPlace place = twoDigits ? FieldPlace{choiceRow, 7, FieldKind::FIELD_DIGITS, 2}
                                     : FieldPlace{choiceRow, 8, FieldKind::FIELD_DIGITS, 1};
  const ExitKeySet keys =
      twoDigits ? ExitKeySet{ExitKey::KEY_ENTER, ExitKey::KEY_ESC} : ExitKeySet{ExitKey::KEY_ESC};
  // A choice refused is edited again as it stands.
  std::string typed;
  for (;;) {
    const ExitKey key =
        EditFieldAt(editor, context.console, place, typed, keys,
                    {.end = twoDigits ? FieldEnd::ON_EXIT_KEY : FieldEnd::WHEN_FULL});
    if (key == ExitKey::KEY_ESC) return std::nullopt;
    typed = editor.value;
    const int choice = FieldNumber(editor);
    if (choice >= 1 && choice <= scheduleCount) return choice;
  }
}

// The schedule file's bytes, or nothing when the disk does not hold it. A name that would reach
// outside the disk's root directory counts as a file the disk does not hold.
std::optional<std::string> ReadScheduleFromDisk(TvrContext& context, char drive,
                                                const std::string& fileName) {
  const std::string path = DrivePath(drive, fileName);
  if (!IsPlainScheduleFileName(fileName) || !FileIsPresent(context, path)) {
    const std::string message = fileName + " FILE NOT PRESENT ON DRIVE " + drive;
    ShowNotPresent(context.console, CentredColumn(static_cast<int>(message.size())), message);
    return std::nullopt;
  }
  return ReadFileUnlessTooLong(context,
                               {path, fileName, DAMAGED_SCHEDULE_HEADING, DrivePath(drive, "\\")});
}

// The damaged-file screen of a pool data base, which a schedule file is the beginning of. The
// pool has not been touched, so the operator goes back to the setup menu.
void ShowDamagedSchedule(Console& console, char drive, const std::string& fileName,
                         ScheduleFileOutcome outcome) {
  ShowDamagedFileNotice(
      console, DAMAGED_SCHEDULE_HEADING, fileName,
      outcome == ScheduleFileOutcome::TOO_SHORT ? FileDamage::TOO_SHORT : FileDamage::MODIFIED,
      DrivePath(drive, "\\"));
}

}  // namespace

void LoadScheduleFromDisk(TvrContext& context) {
  const std::optional<char> drive = ReadDrive(context);
  if (!drive) return;
  const std::optional<std::vector<ScheduleListEntry>> entries = ReadListFromDisk(context, *drive);
  if (!entries) return;
  ShowScheduleList(context, *entries);
  const std::optional<int> choice = ReadScheduleChoice(context, static_cast<int>(entries->size()));
  if (!choice) return;

  const std::string& fileName = (*entries)[static_cast<std::size_t>(*choice - 1)].fileName;
  const std::optional<std::string> bytes = ReadScheduleFromDisk(context, *drive, fileName);
  if (!bytes) return;
  Console& console = context.console;
  console.Print(BOTTOM_LINE_ROW, 71, std::string(8, ' '));
  console.Print(BOTTOM_LINE_ROW, 2, "LOADING.......");

  // The whole file is checked before the pool is touched.
  DistributionSchedule schedule;
  const ScheduleFileOutcome outcome = ReadScheduleFile(*bytes, schedule);
  if (outcome != ScheduleFileOutcome::OK) {
    ShowDamagedSchedule(console, *drive, fileName, outcome);
    return;
  }
  TakeSchedule(context.pool(), schedule);
  // The week's results in memory belong to the schedule that was replaced.
  context.handOff().resultsLoaded = false;
}

}  // namespace talvora
