// A test program for TVR's end-to-end checks. It writes and compares pool data base files, and it
// follows the shared data through the suite: started with --start-tvr it hands a state with every
// table filled to TVR; started by TVR in place of TVC it checks that the state came back whole.
//
//   tvr_probe --write-pool FILE WEEK     a full pool 1 at the week, printer set up
//   tvr_probe --compare-pools FILE FILE  "EQUAL" and status 0 when both load to the same tables
//   tvr_probe --start-tvr                starts TVR beside this program, main menu to show
//   TVC (as started by TVR)              writes "HAND-OFF EQUAL" or what differs to the file
//                                        named by TALVORA_PROBE_RESULT
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "../shared/sample_pools.h"
#include "platform/headless_terminal.h"
#include "platform/paths.h"
#include "platform/program_start.h"
#include "shared/hand_off_codec.h"
#include "shared/pool_file_reader.h"
#include "shared/pool_file_writer.h"

namespace talvora {
namespace {

constexpr const char* RESULT_SETTING = "TALVORA_PROBE_RESULT";

std::string ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

int WritePool(const std::string& path, int week) {
  PoolDataBase pool = sample::MaximalPool();
  pool.PoolParameters[parameter::poolNumber] = 1;
  pool.PoolParameters[parameter::currentWeek] = week;
  pool.PoolParameters[parameter::foregroundColour] = 15;
  pool.PoolParameters[parameter::backgroundColour] = 1;
  std::ofstream(path, std::ios::binary) << WritePoolFile(pool);
  return EXIT_SUCCESS;
}

// The first table in which two pools differ, or nothing.
std::string FirstDifference(const PoolDataBase& first, const PoolDataBase& second) {
  if (first.PoolParameters != second.PoolParameters) return "PoolParameters";
  if (first.PoolTexts != second.PoolTexts) return "PoolTexts";
  if (first.WeekGameResults != second.WeekGameResults) return "WeekGameResults";
  if (first.Schedule != second.Schedule) return "Schedule";
  if (first.TeamNames != second.TeamNames) return "TeamNames";
  if (first.Players != second.Players) return "Players";
  if (first.PlayerPicks != second.PlayerPicks) return "PlayerPicks";
  if (first.PlayerEntryTexts != second.PlayerEntryTexts) return "PlayerEntryTexts";
  return {};
}

int ComparePools(const std::string& firstPath, const std::string& secondPath) {
  PoolDataBase first;
  PoolDataBase second;
  if (LoadPoolFile(ReadWholeFile(firstPath), first) != PoolFileOutcome::OK ||
      LoadPoolFile(ReadWholeFile(secondPath), second) != PoolFileOutcome::OK) {
    std::cout << "UNREADABLE\n";
    return EXIT_FAILURE;
  }
  const std::string difference = FirstDifference(first, second);
  std::cout << (difference.empty() ? "EQUAL" : "DIFFERENT IN " + difference) << '\n';
  return difference.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The state handed to TVR: every cell filled, this machine's directories, the main menu next.
SharedData StateHandedToTvr() {
  SharedData data = sample::EveryCellFilled();
  data.handOff.programPath = ProgramPath();
  data.handOff.dataPath = DataPath();
  data.handOff.returnMenu = 1;
  data.handOff.playerProgramMode = 2;
  data.handOff.missingFileExpected = false;
  return data;
}

int StartTvr() {
  HeadlessTerminal noTerminalYet;
  const SharedData data = StateHandedToTvr();
  StartProgram(data.handOff.programPath, "TVR", EncodeHandOff(data), noTerminalYet);
}

std::string HandOffVerdict() {
  const std::optional<std::string> bytes = TakeHandOff();
  if (!bytes) return "NO HAND-OFF";
  SharedData received;
  if (!DecodeHandOff(*bytes, received)) return "HAND-OFF DOES NOT DECODE";
  // Main menu 4, on the way to TVD, set the player program's mode; nothing else may change.
  SharedData expected = StateHandedToTvr();
  expected.handOff.playerProgramMode = 1;
  if (received.handOff != expected.handOff) return "HAND-OFF DIFFERENT IN HandOffState";
  const std::string difference = FirstDifference(received.pool, expected.pool);
  if (!difference.empty()) return "HAND-OFF DIFFERENT IN " + difference;
  if (received.weekResults != expected.weekResults) return "HAND-OFF DIFFERENT IN WeekResults";
  if (received.printer != expected.printer) return "HAND-OFF DIFFERENT IN PrinterSettings";
  if (received != expected) return "HAND-OFF DIFFERENT IN the colours";
  return "HAND-OFF EQUAL";
}

int CheckHandOff() {
  const char* resultPath = std::getenv(RESULT_SETTING);
  if (resultPath == nullptr) {
    std::cerr << "tvr_probe: " << RESULT_SETTING << " is not set\n";
    return EXIT_FAILURE;
  }
  std::ofstream(resultPath) << HandOffVerdict() << '\n';
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace talvora

int main(int argc, char** argv) {
  using namespace talvora;
  const std::string command = argc > 1 ? argv[1] : "";
  try {
    if (command == "--write-pool" && argc == 4) return WritePool(argv[2], std::atoi(argv[3]));
    if (command == "--compare-pools" && argc == 4) return ComparePools(argv[2], argv[3]);
    if (command == "--start-tvr") return StartTvr();
    if (command.empty()) return CheckHandOff();
  } catch (const std::exception& problem) {
    std::cerr << "tvr_probe: " << problem.what() << '\n';
    return EXIT_FAILURE;
  }
  std::cerr
      << "usage: tvr_probe --write-pool FILE WEEK | --compare-pools FILE FILE | --start-tvr\n";
  return 2;
}
