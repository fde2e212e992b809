// TVA's import of the week's pick file, and the window that says what became of it.
#include "pick_entry/picks_file_import.h"

#include <string>
#include <vector>

#include "console/pool_store.h"
#include "console/screen_helpers.h"
#include "picks/picks_file.h"
#include "platform/failure.h"

namespace talvora {
namespace {

// Imports the week's pick file from the data directory and reports the result in a framed window.
// OutcomeLines reads the file, checks it against the pool and stores it, and returns the texts to
// show, headline first. ShowWindow wraps them, shortens a long list, and waits for a key. The pool
// is not touched until the file has been read and has passed its checks.
constexpr int WINDOW_TOP = 4;
constexpr int WINDOW_LEFT = 2;
constexpr int WINDOW_RIGHT = 79;
constexpr int TEXT_COLUMN = 4;
// 79 - 4 - 1 = 74 characters, columns 4 to 77, which leaves column 78 blank before the frame.
constexpr int TEXT_WIDTH = WINDOW_RIGHT - TEXT_COLUMN - 1;
// Rows 6 to 20 hold the text; the window ends two rows below it.
constexpr int MOST_TEXT_LINES = 15;

// A text cut into lines of the window's width at its blanks (a word longer than a line is cut).
std::vector<std::string> WrappedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(at, end - at);
    at = end + 1;
    // The line begun so far goes out first to keep the order. A word of 160 characters gives two
    // full lines of 74, and the remaining 12 go on as an ordinary word.
    while (word.size() > static_cast<std::size_t>(TEXT_WIDTH)) {
      if (!line.empty()) lines.push_back(line);
      line.clear();
      lines.push_back(word.substr(0, TEXT_WIDTH));
      word.erase(0, TEXT_WIDTH);
    }
    // The 1 is the joining blank: after 60 characters a word of 13 still fits, one of 14 starts a
    // new line.
    if (!line.empty() && line.size() + 1 + word.size() > static_cast<std::size_t>(TEXT_WIDTH)) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// What the window says: the file's fate first, then its reasons.
std::vector<std::string> OutcomeLines(ProgramContext& context, const std::string& fileName) {
  std::string bytes;
  // Only the reading is covered; a Failure from a later step goes on to the caller.
  try {
    bytes = context.files.ReadFile(context.handOff().dataPath + fileName);
  } catch (const Failure& failure) {
    if (failure.code() == FailureCode::FILE_NOT_FOUND) {
      return {fileName + " IS NOT IN THE DATA DIRECTORY",
              "Export it with: talvora export --format picks"};
    }
    return {fileName + " CANNOT BE READ", failure.what()};
  }
  const PicksRead read = ReadPicksFile(context.pool(), bytes);
  if (read.refusal)
    return {"NOTHING WAS STORED: " + fileName + " IS NOT THIS WEEK'S FILE", *read.refusal};
  if (!read.CanBeStored()) {
    std::vector<std::string> lines{"NOTHING WAS STORED: " + std::to_string(read.problems.size()) +
                                   (read.problems.size() == 1 ? " PROBLEM" : " PROBLEMS") + " IN " +
                                   fileName};
    for (const PicksProblem& problem : read.problems)
      lines.push_back(PicksProblemLine("", problem));
    return lines;
  }
  const PicksStored stored = StoreImportedPicks(context.pool(), read);
  // The window says the sheets are stored only once they are in the pool's file.
  StorePool(context);
  return {"PICKS IMPORTED FROM " + fileName, PicksStoredSummary(context.pool(), stored)};
}

void ShowWindow(Console& console, const std::vector<std::string>& outcome) {
  std::vector<std::string> lines;
  for (std::size_t index = 0; index < outcome.size(); ++index) {
    // A blank line sets the headline off from its reasons and counts towards the limit below.
    if (index == 1) lines.emplace_back();
    for (const std::string& line : WrappedLines(outcome[index])) lines.push_back(line);
  }
  if (lines.size() > static_cast<std::size_t>(MOST_TEXT_LINES)) {
    // The note takes the fifteenth line, so 14 are kept: of 20 lines, 6 are hidden. At least 2 are
    // hidden whenever this runs, so the plural fits.
    const std::size_t hidden = lines.size() - static_cast<std::size_t>(MOST_TEXT_LINES - 1);
    lines.resize(static_cast<std::size_t>(MOST_TEXT_LINES - 1));
    lines.push_back("... and " + std::to_string(hidden) +
                    " more lines: talvora import picks lists them all");
  }
  const int bottom = WINDOW_TOP + static_cast<int>(lines.size()) + 3;
  console.UseNormalColours();
  // Blanked before the frame is drawn, which would otherwise be wiped out again.
  for (int row = WINDOW_TOP; row <= bottom; ++row) {
    console.Print(row, WINDOW_LEFT,
                  std::string(static_cast<std::size_t>(WINDOW_RIGHT - WINDOW_LEFT + 1), ' '));
  }
  DrawDoubleFrame(console, WINDOW_TOP, WINDOW_LEFT, bottom, WINDOW_RIGHT);
  int row = WINDOW_TOP + 2;
  for (const std::string& line : lines) {
    // Only the first row is highlighted; a headline that wraps goes on in the normal colours.
    if (row == WINDOW_TOP + 2) console.UseHighlightColours();
    console.Print(row++, TEXT_COLUMN, line);
    console.UseNormalColours();
  }
  ClearBottomLine(console);
  PrintCentred(console, BOTTOM_LINE_ROW, " PRESS ANY KEY TO CONTINUE ");
  // The number screen is redrawn as soon as this returns, so the window has to wait here to be
  // read.
  WaitForKey(console);
}

}  // namespace

void ImportPicksFile(ProgramContext& context) {
  const std::string fileName = PicksFileName(context.Parameter(parameter::currentWeek));
  // The import is finished before the window opens, since its lines are the window's argument.
  ShowWindow(context.console, OutcomeLines(context, fileName));
}

}  // namespace talvora
