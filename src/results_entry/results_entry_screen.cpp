// The results entry screen: one result field per game, the tie breaker total, the summary and the
// question that processes the week.
#include "results_entry/results_entry_screen.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "console/bottom_line_message.h"
#include "console/nothing_to_enter_screen.h"
#include "console/program_flow.h"
#include "console/screen_helpers.h"
#include "games_file/remembered_games_file.h"
#include "games_file/week_results_from_games.h"
#include "platform/failure.h"
#include "platform/paths.h"
#include "results_entry/results_summary.h"
#include "results_entry/week_processing_operation.h"
#include "shared/number_text.h"
#include "shared/text_lines.h"
#include "shared/week_entries.h"
#include "shared/week_games.h"
#include "week_processing/week_processing.h"
#include "week_processing/week_ranking.h"

namespace talvora {
namespace {

constexpr char TITLE[] = " ENTER & PROCESS RESULTS ";
constexpr int HEADING_ROW = 3;
constexpr int FIRST_GAME_ROW = 4;
constexpr int GAME_NUMBER_COLUMN = 3;
constexpr int DAY_COLUMN = 9;
constexpr int FIRST_TEAM_COLUMN = 20;
constexpr int SECOND_TEAM_COLUMN = 35;
constexpr int RESULT_COLUMN = 52;
constexpr int CODES_COLUMN = 58;
constexpr int TOTAL_COLUMN = 52;
constexpr int FIRST_SUMMARY_ROW = 20;
constexpr int LAST_SUMMARY_ROW = 24;
constexpr int SUMMARY_COLUMN = 3;
// Up to 14 games a blank row sets off the tie breaker total and the summary has rows 20 to 24
// of its own; a week of more games fills those rows, and the summary is shown in a window over the
// games while the question is asked.
constexpr int GAMES_WITH_SUMMARY_ROWS = 14;
constexpr int SUMMARY_WINDOW_TOP = 9;
constexpr int SUMMARY_WINDOW_BOTTOM = 16;
constexpr int SUMMARY_WINDOW_LEFT = 1;
constexpr int SUMMARY_WINDOW_RIGHT = 80;
constexpr int FILL_LEGEND_COLUMN = 27;
constexpr int HIGHEST_RESULT_CODE = 3;
constexpr std::string_view DROP_RESULTS_QUESTION = " DROP THE RESULTS TYPED? N (Y/N) ";

// The values typed so far: one text per game and the total, empty where nothing is entered.
struct EnteredFields {
  std::array<std::string, LAST_GAME + 1> results{};
  std::string total;
  bool operator==(const EnteredFields&) const = default;
};

class ResultsEntrySession {
 public:
  explicit ResultsEntrySession(ProgramContext& context)
      : context_(context),
        console_(context.console),
        editor_(context.editor),
        week_(context.Parameter(parameter::currentWeek)),
        games_(WeekGameCount(context.pool(), week_)),
        summaryInWindow_(games_ > GAMES_WITH_SUMMARY_ROWS),
        totalRow_(FIRST_GAME_ROW + games_ + (summaryInWindow_ ? 0 : 1)) {}

  ResultsEntryOutcome Run() {
    ShowResultsEnteredBefore();
    const EnteredFields shownFirst = fields_;
    DrawScreen();
    int field = 1;
    for (;;) {
      EditField(field);
      if (fillMessageShown_) DrawLegends();
      if (editor_.exitKey == ExitKey::KEY_ESC) {
        // The question is read through the same editor: what the field held is kept first.
        const std::string typed = editor_.value;
        const bool changed = fields_ != shownFirst || Cleaned(typed) != ValueOf(field);
        if (EscapeMayLeave(context_, changed ? PendingChanges::SOME : PendingChanges::NONE,
                           DROP_RESULTS_QUESTION)) {
          return ResultsEntryOutcome::LEFT;
        }
        if (!Accept(field, typed)) SoundAlert(console_);
        continue;
      }
      if (!Accept(field, editor_.value)) {
        SoundAlert(console_);
        continue;
      }
      if (editor_.exitKey == ExitKey::KEY_F7) {
        FillFromGamesFile();
        continue;
      }
      if (editor_.exitKey == ExitKey::KEY_F10) {
        const std::optional<ResultsEntryOutcome> outcome = Finish(field);
        if (outcome) return *outcome;
        continue;
      }
      field = editor_.exitKey == ExitKey::KEY_UP ? PreviousField(field) : NextField(field);
    }
  }

 private:
  // Fields 1 to games_ are the games' results, games_ + 1 the tie breaker total.
  int TotalField() const { return games_ + 1; }
  int NextField(int field) const { return field == TotalField() ? 1 : field + 1; }
  int PreviousField(int field) const { return field == 1 ? TotalField() : field - 1; }

  // After the week was put back to the prior week, the results that processed it are still in
  // memory: they are offered again, so that the week can be processed again as it was.
  void ShowResultsEnteredBefore() {
    const WeekResults& before = context_.data.weekResults;
    if (before.resultsWeek != week_ || week_ == 0 ||
        before.parameterCopy[parameter::poolNumber] != context_.Parameter(parameter::poolNumber) ||
        before.parameterCopy[parameter::maxGamesPerWeek] !=
            context_.Parameter(parameter::maxGamesPerWeek)) {
      return;
    }
    for (int game = 1; game <= games_; ++game) {
      const int code = before.gameResult[game];
      if (code >= 0 && code <= HIGHEST_RESULT_CODE) fields_.results[game] = std::to_string(code);
    }
    const int total = before.gameResult[GamesPerWeekInTable(context_.pool()) + 1];
    if (total >= 0 && total <= HIGHEST_TIE_BREAKER_TOTAL) fields_.total = std::to_string(total);
  }

  void DrawScreen() {
    console_.UseNormalColours();
    console_.Clear();
    PrintEntryScreenHeader(console_, context_.Parameter(parameter::poolNumber), week_, TITLE);
    console_.Print(HEADING_ROW, GAME_NUMBER_COLUMN - 1, "GAME");
    console_.Print(HEADING_ROW, DAY_COLUMN, "DAY");
    console_.Print(HEADING_ROW, FIRST_TEAM_COLUMN, "FIRST TEAM");
    console_.Print(HEADING_ROW, SECOND_TEAM_COLUMN, "SECOND TEAM");
    console_.Print(HEADING_ROW, RESULT_COLUMN - 3, "RESULT");
    const auto& schedule = context_.pool().Schedule[static_cast<std::size_t>(week_)];
    for (int game = 1; game <= games_; ++game) {
      const int row = FIRST_GAME_ROW + game - 1;
      const auto& slot = schedule[static_cast<std::size_t>(game)];
      console_.Print(row, GAME_NUMBER_COLUMN, TwoCharacterNumber(game));
      // A Sunday game, the usual day, shows no day, as on the pick sheets.
      console_.Print(row, DAY_COLUMN, ScreenDayNameOf(DayCodeOf(slot[GAME_DATE_FIELD])));
      console_.Print(row, FIRST_TEAM_COLUMN, ShortTeamName(context_.pool(), slot[AWAY_TEAM_FIELD]));
      console_.Print(row, SECOND_TEAM_COLUMN,
                     ShortTeamName(context_.pool(), slot[HOME_TEAM_FIELD]));
      ShowValue(game);
    }
    console_.Print(totalRow_, GAME_NUMBER_COLUMN, "TIE BREAKER GAME - ACTUAL TOTAL POINTS");
    ShowValue(TotalField());
    console_.Print(FIRST_GAME_ROW, CODES_COLUMN, "RESULT CODES");
    console_.Print(FIRST_GAME_ROW + 1, CODES_COLUMN, "1 FIRST TEAM WON");
    console_.Print(FIRST_GAME_ROW + 2, CODES_COLUMN, "2 SECOND TEAM WON");
    console_.Print(FIRST_GAME_ROW + 3, CODES_COLUMN, "3 NO LOSER (TIE)");
    console_.Print(FIRST_GAME_ROW + 4, CODES_COLUMN, "0 NO PLAY");
    DrawLegends();
  }

  void DrawLegends() {
    console_.UseNormalColours();
    ClearBottomLine(console_);
    console_.Print(BOTTOM_LINE_ROW, 2, "F10=CONTINUE");
    console_.Print(BOTTOM_LINE_ROW, FILL_LEGEND_COLUMN, "F7=RESULTS FROM GAMES FILE");
    PrintExitLegend(console_);
    fillMessageShown_ = false;
  }

  // F7: the results of the games that the games file has scores for, and the tie breaker total
  // of the last game. What the file cannot give is left as it stands; nothing is processed.
  void FillFromGamesFile() {
    std::string message;
    try {
      const GamesFileChoice choice = GamesFileForResults(
          context_.files, context_.handOff().dataPath, context_.Parameter(parameter::poolNumber));
      message = FillFrom(choice);
    } catch (const Failure& failure) {
      message = std::string(" THE GAMES FILE CANNOT BE FOUND: ") + failure.what();
    }
    console_.UseNormalColours();
    ClearBottomLine(console_);
    console_.UseHighlightColours();
    console_.Print(BOTTOM_LINE_ROW, 1, message.substr(0, SCREEN_COLUMNS));
    console_.UseNormalColours();
    fillMessageShown_ = true;
  }

  // The row-25 line that says what came from the file.
  std::string FillFrom(const GamesFileChoice& choice) {
    const std::string name = FileNameOf(choice.path);
    const ValueOrRefusal<std::string> file = ReadGamesFileBytes(context_.files, choice.path);
    if (!file) return " " + name + ": " + UpperCaseOf(file.Refusal());
    const WeekResultsFromGames filled =
        WeekResultsFromGamesFile(context_.pool(), *file, choice.season, week_);
    if (filled.refusal) return " " + name + ": " + UpperCaseOf(filled.refusal->reason);
    for (int game = 1; game <= games_; ++game) {
      if (const std::optional<int> code = filled.results[static_cast<std::size_t>(game)]) {
        fields_.results[static_cast<std::size_t>(game)] = std::to_string(*code);
        ShowValue(game);
      }
    }
    if (filled.tieBreakerTotal) {
      fields_.total = std::to_string(*filled.tieBreakerTotal);
      ShowValue(TotalField());
    }
    std::string message = " " + std::to_string(filled.filled) + " OF " + std::to_string(games_) +
                          " GAMES FROM " + name;
    if (!filled.mismatches.empty()) {
      const MismatchedGame& first = filled.mismatches.front();
      message += first.awayTeam.empty() ? " - GAME " + std::to_string(first.game) + " IS NOT THERE"
                                        : " - GAME " + std::to_string(first.game) + " THERE IS " +
                                              first.awayTeam + " AT " + first.homeTeam;
      if (filled.mismatches.size() > 1)
        message += " (+" + std::to_string(filled.mismatches.size() - 1) + " MORE)";
    }
    return message;
  }

  static std::string UpperCaseOf(std::string text) {
    for (char& character : text) {
      if (character >= 'a' && character <= 'z')
        character = static_cast<char>(character - 'a' + 'A');
    }
    return text;
  }

  int RowOf(int field) const {
    return field == TotalField() ? totalRow_ : FIRST_GAME_ROW + field - 1;
  }
  int ColumnOf(int field) const { return field == TotalField() ? TOTAL_COLUMN : RESULT_COLUMN; }
  int LengthOf(int field) const { return field == TotalField() ? 3 : 1; }
  std::string& ValueOf(int field) {
    return field == TotalField() ? fields_.total : fields_.results[static_cast<std::size_t>(field)];
  }

  void ShowValue(int field) {
    console_.UseHighlightColours();
    std::string shown = ValueOf(field);
    shown.resize(static_cast<std::size_t>(LengthOf(field)), ' ');
    console_.Print(RowOf(field), ColumnOf(field), shown);
    console_.UseNormalColours();
  }

  void EditField(int field) {
    // The kind that keeps a typed 0, which is a result of its own (no play); what it lets through
    // besides digits is refused when the field is left. A total typed over the one shown (from
    // the games file, or typed before) takes its place: "7" over "45" is 7, never 75.
    EditFieldAt(editor_, console_,
                {RowOf(field), ColumnOf(field), FieldKind::FIELD_DECIMAL_ZEROS, LengthOf(field)},
                ValueOf(field),
                {ExitKey::KEY_ENTER, ExitKey::KEY_UP, ExitKey::KEY_DOWN, ExitKey::KEY_F10,
                 ExitKey::KEY_ESC, ExitKey::KEY_F7},
                {.typing = NumberTyping::TYPED_OVER, .highlight = FieldHighlight::KEPT});
  }

  // A field's text as it is kept: "040" is 40. A text that is no number stays as typed.
  static std::string Cleaned(const std::string& value) {
    const std::string typed = std::string(ItemOf(value));
    if (typed.empty() || !DigitsOnly(typed)) return typed;
    return std::to_string(static_cast<int>(DecimalValue(typed)));
  }

  static bool DigitsOnly(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char character) { return character >= '0' && character <= '9'; });
  }

  // Keeps the value typed when it is in the field's range (or empty: not entered yet); a value
  // outside it is refused and the field shows what it held before.
  bool Accept(int field, const std::string& value) {
    const std::string typed = Cleaned(value);
    const int highest = field == TotalField() ? HIGHEST_TIE_BREAKER_TOTAL : HIGHEST_RESULT_CODE;
    if (!DigitsOnly(typed) || (!typed.empty() && static_cast<int>(DecimalValue(typed)) > highest)) {
      ShowValue(field);
      return false;
    }
    ValueOf(field) = typed;
    ShowValue(field);
    return true;
  }

  std::optional<int> FirstEmptyField() {
    for (int field = 1; field <= TotalField(); ++field) {
      if (ValueOf(field).empty()) return field;
    }
    return std::nullopt;
  }

  std::string EmptyFieldMessage(int field) const {
    if (field == TotalField()) return " ENTER THE TIE BREAKER GAME TOTAL POINTS - PRESS ANY KEY ";
    return " ENTER THE RESULT OF GAME " + std::to_string(field) + " - PRESS ANY KEY ";
  }

  EnteredResults Entered() {
    EnteredResults entered;
    for (int game = 1; game <= games_; ++game) {
      entered.gameResult[static_cast<std::size_t>(game)] =
          static_cast<std::int16_t>(DecimalValue(fields_.results[static_cast<std::size_t>(game)]));
    }
    entered.tieBreakerTotal = static_cast<int>(DecimalValue(fields_.total));
    return entered;
  }

  void ShowSummary(const WeekResults& results) {
    console_.UseNormalColours();
    int row = FIRST_SUMMARY_ROW;
    if (summaryInWindow_) {
      for (int blank = SUMMARY_WINDOW_TOP; blank <= SUMMARY_WINDOW_BOTTOM; ++blank)
        console_.ClearRow(blank);
      DrawDoubleFrame(console_, SUMMARY_WINDOW_TOP, SUMMARY_WINDOW_LEFT, SUMMARY_WINDOW_BOTTOM,
                      SUMMARY_WINDOW_RIGHT);
      row = SUMMARY_WINDOW_TOP + 2;
    } else {
      for (int blank = FIRST_SUMMARY_ROW; blank <= LAST_SUMMARY_ROW; ++blank)
        console_.ClearRow(blank);
    }
    for (const std::string& line : ResultsSummaryLines(results, IsLastWeek(context_.pool()))) {
      console_.Print(row++, SUMMARY_COLUMN, line);
    }
  }

  std::string Question() const {
    return " PROCESS RESULTS FOR WEEK " + std::to_string(week_) + " ? (Y/N) ";
  }

  // F10: the demonstration warning, or the first empty field named, or the summary and the
  // question. Nothing back means the operator goes on editing at `field`.
  std::optional<ResultsEntryOutcome> Finish(int& field) {
    if (context_.handOff().demoMode) {
      ShowDemonstrationWarning(console_, context_.bottomLine);
      return std::nullopt;
    }
    if (const std::optional<int> empty = FirstEmptyField()) {
      ShowBottomLineMessageUntilKey(console_, context_.bottomLine, EmptyFieldMessage(*empty));
      field = *empty;
      return std::nullopt;
    }
    const ProcessedWeek processed = ProcessWeek(context_.pool(), Entered());
    ShowSummary(processed.results);
    const std::string question = Question();
    const int answerColumn =
        CentredColumn(static_cast<int>(question.size())) + static_cast<int>(question.size()) - 1;
    if (AskBottomLineQuestion(console_, editor_, context_.bottomLine, question, answerColumn,
                              YesNoAnswer::NO) != YesNoAnswer::YES) {
      // The window leaves the games it covered to be shown again.
      if (summaryInWindow_) DrawScreen();
      return std::nullopt;
    }
    try {
      WriteProcessedWeek(context_, processed);
    } catch (const ReturnToMenu&) {
      // A file that was not written after all: the handler has said so, the pool is as it was,
      // and the results typed stay on the screen for another try.
      DrawScreen();
      return std::nullopt;
    }
    return ResultsEntryOutcome::PROCESSED;
  }

  ProgramContext& context_;
  Console& console_;
  FieldEditor& editor_;
  const int week_;
  const int games_;
  const bool summaryInWindow_;
  const int totalRow_;
  EnteredFields fields_;
  // The line of what came from the games file stands on row 25 until the next key.
  bool fillMessageShown_ = false;
};

}  // namespace

ResultsEntryOutcome ResultsEntryScreen(ProgramContext& context) {
  // Processing a week without games would only move the pool on past it; after the season's last
  // week there is none to process.
  const int week = context.Parameter(parameter::currentWeek);
  if (SeasonIsOver(context.pool()) || WeekGameCount(context.pool(), week) == 0) {
    ShowNothingToEnter(context, TITLE, NothingToEnterReason(context.pool(), week, "RESULTS"));
    return ResultsEntryOutcome::LEFT;
  }
  return ResultsEntrySession(context).Run();
}

}  // namespace talvora
