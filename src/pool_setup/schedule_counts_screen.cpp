// The schedule's counts and the choice between the team names and the weeks.
#include "pool_setup/schedule_counts_screen.h"

#include <algorithm>
#include <optional>
#include <string>

#include "console/pool_store.h"
#include "console/screen_helpers.h"
#include "pool_setup/games_file_load_screen.h"
#include "pool_setup/schedule_rules.h"
#include "pool_setup/setup_screen_support.h"
#include "pool_setup/team_names_screen.h"
#include "pool_setup/week_schedule_screen.h"
#include "shared/pool_file_format.h"

namespace talvora {
namespace {

// Runs an entry screen as a loop over three fields: the week count, the game slots per week and a
// one-digit choice. The counts live as typed text in the class and reach the pool only when 1 or 2
// is chosen and KeepCounts accepts them. The chosen screen then works on a pool that already has
// the new counts, and the pool is stored once it returns. F7 goes the other way: a loaded season
// replaces the typed texts with the pool's counts.
constexpr int LABEL_COLUMN = 15;
constexpr int LABEL_WIDTH = 36;
// Labels are padded to the full width, so they fill columns 15 to 50; column 51 stays blank and
// the counts start at 52.
constexpr int COUNT_COLUMN = LABEL_COLUMN + LABEL_WIDTH + 1;
constexpr int WEEKS_ROW = 6;
constexpr int GAMES_ROW = 8;
constexpr int TEAM_NAMES_ROW = 11;
constexpr int WEEKS_CHOICE_ROW = 13;
constexpr int CHOICE_TEXT_COLUMN = 22;
constexpr int OPTION_ROW = 16;
constexpr int OPTION_COLUMN = 15;
constexpr int CHOICE_COLUMN = 22;
constexpr int LOADED_ROW = 20;

const FieldPlace WEEKS_FIELD{WEEKS_ROW, COUNT_COLUMN, FieldKind::FIELD_DIGITS, 2};
const FieldPlace GAMES_FIELD{GAMES_ROW, COUNT_COLUMN, FieldKind::FIELD_DIGITS, 2};
const FieldPlace CHOICE_FIELD{OPTION_ROW, CHOICE_COLUMN, FieldKind::FIELD_DIGITS, 1};

enum class CountsStep { WEEKS, GAMES, CHOICE };

constexpr char PROCESSED_WEEKS_QUESTION[] =
    " PROCESSED WEEKS GO: PRINTED RESULTS WILL NO LONGER MATCH - GO ON? N (Y/N) ";

class ScheduleCounts {
 public:
  explicit ScheduleCounts(ProgramContext& context)
      : context_(context),
        console_(context.console),
        pool_(context.pool()),
        weeks_(std::to_string(context.Parameter(parameter::weeksInSchedule))),
        games_(std::to_string(context.Parameter(parameter::maxGamesPerWeek))),
        message_(context) {}

  // Each pass edits the field named by step, and the key that ended the edit picks the next one. A
  // continue that leaves step alone edits the same field again, which is how a refused Esc or a
  // choice other than 1 or 2 is handled.
  void Run() {
    Draw();
    CountsStep step = CountsStep::WEEKS;
    for (;;) {
      if (step == CountsStep::CHOICE) {
        const ExitKey key = EditChoice();
        message_.Dismiss();
        if (key == ExitKey::KEY_ESC && EscapeMayLeave(context_, Pending())) return;
        if (key == ExitKey::KEY_ESC) continue;
        if (key == ExitKey::KEY_F7) {
          LoadGamesFile();
          continue;
        }
        if (key == ExitKey::KEY_UP) {
          step = CountsStep::GAMES;
          continue;
        }
        const std::string choice = context_.editor.value;
        if (choice != "1" && choice != "2") continue;
        // The counts must be kept before either screen opens, since both work on the pool. On a
        // refusal, step moves to the count at fault and its typed text stays for correction.
        if (const std::optional<CountsStep> refused = KeepCounts()) {
          step = *refused;
          continue;
        }
        if (choice == "1") {
          TeamNamesScreen(context_);
        } else {
          WeekScheduleScreen(context_);
        }
        // The counts and what the screen stored are in the pool's file before this screen returns.
        StorePool(context_);
        // The other screen has drawn over this one, so everything is painted again; step is still
        // CHOICE, ready for another option.
        Draw();
        continue;
      }
      const bool weeks = step == CountsStep::WEEKS;
      const ExitKey key =
          EditFieldAt(context_, weeks ? WEEKS_FIELD : GAMES_FIELD, weeks ? weeks_ : games_,
                      {ExitKey::KEY_ENTER, ExitKey::KEY_DOWN, ExitKey::KEY_UP, ExitKey::KEY_ESC,
                       ExitKey::KEY_F7});
      message_.Dismiss();
      // F7 is handled before the typed text is copied, so what was just typed in this field is
      // dropped even when no file is loaded.
      if (key == ExitKey::KEY_F7) {
        LoadGamesFile();
        continue;
      }
      (weeks ? weeks_ : games_) = context_.editor.value;
      // The text has to be copied into its member before this test, or Pending would miss a count
      // typed just before Esc.
      if (key == ExitKey::KEY_ESC && EscapeMayLeave(context_, Pending())) return;
      if (key == ExitKey::KEY_ESC) continue;
      if (key == ExitKey::KEY_UP) {
        // Up from the weeks wraps round to the choice, while Enter and Down move on from weeks to
        // games to choice.
        step = weeks ? CountsStep::CHOICE : CountsStep::WEEKS;
      } else {
        step = weeks ? CountsStep::GAMES : CountsStep::CHOICE;
      }
    }
  }

 private:
  // The counts typed and not yet given to the pool, which happens when a choice is made.
  PendingChanges Pending() const {
    // Compares numbers, not texts, so "05" against a stored 5 is no change, and an emptied field
    // counts as 0.
    const bool changed = WholeNumberOf(weeks_) != context_.Parameter(parameter::weeksInSchedule) ||
                         WholeNumberOf(games_) != context_.Parameter(parameter::maxGamesPerWeek);
    return changed ? PendingChanges::SOME : PendingChanges::NONE;
  }

  void Draw() {
    StartEntryScreen(context_, " SCHEDULE & TEAMS ");
    console_.Print(
        WEEKS_ROW, LABEL_COLUMN,
        DottedLabel("Weeks in Schedule (1 TO " + std::to_string(MAX_WEEKS_IN_SCHEDULE) + ")",
                    LABEL_WIDTH));
    console_.Print(WEEKS_ROW, COUNT_COLUMN, weeks_);
    console_.Print(
        GAMES_ROW, LABEL_COLUMN,
        DottedLabel("Game Slots per Week (1 TO " + std::to_string(MAX_GAMES_PER_WEEK) + ")",
                    LABEL_WIDTH));
    console_.Print(GAMES_ROW, COUNT_COLUMN, games_);
    console_.Print(TEAM_NAMES_ROW, CHOICE_TEXT_COLUMN, "1 - Team Names");
    console_.Print(WEEKS_CHOICE_ROW, CHOICE_TEXT_COLUMN, "2 - Weeks and Games");
    console_.Print(OPTION_ROW, OPTION_COLUMN, "Option ");
    DrawDoubleFrame(console_, 4, 10, 18, 70);
    ClearBottomLine(console_);
    console_.Print(BOTTOM_LINE_ROW, 2, "F7=LOAD GAMES FILE");
    PrintExitLegend(console_);
  }

  ExitKey EditChoice() {
    // The field starts empty on each visit and ends when full, so one digit makes the choice
    // without Enter.
    return EditFieldAt(context_.editor, console_, CHOICE_FIELD, "",
                       {ExitKey::KEY_UP, ExitKey::KEY_ESC, ExitKey::KEY_F7},
                       {.end = FieldEnd::WHEN_FULL});
  }

  // F7: the season from the games file, whose counts the screen then shows.
  void LoadGamesFile() {
    const std::optional<std::string> loaded = GamesFileLoadScreen(context_);
    if (loaded) {
      weeks_ = std::to_string(context_.Parameter(parameter::weeksInSchedule));
      games_ = std::to_string(context_.Parameter(parameter::maxGamesPerWeek));
      // The season loaded is stored like every other change of this screen.
      StorePool(context_);
    }
    Draw();
    // Printed after Draw because Draw starts the screen afresh; the highlight colours are put back
    // to normal for whatever is printed next.
    if (loaded) {
      console_.UseHighlightColours();
      PrintCentred(console_, LOADED_ROW, " LOADED: " + *loaded + " ");
      console_.UseNormalColours();
    }
  }

  // Checks the counts typed and gives them to the pool; the field to edit again when refused.
  std::optional<CountsStep> KeepCounts() {
    const std::int32_t weeks = WholeNumberOf(weeks_);
    const std::int32_t games = WholeNumberOf(games_);
    if (weeks < 1 || weeks > MAX_WEEKS_IN_SCHEDULE) {
      message_.Refuse(" WEEKS IN SCHEDULE ARE FROM 1 TO " + std::to_string(MAX_WEEKS_IN_SCHEDULE) +
                      " ");
      return CountsStep::WEEKS;
    }
    if (games < 1 || games > MAX_GAMES_PER_WEEK) {
      message_.Refuse(" GAME SLOTS PER WEEK ARE FROM 1 TO " + std::to_string(MAX_GAMES_PER_WEEK) +
                      " ");
      return CountsStep::GAMES;
    }
    // Only the weeks that remain are counted. If week 17 alone has 14 games and the others at most
    // 13, going down to 16 weeks allows 13 slots, but 12 are refused.
    const int most = MostGamesOfAnyWeek(pool_, weeks);
    if (games < most) {
      message_.Refuse(" A WEEK OF THE SCHEDULE HAS " + std::to_string(most) +
                      " GAMES: NO FEWER SLOTS ");
      return CountsStep::GAMES;
    }
    // The question comes up only when processed games would go, and answering no returns to the
    // weeks with the pool untouched.
    if (DropsProcessedGames(weeks) &&
        AskQuestion(context_, PROCESSED_WEEKS_QUESTION, YesNoAnswer::NO) == YesNoAnswer::NO) {
      return CountsStep::WEEKS;
    }
    ChangeScheduleCounts(pool_, weeks, games);
    // Rewrites the texts from the numbers, so a typed "05" shows as 5 from here on.
    weeks_ = std::to_string(weeks);
    games_ = std::to_string(games);
    return std::nullopt;
  }

  // Whether fewer weeks would take away games of weeks already processed.
  bool DropsProcessedGames(int weeks) const {
    // Weeks before the current one count as processed, up to those in the table. With current week
    // 6 and 17 weeks in the table, cutting to 3 looks at weeks 4 and 5; keeping 5 or more looks at
    // none.
    const int processedWeeks = std::min(context_.Parameter(parameter::currentWeek) - 1,
                                        static_cast<std::int32_t>(WeeksInScheduleInTable(pool_)));
    for (int week = weeks + 1; week <= processedWeeks; ++week) {
      if (WeekGameCount(pool_, week) > 0) return true;
    }
    return false;
  }

  ProgramContext& context_;
  Console& console_;
  PoolDataBase& pool_;
  // Typed text, which may be empty or out of range until KeepCounts accepts it.
  std::string weeks_;
  std::string games_;
  BottomLineRefusal message_;
};

}  // namespace

void ScheduleCountsScreen(ProgramContext& context) { ScheduleCounts(context).Run(); }

}  // namespace talvora
