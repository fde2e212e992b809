// The table of the league's team codes: every code of the games file and the older spellings.
#include "games_file/league_teams.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace talvora {
namespace {

// The sets find duplicates: insert gives false in its second member when the value is already
// there.
TEST(LeagueTeamsTest, NamesAreShortUpperCaseAndNoTwoAlike) {
  std::set<std::string_view> names;
  std::set<std::string_view> codes;
  for (const LeagueTeam& team : LeagueTeams()) {
    EXPECT_LE(team.name.size(), 12u) << team.name;
    EXPECT_FALSE(team.name.empty()) << team.code;
    // Only the letters a to z are barred, so that digits, spaces and points pass, as in "SF 49ERS"
    // and "ST. LOUIS".
    for (char character : team.name)
      EXPECT_FALSE(character >= 'a' && character <= 'z') << team.name;
    EXPECT_TRUE(names.insert(team.name).second) << team.name;
    EXPECT_TRUE(codes.insert(team.code).second) << team.code;
    if (!team.otherCode.empty()) {
      // The other spellings go into the same set as the main codes, so one code can never stand
      // for two teams.
      EXPECT_TRUE(codes.insert(team.otherCode).second) << team.otherCode;
    }
  }
  // The 32 teams of today and the three cities teams left (San Diego, St. Louis, Oakland).
  EXPECT_EQ(names.size(), 35u);
}

// Case and outer spaces do not matter. A code from before a move keeps its old city: STL is ST.
// LOUIS, not LA RAMS.
TEST(LeagueTeamsTest, CodesOfEveryEraAndSpellingFindTheirTeam) {
  struct CodeCase {
    const char* code;
    const char* name;
  };
  for (const CodeCase& each : {
           CodeCase{"KC", "KANSAS CITY"},
           CodeCase{"kc", "KANSAS CITY"},
           CodeCase{" BAL ", "BALTIMORE"},
           CodeCase{"LA", "LA RAMS"},
           CodeCase{"LAR", "LA RAMS"},
           CodeCase{"STL", "ST. LOUIS"},
           CodeCase{"LAC", "LA CHARGERS"},
           CodeCase{"SD", "SAN DIEGO"},
           CodeCase{"LV", "LAS VEGAS"},
           CodeCase{"OAK", "OAKLAND"},
           CodeCase{"JAX", "JACKSONVILLE"},
           CodeCase{"JAC", "JACKSONVILLE"},
           CodeCase{"WAS", "WASHINGTON"},
           CodeCase{"WSH", "WASHINGTON"},
           CodeCase{"ARZ", "ARIZONA"},
           CodeCase{"NYG", "NY GIANTS"},
           CodeCase{"NYJ", "NY JETS"},
           CodeCase{"SF", "SF 49ERS"},
       }) {
    EXPECT_EQ(LeagueTeamNameOf(each.code), std::string_view(each.name)) << each.code;
  }
  // The match is on the whole code: neither a beginning such as "L", nor a longer text such as
  // "KCC", nor a space inside finds a team.
  for (const char* unknown : {"", "XYZ", "L", "KCC", "S F"}) {
    EXPECT_EQ(LeagueTeamNameOf(unknown), std::nullopt) << unknown;
  }
}

// The way back gives the main code and not the other spelling: LAR leads to LA RAMS, and LA RAMS
// to LA. Part of a name, such as "RAMS", finds nothing.
TEST(LeagueTeamsTest, NamesGiveBackTheCodeOfToday) {
  for (const LeagueTeam& team : LeagueTeams()) EXPECT_EQ(LeagueTeamCodeOf(team.name), team.code);
  EXPECT_EQ(LeagueTeamCodeOf("  la rams "), std::string_view("LA"));
  EXPECT_EQ(LeagueTeamCodeOf("Jacksonville"), std::string_view("JAX"));
  EXPECT_EQ(LeagueTeamCodeOf("RAMS"), std::nullopt);
  EXPECT_EQ(LeagueTeamCodeOf(""), std::nullopt);
}

}  // namespace
}  // namespace talvora
