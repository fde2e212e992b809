// The processing of a week on the real files of a data directory, without a terminal, for the
// fault injection test:
//   week_fault_driver prepare POOL RESULTS DIR
//                                   makes pool 1 in DIR from the pool file POOL with a sheet of
//                                   picks for every player, its prior-week copy and the results
//                                   file RESULTS: a week ready to process
//   week_fault_driver process DIR   processes pool 1's week as TVB does (every game won by its
//                                   first team, a tie breaker total of 41); a question is
//                                   answered N, a message with any key
//   week_fault_driver start DIR     what the next start of the suite does before it reads a file
//   week_fault_driver check DIR     loads the pool, the prior-week copy and the results file and
//                                   prints "pool week W results week R"; fails when one of them
//                                   does not load
#include <iostream>
#include <string>

#include "console/console.h"
#include "console/program_context.h"
#include "platform/file_system.h"
#include "platform/headless_terminal.h"
#include "platform/memory_printer_devices.h"
#include "platform/program_start.h"
#include "results_entry/week_processing_operation.h"
#include "results_file/results_file_reader.h"
#include "shared/pool_file_reader.h"
#include "shared/pool_file_writer.h"
#include "week_processing/week_processing.h"

namespace talvora {
namespace {

constexpr int TIE_BREAKER_TOTAL = 41;
constexpr int ANSWERS = 20;

std::string WithSlash(std::string directory) {
  return directory.back() == '/' ? directory : directory + "/";
}

bool LoadsAsPool(DiskFileSystem& files, const std::string& path, PoolDataBase& pool) {
  return LoadPoolFile(files.ReadFile(path), pool) == PoolFileOutcome::OK;
}

int Process(const std::string& directory) {
  DiskFileSystem files;
  SharedData data;
  if (!LoadsAsPool(files, directory + "WKCU01.DAT", data.pool)) return 2;
  HandOffState& handOff = data.handOff;
  handOff.initialised = true;
  handOff.dataPath = directory;
  handOff.currentPoolFile = "WKCU01.DAT";
  handOff.priorWeekFile = "WKPR01.DAT";
  handOff.resultsFile = "WKRS01.DAT";

  HeadlessTerminal terminal;
  for (int answer = 0; answer < ANSWERS; ++answer) terminal.Press(KeyPress::Character('N'));
  FixedClock clock;
  Console console(terminal, clock);
  MemoryPrinterDevices printers;
  RecordingProgramStarter programs;
  ProgramContext context(data, console, ProgramDevices{files, printers, programs},
                         ErrorHandlerVariant::SIBLING_SAVING);

  EnteredResults entered;
  for (int game = 1; game <= LAST_GAME; ++game)
    entered.gameResult[static_cast<std::size_t>(game)] = 1;
  entered.tieBreakerTotal = TIE_BREAKER_TOTAL;
  try {
    WriteProcessedWeek(context, ProcessWeek(data.pool, entered));
  } catch (const ReturnToMenu&) {
    std::cout << "back to the screen\n";
    return 1;
  } catch (const EndProgram& end) {
    std::cout << "ended: " << end.message << '\n';
    return 1;
  }
  std::cout << "processed\n";
  return 0;
}

// Every player picks: the first team of odd games, the second of even ones, points by game
// number, a tie breaker guess by player number, and both options.
void GiveEveryPlayerASheet(PoolDataBase& pool) {
  const int games = pool.PoolParameters[parameter::maxGamesPerWeek];
  const bool points = pool.PoolParameters[parameter::pointValuesInUse] != 0;
  for (int player = 1; player <= LAST_PLAYER; ++player) {
    if (!pool.Players[static_cast<std::size_t>(player)].InUse()) continue;
    for (int game = 1; game <= games && game <= LAST_GAME; ++game) {
      auto& pick =
          pool.PlayerPicks[static_cast<std::size_t>(player)][static_cast<std::size_t>(game)];
      pick[1] = static_cast<std::int16_t>(points ? game : 0);
      pick[2] = static_cast<std::int16_t>(game % 2 == 1 ? 1 : 2);
    }
    auto& texts = pool.PlayerEntryTexts[static_cast<std::size_t>(player)];
    texts[1] = std::to_string(20 + player % 40);
    texts[2] = "Y";
    texts[3] = "Y";
  }
}

int Prepare(const std::string& poolSource, const std::string& resultsSource,
            const std::string& directory) {
  DiskFileSystem files;
  PoolDataBase pool;
  if (!LoadsAsPool(files, poolSource, pool)) return 2;
  const std::string prior = WritePoolFile(pool);
  pool.PoolParameters[parameter::poolNumber] = 1;
  GiveEveryPlayerASheet(pool);
  files.SaveFile(directory + "WKCU01.DAT", WritePoolFile(pool), LinkAtPath::REPLACE_THE_LINK);
  files.SaveFile(directory + "WKPR01.DAT", prior, LinkAtPath::REPLACE_THE_LINK);
  files.SaveFile(directory + "WKRS01.DAT", files.ReadFile(resultsSource),
                 LinkAtPath::REPLACE_THE_LINK);
  return 0;
}

int Check(const std::string& directory) {
  DiskFileSystem files;
  PoolDataBase pool;
  PoolDataBase prior;
  WeekResults results;
  try {
    if (!LoadsAsPool(files, directory + "WKCU01.DAT", pool)) return 2;
    if (!LoadsAsPool(files, directory + "WKPR01.DAT", prior)) return 2;
    if (LoadWeekResults(files.ReadFile(directory + "WKRS01.DAT"), results) !=
        WeekResultsOutcome::OK)
      return 2;
  } catch (const Failure& failure) {
    std::cout << failure.what() << '\n';
    return 2;
  }
  std::cout << "pool week " << pool.PoolParameters[parameter::currentWeek] << " results week "
            << results.resultsWeek << " prior week " << prior.PoolParameters[parameter::currentWeek]
            << '\n';
  return 0;
}

}  // namespace
}  // namespace talvora

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "prepare")
    return talvora::Prepare(argv[2], argv[3], talvora::WithSlash(argv[4]));
  if (argc != 3) {
    std::cerr << "usage: week_fault_driver prepare POOL RESULTS DIRECTORY | process|start|check "
                 "DIRECTORY\n";
    return 64;
  }
  const std::string mode = argv[1];
  const std::string directory = talvora::WithSlash(argv[2]);
  if (mode == "process") return talvora::Process(directory);
  if (mode == "start") {
    talvora::DiskFileSystem files;
    files.FinishInterruptedSaves(directory);
    return 0;
  }
  if (mode == "check") return talvora::Check(directory);
  return 64;
}
