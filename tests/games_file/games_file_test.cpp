// Reading the public games file by its column names, in the layouts of different years.
#include "games_file/games_file.h"

#include <gtest/gtest.h>

#include "games_file_support.h"

namespace talvora {
namespace {

TEST(GamesFileTest, ReadsEveryGameOfTheRealFile) {
  const GamesFileRead read = ReadGamesFile(RealGamesFile());
  ASSERT_FALSE(read.refusal);
  ASSERT_EQ(read.games.size(), 570u);
  const GameRow& first = read.games.front();
  EXPECT_EQ(first.line, 2);
  EXPECT_EQ(first.season, "2023");
  EXPECT_EQ(first.gameType, "REG");
  EXPECT_EQ(first.week, "1");
  EXPECT_EQ(first.gameday, "2023-09-07");
  EXPECT_EQ(first.weekday, "Thursday");
  EXPECT_EQ(first.gametime, "20:20");
  EXPECT_EQ(first.awayTeam, "DET");
  EXPECT_EQ(first.awayScore, "21");
  EXPECT_EQ(first.homeTeam, "KC");
  EXPECT_EQ(first.homeScore, "20");
  EXPECT_EQ(read.games.back().line, 571);
  EXPECT_EQ(read.games.back().gameType, "SB");
  EXPECT_EQ(LatestSeasonOf(read.games), 2024);
}

// Both texts hold the same game under differently ordered headers, so a reader that went by
// position would mix the fields up.
TEST(GamesFileTest, OlderAndNewerLayoutsReadTheSame) {
  // The quoted stadium holds a comma, which must not split the field in two.
  const std::string today =
      "season,game_type,week,gameday,weekday,gametime,away_team,away_score,home_team,home_score,"
      "stadium\n"
      "2024,REG,1,2024-09-05,Thursday,20:20,BAL,20,KC,27,\"Arrowhead, KC\"\n";
  // Columns moved about, one more at the end, and one a later file dropped.
  const std::string other =
      "game_id,week,season,game_type,away_team,home_team,gameday,weekday,gametime,away_score,home_"
      "score,extra\n"
      "2024_01_BAL_KC,1,2024,REG,BAL,KC,2024-09-05,Thursday,20:20,20,27,\"\"\n";
  const GamesFileRead first = ReadGamesFile(today);
  const GamesFileRead second = ReadGamesFile(other);
  ASSERT_FALSE(first.refusal);
  ASSERT_FALSE(second.refusal);
  ASSERT_EQ(first.games.size(), 1u);
  ASSERT_EQ(second.games.size(), 1u);
  const GameRow& a = first.games[0];
  const GameRow& b = second.games[0];
  // Pointers to members let one loop compare the ten text fields; the assertion on the sizes above
  // must hold before games[0] is read.
  for (auto field : {&GameRow::season, &GameRow::gameType, &GameRow::week, &GameRow::gameday,
                     &GameRow::weekday, &GameRow::gametime, &GameRow::awayTeam, &GameRow::homeTeam,
                     &GameRow::awayScore, &GameRow::homeScore}) {
    EXPECT_EQ(a.*field, b.*field);
  }
}

// In the first row the scores are empty between their commas. In the second the away score is a
// quoted empty text and the row ends after the home team, so the home score has no field at all;
// both must read as empty, without a refusal.
TEST(GamesFileTest, AGameNotYetPlayedAndARowCutShortHaveEmptyScores) {
  const GamesFileRead read = ReadGamesFile(std::string(SMALL_HEADER) +
                                           "x,2025,REG,1,2025-09-04,Thursday,20:20,DAL,,PHI,,Home\n"
                                           "x,2025,REG,1,2025-09-07,Sunday,13:00,MIA,\"\",IND\n");
  ASSERT_FALSE(read.refusal);
  ASSERT_EQ(read.games.size(), 2u);
  for (const GameRow& game : read.games) {
    EXPECT_EQ(game.awayScore, "");
    EXPECT_EQ(game.homeScore, "");
  }
  EXPECT_EQ(read.games[1].homeTeam, "IND");
  EXPECT_EQ(read.games[1].line, 3);
}

TEST(GamesFileTest, RefusesAFileWithoutAColumnOrThatIsNoTable) {
  struct RefusalCase {
    std::string bytes;
    int line;
    std::string reason;
  };
  const std::vector<RefusalCase> cases = {
      {"", 1, "the file is empty: it has no header line"},
      {"season,game_type,week,gameday,weekday,gametime,away_team,home_team,away_score\n", 1,
       "the column home_score is missing"},
      {"\n\nseason,week\n", 3, "the column game_type is missing"},
      {std::string(SMALL_HEADER) + "x,2025,REG,1,2025-09-04,Thursday,20:20,DAL,,PHI,,\"Home\n", 2,
       "a quoted field is not closed"},
  };
  for (const RefusalCase& each : cases) {
    const GamesFileRead read = ReadGamesFile(each.bytes);
    // An assertion and not an expectation, because the refusal is read through on the next lines.
    ASSERT_TRUE(read.refusal) << each.bytes;
    EXPECT_EQ(read.refusal->line, each.line) << each.bytes;
    EXPECT_EQ(read.refusal->reason, each.reason) << each.bytes;
    // A refused file gives no games, not even the rows read before the trouble.
    EXPECT_TRUE(read.games.empty());
  }
}

// Signs, spaces and decimals are refused, not skipped over. The last text is all digits but
// exceeds the largest 32-bit int, 2147483647, so it must give no value instead of a wrapped one.
TEST(GamesFileTest, WholeNumbersAreDigitsOnly) {
  EXPECT_EQ(WholeNumberField("18"), 18);
  EXPECT_EQ(WholeNumberField("0"), 0);
  for (const char* text : {"", "-1", "+3", " 3", "3 ", "3.0", "x", "12345678901"}) {
    EXPECT_EQ(WholeNumberField(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace talvora
