// The usage texts of the six programs and the answers to --help, --version and wrong arguments.
#include "console/program_usage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "shared/text_toolbox.h"

namespace talvora {
namespace {

// Answers a command line with a text and an exit status, or returns nothing so that the program
// goes on. A usage text is put together from a table entry for the program and a text common to
// the suite. The name TVR decides which arguments are taken and whether a start by hand is
// allowed. The checks run in a fixed order: help and version, then unknown arguments, then the way
// the program was started.
struct ProgramDescription {
  std::string_view name;
  std::string_view whatItIs;
};

constexpr std::array PROGRAMS = {
    ProgramDescription{"TVR", "the main program of TALVORA: its pools, menus and documents"},
    ProgramDescription{"TVA", "the pick entry program of TALVORA: the players' picks of the week"},
    ProgramDescription{"TVB",
                       "the program of TALVORA that enters and processes the week's results"},
    ProgramDescription{"TVC", "the results program of TALVORA: the week's result reports"},
    ProgramDescription{"TVD", "the player program of TALVORA: records, lists, labels, pick sheets"},
    ProgramDescription{"TVE", "the pool setup program of TALVORA: rules, schedule and teams"},
};

// What this says about DEMO1 and DEMO2 has to agree with TakesArgument, which decides what is
// really accepted.
constexpr std::string_view COMMON_TEXT =
    "TALVORA runs weekly office football pools in a terminal window of 80 x 25.\n"
    "Start TVR in a data directory (talvora init DIR makes one): it works on the\n"
    "pool files of the current directory, and starts the other programs itself.\n"
    "  TVR DEMO1, TVR DEMO2   a demonstration pool instead, which is never saved\n"
    "\"X\" on the main menu saves the pool and leaves.\n"
    "\n"
    "Settings (environment variables):\n"
    "  TALVORA_LPT1, TALVORA_LPT2\n"
    "      The printers of LPT1: and LPT2:: a path (a device such as /dev/usb/lp0, or\n"
    "      a file such as ~/pool/printer.txt), or |command, which gets each job on\n"
    "      its standard input (|lp -d office -o raw). Unset: the default print queue\n"
    "      through lp.\n"
    "  TALVORA_DRIVE_A, TALVORA_DRIVE_B\n"
    "      The directories that stand for the distribution disk drives A: and B:.\n"
    "  NO_COLOR\n"
    "      Set and not empty: the screens without colour.\n";

// The match is exact, case included: a program run under the name "tvr" gets the general
// description, and IsMainProgram does not take it for TVR either.
std::string_view WhatItIs(const std::string& programName) {
  for (const ProgramDescription& program : PROGRAMS) {
    if (program.name == programName) return program.whatItIs;
  }
  return "a program of TALVORA";
}

// The std::string on the left makes this a comparison of characters, not of pointers.
bool IsMainProgram(const std::string& programName) { return programName == MAIN_PROGRAM_NAME; }

// TVR finds "DEMO1" and "DEMO2" anywhere in its command line, in either case; the other programs
// take no arguments.
bool TakesArgument(const std::string& programName, const std::string& argument) {
  if (!IsMainProgram(programName)) return false;
  // "xdemo2" becomes "XDEMO2" and is taken, while "DEMO3" is refused.
  const std::string upper = UpperCaseLetters(argument);
  return upper.find("DEMO1") != std::string::npos || upper.find("DEMO2") != std::string::npos;
}

}  // namespace

const char* SuiteVersion() { return TALVORA_VERSION; }

std::string UsageOf(const std::string& programName) {
  std::string usage;
  if (IsMainProgram(programName)) {
    usage += "Usage: TVR [DEMO1 | DEMO2]\n";
  } else {
    usage += "Usage: " + programName + "   (started from TVR's menus)\n";
  }
  // The seven blanks are as wide as "Usage: ", so the program name lines up under the one above.
  usage += "       " + programName + " --help | --version\n\n";
  usage += programName + ", " + std::string(WhatItIs(programName)) + ".\n";
  usage += COMMON_TEXT;
  return usage;
}

std::optional<int> AnswerCommandLine(const std::string& programName,
                                     const std::vector<std::string>& arguments,
                                     bool startedFromMainProgram, std::ostream& output,
                                     std::ostream& errors) {
  // A full pass of its own, before any argument is refused: "TVR foo --help" prints the usage and
  // ends with 0 instead of failing on foo. Of several such options, the first one on the line is
  // answered.
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      output << UsageOf(programName);
      return 0;
    }
    if (argument == "--version") {
      output << programName << " (TALVORA) " << SuiteVersion() << '\n';
      return 0;
    }
  }
  // A program handed over from TVR gets no arguments; by hand, a wrong one is a typing slip.
  for (const std::string& argument : arguments) {
    if (!TakesArgument(programName, argument)) {
      errors << programName << ": unknown argument \"" << argument << "\"\n\n"
             << UsageOf(programName);
      return 2;
    }
  }
  // Checked last, so that --help and --version also work for a program started by hand. An unknown
  // argument takes precedence too: "TVC foo" from the shell ends with 2, plain "TVC" with 1.
  if (!IsMainProgram(programName) && !startedFromMainProgram) {
    errors << programName << " is started from TVR: start TVR in the pool's data directory"
           << " (TVR --help tells more).\n";
    return 1;
  }
  return std::nullopt;
}

}  // namespace talvora
