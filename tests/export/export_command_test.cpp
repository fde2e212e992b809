// The export command: the files it writes for each pool and format, and its refusals.
#include "export/export_command.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "export_test_support.h"
#include "games_file/league_teams.h"
#include "picks/picks_file.h"
#include "results_file/week_history.h"
#include "shared/pool_file_reader.h"
#include "shared/pool_file_writer.h"

namespace talvora::test_support {
namespace {

// A line end at the close of the text adds no empty line, so a message ending in one newline
// counts as one line, and an empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Lists the names directly in the directory, subdirectories included but not entered. A missing
// directory gives an empty list, where the iterator would throw.
std::vector<std::string> FilesIn(const std::string& directory) {
  std::vector<std::string> names;
  if (!std::filesystem::exists(directory)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  // The iterator gives entries in no set order, so they are sorted to compare with fixed lists.
  // Expected lists must be in the same byte order.
  std::sort(names.begin(), names.end());
  return names;
}

// Keeps the first `lines` lines with their line ends. The file must have at least that many: a
// failed find gives npos, and adding 2 wraps round to position 1.
std::string Shortened(const std::string& name, std::size_t lines) {
  const std::string bytes = ShippedFile(name);
  std::size_t end = 0;
  for (std::size_t line = 0; line < lines; ++line) end = bytes.find("\r\n", end) + 2;
  return bytes.substr(0, end);
}

// The file's bytes with line `index` (counted from 1; parameter n is line n) replaced.
std::string WithLine(std::string bytes, int index, const std::string& value) {
  // The loop steps over index - 1 line ends, so index 1 stays at position 0. As in Shortened, the
  // line must exist.
  std::size_t start = 0;
  for (int line = 1; line < index; ++line) start = bytes.find("\r\n", start) + 2;
  // The end is taken before the CR LF, so the line end stays and the count of lines does not
  // change, even when the new value has another length.
  const std::size_t end = bytes.find("\r\n", start);
  return bytes.replace(start, end - start, value);
}

// One run of the command and the file names it must leave. The names may stand in any order, as
// the test sorts them.
struct FilesCase {
  std::vector<std::string> arguments;
  std::vector<std::string> written;
};

class ExportFilesTest : public ::testing::TestWithParam<FilesCase> {};

// The page and the tables of the lists each week ran: DEMO1 runs the games right and the Monday
// night option, DEMO2 only the tie breaker option; both keep standings.
TEST_P(ExportFilesTest, WritesTheFilesOfThePoolAndFormat) {
  // Each case gets a data directory of its own, so files from one run can't satisfy the next.
  const ExportDirectory data;
  const ExportRun run = data.Run(GetParam().arguments);
  EXPECT_EQ(run.status, 0) << run.errors;
  // A good run must also be silent on standard error, since a notice can be written there with
  // status 0.
  EXPECT_EQ(run.errors, "");
  std::vector<std::string> listed;
  for (const std::string& line : Lines(run.output)) {
    // A search backwards from position 0 can match only at the start, so this checks that each
    // listed path lies in the export directory.
    EXPECT_EQ(line.rfind(data.directory / "export/", 0), 0u) << line;
    listed.push_back(std::filesystem::path(line).filename().string());
  }
  std::vector<std::string> expected = GetParam().written;
  std::vector<std::string> sortedListed = listed;
  std::sort(expected.begin(), expected.end());
  std::sort(sortedListed.begin(), sortedListed.end());
  // The listing and the directory are checked apart: the first catches a file written but not
  // named, the second a file named but not written or a leftover beside the others.
  EXPECT_EQ(sortedListed, expected);
  EXPECT_EQ(FilesIn(data.directory / "export"), expected);
}

// No arguments means pool 1 in all formats, which is ten files for the first case. Pool names are
// taken in capitals or small letters, and the arguments in either order. The pick file is numbered
// one past the results: week 9 beside week 8.
INSTANTIATE_TEST_SUITE_P(
    PoolsAndFormats, ExportFilesTest,
    ::testing::Values(
        FilesCase{{},
                  {"week-8.html", "standings.csv", "week-8-regular.csv", "week-8-right.csv",
                   "week-8-monday.csv", "players.csv", "money.csv", "season.html", "season.csv",
                   "week-9-picks.csv"}},
        FilesCase{{"--pool", "demo2"},
                  {"week-11.html", "standings.csv", "week-11-regular.csv", "week-11-tiebreaker.csv",
                   "players.csv", "money.csv", "season.html", "season.csv", "week-12-picks.csv"}},
        FilesCase{{"--format", "picks"}, {"week-9-picks.csv"}},
        FilesCase{{"--pool", "DEMO1", "--format", "html"}, {"week-8.html", "season.html"}},
        FilesCase{{"--format", "csv", "--pool", "1"},
                  {"standings.csv", "week-8-regular.csv", "week-8-right.csv", "week-8-monday.csv",
                   "players.csv", "money.csv", "season.csv"}},
        FilesCase{{"--week", "8", "--format", "html"}, {"week-8.html", "season.html"}}));

TEST(ExportCommand, PoolOneIsTheDataDirectorysOwnPool) {
  const ExportDirectory data;
  ASSERT_EQ(data.Run({}).status, 0);
  // The page is read before the second run, which writes to the same path. Equal bytes then show
  // that pool 1 and DEMO1 give the same page.
  const std::string own = data.Exported("week-8.html");
  ASSERT_EQ(data.Run({"--pool", "DEMO1"}).status, 0);
  EXPECT_EQ(own, data.Exported("week-8.html"));
}

// The pick file is of the week to come, written from the pool alone: no week needs to have been
// processed for it.
TEST(ExportCommand, ThePickFileIsThePoolsCurrentWeekAndNeedsNoResults) {
  const ExportDirectory data;
  // With the results file gone, only a format that does not read it can succeed.
  std::filesystem::remove(data.directory / "WKRS01.DAT");
  const ExportRun run = data.Run({"--format", "picks"});
  ASSERT_EQ(run.status, 0) << run.errors;
  PoolDataBase pool;
  ASSERT_EQ(LoadPoolFile(ShippedFile("DEMO1A.DAT"), pool), PoolFileOutcome::OK);
  // The expected bytes are built straight from the shipped pool file, so the command must add
  // nothing of its own to the pick file.
  EXPECT_EQ(data.Exported("week-9-picks.csv"), WritePicksFile(pool));
  // The same directory must fail for the full export, which proves that the removed file mattered.
  EXPECT_NE(data.Run({}).status, 0) << "the week's page still needs its results";
}

TEST(ExportCommand, OutPutsTheFilesWhereItIsTold) {
  const ExportDirectory data;
  const TemporaryDirectory elsewhere;
  // A full path is used as it stands, and the directory mail, not there yet, is made by the
  // command.
  ASSERT_EQ(data.Run({"--out", elsewhere / "mail", "--format", "html"}).status, 0);
  EXPECT_TRUE(elsewhere.Holds("mail/week-8.html"));
  // A relative path is taken from the data directory, not from where the test runs, and both of
  // its levels are made.
  ASSERT_EQ(data.Run({"--out", "office/week", "--format", "html"}).status, 0);
  EXPECT_TRUE(data.directory.Holds("office/week/week-8.html"));
  // With --out given, the usual export directory must not appear at all.
  EXPECT_FALSE(data.directory.Holds("export"));
}

// Running the export again replaces its files whole and leaves nothing else beside them.
TEST(ExportCommand, AnotherRunReplacesTheFiles) {
  const ExportDirectory data;
  data.directory.Write("WKCU01.DAT", ShippedFile("DEMO1A.DAT"));
  ASSERT_EQ(data.Run({"--format", "csv"}).status, 0);
  const std::string first = data.Exported("players.csv");
  ASSERT_EQ(data.Run({"--format", "csv"}).status, 0);
  EXPECT_EQ(data.Exported("players.csv"), first);
  // Seven is the number of files the csv format writes for this pool. A temporary file left by
  // either run would make it eight.
  EXPECT_EQ(FilesIn(data.directory / "export").size(), 7u);
}

// The out directory may be shared: a link planted at the name of an exported file is replaced by
// the file, and what it named is not written.
TEST(ExportCommand, ALinkAtAnExportedFileIsReplacedNotWrittenThrough) {
  const ExportDirectory data;
  const TemporaryDirectory elsewhere;
  elsewhere.Write("profile", "the user's own file");
  // The directory is made beforehand so that the link can stand in it before the export runs.
  std::filesystem::create_directory(data.directory / "export");
  std::filesystem::create_symlink(elsewhere / "profile", data.directory / "export/players.csv");
  ASSERT_EQ(data.Run({"--format", "csv"}).status, 0);
  // is_symlink looks at the entry itself and does not follow it, so this tells a real file from a
  // link to one.
  EXPECT_FALSE(std::filesystem::is_symlink(data.directory / "export/players.csv"));
  EXPECT_NE(data.Exported("players.csv"), "the user's own file");
  EXPECT_EQ(elsewhere.Read("profile"), "the user's own file");
}

// A week that ran neither option gets no option files and no option sections.
TEST(ExportCommand, AWeekWithoutOptionsHasOnlyTheRegularGame) {
  const ExportDirectory data;
  // The inner call changes one line and the outer call the other. Each finds its line afresh, so a
  // change in length does no harm. The results file also starts with the pool parameters, which is
  // why a parameter's number serves as its line number here.
  data.directory.Write(
      "WKRS01.DAT", WithLine(WithLine(ShippedFile("DEMO1B.DAT"), parameter::rightOptionInUse, " 0"),
                             parameter::mondayTieOptionInUse, " 0"));
  const ExportRun run = data.Run({});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(FilesIn(data.directory / "export"),
            (std::vector<std::string>{"money.csv", "players.csv", "season.csv", "season.html",
                                      "standings.csv", "week-8-regular.csv", "week-8.html",
                                      "week-9-picks.csv"}));
  const std::string page = data.Exported("week-8.html");
  EXPECT_EQ(page.find("Games right option"), std::string::npos);
  EXPECT_EQ(page.find("Monday night option"), std::string::npos);
  // This heading must be there, so the two searches above can't pass just because the page is
  // empty or its headings are missing.
  EXPECT_NE(page.find("<h2>Regular game</h2>"), std::string::npos);
}

TEST(ExportCommand, HelpListsTheArguments) {
  const ExportDirectory data;
  const ExportRun run = data.Run({"--help"});
  EXPECT_EQ(run.status, 0);
  // Help is a success and goes to standard output, unlike the refusals, which leave that stream
  // empty.
  EXPECT_EQ(run.output, ExportUsage());
  EXPECT_NE(run.output.find("--pool N"), std::string::npos);
  EXPECT_NE(run.output.find("--format html|csv|picks|all"), std::string::npos);
  EXPECT_FALSE(data.directory.Holds("export"));
}

// One refusal: how the data directory is prepared, the arguments, and the start of the message
// expected.
struct RefusalCase {
  const char* name;
  // What is done to the data directory first: a file replaced by these bytes, or removed.
  std::string file;
  // With bytes the file is written. Without them a named file is removed, and an empty name leaves
  // the directory as it is.
  std::optional<std::string> bytes;
  std::vector<std::string> arguments;
  // The message after "talvora export: ", up to the data directory where it names it.
  std::string message;
};

// GoogleTest finds this through the type's namespace and prints the short name for a failed case
// instead of the raw bytes of the struct.
void PrintTo(const RefusalCase& refusal, std::ostream* out) { *out << refusal.name; }

// The result becomes part of the test's name, so each case name must be unique and made of letters
// and digits only, without blanks or dashes.
std::string RefusalCaseName(const ::testing::TestParamInfo<RefusalCase>& refusal) {
  return refusal.param.name;
}

class ExportRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// Each refusal is one line on standard error with status 1, and not a file is written.
TEST_P(ExportRefusalTest, RefusesWithOneLineAndWritesNothing) {
  const RefusalCase& refusal = GetParam();
  const ExportDirectory data;
  // The order matters: bytes are tested first, so a file is removed only when no replacement is
  // given and a name is.
  if (refusal.bytes) {
    data.directory.Write(refusal.file, *refusal.bytes);
  } else if (!refusal.file.empty()) {
    std::filesystem::remove(data.directory / refusal.file);
  }
  const ExportRun run = data.Run(refusal.arguments);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "");
  const std::string expected = "talvora export: " + refusal.message;
  // Only the start is compared, because many messages go on with the path of a temporary
  // directory. If the message is shorter, substr returns all of it and the comparison fails
  // without throwing.
  EXPECT_EQ(run.errors.substr(0, expected.size()), expected) << run.errors;
  EXPECT_EQ(Lines(run.errors).size(), 1u) << run.errors;
  EXPECT_FALSE(data.directory.Holds("export"));
}

// Messages are compared letter for letter, TO SHORT and TO LONG included. Those that end in a
// slash stop at the first character of the directory's path. The short files are cut after 300 and
// 200 lines, and the long ones have one line added. Results of week 8 belong to a pool at week 9,
// so a pool moved to week 12 is refused. Pool 10 and week 22 lie just past their ranges.
INSTANTIATE_TEST_SUITE_P(
    DamagedMissingAndWrong, ExportRefusalTest,
    ::testing::Values(
        RefusalCase{"MissingPool",
                    "WKCU01.DAT",
                    std::nullopt,
                    {},
                    "POOL DATA BASE FILE WKCU01.DAT IS NOT PRESENT IN PATH /"},
        RefusalCase{
            "MissingResults",
            "WKRS01.DAT",
            std::nullopt,
            {},
            "There isn't any Results to Load & Print: FILE WKRS01.DAT IS NOT PRESENT IN PATH /"},
        RefusalCase{"NoSuchPool",
                    "",
                    std::nullopt,
                    {"--pool", "3"},
                    "POOL DATA BASE FILE WKCU03.DAT IS NOT PRESENT IN PATH /"},
        RefusalCase{"ShortPool",
                    "WKCU01.DAT",
                    Shortened("DEMO1A.DAT", 300),
                    {},
                    "POOL DATA BASE FILE IS CORRUPT - FILE WKCU01.DAT IS TO SHORT /"},
        RefusalCase{"LongPool",
                    "WKCU01.DAT",
                    ShippedFile("DEMO1A.DAT") + "MORE\r\n",
                    {},
                    "POOL DATA BASE FILE IS CORRUPT - FILE WKCU01.DAT IS TO LONG /"},
        RefusalCase{"ModifiedPool",
                    "WKCU01.DAT",
                    WithLine(ShippedFile("DEMO1A.DAT"), parameter::maxGamesPerWeek, " 15"),
                    {},
                    "POOL DATA BASE FILE IS CORRUPT - FILE WKCU01.DAT WAS MODIFIED /"},
        RefusalCase{"NewerPool",
                    "WKCU01.DAT",
                    WithLine(ShippedFile("DEMO1A.DAT"), parameter::fileVersion, " 131"),
                    {},
                    "POOL DATA BASE FILE WKCU01.DAT IS A NEWER VERSION THAN THE PROGRAM VERSION"},
        RefusalCase{"ShortResults",
                    "WKRS01.DAT",
                    Shortened("DEMO1B.DAT", 200),
                    {},
                    "POOL DATA BASE FILE IS CORRUPT - FILE WKRS01.DAT IS TO SHORT /"},
        RefusalCase{"LongResults",
                    "WKRS01.DAT",
                    ShippedFile("DEMO1B.DAT") + "MORE\r\n",
                    {},
                    "POOL DATA BASE FILE IS CORRUPT - FILE WKRS01.DAT IS TO LONG /"},
        RefusalCase{
            "ResultsOfAnotherWeek",
            "WKCU01.DAT",
            WithLine(ShippedFile("DEMO1A.DAT"), parameter::currentWeek, " 12"),
            {},
            "RESULTS FILE WKRS01.DAT IS OF WEEK 8, THE POOL IS AT WEEK 12: nothing is exported"},
        RefusalCase{"DemoResultsMissing",
                    "DEMO2B.DAT",
                    std::nullopt,
                    {"--pool", "DEMO2"},
                    "There isn't any Results to Load & Print: FILE DEMO2B.DAT IS NOT PRESENT"},
        RefusalCase{"PoolOutOfRange",
                    "",
                    std::nullopt,
                    {"--pool", "10"},
                    "--pool takes a pool number 1 to 9, DEMO1 or DEMO2, not 10"},
        RefusalCase{"UnknownFormat",
                    "",
                    std::nullopt,
                    {"--format", "pdf"},
                    "--format takes html, csv, picks or all, not pdf"},
        RefusalCase{"MissingValue", "", std::nullopt, {"--out"}, "--out needs a value"},
        RefusalCase{"UnknownArgument", "", std::nullopt, {"week"}, "unknown argument week"},
        RefusalCase{"WeekOutOfRange",
                    "",
                    std::nullopt,
                    {"--week", "22"},
                    "--week takes a week number 1 to 21, not 22"},
        RefusalCase{"WeekNotKept",
                    "",
                    std::nullopt,
                    {"--week", "3"},
                    "week 3 is not in the season's history WKHS01.DAT (weeks 8)"}),
    RefusalCaseName);

TEST(ExportCommand, AMissingDataDirectoryIsPathNotFound) {
  std::ostringstream output;
  std::ostringstream errors;
  const TemporaryDirectory scratch;
  // The command is called directly with its own streams, since ExportDirectory would supply a
  // directory that exists. The path ends in a slash, and the message repeats it as given.
  EXPECT_EQ(RunExportCommand({}, output, errors, scratch / "gone/"), 1);
  EXPECT_EQ(errors.str(), "talvora export: PATH NOT FOUND " + (scratch / "gone/") + "\n");
  // A mistyped data directory must not be created by the attempt.
  EXPECT_FALSE(scratch.Holds("gone"));
}

TEST(ExportCommand, AnOutDirectoryThatCannotBeMadeIsRefused) {
  const ExportDirectory data;
  // A plain file holds the name, so no directory can be made there.
  data.directory.Write("taken", "a file where the directory should go");
  const ExportRun run = data.Run({"--out", "taken"});
  EXPECT_EQ(run.status, 1);
  // Only the start of the message is fixed. The path in it is the full one, with a closing slash,
  // although the argument was relative and had none.
  EXPECT_EQ(
      run.errors.rfind("talvora export: CANNOT MAKE DIRECTORY " + (data.directory / "taken/"), 0),
      0u)
      << run.errors;
  EXPECT_EQ(data.directory.Read("taken"), "a file where the directory should go");
}

// A file that cannot be put in place stops the export with the path in the message; the files
// written before it are whole, and no half-written file is left beside them.
TEST(ExportCommand, AFileThatCannotBeWrittenStopsTheExport) {
  const ExportDirectory data;
  // A directory that is not empty stands at the file's name, so a finished file can't be moved
  // over it.
  std::filesystem::create_directories(data.directory / "export/players.csv/inside");
  const ExportRun run = data.Run({});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(
      run.errors.rfind(
          "talvora export: " + (data.directory / "export/players.csv") + " was not written", 0),
      0u)
      << run.errors;
  EXPECT_EQ(Lines(run.errors).size(), 1u);
  // Files are written in a fixed order: the page, the standings and the three lists come before
  // players.csv. The money, season and pick files come after it and so are missing. The
  // players.csv in this list is the directory made above.
  EXPECT_EQ(FilesIn(data.directory / "export"),
            (std::vector<std::string>{"players.csv", "standings.csv", "week-8-monday.csv",
                                      "week-8-regular.csv", "week-8-right.csv", "week-8.html"}));
  EXPECT_TRUE(std::filesystem::is_directory(data.directory / "export/players.csv"));
  const std::string page = data.Exported("week-8.html");
  // The closing tag and its newline are 8 characters. Finding them at the very end shows that the
  // page was not cut off.
  EXPECT_EQ(page.substr(page.size() - 8), "</html>\n");
}

// A history of weeks 6 to 8 of the demonstration pool, its earlier weeks the results file with
// another week number.
std::string DemonstrationHistory() {
  std::vector<HistoryWeek> weeks;
  for (int week = 6; week <= 8; ++week) {
    // The line after the last pool parameter holds the week number of a results file, so for week
    // 6 it becomes " 6". All else is the same in the three weeks.
    weeks.push_back({week, WithLine(ShippedFile("DEMO1B.DAT"), LAST_POOL_PARAMETER + 1,
                                    " " + std::to_string(week))});
  }
  return WriteWeekHistory(weeks);
}

// --week writes an earlier week as the history keeps it, and the season beside it.
TEST(ExportCommand, AnEarlierWeekComesFromTheHistory) {
  const ExportDirectory data;
  data.directory.Write("WKHS01.DAT", DemonstrationHistory());
  // Week 7 lies inside the history, neither its first week nor its last, so taking either end by
  // mistake would show in the file names.
  const ExportRun run = data.Run({"--week", "7"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  // An earlier week gives seven files. The player, money and pick files that a run without --week
  // also writes are not among them.
  EXPECT_EQ(
      FilesIn(data.directory / "export"),
      (std::vector<std::string>{"season.csv", "season.html", "standings.csv", "week-7-monday.csv",
                                "week-7-regular.csv", "week-7-right.csv", "week-7.html"}));
  EXPECT_NE(data.Exported("week-7.html")
                .find("<title>DEMO 1 - LAKESIDE OFFICE POOL &middot; Week 7</title>"),
            std::string::npos);
  const auto season = ParsedCsv(data.Exported("season.csv"));
  ASSERT_GT(season.size(), 1u);
  // The first row under the header and the last one show that the season covers the whole history,
  // weeks 6 to 8, and does not stop at the week asked for.
  EXPECT_EQ(season[1][0], "6");
  EXPECT_EQ(season.back()[0], "8");
  EXPECT_NE(data.Exported("season.html").find("<h2>Standings after week 8</h2>"),
            std::string::npos);
}

// The games file the pool's season came from gives the scores: the week page shows them beside the
// teams; a game the file has no score for stays without one.
TEST(ExportCommand, TheWeeksGamesShowTheScoresOfTheGamesFile) {
  const ExportDirectory data;
  auto pool = std::make_unique<PoolDataBase>();
  ASSERT_EQ(LoadPoolFile(ShippedFile("DEMO1A.DAT"), *pool), PoolFileOutcome::OK);
  // The teams of week 8's first two games take the names of four of the league's teams.
  const auto& games = pool->Schedule[8];
  const auto teams = LeagueTeams();
  // Slots 0 to 3 run through the two teams of game 1, then those of game 2: slot 2 gives game 1 +
  // 2 / 2 = 2 and column 1 + 2 % 2 = 1.
  for (int slot = 0; slot < 4; ++slot) {
    const std::int32_t team =
        games[static_cast<std::size_t>(1 + slot / 2)][static_cast<std::size_t>(1 + slot % 2)];
    // The schedule holds team numbers, so renaming the team changes the name wherever that number
    // is used, while the schedule stays the same.
    pool->TeamNames[static_cast<std::size_t>(team)] =
        std::string(teams[static_cast<std::size_t>(slot)].name);
  }
  data.directory.Write("WKCU01.DAT", WritePoolFile(*pool));
  // The season is taken from the last two digits of the date stored with week 1's first game: a
  // value ending in 27 gives 2027. The rows below must carry this season to belong to the pool.
  const int season = 2000 + pool->Schedule[1][1][3] % 100;
  // Builds one line of the games file. Slot 0 uses teams 0 and 1, slot 1 teams 2 and 3, the same
  // pairs as renamed above. The scores are split at the comma: "24,17" gives 24 to the away team
  // and 17 to the home team, and "," leaves both empty.
  const auto row = [&](int slot, const std::string& scores) {
    return "g," + std::to_string(season) + ",REG,8,2027-10-2" + std::to_string(slot) +
           ",Sunday,13:00," + std::string(teams[static_cast<std::size_t>(2 * slot)].code) + "," +
           scores.substr(0, scores.find(',')) + "," +
           std::string(teams[static_cast<std::size_t>(2 * slot + 1)].code) + "," +
           scores.substr(scores.find(',') + 1) + ",x\n";
  };
  data.directory.Write(
      "games.csv",
      "game_id,season,game_type,week,gameday,weekday,gametime,away_team,away_score,home_team,home_"
      "score,location\n" +
          row(0, "24,17") + row(1, ","));
  const ExportRun run = data.Run({"--format", "html"});
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::string page = data.Exported("week-8.html");
  EXPECT_NE(page.find("<th class=\"n\">Score</th>"), std::string::npos);
  const std::size_t first = page.find("<tr><td class=\"n\">1</td>");
  const std::size_t second = page.find("<tr><td class=\"n\">2</td>");
  // Both rows must be found before their positions are used, as substr would throw on a start of
  // npos.
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  // The search is held to the text between the two rows, so a score shown at another game would
  // not pass.
  EXPECT_NE(page.substr(first, second - first).find("<td class=\"n\">24&ndash;17</td>"),
            std::string::npos);
  // Game 2 must still have its score cell, only empty, so that the columns after it stay in line.
  EXPECT_NE(page.substr(second, page.find("</tr>", second) - second)
                .find("<td class=\"n\"></td><td class=\"wide\">"),
            std::string::npos)
      << "game 2 is not played yet in the file";
  // Without the file there is no score column.
  std::filesystem::remove(data.directory / "games.csv");
  // This run replaces the page of the first one, so the search below sees the page made without
  // the games file.
  ASSERT_EQ(data.Run({"--format", "html"}).status, 0);
  EXPECT_EQ(data.Exported("week-8.html").find("<th class=\"n\">Score</th>"), std::string::npos);
}

// A damaged history is named, on standard error and on the season page; the export goes on with
// the weeks that could be read.
TEST(ExportCommand, ADamagedHistoryIsNamedAndTheExportGoesOn) {
  const ExportDirectory data;
  const std::string history = DemonstrationHistory();
  // Cut inside week 7: past week 8's whole results file and the lines around it.
  data.directory.Write("WKHS01.DAT",
                       history.substr(0, history.size() - ShippedFile("DEMO1B.DAT").size() - 100));
  const ExportRun run = data.Run({"--format", "html"});
  // Damage to the history is a notice, not a refusal: the status stays 0 although standard error
  // has a line.
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors,
            "talvora export: WKHS01.DAT IS DAMAGED: WEEK 7 IS TO SHORT: the season leaves out what "
            "could not be read\n");
  const std::string page = data.Exported("season.html");
  EXPECT_NE(
      page.find("<p class=\"notice\" role=\"alert\">WKHS01.DAT IS DAMAGED: WEEK 7 IS TO SHORT."),
      std::string::npos);
  // Week 6 comes before the cut and is kept. Week 7 is left out altogether, not shown with the
  // part that could be read.
  EXPECT_NE(page.find("<summary>Standings after week 6</summary>"), std::string::npos);
  EXPECT_EQ(page.find("<summary>Standings after week 7</summary>"), std::string::npos);
  // The page for week 8 is still written, although the cut took week 8 out of the history.
  EXPECT_TRUE(data.directory.Holds("export/week-8.html"));
}

}  // namespace
}  // namespace talvora::test_support
