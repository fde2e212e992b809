// What the programs answer to their command line before they take the terminal.
#include "console/program_usage.h"

#include <gtest/gtest.h>

#include <sstream>

namespace talvora {
namespace {

// Feeds command lines to AnswerCommandLine and checks whether the program may start or must end
// with a status and a text. Each table row gives a program, its arguments and whether it was
// started from TVR, and the parameterised test compares the status and both streams with it. A
// separate test looks for shared phrases in the usage text of six programs.
struct CommandLineCase {
  const char* name;
  std::string program;
  std::vector<std::string> arguments;
  bool startedFromTvr;
  // No value means that the program goes on to start. In the table, 0 answers help or version, 1 a
  // program started by hand and 2 a wrong argument.
  std::optional<int> exitStatus;
  // The start of what is printed on the output and on the errors.
  std::string output;
  std::string errors;
};

// GoogleTest finds this overload through the namespace of its argument, so it must stay beside the
// type; failures then show the row's name.
void PrintTo(const CommandLineCase& testCase, std::ostream* stream) { *stream << testCase.name; }

class AnswerCommandLineTable : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(AnswerCommandLineTable, AnswersOrLetsTheProgramStart) {
  const CommandLineCase& testCase = GetParam();
  std::ostringstream output;
  std::ostringstream errors;

  const std::optional<int> status = AnswerCommandLine(testCase.program, testCase.arguments,
                                                      testCase.startedFromTvr, output, errors);

  EXPECT_EQ(status, testCase.exitStatus);
  // The output is cut to the expected length, so "Usage: TVD" accepts a longer usage text. An
  // empty expectation would match anything here, which is why emptiness is compared separately.
  EXPECT_EQ(output.str().substr(0, testCase.output.size()), testCase.output);
  EXPECT_EQ(output.str().empty(), testCase.output.empty()) << output.str();
  EXPECT_EQ(errors.str().substr(0, testCase.errors.size()), testCase.errors);
  EXPECT_EQ(errors.str().empty(), testCase.errors.empty()) << errors.str();
}

// The rows also fix the precedence: "-h" gives 0 even after a wrong argument, and "x" gives 2
// although a valid demo follows it.
INSTANTIATE_TEST_SUITE_P(
    Programs, AnswerCommandLineTable,
    ::testing::Values(
        CommandLineCase{"tvr alone starts", "TVR", {}, false, std::nullopt, "", ""},
        CommandLineCase{"tvr with a stray argument beside a demo",
                        "TVR",
                        {"x", "demo2"},
                        false,
                        2,
                        "",
                        "TVR: unknown argument \"x\""},
        CommandLineCase{
            "tvr lower case demo starts", "TVR", {"demo1", "Demo2"}, false, std::nullopt, "", ""},
        CommandLineCase{
            "tvr help", "TVR", {"--help"}, false, 0, "Usage: TVR [DEMO1 | DEMO2]\n", ""},
        CommandLineCase{
            "help wins over a wrong argument", "TVD", {"wrong", "-h"}, false, 0, "Usage: TVD", ""},
        CommandLineCase{"version", "TVC", {"--version"}, false, 0, "TVC (TALVORA) 1.3\n", ""},
        CommandLineCase{"tvr unknown argument",
                        "TVR",
                        {"DEMO3"},
                        false,
                        2,
                        "",
                        "TVR: unknown argument \"DEMO3\"\n\nUsage: TVR"},
        CommandLineCase{
            "tvc takes no demo", "TVC", {"DEMO1"}, true, 2, "", "TVC: unknown argument \"DEMO1\""},
        CommandLineCase{"tvc from tvr starts", "TVC", {}, true, std::nullopt, "", ""},
        CommandLineCase{
            "tvc by hand", "TVC", {}, false, 1, "", "TVC is started from TVR: start TVR in"},
        CommandLineCase{"tve by hand", "TVE", {}, false, 1, "", "TVE is started from TVR"}));

TEST(UsageOf, SaysWhatTheProgramIsHowTheSuiteStartsAndItsSettings) {
  for (const char* program : {"TVR", "TVA", "TVB", "TVC", "TVD", "TVE"}) {
    const std::string usage = UsageOf(program);
    // Names the program in failures of the inner loop, whose own message holds only the phrase
    // that was not found.
    SCOPED_TRACE(program);
    EXPECT_NE(usage.find(std::string(program) + ", the "), std::string::npos) << usage;
    for (const char* text : {"Start TVR in a data directory", "TVR DEMO1, TVR DEMO2",
                             "TALVORA_LPT1", "TALVORA_DRIVE_A", "NO_COLOR", "80 x 25"}) {
      EXPECT_NE(usage.find(text), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace talvora
