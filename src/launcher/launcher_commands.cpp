// The table of talvora's subcommands and the choice among them.
#include "launcher/launcher_commands.h"

#include <array>
#include <string_view>

#include "export/export_command.h"
#include "launcher/data_directory_setup.h"
#include "launcher/schedule_import_command.h"
#include "launcher/suite_start.h"
#include "shared/text_toolbox.h"

namespace talvora {
namespace {

// Picks what talvora runs by its first word, and writes the help from the same table. RunLauncher
// answers a call for help itself, gives a word that FindCommand knows to that entry, and leaves an
// empty command line, --version and the demonstrations to the first entry. That entry must
// therefore stay first. The status of the command run becomes the launcher's own.
constexpr std::array COMMANDS = {
    LauncherCommand{"", "[DEMO1 | DEMO2]", "start TVR on the pool files of the current directory",
                    StartSuiteCommand},
    LauncherCommand{"init", "DIR", "make DIR a data directory, with pool 1",
                    InitDataDirectoryCommand},
    LauncherCommand{"export", "[OPTIONS]",
                    "the last processed week and the season as pages and spreadsheets",
                    RunExportCommand},
    LauncherCommand{"import", "schedule FILE [OPTIONS]", "a season of a games file into the pool",
                    RunImportCommand},
    LauncherCommand{"import", "picks FILE [--pool N]",
                    "the players' picks of the week from a CSV file", RunImportCommand},
};

constexpr int USAGE_STATUS = 2;

const LauncherCommand* FindCommand(const std::string& name) {
  for (const LauncherCommand& command : COMMANDS) {
    // The nameless entry is skipped, so an empty first argument is an unknown command and does not
    // start the suite. Of the two "import" entries the first is found; both run the same function,
    // and the second is there for its help line.
    if (!command.name.empty() && command.name == name) return &command;
  }
  return nullptr;
}

bool NamesDemonstration(std::string_view typed) {
  const std::string argument = UpperCaseLetters(typed);
  // The name may stand anywhere in the word, so "/DEMO1" counts as well.
  return argument.find("DEMO1") != std::string::npos || argument.find("DEMO2") != std::string::npos;
}

std::string UsageLine(const LauncherCommand& command) {
  std::string words = "talvora";
  // An empty part adds no blank: the first entry gives "talvora [DEMO1 | DEMO2]".
  if (!command.name.empty()) words += " " + std::string(command.name);
  if (!command.arguments.empty()) words += " " + std::string(command.arguments);
  return words;
}

}  // namespace

std::span<const LauncherCommand> LauncherCommands() { return COMMANDS; }

std::string LauncherHelp() {
  std::string help =
      "TALVORA: weekly office football pools in a terminal window of 80 x 25.\n\nUsage:\n";
  for (const LauncherCommand& command : COMMANDS) {
    std::string line = "  " + UsageLine(command);
    // Only short lines are padded, as resize would cut longer ones. "  talvora init DIR" grows
    // from 18 to 26 characters, while the 40 of the schedule import stay and push their summary to
    // the right.
    if (line.size() < 26) line.resize(26, ' ');
    help += line + "  " + std::string(command.summary) + "\n";
  }
  help +=
      "  talvora --help | --version\n"
      "\n"
      "A first pool: talvora init ~/pool && cd ~/pool && talvora\n"
      "A season: talvora import schedule games.csv [--season YEAR] [--pool N] puts the\n"
      "regular season of the league's games file into the pool's schedule and teams;\n"
      "TVB fills each week's results from the same file.\n"
      "\"X\" on the main menu saves the pool and leaves.\n"
      "\n"
      "Settings (environment variables): TALVORA_LPT1 and TALVORA_LPT2 name the\n"
      "printers (a file, a device, or |command); TALVORA_DRIVE_A and TALVORA_DRIVE_B\n"
      "the directories of the distribution disk drives; NO_COLOR set, no colours.\n"
      "man talvora tells more.\n";
  return help;
}

int RunLauncher(const std::vector<std::string>& commandLine, std::ostream& output,
                std::ostream& errors) {
  if (!commandLine.empty()) {
    const std::string& first = commandLine.front();
    if (first == "--help" || first == "-h" || first == "help") {
      output << LauncherHelp();
      return 0;
    }
    if (const LauncherCommand* command = FindCommand(first)) {
      // The command's own name is left off: "import picks a.csv" reaches the import as "picks" and
      // "a.csv".
      return command->run(std::vector<std::string>(commandLine.begin() + 1, commandLine.end()),
                          output, errors);
    }
    // What is not a subcommand goes to TVR when it is TVR's: DEMO1 or DEMO2, or --version.
    if (first != "--version" && !NamesDemonstration(first)) {
      // The help goes to the error stream here, so that output stays empty for whoever reads it.
      errors << "talvora: unknown command \"" << first << "\"\n\n" << LauncherHelp();
      return USAGE_STATUS;
    }
  }
  // Passes the whole command line, since its first word is an argument here and not a command's
  // name.
  return COMMANDS.front().run(commandLine, output, errors);
}

}  // namespace talvora
