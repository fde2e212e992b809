// What the tests of the three ranked list reports share: a small pool of six player numbers and
// the page heading the three print alike.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "result_report_fixture.h"
#include "shared/number_text.h"

namespace talvora::test_support {

inline const std::string FORM_FEED = "\f";

// Players 1 SMITH JQ, 2 DOE J and 4 BROWN A are in use, 3 and 5 deleted, 6 has no last name;
// no one has an entry until a test gives one.
struct RankedListFixture : ResultReportFixture {
  RankedListFixture() {
    data.pool.PoolParameters[parameter::poolNumber] = 3;
    data.pool.PoolParameters[parameter::playerSlots] = 6;
    data.weekResults.resultsWeek = 7;
    Player(1, "SMITH", "JOHN", "Q");
    Player(2, "DOE", "JANE", " ");
    Player(3, "GONE", "GARY", " ").status = " ";
    Player(4, "BROWN", "ALICE", " ");
    Player(5, "LEFT", "LARRY", " ").status = " ";
    Player(6, "", "CHER", " ");
  }

  PlayerRecord& Player(int number, const std::string& last, const std::string& first,
                       const std::string& middle) {
    PlayerRecord& player = data.pool.Players[number];
    player.status = "A";
    player.lastName = FitToWidth(last, PlayerRecord::LAST_NAME_WIDTH);
    player.firstName = FitToWidth(first, PlayerRecord::FIRST_NAME_WIDTH);
    player.middleInitial = middle;
    return player;
  }

  PickEntry& Entry(int number) { return data.weekResults.PickEntries[number]; }
  std::int32_t& Copy(int index) { return data.weekResults.parameterCopy[index]; }

  template <typename PrintReport>
  std::string Print(PrintReport print, ReportId id, const std::string& file,
                    int linesPerPage = 60) {
    ResultReportRequest request = Request(id, linesPerPage);
    outcome = print(request);
    return ReportFile(file);
  }

  ReportOutcome outcome = ReportOutcome::CANCELLED;
};

// A result list line of fixed columns: the three numbers each list puts first (in the list's own
// order and widths), the player number, the place and the amount received.
inline std::string ResultLine(const char* format, int first, int second, int third, int player,
                              int place, const char* amount) {
  char line[64];
  std::snprintf(line, sizeof line, format, first, second, third, player, place, amount);
  return line;
}

// The maximal pool's side options ranked at their widest: every player who played the week in
// both lists, with three-digit figures and the longest amounts.
inline void FillMaximalOptionLines(WeekResults& results) {
  for (int player = 1; player <= MAXIMAL_PLAYERS_WHO_PLAYED; ++player) {
    results.RightResultLine[player] =
        ResultLine("%2d%3d%3d%2d%2d%s", 14, 999, 0, player, player, "  99999.99");
    results.MondayTieResultLine[player] =
        ResultLine("%3d%3d%2d%2d%2d%s", 0, 999, 14, player, player, "  99999.99");
  }
  results.rightLineCount = MAXIMAL_PLAYERS_WHO_PLAYED;
  results.mondayTieLineCount = MAXIMAL_PLAYERS_WHO_PLAYED;
}

// The heading of a page without a pool title, after the line it ends: the "POOL" line, the date,
// the "PAGE" line with "TIE BREAKERS" when it is given, the column headings and a blank line.
struct PageHeadingText {
  std::string_view title;
  int titleColumn;
  int tieBreakersColumn;  // 0: none
  int figureHeadingsColumn;
  std::string_view figureHeadings;

  std::string Page(int page) const {
    std::string pageLine = Columns({{71, "PAGE" + PrintedNumber(page)}});
    if (tieBreakersColumn != 0) {
      pageLine = Columns({{tieBreakersColumn, "TIE BREAKERS"}, {71, "PAGE" + PrintedNumber(page)}});
    }
    return Lines({"", Columns({{1, "POOL 3 "}, {titleColumn, title}, {71, "WEEK 7 "}}),
                  Columns({{71, REPORT_DATE}}), pageLine,
                  Columns({{12, "PLACE"}, {figureHeadingsColumn, figureHeadings}}), ""});
  }
};

}  // namespace talvora::test_support
