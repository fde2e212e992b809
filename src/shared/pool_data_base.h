// One pool's data in memory: its parameters, texts, schedule, team names, players and week entries.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace talvora {

// Indices of the named `PoolParameters`. Amounts are in cents, percentages whole percent, flags
// -1 (true) and 0 (false). Indices not named here are carried unchanged for the programs that set
// them.
namespace parameter {
inline constexpr int fileVersion = 1;
inline constexpr int currentWeek = 2;
inline constexpr int playerSlots = 3;
inline constexpr int weeksInSchedule = 4;
inline constexpr int maxGamesPerWeek = 5;
inline constexpr int regularEntryFee = 6;
inline constexpr int processingExpensePercent = 7;
inline constexpr int pointValuesInUse = 8;
inline constexpr int ytdStandingsInUse = 9;
inline constexpr int potOfGoldFirstPercent = 10;
inline constexpr int potOfGoldSecondPercent = 11;
inline constexpr int potOfGoldThirdPercent = 12;
inline constexpr int potOfGoldBalance = 13;
inline constexpr int rightOptionInUse = 14;
inline constexpr int rightOptionEntryFee = 15;
inline constexpr int potOfGoldDeductionPercent = 16;
inline constexpr int mondayTieOptionInUse = 17;
inline constexpr int mondayTieOptionEntryFee = 18;
// Has no meaning of its own to this suite; a load refuses a value above 18.
inline constexpr int limitedOnLoad = 19;
inline constexpr int regularSecondPlacePercent = 21;
inline constexpr int toneFrequency = 25;
inline constexpr int toneDuration = 26;
inline constexpr int shortSheetLabels = 28;
inline constexpr int playerListSequence = 30;
inline constexpr int poolNumber = 31;
inline constexpr int optionIsMondayNight = 32;
inline constexpr int sendEarlyNotice = 33;
inline constexpr int teamCount = 34;
// Taken over from a schedule file together with the schedule's counts and options.
inline constexpr int takenFromSchedule = 35;
inline constexpr int seasonReminderMark = 37;
inline constexpr int foregroundColour = 38;
inline constexpr int backgroundColour = 39;
inline constexpr int labelSequence = 40;
inline constexpr int linesPerLabel = 41;
inline constexpr int pickSheetLayout = 42;
inline constexpr int reportsToFile = 44;
inline constexpr int paperSize = 64;
inline constexpr int headingMethod = 65;
inline constexpr int playerReportPaperSize = 66;
inline constexpr int playerReportHeadingMethod = 67;
inline constexpr int printerType = 69;
}  // namespace parameter

// Indices of the named `PoolTexts`; the others are carried unchanged.
namespace poolText {
inline constexpr int printerPort = 1;
inline constexpr int poolTitle = 2;
// The first two characters are the report version flags, the rest the report stream's marks.
inline constexpr int reportStreamFlags = 10;
inline constexpr int reportPath = 15;
}  // namespace poolText

// The last index of each dimension of the tables; index 0 of every dimension exists but is unused.
inline constexpr int LAST_POOL_PARAMETER = 70;
inline constexpr int LAST_POOL_TEXT = 40;
inline constexpr int LAST_WEEK_GAME_RESULT = 19;
inline constexpr int LAST_SCHEDULE_WEEK = 21;
inline constexpr int LAST_GAME = 18;
inline constexpr int LAST_SCHEDULE_FIELD = 3;
inline constexpr int LAST_TEAM_NAME = 400;
inline constexpr int LAST_PLAYER = 99;
inline constexpr int LAST_PICK_VALUE = 2;
inline constexpr int LAST_ENTRY_TEXT = 3;
// The values of one pick, PlayerPicks[player][game][value].
inline constexpr int PICK_POINTS = 1;
inline constexpr int PICK_TEAM = 2;
// The items of a player's entry texts, PlayerEntryTexts[player][item].
inline constexpr int ENTRY_GUESS = 1;
inline constexpr int ENTRY_RIGHT_OPTION = 2;
inline constexpr int ENTRY_MONDAY_TIE_OPTION = 3;

// The status of a player number in use; any other status (a blank) is a free number.
inline constexpr char PLAYER_IN_USE[] = "A";

// The fixed-width record of one player. Texts are kept at their width, padded with blanks.
struct PlayerRecord {
  static constexpr int STATUS_WIDTH = 1;
  static constexpr int FIRST_NAME_WIDTH = 10;
  static constexpr int MIDDLE_INITIAL_WIDTH = 1;
  static constexpr int LAST_NAME_WIDTH = 15;
  static constexpr int ADDRESS_LINE_WIDTH = 25;
  static constexpr int PHONE_WIDTH = 16;
  static constexpr int NOTES_WIDTH = 15;
  static constexpr int DEPT_CODE_WIDTH = 5;
  static constexpr int RESERVED_TEXT_WIDTH = 10;

  std::string status = std::string(STATUS_WIDTH, ' ');
  std::string firstName = std::string(FIRST_NAME_WIDTH, ' ');
  std::string middleInitial = std::string(MIDDLE_INITIAL_WIDTH, ' ');
  std::string lastName = std::string(LAST_NAME_WIDTH, ' ');
  std::string addressLine1 = std::string(ADDRESS_LINE_WIDTH, ' ');
  std::string addressLine2 = std::string(ADDRESS_LINE_WIDTH, ' ');
  std::string addressLine3 = std::string(ADDRESS_LINE_WIDTH, ' ');
  std::string homePhone = std::string(PHONE_WIDTH, ' ');
  std::string workPhone = std::string(PHONE_WIDTH, ' ');
  std::string notes = std::string(NOTES_WIDTH, ' ');
  std::int16_t printIndividual = 0;
  std::int16_t ytdRight = 0;
  std::int16_t ytdWrong = 0;
  std::int16_t ytdTotalPoints = 0;
  std::int16_t ytdRegular1stCount = 0;
  std::int32_t ytdRegular1stAmount = 0;
  std::int16_t ytdRegular2ndCount = 0;
  std::int32_t ytdRegular2ndAmount = 0;
  std::int16_t ytdRegular3rdCount = 0;
  std::int16_t ytdRightOptionWeeksPlayed = 0;
  std::int16_t ytdRightOptionWon = 0;
  std::int32_t ytdRightOptionWinnings = 0;
  // The Monday night option's figures, or the tie breaker option's when the pool runs that one.
  std::int16_t ytdMondayOptionWeeksPlayed = 0;
  std::int16_t ytdMondayOptionWon = 0;
  std::int32_t ytdMondayOptionWinnings = 0;
  std::int32_t ytdPotOfGoldWinnings = 0;
  std::int16_t ytdWeeksPlayed = 0;
  std::int16_t lastWeekPlayed = 0;
  std::int16_t weekPrepaidThru = 0;
  std::string deptCode = std::string(DEPT_CODE_WIDTH, ' ');
  std::int16_t yearsPlayed = 0;
  std::int16_t reservedInt1 = 0;
  std::int16_t reservedInt2 = 0;
  std::int32_t reservedAmount1 = 0;
  std::int32_t reservedAmount2 = 0;
  std::string reservedText = std::string(RESERVED_TEXT_WIDTH, ' ');

  bool InUse() const { return status == PLAYER_IN_USE; }
  bool operator==(const PlayerRecord&) const = default;
};

// The parts of the pool that Clear empties. ALL does the six in the order 1, 2, 3, 5, 6, 4.
enum class ClearPart {
  WEEK_GAME_RESULTS = 1,
  SCHEDULE = 2,
  TEAM_NAMES = 3,
  ALL_PLAYERS = 4,
  YEAR_TO_DATE_FIGURES = 5,
  WEEK_ENTRIES = 6,
  ALL = 10,
};

struct PoolDataBase {
  std::array<std::int32_t, LAST_POOL_PARAMETER + 1> PoolParameters{};
  std::array<std::string, LAST_POOL_TEXT + 1> PoolTexts{};
  // Result code of games 1 to maxGamesPerWeek, then the tie-breaker figure.
  std::array<std::int16_t, LAST_WEEK_GAME_RESULT + 1> WeekGameResults{};
  // [week][game][field]: fields 1 and 2 the two teams (0 in field 1: no game), field 3 the game's
  // code digit followed by its date as MMDDYY.
  std::array<std::array<std::array<std::int32_t, LAST_SCHEDULE_FIELD + 1>, LAST_GAME + 1>,
             LAST_SCHEDULE_WEEK + 1>
      Schedule{};
  std::array<std::string, LAST_TEAM_NAME + 1> TeamNames{};
  std::array<PlayerRecord, LAST_PLAYER + 1> Players{};
  // [player][game][value]: value 1 the points put on the game, value 2 the team picked. A player
  // whose value 2 of game 1 is 0 has no entries this week.
  std::array<std::array<std::array<std::int16_t, LAST_PICK_VALUE + 1>, LAST_GAME + 1>,
             LAST_PLAYER + 1>
      PlayerPicks{};
  // [player][item]: 1 the tie-breaker guess, 2 and 3 "Y" for the games right option and for the
  // Monday night / tie breaker option.
  std::array<std::array<std::string, LAST_ENTRY_TEXT + 1>, LAST_PLAYER + 1> PlayerEntryTexts{};

  // Empties a part of the tables, using the counts as they stand when each part runs.
  void Clear(ClearPart part);

  bool operator==(const PoolDataBase&) const = default;
};

// The loop bounds that the counts of the pool give, never beyond the tables, whatever a program
// or a file has put into the counts.
int PlayerSlotsInTable(const PoolDataBase& pool);
int WeeksInScheduleInTable(const PoolDataBase& pool);
int GamesPerWeekInTable(const PoolDataBase& pool);
int TeamCountInTable(const PoolDataBase& pool);

// A fixed-width text: padded with blanks or cut to the width.
std::string FitToWidth(std::string_view text, int width);

// A player's name as the office writes it: first name, middle initial and last name, each without
// its padding blanks, one blank between those that are not blank ("Bob J Baker").
std::string PlayerFullName(const PlayerRecord& player);

// The screen colours a loaded pool asks for: its foreground and background colour, or light grey
// on black when the two are equal or outside the screen's colours.
struct PoolColours {
  int foreground = 7;
  int background = 0;
};
PoolColours ColoursOfPool(const PoolDataBase& pool);

}  // namespace talvora
