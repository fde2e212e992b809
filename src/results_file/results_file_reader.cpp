// Reading the bytes of a results file into WeekResults, and the columns of its list lines.
#include "results_file/results_file_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "results_file/results_file_format.h"
#include "shared/text_lines.h"

namespace talvora {
namespace {

// Ends a parse at the first thing wrong; caught where the parse starts.
struct ResultsFileProblem {
  WeekResultsOutcome outcome;
};

[[noreturn]] void Refuse(WeekResultsOutcome outcome) { throw ResultsFileProblem{outcome}; }

// The suite's text files hold printable characters, line ends and the two marks; anything else
// would reach the printer as a control code from a list line.
bool HoldsOnlyText(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char character) {
    const auto code = static_cast<unsigned char>(character);
    return code >= ' ' || character == '\r' || character == '\n' || character == '\t' ||
           code == static_cast<unsigned char>(ENTRIES_END_MARK[0]) ||
           code == static_cast<unsigned char>(BLOCK_END_MARK[0]);
  });
}

// A line read as one value: leading blanks skipped; a value in double quotes is what is between
// them, any other ends at the first comma.
std::string_view ValueOf(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  if (line[start] != '"') return ItemOf(line);
  const std::size_t closing = line.find('"', start + 1);
  const std::size_t end = closing == std::string_view::npos ? line.size() : closing;
  return line.substr(start + 1, end - start - 1);
}

// A list line as stored: the text between the double quotes of a quoted line, as with every value
// of the file, and any other line whole, so that its leading blanks and commas stay part of the
// fixed columns.
std::string_view ListLineText(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos || line[start] != '"') return line;
  return ValueOf(line);
}

double NumberOfLine(std::string_view line) { return RoundToWhole(DecimalValue(ValueOf(line))); }

template <typename Number>
Number FitField(double value) {
  // Written so that a NaN or an infinity is refused as well.
  if (!(value >= static_cast<double>(std::numeric_limits<Number>::min()) &&
        value <= static_cast<double>(std::numeric_limits<Number>::max()))) {
    Refuse(WeekResultsOutcome::DAMAGED);
  }
  return static_cast<Number>(value);
}

template <typename Number>
Number FitWithin(Number value, int first, int last) {
  if (value < first || value > last) Refuse(WeekResultsOutcome::DAMAGED);
  return value;
}

class ResultsFileParser {
 public:
  explicit ResultsFileParser(std::string_view bytes) : lines_(bytes) {}

  void ParseInto(WeekResults& results) {
    ReadParameterCopy(results);
    ReadWeekFigures(results);
    SkipLine();
    ReadPickEntries(results);
    ReadGameResults(results);
    SkipLine();
    ReadList(results.RegularResultLine, results.regularLineCount);
    ReadList(results.RightResultLine, results.rightLineCount);
    ReadList(results.MondayTieResultLine, results.mondayTieLineCount);
    ReadList(results.YtdStandingLine, results.ytdLineCount);
    SkipLine();
    if (!lines_.AtEnd()) Refuse(WeekResultsOutcome::TOO_LONG);
  }

 private:
  std::string_view NextLine() {
    const std::optional<std::string_view> line = lines_.NextLine();
    if (!line) Refuse(WeekResultsOutcome::TOO_SHORT);
    return *line;
  }

  void SkipLine() { NextLine(); }

  template <typename Number>
  Number NextNumber() {
    return FitField<Number>(NumberOfLine(NextLine()));
  }

  void ReadParameterCopy(WeekResults& results) {
    for (int index = 1; index <= LAST_POOL_PARAMETER; ++index) {
      results.parameterCopy[index] = NextNumber<std::int32_t>();
    }
    // The counts that the entries below and the reports' loops run to.
    FitWithin(results.parameterCopy[parameter::maxGamesPerWeek], 0, LAST_GAME);
    FitWithin(results.parameterCopy[parameter::playerSlots], 0, LAST_PLAYER);
  }

  void ReadWeekFigures(WeekResults& results) {
    // The reports look the week up in the schedule.
    results.resultsWeek = FitWithin(NextNumber<std::int16_t>(), 0, LAST_SCHEDULE_WEEK);
    results.regularCountIn = NextNumber<std::int16_t>();
    results.regularCountOut = NextNumber<std::int16_t>();
    results.regularTotal = NextNumber<std::int32_t>();
    results.processingExpenseAmount = NextNumber<std::int32_t>();
    results.potOfGoldDeduction = NextNumber<std::int32_t>();
    results.regularFirstPrize = NextNumber<std::int32_t>();
    results.regularSecondPrize = NextNumber<std::int32_t>();
    results.rightCountIn = NextNumber<std::int16_t>();
    results.rightCountOut = NextNumber<std::int16_t>();
    results.rightTotal = NextNumber<std::int32_t>();
    results.mondayTieCountIn = NextNumber<std::int16_t>();
    results.mondayTieCountOut = NextNumber<std::int16_t>();
    results.mondayTieTotal = NextNumber<std::int32_t>();
    results.priorYtdPotOfGold = NextNumber<std::int32_t>();
    results.currentYtdPotOfGold = NextNumber<std::int32_t>();
    results.potOfGoldFirstPrize = NextNumber<std::int32_t>();
    results.potOfGoldSecondPrize = NextNumber<std::int32_t>();
    results.potOfGoldThirdPrize = NextNumber<std::int32_t>();
    for (std::int32_t& amount : results.furtherAmounts) amount = NextNumber<std::int32_t>();
  }

  // Each player's block: the number, three texts, then pairs of points and team until a mark.
  void ReadPickEntries(WeekResults& results) {
    for (;;) {
      const int player = FitWithin(NextNumber<std::int16_t>(), 1, LAST_PLAYER);
      // A player named twice keeps the last block, whole.
      PickEntry& entry = results.PickEntries[player];
      entry = PickEntry{};
      entry.tieBreakerGuess = std::string(ValueOf(NextLine()));
      entry.inRightOption = std::string(ValueOf(NextLine()));
      entry.inMondayTieOption = std::string(ValueOf(NextLine()));
      std::string_view pointsLine = NextLine();
      for (int game = 1;; ++game) {
        if (game > LAST_GAME) Refuse(WeekResultsOutcome::DAMAGED);
        entry.picks[game].points = FitField<std::int16_t>(NumberOfLine(pointsLine));
        entry.picks[game].team = NextNumber<std::int16_t>();
        const std::string_view decidingLine = NextLine();
        const std::string_view mark = ValueOf(decidingLine);
        if (mark == ENTRIES_END_MARK) return;
        if (mark == BLOCK_END_MARK) break;
        pointsLine = decidingLine;
      }
    }
  }

  void ReadGameResults(WeekResults& results) {
    // The games' results, then the tie breaker game's total points.
    const int games = results.parameterCopy[parameter::maxGamesPerWeek];
    for (int game = 1; game <= games + 1; ++game)
      results.gameResult[game] = NextNumber<std::int16_t>();
  }

  // Each line loses its first character, which stands before the line's leading blanks.
  void ReadList(std::array<std::string, LAST_RESULT_LINE + 1>& list, std::int16_t& count) {
    count = 0;
    for (std::string_view line = NextLine(); ValueOf(line) != BLOCK_END_MARK; line = NextLine()) {
      if (count == LAST_RESULT_LINE) Refuse(WeekResultsOutcome::DAMAGED);
      ++count;
      const std::string_view text = ListLineText(line);
      list[count] = std::string(text.substr(std::min<std::size_t>(1, text.size())));
    }
  }

  TextLineReader lines_;
};

}  // namespace

WeekResultsOutcome LoadWeekResults(std::string_view bytes, WeekResults& results) {
  if (!HoldsOnlyText(bytes)) return WeekResultsOutcome::DAMAGED;
  auto loaded = std::make_unique<WeekResults>();
  try {
    ResultsFileParser(bytes).ParseInto(*loaded);
  } catch (const ResultsFileProblem& problem) {
    return problem.outcome;
  }
  results = std::move(*loaded);
  return WeekResultsOutcome::OK;
}

std::string_view ResultLineColumns(std::string_view line, int first, int last) {
  const int firstColumn = std::max(first, 1);
  const auto start = static_cast<std::size_t>(firstColumn - 1);
  if (start >= line.size() || last < firstColumn) return {};
  return line.substr(start, static_cast<std::size_t>(last - firstColumn + 1));
}

std::string_view ResultLineFrom(std::string_view line, int first) {
  const std::size_t start = static_cast<std::size_t>(std::max(first, 1) - 1);
  return start >= line.size() ? std::string_view{} : line.substr(start);
}

std::string ResultLineField(std::string_view line, int first, int last) {
  return FitToWidth(ResultLineColumns(line, first, last), last - first + 1);
}

long ResultLineNumber(std::string_view line, int first, int last) {
  const std::string_view columns = ResultLineColumns(line, first, last);
  const std::size_t start = columns.find_first_not_of(' ');
  if (start == std::string_view::npos) return 0;
  const double value = RoundToWhole(DecimalValue(columns.substr(start)));
  if (!(value >= static_cast<double>(std::numeric_limits<long>::min()) &&
        value < static_cast<double>(std::numeric_limits<long>::max()))) {
    return 0;
  }
  return static_cast<long>(value);
}

}  // namespace talvora
