// Writes the seeds that the shipped files give only through the suite: the hand-offs of the
// demonstration pools and their results, a week history of their weeks, and a pool directory file.
#include <filesystem>
#include <fstream>

#include "fuzz_support.h"
#include "results_file/results_file_reader.h"
#include "results_file/week_history.h"
#include "shared/hand_off_codec.h"

using namespace talvora;

namespace {

// The folder is made when missing and a seed of the same name is replaced. Binary mode keeps line
// ends and zero bytes as they are given.
void WriteSeed(const std::filesystem::path& folder, const std::string& name,
               const std::string& bytes) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary) << bytes;
}

}  // namespace

int main(int argumentCount, char** arguments) {
  if (argumentCount != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds CORPUS-FOLDER\n");
    return 2;
  }
  const std::filesystem::path corpus = arguments[1];
  for (const char* demo : {"1", "2"}) {
    auto data = std::make_unique<SharedData>();
    data->handOff.initialised = true;
    data->handOff.demoMode = true;
    // The digit character less '0' gives the number: "2" becomes 2.
    data->handOff.demoNumber = static_cast<std::int16_t>(demo[0] - '0');
    data->handOff.dataPath = "/tmp/pool/";
    data->handOff.currentPoolFile = "WKCU01.DAT";
    LoadPoolFile(fuzz::ShippedFile(std::string("DEMO") + demo + "A.DAT"), data->pool);
    // Encoded before the week's results are loaded, so that each demonstration gives two seeds,
    // one without results and one with them.
    WriteSeed(corpus / "hand_off_fuzz", std::string("demo") + demo, EncodeHandOff(*data));
    data->handOff.resultsLoaded =
        LoadWeekResults(fuzz::ShippedFile(std::string("DEMO") + demo + "B.DAT"),
                        data->weekResults) == WeekResultsOutcome::OK;
    WriteSeed(corpus / "hand_off_fuzz", std::string("demo") + demo + "-results",
              EncodeHandOff(*data));
  }
  // The weeks stand in rising order, 8 before 11, as the history's fuzz target demands of what it
  // reads.
  WriteSeed(corpus / "week_history_fuzz", "demonstrations",
            WriteWeekHistory(
                {{8, fuzz::ShippedFile("DEMO1B.DAT")}, {11, fuzz::ShippedFile("DEMO2B.DAT")}}));
  WriteSeed(corpus / "pool_directory_fuzz", "pools", "2\r\n3\r\n9\r\n");
  // That target takes its input as a row of choices and not as a file's text, so plain zero bytes
  // will do. The length is given because a literal would end at its first zero.
  WriteSeed(corpus / "pool_file_lines_fuzz", "start", std::string(64, '\0'));
  return 0;
}
