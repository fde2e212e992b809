// What a program of the suite answers to its command line before it takes the terminal: its
// usage, its version, and the programs that only TVR may start.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace talvora {

// The name of the program that the operator starts; every other program is started from it.
constexpr const char* MAIN_PROGRAM_NAME = "TVR";

// The suite's version, as the main menu shows it.
const char* SuiteVersion();

// The usage of a program of the suite, named as its file is named ("TVR", "TVC"...).
std::string UsageOf(const std::string& programName);

// Whether a program's command line asks it to end before it starts, and with which exit status:
// "--help" and "--version" print on `output` and end with 0, without a terminal; an argument the
// program does not take prints the usage on `errors` and ends with 2; a program other than TVR
// that was not started from TVR says so on `errors` and ends with 1. Nothing: the program starts.
std::optional<int> AnswerCommandLine(const std::string& programName,
                                     const std::vector<std::string>& arguments,
                                     bool startedFromMainProgram, std::ostream& output,
                                     std::ostream& errors);

}  // namespace talvora
