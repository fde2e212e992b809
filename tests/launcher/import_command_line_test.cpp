// The command line that both imports take: the file, --pool, --help and a command's own options.
#include "launcher/import_command_line.h"

#include <gtest/gtest.h>

namespace talvora {
namespace {

// Feeds tables of argument lists to the parser shared by the imports and compares either the
// parsed fields or the exact text of the refusal. A command's own options reach the parser as a
// table that pairs each name with a check of its value. The check here returns nothing to accept a
// value and the refusal's text to reject it: "2027" passes and "last" does not.
std::optional<std::string> NoLetters(const std::string& value) {
  if (value.find_first_not_of("0123456789") == std::string::npos) return std::nullopt;
  return "--season takes a year, not " + value;
}

constexpr ImportValueOption SEASON[] = {{"--season", NoLetters}};

TEST(ParseImportCommandLine, TakesTheFileThePoolHelpAndTheCommandsOwnOptions) {
  struct Case {
    std::vector<std::string> arguments;
    std::string path;
    int pool;
    bool help;
    std::string season;
  };
  // The data directory is passed without its final slash and must come back with one. Relative
  // files are joined to it and absolute ones kept. Asking for help lifts the demand for a file,
  // which leaves the path as the bare directory, and "09" is read as pool 9.
  const Case cases[] = {
      {{"games.csv"}, "/home/pool/games.csv", 1, false, ""},
      {{"--pool", "3", "sub/games.csv"}, "/home/pool/sub/games.csv", 3, false, ""},
      {{"/srv/games.csv", "--pool", "09", "--season", "2027"}, "/srv/games.csv", 9, false, "2027"},
      {{"-h"}, "/home/pool/", 1, true, ""},
      {{"games.csv", "--help"}, "/home/pool/games.csv", 1, true, ""},
  };
  for (const Case& test : cases) {
    const ValueOrRefusal<ImportCommandLine> line =
        ParseImportCommandLine(test.arguments, "/home/pool", "the file is missing", SEASON);
    ASSERT_TRUE(line) << test.arguments.front() << ": " << line.Refusal();
    EXPECT_EQ(line->dataPath, "/home/pool/");
    EXPECT_EQ(line->path, test.path) << test.arguments.front();
    EXPECT_EQ(line->pool, test.pool) << test.arguments.front();
    EXPECT_EQ(line->help, test.help) << test.arguments.front();
    // An option that was not given has no entry in the map, and at() would throw for it, so the
    // count is asked first.
    EXPECT_EQ(line->values.count("--season") != 0 ? line->values.at("--season") : "", test.season)
        << test.arguments.front();
  }
}

TEST(ParseImportCommandLine, RefusesWhatItCannotTakeInTheFirstWrongArgumentsWords) {
  struct Case {
    std::vector<std::string> arguments;
    std::string refusal;
  };
  // Where two values are wrong, the earlier one is reported: "last" before pool 0. A second file
  // is an unknown argument, and so is an empty string, which leaves nothing after the words.
  const Case cases[] = {
      {{}, "the file is missing"},
      {{"--pool", "2"}, "the file is missing"},
      {{"games.csv", "--pool"}, "--pool needs a value"},
      {{"games.csv", "--season"}, "--season needs a value"},
      {{"games.csv", "--pool", "0"}, "--pool takes a pool number 1 to 9, not 0"},
      {{"games.csv", "--pool", "10"}, "--pool takes a pool number 1 to 9, not 10"},
      {{"games.csv", "--pool", "-1"}, "--pool takes a pool number 1 to 9, not -1"},
      {{"games.csv", "--season", "last", "--pool", "0"}, "--season takes a year, not last"},
      {{"games.csv", "other.csv"}, "unknown argument other.csv"},
      {{"games.csv", "--week", "3"}, "unknown argument --week"},
      {{"games.csv", ""}, "unknown argument "},
  };
  for (const Case& test : cases) {
    const ValueOrRefusal<ImportCommandLine> line =
        ParseImportCommandLine(test.arguments, "/home/pool/", "the file is missing", SEASON);
    ASSERT_FALSE(line) << test.refusal;
    EXPECT_EQ(line.Refusal(), test.refusal);
  }
}

TEST(ParseImportCommandLine, AnOptionOfAnotherCommandIsUnknown) {
  // Without the option table, --season is refused by name, before its value is looked at.
  const ValueOrRefusal<ImportCommandLine> line =
      ParseImportCommandLine({"picks.csv", "--season", "2027"}, "/home/pool/", "missing");
  ASSERT_FALSE(line);
  EXPECT_EQ(line.Refusal(), "unknown argument --season");
}

}  // namespace
}  // namespace talvora
