// Loading the season from the games file: the file and season asked, the checks, the question.
#include "pool_setup/games_file_load_screen.h"

#include <optional>
#include <string>
#include <string_view>

#include "console/bottom_line_message.h"
#include "console/program_flow.h"
#include "console/screen_helpers.h"
#include "games_file/games_file.h"
#include "games_file/remembered_games_file.h"
#include "games_file/season_import.h"
#include "pool_setup/setup_screen_support.h"

namespace talvora {
namespace {

constexpr char TITLE[] = " LOAD SEASON FROM GAMES FILE ";
constexpr int LABEL_COLUMN = 5;
constexpr int LABEL_WIDTH = 22;
// The entry starts one blank after the dotted label: 5 + 22 + 1 = 28. A file name of 48 characters
// then ends at column 75, inside the frame that Draw closes at column 79.
constexpr int FIELD_COLUMN = LABEL_COLUMN + LABEL_WIDTH + 1;
constexpr int FILE_ROW = 6;
constexpr int SEASON_ROW = 8;
constexpr int FILE_LENGTH = 48;
constexpr int FIRST_NOTE_ROW = 11;
// Three rows of 72 characters are all a refusal gets; ShowRefusal drops what does not fit.
constexpr int FIRST_REFUSAL_ROW = 16;
constexpr int LAST_REFUSAL_ROW = 18;
constexpr int TEXT_WIDTH = 72;

const FieldPlace FILE_FIELD{FILE_ROW, FIELD_COLUMN, FieldKind::FIELD_TEXT, FILE_LENGTH};
const FieldPlace SEASON_FIELD{SEASON_ROW, FIELD_COLUMN, FieldKind::FIELD_DIGITS, 4};

constexpr std::string_view NOTES[] = {
    "The league's games file: one line per game, its columns named in its first",
    "line (season, game_type, week, gameday, weekday, gametime, away_team,",
    "home_team, away_score, home_score). A name without a directory is a file",
    "of the data directory. The regular season's weeks become the schedule.",
};

std::string Trimmed(std::string_view text) {
  // Blanks alone are trimmed, not tabs. A text of nothing but blanks has to return here, since the
  // length below is reckoned from a position that was found: "  a b " gives 4 - 2 + 1 = 3
  // characters, "a b".
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string UpperCase(std::string text) {
  for (char& character : text) {
    // Letters outside a to z, the bytes of accented ones among them, stay as they are.
    if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 'a' + 'A');
  }
  return text;
}

// Cuts a text into lines of at most `width` characters at its blanks.
std::vector<std::string> Wrapped(const std::string& text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    // The 1 is the blank that would join the word to the line. At width 72 a line of 60 still
    // takes a word of 11 (60 + 1 + 11 = 72), while a word of 12 starts the next line.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    // A word longer than the width is cut and its rest dropped, so that no line can run past the
    // frame. An empty word, from two blanks in a row, keeps its blank inside a line.
    line += (line.empty() ? "" : " ") + word.substr(0, width);
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Runs the two fields as a small loop: the file name leads to the season, and leaving the season
// downwards or with Enter starts Load. fileName_ and season_ hold the trimmed entries between
// edits, so a refusal or a "no" brings the operator back to what was typed. The pool gets the
// season after the question was answered with yes.
class GamesFileLoad {
 public:
  explicit GamesFileLoad(ProgramContext& context)
      : context_(context),
        console_(context.console),
        dataPath_(context.handOff().dataPath),
        poolNumber_(context.Parameter(parameter::poolNumber)) {
    // Set before the lookup, so that the default stands both when no file is remembered and when
    // the lookup fails.
    fileName_ = GAMES_FILE_NAME;
    try {
      if (const std::optional<RememberedGamesFile> remembered =
              GamesFileRememberedBy(context.files, dataPath_, poolNumber_)) {
        fileName_ = remembered->path;
        season_ = std::to_string(remembered->season);
      }
    } catch (const Failure&) {
      // A file beside the pool that cannot be read only means that nothing is proposed.
    }
  }

  std::optional<std::string> Run() {
    Draw();
    bool onFile = true;
    for (;;) {
      const ExitKey key =
          EditFieldAt(context_, onFile ? FILE_FIELD : SEASON_FIELD, onFile ? fileName_ : season_,
                      {ExitKey::KEY_ENTER, ExitKey::KEY_DOWN, ExitKey::KEY_UP, ExitKey::KEY_ESC});
      // Esc leaves before the field's text is taken over, and the empty result tells the caller
      // that nothing was loaded.
      if (key == ExitKey::KEY_ESC) return std::nullopt;
      (onFile ? fileName_ : season_) = Trimmed(context_.editor.value);
      // From the file name each remaining key goes to the season; from the season Up goes back. So
      // Load is reached from the season alone, with both texts up to date.
      if (onFile || key == ExitKey::KEY_UP) {
        onFile = !onFile;
        continue;
      }
      // An empty result means refused or declined; the loop then goes on at the file name.
      if (std::optional<std::string> loaded = Load()) return loaded;
      onFile = true;
    }
  }

 private:
  void Draw() {
    console_.UseNormalColours();
    console_.Clear();
    PrintEntryScreenHeader(console_, poolNumber_, context_.Parameter(parameter::currentWeek),
                           TITLE);
    console_.Print(FILE_ROW, LABEL_COLUMN, DottedLabel("Games File", LABEL_WIDTH));
    console_.Print(FILE_ROW, FIELD_COLUMN, fileName_);
    console_.Print(SEASON_ROW, LABEL_COLUMN, DottedLabel("Season (empty: latest)", LABEL_WIDTH));
    console_.Print(SEASON_ROW, FIELD_COLUMN, season_);
    int row = FIRST_NOTE_ROW;
    for (std::string_view note : NOTES) console_.Print(row++, LABEL_COLUMN, note);
    DrawDoubleFrame(console_, 4, 2, 20, 79);
    ClearBottomLine(console_);
    console_.Print(BOTTOM_LINE_ROW, 2, "ENTER=LOAD");
    PrintExitLegend(console_);
  }

  std::string PathOfFile() const {
    // front() needs a name that is not empty, which Load ensures before its first call. The data
    // path is joined without a separator, so it has to end in one.
    return fileName_.front() == '/' ? fileName_ : dataPath_ + fileName_;
  }

  void ShowRefusal(const std::string& text) {
    // All three rows are blanked first, as a shorter refusal would otherwise leave the end of the
    // last one standing.
    for (int row = FIRST_REFUSAL_ROW; row <= LAST_REFUSAL_ROW; ++row) {
      console_.Print(row, LABEL_COLUMN, std::string(TEXT_WIDTH, ' '));
    }
    console_.UseHighlightColours();
    int row = FIRST_REFUSAL_ROW;
    for (const std::string& line : Wrapped(UpperCase(text), TEXT_WIDTH)) {
      if (row > LAST_REFUSAL_ROW) break;
      console_.Print(row++, LABEL_COLUMN, line);
    }
    console_.UseNormalColours();
    ShowBottomLineMessageUntilKey(console_, context_.bottomLine,
                                  " THE SEASON IS NOT LOADED - PRESS ANY KEY ");
  }

  // What was loaded, once the season is in the pool.
  std::optional<std::string> Load() {
    // An emptied field means the default file. This must come before PathOfFile, which looks at
    // the first character.
    if (fileName_.empty()) fileName_ = GAMES_FILE_NAME;
    // Left unset when the field is empty, which asks for the latest season of the file; a 0 would
    // be taken as a season number.
    std::optional<int> season;
    if (!season_.empty()) season = WholeNumberOf(season_);
    const ValueOrRefusal<std::string> file = ReadGamesFileBytes(context_.files, PathOfFile());
    if (!file) {
      ShowRefusal(fileName_ + ": " + file.Refusal());
      return std::nullopt;
    }
    const PreparedSeason prepared = PrepareSeasonImport(context_.pool(), *file, season);
    if (prepared.refusal) {
      const std::string where =
          prepared.refusal->line == 0 ? "" : " line " + std::to_string(prepared.refusal->line);
      ShowRefusal(fileName_ + where + ": " + prepared.refusal->reason);
      return std::nullopt;
    }
    // Read after the refusal is ruled out. It refers into `prepared`, which therefore has to live
    // until the end of the method.
    const SeasonSchedule& schedule = *prepared.schedule;
    const std::string summary = UpperCase(SeasonSummary(schedule));
    const std::string question = " " + summary + ": REPLACE SCHEDULE? N (Y/N) ";
    if (AskQuestion(context_, question, YesNoAnswer::NO) != YesNoAnswer::YES) {
      return std::nullopt;
    }
    PutSeasonIntoPool(context_.pool(), schedule);
    Remember(schedule.season);
    return summary;
  }

  // The file is remembered at once, so that TVB finds it; a failure goes to the handler, and the
  // season stays loaded either way.
  void Remember(int season) {
    const std::string name = RememberedGamesFileName(poolNumber_);
    // Set ahead of the write, so that the handler has the file's name if the write fails.
    context_.errors.workFileName = name;
    try {
      context_.errors.Run([&] {
        RememberGamesFile(context_.files, dataPath_, poolNumber_,
                          {PathToRemember(dataPath_, PathOfFile()), season});
      });
    } catch (const ReturnToMenu&) {
      // Not remembered: TVB then fills the results from games.csv of the data directory.
    }
  }

  ProgramContext& context_;
  Console& console_;
  const std::string dataPath_;
  const int poolNumber_;
  std::string fileName_;
  std::string season_;
};

}  // namespace

std::optional<std::string> GamesFileLoadScreen(ProgramContext& context) {
  return GamesFileLoad(context).Run();
}

}  // namespace talvora
