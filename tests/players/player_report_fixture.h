// What the player list and label tests share: TVD on memory devices below a drawn menu, players
// made field by field, report lines built column by column, and the demonstration pools.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "../console/console_test_support.h"
#include "console/print_options.h"
#include "platform/headless_terminal.h"
#include "platform/memory_file_system.h"
#include "platform/memory_printer_devices.h"
#include "platform/program_start.h"
#include "player_screen_keys.h"
#include "players/tvd_context.h"
#include "shared/pool_file_reader.h"
#include "shared/printer_settings.h"
#include "shared/shared_data.h"
#include "support/report_lines.h"
#include "support/shipped_file.h"

namespace talvora::test_support {

inline constexpr char REPORT_DIRECTORY[] = "/reports/";

inline std::string Padded(std::string_view text, std::size_t width) {
  std::string padded(text);
  padded.resize(width, ' ');
  return padded;
}

// One player's fields as a test gives them; the record keeps them at their widths.
// Every field has its own initializer, so that a test names only the fields it needs.
struct PlayerFields {
  std::string lastName{};
  std::string firstName{};
  std::string middleInitial = " ";
  std::string deptCode{};
  std::string addressLine1{};
  std::string addressLine2{};
  std::string addressLine3{};
  std::string homePhone{};
  std::string workPhone{};
  std::string notes{};
  std::int16_t weekPrepaidThru = 0;
  std::int16_t printIndividual = -1;
};

// TVD's context on memory devices, with the records and lists menu's rows drawn, so that a test
// sees what the questions below the menu leave of it. Reports go to files in REPORT_DIRECTORY
// for all other printers unless a test says otherwise.
class PlayerReportFixture : public ::testing::Test {
 protected:
  PlayerReportFixture() {
    data.handOff.initialised = true;
    data.pool.PoolParameters[parameter::toneDuration] = 4;  // the pool's warning tone is on
    PoolDataBase& pool = data.pool;
    pool.PoolParameters[parameter::poolNumber] = 3;
    pool.PoolParameters[parameter::currentWeek] = 7;
    pool.PoolParameters[parameter::playerSlots] = 1;
    pool.PoolParameters[parameter::reportsToFile] = -1;
    pool.PoolParameters[parameter::playerReportPaperSize] = 1;
    pool.PoolParameters[parameter::playerReportHeadingMethod] = 1;
    pool.PoolTexts[poolText::reportPath] = REPORT_DIRECTORY;
    pool.PoolTexts[poolText::poolTitle] = "OFFICE POOL";
    clock.today = CalendarDate{2027, 3, 9};
    UsePrinter(PRINTER_OTHER);
    context.UseColours(7, 1);
    DrawMenu();
  }

  // The printer type, its control strings and the page length the player program works out.
  void UsePrinter(std::int32_t printerType) {
    PoolDataBase& pool = data.pool;
    pool.PoolParameters[parameter::printerType] = printerType;
    pool.PoolTexts[poolText::printerPort] = "LPT1:";
    DeriveControlStrings(data.printer, pool);
    context.reports.linesPerPage =
        LinesPerPage(printerType, pool.PoolParameters[parameter::playerReportPaperSize],
                     pool.PoolParameters[parameter::playerReportHeadingMethod]);
  }

  void UsePrintOptions(std::int32_t paperSize, std::int32_t headingMethod) {
    data.pool.PoolParameters[parameter::playerReportPaperSize] = paperSize;
    data.pool.PoolParameters[parameter::playerReportHeadingMethod] = headingMethod;
    UsePrinter(data.pool.PoolParameters[parameter::printerType]);
  }

  void DrawMenu() {
    console.UseNormalColours();
    console.Clear();
    console.Print(1, 1, " POOL 3");
    console.Print(1, 24, "MAINTAIN PLAYER RECORDS & LISTS");
    console.Print(6, 21, " 2 - Print Player List");
    console.Print(10, 14, "Option");
    console.Print(25, 2, "F7=Set Print Options");
    console.Print(25, 71, "ESC=EXIT");
    for (int row = 1; row <= SCREEN_ROWS; ++row) menuRows[row] = console.RowText(row);
    menuBottomAttributes = console.AttributeAt(25, 2);
  }

  PlayerRecord& AddPlayer(int number, const PlayerFields& fields) {
    PlayerRecord& player = data.pool.Players[static_cast<std::size_t>(number)];
    player.status = PLAYER_IN_USE;
    player.lastName = FitToWidth(fields.lastName, PlayerRecord::LAST_NAME_WIDTH);
    player.firstName = FitToWidth(fields.firstName, PlayerRecord::FIRST_NAME_WIDTH);
    player.middleInitial = FitToWidth(fields.middleInitial, PlayerRecord::MIDDLE_INITIAL_WIDTH);
    player.deptCode = FitToWidth(fields.deptCode, PlayerRecord::DEPT_CODE_WIDTH);
    player.addressLine1 = FitToWidth(fields.addressLine1, PlayerRecord::ADDRESS_LINE_WIDTH);
    player.addressLine2 = FitToWidth(fields.addressLine2, PlayerRecord::ADDRESS_LINE_WIDTH);
    player.addressLine3 = FitToWidth(fields.addressLine3, PlayerRecord::ADDRESS_LINE_WIDTH);
    player.homePhone = FitToWidth(fields.homePhone, PlayerRecord::PHONE_WIDTH);
    player.workPhone = FitToWidth(fields.workPhone, PlayerRecord::PHONE_WIDTH);
    player.notes = FitToWidth(fields.notes, PlayerRecord::NOTES_WIDTH);
    player.weekPrepaidThru = fields.weekPrepaidThru;
    player.printIndividual = fields.printIndividual;
    std::int32_t& slots = data.pool.PoolParameters[parameter::playerSlots];
    if (slots < number) slots = number;
    return player;
  }

  // The demonstration pool "DEMOnA.DAT" as the suite ships it, through the real loader.
  void LoadDemonstration(int number) {
    ASSERT_EQ(LoadPoolFile(ShippedFile("DEMO" + std::to_string(number) + "A.DAT"), data.pool),
              PoolFileOutcome::OK);
    data.pool.PoolParameters[parameter::reportsToFile] = -1;
    data.pool.PoolTexts[poolText::reportPath] = REPORT_DIRECTORY;
  }

  void Keys(const KeyScript& keys) {
    for (const KeyPress& key : keys) terminal.Press(key);
  }

  // The report file, or a note that it is missing.
  std::string ReportFile(const std::string& name) const {
    const auto found = files.files.find(REPORT_DIRECTORY + name);
    return found == files.files.end() ? "(no " + name + ")" : found->second;
  }

  bool ReportFileWritten(const std::string& name) const {
    return files.files.count(REPORT_DIRECTORY + name) != 0;
  }

  std::string Row(int row) const { return console.RowText(row); }

  ::testing::AssertionResult ShowsAt(int row, int column, std::string_view expected) const {
    const std::string shown =
        Row(row).substr(static_cast<std::size_t>(column - 1), expected.size());
    if (shown == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "row " << row << " column " << column << " shows \"" << shown << "\"";
  }

  // After the questions the menu is on the screen as it was: rows 16 to 23 blank and row 25 the
  // menu's, in its colours.
  void ExpectMenuLeftAsItWas() const {
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
      EXPECT_EQ(Row(row), menuRows[static_cast<std::size_t>(row)]) << "row " << row;
    }
    EXPECT_EQ(console.AttributeAt(25, 2), menuBottomAttributes);
  }

  HeadlessTerminal terminal;
  FixedClock clock;
  Console console{terminal, clock};
  MemoryFileSystem files;
  MemoryPrinterDevices printers;
  RecordingProgramStarter programs;
  SharedData data;
  TvdContext context{data, console, ProgramDevices{files, printers, programs},
                     ErrorHandlerVariant::SIBLING_MAIN};
  std::array<std::string, SCREEN_ROWS + 1> menuRows{};
  std::uint8_t menuBottomAttributes = 0;
};

}  // namespace talvora::test_support
