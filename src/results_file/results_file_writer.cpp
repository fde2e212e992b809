// Writing the results file.
#include "results_file/results_file_writer.h"

#include <algorithm>
#include <string_view>

#include "results_file/results_file_format.h"
#include "shared/number_text.h"
#include "shared/week_entries.h"

namespace talvora {
namespace {

// A maximal week (99 players of 18 games and four full lists) takes about 30000 bytes.
constexpr std::size_t EXPECTED_FILE_SIZE = 32768;

// A text holds no control character once written: a line end would split the file's lines, a
// mark would end a block early, and any other the reader refuses, since from a list line it would
// reach the printer as a control code. Each becomes a blank, so that the week written is always a
// week the reports can read, whatever a damaged pool file brought into a name or a guess.
std::string WithoutControlCharacters(std::string_view text) {
  std::string written(text);
  std::replace_if(
      written.begin(), written.end(),
      [](char character) { return static_cast<unsigned char>(character) < ' '; }, ' ');
  return written;
}

class ResultsFileLines {
 public:
  ResultsFileLines() { bytes_.reserve(EXPECTED_FILE_SIZE); }

  // NumberText puts a blank before a value that is not negative, so 12 becomes the line " 12" and
  // -5 becomes "-5".
  void Number(long value) { Line(NumberText(value)); }
  void Mark(std::string_view mark) { Line(mark); }

  // A value that the reader would cut at a comma, or whose leading blanks or quote it would drop,
  // goes between double quotes, which the reader takes off again.
  void Value(std::string_view value) {
    const std::string text = WithoutControlCharacters(value);
    const bool needsQuotes = text.find(',') != std::string::npos ||
                             (!text.empty() && (text.front() == ' ' || text.front() == '"'));
    if (needsQuotes && text.find('"') == std::string::npos) {
      Line("\"" + text + "\"");
    } else {
      Line(text);
    }
  }

  void ListLine(std::string_view text) {
    Line(std::string(LIST_LINE_LEAD) + WithoutControlCharacters(text));
  }

  // Moves the string out, so it must be the last call on the object.
  std::string Take() { return std::move(bytes_); }

 private:
  void Line(std::string_view text) {
    bytes_.append(text);
    bytes_.append(RESULTS_FILE_LINE_END);
  }

  std::string bytes_;
};

// The parameter copy is used as stored, so its count is held to 0 to LAST_GAME before it serves as
// a table index.
int GamesOf(const WeekResults& results) {
  return std::clamp(results.parameterCopy[parameter::maxGamesPerWeek], 0, LAST_GAME);
}

void WriteParameterCopyAndFigures(const WeekResults& results, ResultsFileLines& lines) {
  for (int index = 1; index <= LAST_POOL_PARAMETER; ++index)
    lines.Number(results.parameterCopy[index]);
  for (long figure :
       {long{results.resultsWeek}, long{results.regularCountIn}, long{results.regularCountOut},
        long{results.regularTotal}, long{results.processingExpenseAmount},
        long{results.potOfGoldDeduction}, long{results.regularFirstPrize},
        long{results.regularSecondPrize}, long{results.rightCountIn}, long{results.rightCountOut},
        long{results.rightTotal}, long{results.mondayTieCountIn}, long{results.mondayTieCountOut},
        long{results.mondayTieTotal}, long{results.priorYtdPotOfGold},
        long{results.currentYtdPotOfGold}, long{results.potOfGoldFirstPrize},
        long{results.potOfGoldSecondPrize}, long{results.potOfGoldThirdPrize}}) {
    lines.Number(figure);
  }
  for (std::int32_t amount : results.furtherAmounts) lines.Number(amount);
}

void WriteEntryBlock(int player, const PickEntry& entry, int games, ResultsFileLines& lines) {
  lines.Number(player);
  lines.Value(entry.tieBreakerGuess);
  lines.Value(entry.inRightOption);
  lines.Value(entry.inMondayTieOption);
  // Every block holds game 1 at least: its team line is what says whether the player played.
  for (int game = 1; game <= std::max(games, 1); ++game) {
    lines.Number(entry.picks[game].points);
    lines.Number(entry.picks[game].team);
  }
}

void WritePickEntries(const WeekResults& results, ResultsFileLines& lines) {
  const int games = GamesOf(results);
  bool first = true;
  for (int player = 1; player <= LAST_PLAYER; ++player) {
    const PickEntry& entry = results.PickEntries[player];
    if (!PlaysThisWeek(entry)) continue;
    if (!first) lines.Mark(BLOCK_END_MARK);
    WriteEntryBlock(player, entry, games, lines);
    first = false;
  }
  if (first) WriteEntryBlock(1, PickEntry{}, games, lines);
  lines.Mark(ENTRIES_END_MARK);
}

void WriteList(const std::array<std::string, LAST_RESULT_LINE + 1>& list, std::int16_t count,
               ResultsFileLines& lines) {
  const int stored = std::clamp<int>(count, 0, LAST_RESULT_LINE);
  // A count of 0 or less writes no lines, and the list is then just its closing mark.
  for (int line = 1; line <= stored; ++line) lines.ListLine(list[line]);
  lines.Mark(BLOCK_END_MARK);
}

}  // namespace

std::string WriteResultsFile(const WeekResults& results) {
  ResultsFileLines lines;
  WriteParameterCopyAndFigures(results, lines);
  lines.Mark(LINE_BEFORE_ENTRIES);
  WritePickEntries(results, lines);
  // The tie breaker total sits in the cell after the last game: with 14 games, cells 1 to 15 are
  // written.
  for (int game = 1; game <= GamesOf(results) + 1; ++game) lines.Number(results.gameResult[game]);
  lines.Mark(LINE_AFTER_GAME_RESULTS);
  WriteList(results.RegularResultLine, results.regularLineCount, lines);
  WriteList(results.RightResultLine, results.rightLineCount, lines);
  WriteList(results.MondayTieResultLine, results.mondayTieLineCount, lines);
  WriteList(results.YtdStandingLine, results.ytdLineCount, lines);
  lines.Mark(LINE_AT_END);
  return lines.Take();
}

}  // namespace talvora
