// The text of one sheet: the four pick-sheet layouts and the game result sheet.
#include "players/pick_sheet_layouts.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen_helpers.h"
#include "platform/output_device.h"
#include "report/report_date_text.h"
#include "shared/number_text.h"
#include "shared/text_toolbox.h"
#include "shared/week_games.h"

namespace talvora {
namespace {

// The packed date is the day code followed by MMDDYY.
constexpr int NAME_LINE_WIDTH = 37;

// The half-page layouts keep room for nine rows of two games, the full-page ones for 18 games,
// so that every sheet of a layout has the same length.
constexpr int HALF_PAGE_ROWS = 9;
constexpr int FULL_PAGE_GAMES = 18;
constexpr int STUB_GRID_ROWS = 3;
// Three rows by six columns give room for 18 games. An entry with points is 11 characters, so the
// one at column 1 ends at 11, just clear of the next at 13.
constexpr int STUB_GRID_COLUMNS[] = {1, 13, 26, 39, 52, 65};
// The sixth grid column is headed only when games 16 to 18 need it.
constexpr int FIVE_GRID_COLUMNS_GAMES = 15;

constexpr char GENERIC_NAME[] = "NAME_______________________________";
constexpr char GENERIC_NUMBER[] = "____";
constexpr char TEAR_LINE[] =
    " -KEEP TOP-    -SEND BOTTOM-     -PLACE RULER OR FOLD ALONG THIS LINE AND TEAR-";
constexpr int STUB_RULE_WIDTH = 80;

const auto& GameOf(const PoolDataBase& pool, int week, int game) {
  return pool.Schedule[static_cast<std::size_t>(week)][static_cast<std::size_t>(game)];
}

struct SheetGame {
  int number;
  std::string awayTeam;
  std::string homeTeam;
  GameDay day;
};

// Everything one sheet shows, worked out from the pool before the first line is written.
struct SheetFacts {
  PickSheetChoice choice = PickSheetChoice::HALF_PAGE_WITH_STUB;
  int week = 0;
  std::optional<int> playerNumber;
  std::string nameLine;
  // Games in number order from index 0, so game n is at n - 1.
  std::vector<SheetGame> games;
  std::string dateText;
  int earliestDay = NO_EARLIEST_DAY;
  int poolNumber = 0;
  bool points = false;
  bool shortLabels = false;
  bool mondayNight = false;
  bool rightOption = false;
  bool mondayTieOption = false;
  bool earlyNotice = false;

  bool resultSheet() const { return choice == PickSheetChoice::GAME_RESULT_SHEETS; }
  bool fullPage() const {
    return choice == PickSheetChoice::FULL_PAGE_WITH_STUB ||
           choice == PickSheetChoice::FULL_PAGE_WITHOUT_STUB;
  }
  bool stub() const {
    return choice == PickSheetChoice::HALF_PAGE_WITH_STUB ||
           choice == PickSheetChoice::FULL_PAGE_WITH_STUB;
  }
  int gameCount() const { return static_cast<int>(games.size()); }
  // Rows of the half-page game lines and columns of the stub's grid.
  int halfPageRows() const { return (gameCount() + 1) / 2; }
  // Thirds rounded up: 15 games need 5 columns, 16 need 6.
  int stubColumns() const { return (gameCount() + 2) / 3; }
  // The half page drops the first blank and puts the day letter there; the stub prints the text
  // whole, so its width has to suit both.
  std::string_view answerBlanks() const { return points ? "  ____ __" : "  __"; }
  std::string_view answerHeading() const { return points ? "GM  PNTS TM" : "GM  TM"; }
};

// First name, the middle initial unless it is blank, last name; upper case, centred in 37
// columns by the blanks in front of it.
std::string NameLine(const PlayerRecord& player) {
  std::string name(WithoutTrailingBlanks(
      std::string_view(player.firstName).substr(0, PlayerRecord::FIRST_NAME_WIDTH)));
  name += ' ';
  const std::string initial = player.middleInitial.substr(0, PlayerRecord::MIDDLE_INITIAL_WIDTH);
  // A blank initial is skipped together with its space, or the first and last name would stand
  // several blanks apart.
  if (!initial.empty() && initial != " ") name += initial + " ";
  name += WithoutTrailingBlanks(
      std::string_view(player.lastName).substr(0, PlayerRecord::LAST_NAME_WIDTH));
  // The fields are cut to their widths, so the name is at most 28 characters and the centring
  // column, (37 - length) / 2 with a half to the even number, is the count of blanks in front.
  const int blanks = CentredColumn(static_cast<int>(name.size()), NAME_LINE_WIDTH);
  return std::string(static_cast<std::size_t>(blanks), ' ') + UpperCaseLetters(name);
}

bool Flag(const PoolDataBase& pool, int index) {
  return pool.PoolParameters[static_cast<std::size_t>(index)] != 0;
}

// Gathers the facts from the pool in one go, so SheetWriter needs no access to the pool. A result
// sheet loses the player and the point values here, whatever the caller asked for and the pool has
// switched on.
SheetFacts FactsOf(const PoolDataBase& pool, PickSheetChoice choice, int week,
                   std::optional<int> playerNumber) {
  SheetFacts facts;
  facts.choice = choice;
  facts.week = week;
  // A number outside 1 to LAST_PLAYER gives a sheet with blanks instead of reading past the
  // players.
  if (!facts.resultSheet() && playerNumber && *playerNumber >= 1 && *playerNumber <= LAST_PLAYER) {
    facts.playerNumber = playerNumber;
    facts.nameLine = NameLine(pool.Players[static_cast<std::size_t>(*playerNumber)]);
  }
  const int games = SheetGameCount(pool, week);
  for (int game = 1; game <= games; ++game) {
    const auto& slot = GameOf(pool, week, game);
    facts.games.push_back({game, ShortTeamName(pool, slot[AWAY_TEAM_FIELD]),
                           ShortTeamName(pool, slot[HOME_TEAM_FIELD]),
                           DayOfCode(DayCodeOf(slot[GAME_DATE_FIELD]))});
  }
  facts.dateText = WeekDateText(pool, week);
  facts.earliestDay = EarliestDay(pool, week);
  facts.poolNumber = pool.PoolParameters[parameter::poolNumber];
  facts.points = Flag(pool, parameter::pointValuesInUse) && !facts.resultSheet();
  facts.shortLabels = Flag(pool, parameter::shortSheetLabels);
  facts.mondayNight = Flag(pool, parameter::optionIsMondayNight);
  facts.rightOption = Flag(pool, parameter::rightOptionInUse);
  facts.mondayTieOption = Flag(pool, parameter::mondayTieOptionInUse);
  facts.earlyNotice = Flag(pool, parameter::sendEarlyNotice);
  return facts;
}

// The lines of a sheet that name its player (or, on a result sheet, stand where they would).
enum class PlayerLine { HEADER, STUB_HEADER };

// Where a player's line stands in the recording of a week's sheet.
struct PlayerLineMark {
  PlayerLine line;
  // Byte offsets into the recording, from the line's first byte up to but not including end, which
  // lies behind the line end.
  std::size_t start;
  std::size_t end;
};

// Writes a sheet strictly downwards, line by line, from facts it merely refers to, so they must
// outlive it. Write does a whole sheet; WritePlayerLine repeats a single player line through the
// same methods, which is what lets WeekSheets fit it between recorded pieces.
class SheetWriter {
 public:
  SheetWriter(ReportWriter& writer, const SheetFacts& facts) : writer_(writer), facts_(facts) {}

  // While a week's sheet is recorded into `recording`, each line that names the player is noted.
  void NotePlayerLines(const MemoryOutputDevice& recording, std::vector<PlayerLineMark>& marks) {
    recording_ = &recording;
    marks_ = &marks;
  }

  void WritePlayerLine(PlayerLine line) {
    if (line == PlayerLine::HEADER) {
      HeaderLine();
    } else {
      StubHeaderLine();
    }
  }

  void Write() {
    // A result sheet is neither a full page nor has a stub, so it takes the wide-spaced half page.
    if (facts_.fullPage()) {
      WriteFullPage();
    } else {
      WriteHalfPage();
    }
    NoticeLine();
    EmptyLines(1);
    if (facts_.stub()) Stub();
  }

 private:
  void WriteHalfPage() {
    const int rows = facts_.halfPageRows();
    if (facts_.stub()) {
      // The half page with a stub is the tight one: single spacing throughout.
      EmptyLines(1);
      HeaderLine();
      EmptyLines(1);
      HalfPageHeadings();
      for (int row = 1; row <= rows; ++row) HalfPageGameLine(row);
      if (rows < HALF_PAGE_ROWS) EmptyLines(HALF_PAGE_ROWS - rows);
      OptionLines();
      return;
    }
    EmptyLines(2);
    HeaderLine();
    EmptyLines(2);
    HalfPageHeadings();
    for (int row = 1; row <= rows; ++row) {
      EmptyLines(1);
      HalfPageGameLine(row);
    }
    // Two lines for a missing row, since a row here is an empty line and a game line: 14 games
    // make 7 rows and leave 4 empty lines.
    if (rows < HALF_PAGE_ROWS) EmptyLines(2 * (HALF_PAGE_ROWS - rows));
    EmptyLines(2);
    OptionLines();
    EmptyLines(2);
  }

  void WriteFullPage() {
    const int games = facts_.gameCount();
    EmptyLines(2);
    HeaderLine();
    EmptyLines(2);
    writer_.PrintAt(13, facts_.points ? "GAME  POINTS  TEAM  1=AWAY TEAM       2=HOME TEAM"
                                      : "GAME  TEAM  1=AWAY TEAM       2=HOME TEAM");
    writer_.EndLine();
    for (const SheetGame& game : facts_.games) {
      EmptyLines(1);
      FullPageGameLine(game);
    }
    if (games < FULL_PAGE_GAMES) EmptyLines(2 * (FULL_PAGE_GAMES - games));
    EmptyLines(2);
    OptionLines();
    EmptyLines(2);
  }

  void EmptyLines(int count) {
    for (int line = 0; line < count; ++line) writer_.EndLine();
  }

  void PrintNumber(std::int64_t number) { writer_.PrintListNumber(number); }

  void PrintPlayerLabel(int column, int shortColumn) {
    writer_.PrintAt(facts_.shortLabels ? shortColumn : column, facts_.shortLabels ? "P" : "PLAYER");
    if (facts_.playerNumber) {
      PrintNumber(*facts_.playerNumber);
    } else {
      writer_.Print(GENERIC_NUMBER);
    }
  }

  void PrintNameOrBlank() {
    if (facts_.playerNumber) {
      // The name carries its own centring blanks, so it is printed from the field's left edge; the
      // 37 columns end at 59, before the player label at 61.
      writer_.PrintAt(23, facts_.nameLine);
    } else {
      writer_.PrintAt(24, GENERIC_NAME);
    }
  }

  void PrintPoolLabel() {
    writer_.PrintAt(facts_.shortLabels ? 75 : 73, facts_.shortLabels ? "PL" : "POOL");
    PrintNumber(facts_.poolNumber);
    // Ends the line for both header lines, so the pool has to stay the last thing on them.
    writer_.EndLine();
  }

  void PrintWeek(int column) {
    writer_.PrintAt(column, "WEEK");
    PrintNumber(facts_.week);
  }

  void HeaderLine() {
    // Taken before the first print; the matching end is read after the pool label has ended the
    // line, so the mark spans the whole line.
    const std::size_t start = RecordedSize();
    writer_.PrintAt(5, facts_.dateText);
    PrintWeek(15);
    if (facts_.resultSheet()) {
      writer_.PrintAt(35, "* RESULT SHEET *");
    } else {
      PrintNameOrBlank();
      PrintPlayerLabel(61, 67);
    }
    PrintPoolLabel();
    NotePlayerLine(PlayerLine::HEADER, start);
  }

  std::size_t RecordedSize() const { return recording_ ? recording_->written.size() : 0; }
  void NotePlayerLine(PlayerLine line, std::size_t start) {
    if (marks_) marks_->push_back({line, start, RecordedSize()});
  }

  void HalfPageHeadings() {
    const std::string_view heading = facts_.points ? "GM  PNTS TM  1=AWAY TEAM  2=HOME TEAM"
                                                   : "GM  TM  1=AWAY TEAM  2=HOME TEAM";
    writer_.PrintAt(1, heading);
    writer_.PrintAt(42, heading);
    writer_.EndLine();
  }

  // Number, day letter and the answer blanks, then the two teams at the columns of its side.
  void HalfPageEntry(const SheetGame& game, int firstColumn) {
    // Matches the headings: with points an entry at column 1 fills 1 to 11 and the teams stand at
    // 14 and 27; without, it ends at 6 and the teams stand at 9 and 22.
    const int nameOffset = facts_.points ? 13 : 8;
    writer_.PrintAt(firstColumn, TwoCharacterNumber(game.number) + game.day.letter +
                                     std::string(facts_.answerBlanks().substr(1)));
    writer_.PrintAt(firstColumn + nameOffset, game.awayTeam);
    writer_.PrintAt(firstColumn + nameOffset + 13, game.homeTeam);
  }

  void HalfPageGameLine(int row) {
    const int rows = facts_.halfPageRows();
    HalfPageEntry(facts_.games[static_cast<std::size_t>(row - 1)], 1);
    // Games run down the left side first. With 15 games there are 8 rows: row 1 holds games 1 and
    // 9, row 7 games 7 and 15, and row 8 game 8 alone.
    if (row + rows <= facts_.gameCount())
      HalfPageEntry(facts_.games[static_cast<std::size_t>(row + rows - 1)], 42);
    writer_.EndLine();
  }

  void FullPageGameLine(const SheetGame& game) {
    // Pieced together so that the parts fall under the heading that starts at column 13: with
    // points the point blanks are at 20, the team blanks at 28 and the away team at 33.
    std::string line = TwoCharacterNumber(game.number) + "   ";
    if (facts_.points) line += " ____   ";
    line += " __   ";
    line += FitToWidth(game.awayTeam, TEAM_NAME_WIDTH) + "  AT  " +
            FitToWidth(game.homeTeam, TEAM_NAME_WIDTH);
    line += "  ";
    line += game.day.name;
    writer_.PrintAt(14, line);
    writer_.EndLine();
  }

  std::string_view MondayTieOptionEntry() const {
    return facts_.mondayNight ? "__ Enter X for Monday Night Option"
                              : "__ Enter X for Tie Breaker Game Option";
  }

  // Writes two lines on either path, so the layouts can count on its height.
  void OptionLines() {
    writer_.PrintAt(1, facts_.mondayNight ? "_____ Enter Total Monday Night Points"
                                          : "_____ Enter Tie Breaker Game Points");
    if (facts_.resultSheet()) {
      writer_.EndLine();
      EmptyLines(1);
      return;
    }
    // The right option has the upper place; the tie breaker option takes it when alone and moves
    // to the second line when both are in use.
    if (facts_.rightOption) {
      writer_.PrintAt(42, "__ Enter X for Games Right Option");
    } else if (facts_.mondayTieOption) {
      writer_.PrintAt(42, MondayTieOptionEntry());
    }
    writer_.EndLine();
    writer_.PrintAt(1, "(REQUIRED)");
    if (facts_.rightOption && facts_.mondayTieOption) writer_.PrintAt(42, MondayTieOptionEntry());
    writer_.EndLine();
  }

  void NoticeLine() {
    if (facts_.earlyNotice && facts_.earliestDay != NO_EARLIEST_DAY) {
      writer_.PrintAt(facts_.resultSheet() ? 22 : 16,
                      facts_.resultSheet() ? "*** " : "*** SEND EARLY - ");
      writer_.Print("FIRST GAME IS ON " + std::string(DayOfCode(facts_.earliestDay).name) + " ***");
    }
    // Ended with or without a notice, so the sheet keeps its length.
    writer_.EndLine();
  }

  // Fifteen lines whatever the number of games: six down to the grid heading, six for the grid
  // rows, an empty one and the two option lines.
  void Stub() {
    writer_.Print(TEAR_LINE);
    writer_.EndLine();
    writer_.Print(std::string(STUB_RULE_WIDTH, '-'));
    writer_.EndLine();
    EmptyLines(1);
    StubHeaderLine();
    EmptyLines(1);
    StubGridHeading();
    for (int row = 1; row <= STUB_GRID_ROWS; ++row) {
      EmptyLines(1);
      StubGridRow(row);
    }
    EmptyLines(1);
    OptionLines();
  }

  void StubHeaderLine() {
    const std::size_t start = RecordedSize();
    PrintPlayerLabel(1, 6);
    PrintWeek(13);
    PrintNameOrBlank();
    PrintPoolLabel();
    NotePlayerLine(PlayerLine::STUB_HEADER, start);
  }

  void StubGridHeading() {
    const int headings = facts_.gameCount() > FIVE_GRID_COLUMNS_GAMES ? 6 : 5;
    for (int column = 0; column < headings; ++column)
      writer_.PrintAt(STUB_GRID_COLUMNS[column], facts_.answerHeading());
    writer_.EndLine();
  }

  void StubGridRow(int row) {
    // Columns beyond the sixth have no place in the table; the limit keeps the index inside it.
    const int columns =
        std::min(facts_.stubColumns(), static_cast<int>(std::size(STUB_GRID_COLUMNS)));
    for (int column = 1; column <= columns; ++column) {
      // Games run down the columns: column 4, row 2 is 3 * 3 + 2 = game 11. Along a row the
      // numbers grow, so the first one past the last game ends it; with 16 games row 2 stops after
      // 14.
      const int game = STUB_GRID_ROWS * (column - 1) + row;
      if (game > facts_.gameCount()) break;
      writer_.PrintAt(STUB_GRID_COLUMNS[column - 1],
                      TwoCharacterNumber(game) + std::string(facts_.answerBlanks()));
    }
    writer_.EndLine();
  }

  ReportWriter& writer_;
  const SheetFacts& facts_;
  const MemoryOutputDevice* recording_ = nullptr;
  std::vector<PlayerLineMark>* marks_ = nullptr;
};

constexpr std::string_view LINE_END = "\r\n";

long LineEndsIn(std::string_view bytes) {
  long count = 0;
  for (std::size_t at = bytes.find(LINE_END); at != std::string_view::npos;
       at = bytes.find(LINE_END, at + 2))
    ++count;
  return count;
}

bool EndsALine(std::string_view bytes) {
  return bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == LINE_END;
}

}  // namespace

int SheetGameCount(const PoolDataBase& pool, int week) { return WeekGameCount(pool, week); }

int EarliestDay(const PoolDataBase& pool, int week) {
  const bool mondayNight = Flag(pool, parameter::optionIsMondayNight);
  // In a Monday night pool a Monday game is the option's game and does not make the sheet early.
  const std::int64_t first = mondayNight ? 2 : 1;
  // Codes outside the range do not count. With games of codes 1 and 7, a Monday night pool (2 to
  // 8) gives 7 and another pool (1 to 5) gives 1.
  const std::int64_t last = mondayNight ? 8 : 5;
  // Has to start above the codes looked for, or min would not let a found one replace it; it comes
  // back unchanged when none is found.
  std::int64_t earliest = NO_EARLIEST_DAY;
  const int games = SheetGameCount(pool, week);
  for (int game = 1; game <= games; ++game) {
    const std::int64_t code = DayCodeOf(GameOf(pool, week, game)[GAME_DATE_FIELD]);
    if (code >= first && code <= last) earliest = std::min(earliest, code);
  }
  return static_cast<int>(earliest);
}

void WriteSheet(ReportWriter& writer, const PoolDataBase& pool, PickSheetChoice choice, int week,
                std::optional<int> playerNumber) {
  const SheetFacts facts = FactsOf(pool, choice, week, playerNumber);
  SheetWriter(writer, facts).Write();
}

// A week's sheet written once without a player: the bytes between the player's lines are the
// same on every sheet of the week. The pieces are whole lines, each ended, so they can be
// written as they stand; a sheet whose pieces were not is written line by line instead.
struct WeekSheets::Recording {
  struct Piece {
    std::size_t start;
    std::size_t end;
    long lineEnds;
  };

  // Writes the sheet into memory and cuts it at the marks. One header line gives two pieces, a
  // header and a stub header give three; a result sheet's header is marked as well. The pool
  // member must stay declared before facts, which are built from it.
  Recording(const PoolDataBase& sheetPool, PickSheetChoice choice, int week)
      : pool(sheetPool), facts(FactsOf(pool, choice, week, std::nullopt)) {
    MemoryOutputDevice device;
    ReportWriter recorder(device);
    SheetWriter writer(recorder, facts);
    writer.NotePlayerLines(device, marks);
    writer.Write();
    bytes = std::move(device.written);
    std::size_t from = 0;
    for (const PlayerLineMark& mark : marks) {
      AddPiece(from, mark.start);
      from = mark.end;
    }
    AddPiece(from, bytes.size());
    // The layouts all open with an empty line, so a recording that does not begin with CR LF is
    // not to be copied in pieces.
    wholeLines = wholeLines && bytes.substr(0, LINE_END.size()) == LINE_END;
  }

  void AddPiece(std::size_t start, std::size_t end) {
    const std::string_view piece = std::string_view(bytes).substr(start, end - start);
    // An empty piece has nothing to end and passes; one unended piece switches the copying off for
    // the whole week.
    if (!piece.empty() && !EndsALine(piece)) wholeLines = false;
    pieces.push_back({start, end, LineEndsIn(piece)});
  }

  void WritePiece(ReportWriter& writer, const Piece& piece) const {
    writer.PrintWholeLines(std::string_view(bytes).substr(piece.start, piece.end - piece.start),
                           piece.lineEnds);
  }

  // Kept by reference: names are read from the pool at the time of writing, while games and dates
  // stay as recorded. The pool must outlive the sheets.
  const PoolDataBase& pool;
  SheetFacts facts;
  std::string bytes;
  std::vector<PlayerLineMark> marks;
  std::vector<Piece> pieces;
  bool wholeLines = true;
};

WeekSheets::WeekSheets(const PoolDataBase& pool, PickSheetChoice choice, int week)
    : recording_(std::make_unique<Recording>(pool, choice, week)) {}
WeekSheets::WeekSheets(WeekSheets&&) noexcept = default;
WeekSheets& WeekSheets::operator=(WeekSheets&&) noexcept = default;
// Defined here, where Recording is complete, as the owning pointer needs it to delete one.
WeekSheets::~WeekSheets() = default;

// Swaps the player in the shared facts, clearing the previous one first so that a sheet without a
// player does not inherit it. The same number check as in FactsOf applies.
void WeekSheets::Write(ReportWriter& writer, std::optional<int> playerNumber) {
  Recording& recording = *recording_;
  SheetFacts& facts = recording.facts;
  facts.playerNumber.reset();
  facts.nameLine.clear();
  if (!facts.resultSheet() && playerNumber && *playerNumber >= 1 && *playerNumber <= LAST_PLAYER) {
    facts.playerNumber = playerNumber;
    facts.nameLine = NameLine(recording.pool.Players[static_cast<std::size_t>(*playerNumber)]);
  }
  SheetWriter sheet(writer, facts);
  if (!recording.wholeLines) {
    sheet.Write();
    return;
  }
  // A piece goes before its player line, and the last piece follows them all, so there is one more
  // piece than marks.
  for (std::size_t mark = 0; mark < recording.marks.size(); ++mark) {
    recording.WritePiece(writer, recording.pieces[mark]);
    sheet.WritePlayerLine(recording.marks[mark].line);
  }
  recording.WritePiece(writer, recording.pieces.back());
}

}  // namespace talvora
