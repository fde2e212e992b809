// Clearing chosen parts of the pool for a new season, or resetting it to the default data base.
#include "main/clear_and_reset.h"

#include <array>
#include <string>
#include <string_view>

#include "main/pool_file_names.h"
#include "main/pool_file_operations.h"
#include "main/pool_screens.h"
#include "main/season_history_files.h"
#include "main/season_ledger_files.h"
#include "report/report_date_text.h"

namespace talvora {
namespace {

enum Choice {
  CLEAR_YEAR_TO_DATE,
  CLEAR_ALL_PLAYERS,
  CLEAR_SCHEDULE,
  CLEAR_TEAM_NAMES,
  RESET_FOR_NEW_SEASON,
  RESET_TO_DEFAULT,
  CHOICE_COUNT,
};

struct ChoiceText {
  const char* text;
  YesNoAnswer proposed;
};

// What stands after each answer, and the answer proposed: the end of a season.
constexpr std::array<ChoiceText, CHOICE_COUNT> CHOICES = {{
    {"  Clear all Year to Date Player Data", YesNoAnswer::YES},
    {"  Clear all Player Data (Delete all!)", YesNoAnswer::NO},
    {"  Clear all Weekly Schedule Data", YesNoAnswer::YES},
    {"  Clear all Team Names", YesNoAnswer::NO},
    {"  Reset Pool for New Season (Current Week = 1,POG = 0)", YesNoAnswer::YES},
    {"  Reset Pool to Default Pool File (Careful!)", YesNoAnswer::NO},
}};

using Answers = std::array<YesNoAnswer, CHOICE_COUNT>;

// Asked on row 25 before answers that delete players or their figures are carried out.
constexpr std::string_view CONFIRMATION_QUESTION = " ARE YOU SURE ? (Y/N) ";

constexpr int FIRST_CHOICE_ROW = 18;
constexpr int ANSWER_COLUMN = 22;
constexpr int NOTES_COLUMN = 7;

char LetterOf(YesNoAnswer answer) { return answer == YesNoAnswer::YES ? 'Y' : 'N'; }

void ShowClearScreen(Console& console, const Answers& answers) {
  console.UseNormalColours();
  console.Clear();
  PrintCentred(console, 2, "CLEAR & RESET POOL DATA");
  const struct {
    int row;
    const char* text;
  } notes[] = {
      {4, "- This step should be performed at the end of a Football Season"},
      {5, "  OR when you desire to Clear various Pool Data."},
      {7, "- Perform this step before entering a new schedule for a Pool"},
      {8, "  OR when setting up a new Pool."},
      {10, "- All Result reports will be cleared, be sure you have printed"},
      {11, "  them before performing this step."},
      {13, "- Excepting the defaults specified below should give you the "},
      {14, "  desired results for End of Season OR select as desired."},
      {16, "- Please See Documentation for a Complete Explanation."},
  };
  for (const auto& note : notes) console.Print(note.row, NOTES_COLUMN, note.text);
  console.Print(FIRST_CHOICE_ROW, 16, "(Y/N) ");
  for (int choice = 0; choice < CHOICE_COUNT; ++choice) {
    const int row = FIRST_CHOICE_ROW + choice;
    console.Print(row, ANSWER_COLUMN,
                  std::string(1, LetterOf(answers[choice])) + CHOICES[choice].text);
  }
  console.Print(24, 3, "F10=CONTINUE");
  console.Print(24, 71, "ESC=EXIT");
  DrawDoubleFrame(console, 1, 1, SCREEN_ROWS, SCREEN_COLUMNS);
}

enum class ClearDecision { CARRY_OUT, ABANDON };

// Edits the six answers from the first: Up goes to the choice above, Down, Enter or a typed
// answer to the next, both round from one end to the other.
ClearDecision EditAnswers(TvrContext& context, Answers& answers) {
  FieldEditor& editor = context.editor;
  int choice = 0;
  for (;;) {
    const ExitKey key =
        EditFieldAt(editor, context.console,
                    {FIRST_CHOICE_ROW + choice, ANSWER_COLUMN, FieldKind::FIELD_YES_NO, 1},
                    std::string(1, LetterOf(answers[choice])),
                    {ExitKey::KEY_UP, ExitKey::KEY_DOWN, ExitKey::KEY_ENTER, ExitKey::KEY_F10,
                     ExitKey::KEY_ESC},
                    {.end = FieldEnd::WHEN_FULL});
    if (editor.value == "Y") answers[choice] = YesNoAnswer::YES;
    if (editor.value == "N") answers[choice] = YesNoAnswer::NO;
    switch (key) {
      case ExitKey::KEY_ESC:
        return ClearDecision::ABANDON;
      case ExitKey::KEY_F10:
        return ClearDecision::CARRY_OUT;
      case ExitKey::KEY_UP:
        choice = (choice + CHOICE_COUNT - 1) % CHOICE_COUNT;
        break;
      default:
        choice = (choice + 1) % CHOICE_COUNT;
        break;
    }
  }
}

bool AnyYes(const Answers& answers) {
  for (YesNoAnswer answer : answers) {
    if (answer == YesNoAnswer::YES) return true;
  }
  return false;
}

// The answers that take away players or what they have won and played: these ask once more.
bool AnyAnswerDeletesPlayerData(const Answers& answers) {
  for (Choice choice : {CLEAR_YEAR_TO_DATE, CLEAR_ALL_PLAYERS, RESET_TO_DEFAULT}) {
    if (answers[choice] == YesNoAnswer::YES) return true;
  }
  return false;
}

// " ARE YOU SURE ? (Y/N) " with "N" proposed just after it; "N" puts row 25 back.
bool ConfirmedOnBottomLine(TvrContext& context) {
  const int answerColumn = CentredColumn(static_cast<int>(CONFIRMATION_QUESTION.size())) +
                           static_cast<int>(CONFIRMATION_QUESTION.size());
  return AskBottomLineQuestion(context.console, context.editor, context.bottomLine,
                               CONFIRMATION_QUESTION, answerColumn,
                               YesNoAnswer::NO) == YesNoAnswer::YES;
}

// The reports of the week that was processed last no longer belong to this pool.
void DeleteProcessedWeekFiles(TvrContext& context) {
  const HandOffState& handOff = context.handOff();
  DeleteFileIfPresent(context, handOff.dataPath + handOff.priorWeekFile);
  DeleteFileIfPresent(context, handOff.dataPath + handOff.resultsFile);
}

void ResetForNewSeason(TvrContext& context, int seasonYear) {
  PoolDataBase& pool = context.pool();
  pool.PoolParameters[parameter::currentWeek] = 1;
  pool.PoolParameters[parameter::potOfGoldBalance] = 0;
  pool.PoolParameters[parameter::seasonReminderMark] = 0;
  DeleteProcessedWeekFiles(context);
  KeepHistoryOfFinishedSeason(context, seasonYear);
}

// Everything becomes the default data base's, its title included; the pool keeps its number, so
// that it keeps its files, and its printer, which the default load takes over.
void ResetToDefaultPoolFile(TvrContext& context, int seasonYear) {
  DeleteProcessedWeekFiles(context);
  KeepHistoryOfFinishedSeason(context, seasonYear);
  const std::int32_t poolNumber = context.Parameter(parameter::poolNumber);
  if (FileIsPresent(context, context.handOff().dataPath + DEFAULT_POOL_FILE)) {
    context.pool().Clear(ClearPart::ALL);
  }
  context.rememberedPrinter = RememberedPrinter{context.Parameter(parameter::printerType),
                                                context.Text(poolText::printerPort)};
  LoadPoolDataBase(context, DEFAULT_POOL_FILE, LoadSections::WHOLE_FILE,
                   ColourChoice::TAKE_POOL_COLOURS);
  context.pool().PoolParameters[parameter::poolNumber] = poolNumber;
}

void CarryOut(TvrContext& context, const Answers& answers) {
  PoolDataBase& pool = context.pool();
  auto chosen = [&](Choice choice) { return answers[choice] == YesNoAnswer::YES; };
  // Taken while the schedule is still there: the finished season's history is kept under it.
  const int seasonYear = SeasonYear(pool);
  // Whatever is cleared, the week's results in memory no longer describe the pool.
  context.handOff().resultsLoaded = false;
  pool.Clear(ClearPart::WEEK_GAME_RESULTS);
  context.console.Print(24, 3, "CLEARING......");
  if (chosen(CLEAR_SCHEDULE)) pool.Clear(ClearPart::SCHEDULE);
  if (chosen(CLEAR_YEAR_TO_DATE)) {
    pool.Clear(ClearPart::YEAR_TO_DATE_FIGURES);
    pool.Clear(ClearPart::WEEK_ENTRIES);
  }
  if (chosen(CLEAR_ALL_PLAYERS)) {
    // The entries go first, while the player count still reaches every player who has some:
    // clearing the players leaves a count of 1.
    pool.Clear(ClearPart::WEEK_ENTRIES);
    pool.Clear(ClearPart::ALL_PLAYERS);
  }
  if (chosen(CLEAR_TEAM_NAMES)) pool.Clear(ClearPart::TEAM_NAMES);
  if (chosen(RESET_FOR_NEW_SEASON)) ResetForNewSeason(context, seasonYear);
  if (chosen(RESET_TO_DEFAULT)) ResetToDefaultPoolFile(context, seasonYear);
  // The money of players who are gone, or of a season that is over, would otherwise be taken for
  // that of the next season's players of the same numbers.
  if (chosen(CLEAR_ALL_PLAYERS) || chosen(RESET_FOR_NEW_SEASON) || chosen(RESET_TO_DEFAULT)) {
    KeepLedgerOfFinishedSeason(context, seasonYear);
  }
}

}  // namespace

void ClearAndResetPool(TvrContext& context) {
  Answers answers;
  for (int choice = 0; choice < CHOICE_COUNT; ++choice) answers[choice] = CHOICES[choice].proposed;
  ShowClearScreen(context.console, answers);
  // "N" to the confirmation goes back to the answers, to change them or leave with Esc.
  for (;;) {
    if (EditAnswers(context, answers) == ClearDecision::ABANDON) return;
    if (!AnyYes(answers)) return;
    if (!AnyAnswerDeletesPlayerData(answers) || ConfirmedOnBottomLine(context)) break;
  }
  CarryOut(context, answers);
}

}  // namespace talvora
