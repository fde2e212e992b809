// The pick entry screen: the games of the week as on the pick sheet, the fields that follow the
// typing from one to the next, and the checks before an entry is stored.
#include "pick_entry/pick_entry_screen.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "console/bottom_line_message.h"
#include "console/program_context.h"
#include "console/screen_helpers.h"
#include "shared/number_text.h"
#include "shared/text_toolbox.h"
#include "shared/week_games.h"

namespace talvora {
namespace {

// The rows of the screen. Up to 14 games a blank row sets off the player and the headings; a week
// of more games takes every row from 2 to 24.
struct EntryRows {
  int player;
  int heading;
  int firstGame;
  int guess;
  int rightOption;
  int mondayTieOption;
};
constexpr int GAMES_WITH_SPACED_ROWS = 14;
constexpr EntryRows SPACED_ROWS{3, 5, 6, 21, 22, 23};
constexpr EntryRows CLOSE_ROWS{2, 3, 4, 22, 23, 24};

const EntryRows& RowsFor(int gameCount) {
  return gameCount > GAMES_WITH_SPACED_ROWS ? CLOSE_ROWS : SPACED_ROWS;
}

constexpr int NUMBER_COLUMN = 3;
constexpr int DAY_COLUMN = 7;
constexpr int AWAY_TEAM_COLUMN = 18;
constexpr int HOME_TEAM_COLUMN = 32;
constexpr int LABEL_COLUMN = 3;
constexpr int PICK_HEADING_COLUMN = 46;
constexpr int POINTS_HEADING_COLUMN = 52;
// Every field but the points starts in the pick column, so that the cursor runs down one column.
constexpr int FIELD_COLUMN = 47;
constexpr int POINTS_COLUMN = 53;
// The name of the team picked stands beside the fields of its game, so that a sheet typed or
// imported is checked against the paper at a glance.
constexpr int PICKED_TEAM_COLUMN = 57;
constexpr int GUESS_LENGTH = 3;
constexpr int CLEAR_LEGEND_COLUMN = 20;
// Up to nine games the points take one digit, and the field moves on as soon as it is typed.
constexpr int GAMES_WITH_ONE_DIGIT_POINTS = 9;

constexpr std::string_view CLEAR_QUESTION = " CLEAR THIS PLAYER'S PICKS ? (Y/N) ";

// A team the schedule names but the team names do not hold is shown by its number.
std::string TeamText(const PoolDataBase& pool, std::int32_t team) {
  if (team < 1 || team > TeamCountInTable(pool)) return std::to_string(team);
  return ShortTeamName(pool, team);
}

std::string GuessLabel(const EntryWeek& week) {
  return week.mondayNight ? "TOTAL MONDAY NIGHT POINTS (0 TO 998)"
                          : "TIE BREAKER GAME POINTS (0 TO 998)";
}

std::string MondayTieOptionLabel(const EntryWeek& week) {
  return week.mondayNight ? "MONDAY NIGHT OPTION (Y/N)" : "TIE BREAKER GAME OPTION (Y/N)";
}

// The label and the dots that lead to the field.
std::string Leader(const std::string& label) {
  std::string text = label + " ";
  text.resize(static_cast<std::size_t>(FIELD_COLUMN - LABEL_COLUMN - 1), '.');
  return text;
}

// The points a field holds, or 0 when it holds no number. A field is at most two cells long.
int PointsOf(const std::string& value) {
  if (value.empty() || value.size() > 2) return 0;
  if (!std::all_of(value.begin(), value.end(),
                   [](char character) { return character >= '0' && character <= '9'; })) {
    return 0;
  }
  return std::stoi(value);
}

struct FieldLayout {
  int row;
  int column;
  int length;
  FieldKind kind;
  // A one-cell field moves on as soon as a character is typed.
  bool autoExit;
};

class EntryScreen {
 public:
  EntryScreen(ProgramContext& context, const EntryWeek& week, int player)
      : context_(context),
        console_(context.console),
        editor_(context.editor),
        week_(week),
        player_(player),
        rows_(RowsFor(week.gameCount)),
        entry_(StoredWeekEntry(context.pool(), week, player)),
        fields_(FieldsInOrder()),
        refusal_(context) {}

  PickEntryOutcome Run() {
    Draw();
    std::size_t index = 0;
    for (;;) {
      const EntryField field = fields_[index];
      Edit(field);
      refusal_.Dismiss();
      const ExitKey key = editor_.exitKey;
      if (key == ExitKey::KEY_ESC) return PickEntryOutcome::LEFT_UNCHANGED;
      if (key == ExitKey::KEY_F8) {
        if (ConfirmClear()) return PickEntryOutcome::CLEARED;
        continue;
      }
      if (!Accept(field, editor_.value, key)) continue;
      ShowField(field);
      if (key == ExitKey::KEY_F10) {
        const std::optional<EntryProblem> problem = FirstEntryProblem(week_, entry_);
        if (!problem) {
          StoreWeekEntry(context_.pool(), week_, player_, entry_);
          return PickEntryOutcome::STORED;
        }
        refusal_.Refuse(" " + problem->message + " ");
        index = IndexOf(problem->field);
        continue;
      }
      index = NextIndex(index, key);
    }
  }

 private:
  std::vector<EntryField> FieldsInOrder() const {
    std::vector<EntryField> fields;
    for (int game = 1; game <= week_.gameCount; ++game) {
      fields.push_back({EntryFieldKind::PICK, game});
      if (week_.pointValues) fields.push_back({EntryFieldKind::POINTS, game});
    }
    fields.push_back({EntryFieldKind::GUESS, 0});
    if (week_.rightOption) fields.push_back({EntryFieldKind::RIGHT_OPTION, 0});
    if (week_.mondayTieOption) fields.push_back({EntryFieldKind::MONDAY_TIE_OPTION, 0});
    return fields;
  }

  std::size_t IndexOf(const EntryField& field) const {
    for (std::size_t index = 0; index < fields_.size(); ++index) {
      if (fields_[index] == field) return index;
    }
    return 0;
  }

  // Up goes back, Home to the first field and End to the last; every other key goes on, and
  // after the last field comes the first again.
  std::size_t NextIndex(std::size_t index, ExitKey key) const {
    const std::size_t count = fields_.size();
    switch (key) {
      case ExitKey::KEY_UP:
        return (index + count - 1) % count;
      case ExitKey::KEY_HOME:
        return 0;
      case ExitKey::KEY_END:
        return count - 1;
      default:
        return (index + 1) % count;
    }
  }

  int PointsLength() const { return week_.gameCount > GAMES_WITH_ONE_DIGIT_POINTS ? 2 : 1; }

  FieldLayout LayoutOf(const EntryField& field) const {
    const int gameRow = rows_.firstGame + field.game - 1;
    switch (field.kind) {
      case EntryFieldKind::PICK:
        return {gameRow, FIELD_COLUMN, 1, FieldKind::FIELD_UPPER, true};
      case EntryFieldKind::POINTS:
        // A one-digit field takes any key, so that a wrong one sounds the tone at once as in the
        // pick fields; two digits are typed as a number and checked when the field is left.
        if (PointsLength() == 1) return {gameRow, POINTS_COLUMN, 1, FieldKind::FIELD_UPPER, true};
        return {gameRow, POINTS_COLUMN, 2, FieldKind::FIELD_DIGITS, false};
      case EntryFieldKind::GUESS:
        // Leading zeros are kept while typing, so that a guess of 0 is not taken for no guess.
        return {rows_.guess, FIELD_COLUMN, GUESS_LENGTH, FieldKind::FIELD_DECIMAL_ZEROS, false};
      case EntryFieldKind::RIGHT_OPTION:
        return {rows_.rightOption, FIELD_COLUMN, 1, FieldKind::FIELD_UPPER, true};
      case EntryFieldKind::MONDAY_TIE_OPTION:
        return {rows_.mondayTieOption, FIELD_COLUMN, 1, FieldKind::FIELD_UPPER, true};
    }
    return {rows_.guess, FIELD_COLUMN, 1, FieldKind::FIELD_UPPER, true};
  }

  std::string TextOf(const EntryField& field) const {
    switch (field.kind) {
      case EntryFieldKind::PICK:
        return entry_.team[field.game] == 0 ? std::string()
                                            : std::to_string(entry_.team[field.game]);
      case EntryFieldKind::POINTS:
        return entry_.points[field.game] == 0 ? std::string()
                                              : std::to_string(entry_.points[field.game]);
      case EntryFieldKind::GUESS:
        return entry_.guess;
      case EntryFieldKind::RIGHT_OPTION:
        return entry_.rightOption;
      case EntryFieldKind::MONDAY_TIE_OPTION:
        return entry_.mondayTieOption;
    }
    return {};
  }

  void Draw() {
    StartEntryScreen(context_, " ENTER PLAYER PICKS ");
    const PoolDataBase& pool = context_.pool();
    console_.Print(
        rows_.player, NUMBER_COLUMN,
        "PLAYER # " + std::to_string(player_) + "   " + PlayerFullName(pool.Players[player_]));
    console_.Print(rows_.heading, NUMBER_COLUMN, "GM");
    console_.Print(rows_.heading, DAY_COLUMN, "DAY");
    console_.Print(rows_.heading, AWAY_TEAM_COLUMN, "1=AWAY TEAM");
    console_.Print(rows_.heading, HOME_TEAM_COLUMN, "2=HOME TEAM");
    console_.Print(rows_.heading, PICK_HEADING_COLUMN, "TEAM");
    if (week_.pointValues) console_.Print(rows_.heading, POINTS_HEADING_COLUMN, "POINTS");
    for (int game = 1; game <= week_.gameCount; ++game) DrawGame(game);
    console_.Print(rows_.guess, LABEL_COLUMN, Leader(GuessLabel(week_)));
    if (week_.rightOption)
      console_.Print(rows_.rightOption, LABEL_COLUMN, Leader("GAMES RIGHT OPTION (Y/N)"));
    if (week_.mondayTieOption) {
      console_.Print(rows_.mondayTieOption, LABEL_COLUMN, Leader(MondayTieOptionLabel(week_)));
    }
    for (const EntryField& field : fields_) ShowField(field);
    console_.Print(BOTTOM_LINE_ROW, 2, "F10=CONTINUE");
    console_.Print(BOTTOM_LINE_ROW, CLEAR_LEGEND_COLUMN, "F8=CLEAR PICKS");
    PrintExitLegend(console_);
  }

  void DrawGame(int game) {
    const PoolDataBase& pool = context_.pool();
    const auto& slot =
        pool.Schedule[static_cast<std::size_t>(week_.week)][static_cast<std::size_t>(game)];
    const int row = rows_.firstGame + game - 1;
    console_.Print(row, NUMBER_COLUMN, TwoCharacterNumber(game));
    console_.Print(row, DAY_COLUMN, ScreenDayNameOf(DayCodeOf(slot[GAME_DATE_FIELD])));
    console_.Print(row, AWAY_TEAM_COLUMN, TeamText(pool, slot[AWAY_TEAM_FIELD]));
    console_.Print(row, HOME_TEAM_COLUMN, TeamText(pool, slot[HOME_TEAM_FIELD]));
  }

  void ShowField(const EntryField& field) {
    const FieldLayout layout = LayoutOf(field);
    console_.UseNormalColours();
    console_.Print(layout.row, layout.column, FitToWidth(TextOf(field), layout.length));
    if (field.kind == EntryFieldKind::PICK) {
      console_.Print(layout.row, PICKED_TEAM_COLUMN,
                     FitToWidth(PickedTeamName(field.game), TEAM_NAME_WIDTH));
    }
  }

  std::string PickedTeamName(int game) const {
    const int team = entry_.team[static_cast<std::size_t>(game)];
    if (team != 1 && team != 2) return {};
    const auto& slot =
        context_.pool()
            .Schedule[static_cast<std::size_t>(week_.week)][static_cast<std::size_t>(game)];
    return TeamText(context_.pool(), slot[team == 1 ? AWAY_TEAM_FIELD : HOME_TEAM_FIELD]);
  }

  void Edit(const EntryField& field) {
    const FieldLayout layout = LayoutOf(field);
    // Points and the guess are typed over: "7" typed where "12" stands is 7.
    EditFieldAt(editor_, console_, {layout.row, layout.column, layout.kind, layout.length},
                TextOf(field),
                {ExitKey::KEY_ENTER, ExitKey::KEY_DOWN, ExitKey::KEY_UP, ExitKey::KEY_HOME,
                 ExitKey::KEY_END, ExitKey::KEY_F8, ExitKey::KEY_F10, ExitKey::KEY_ESC},
                {.end = layout.autoExit ? FieldEnd::WHEN_FULL : FieldEnd::ON_EXIT_KEY,
                 .typing = NumberTyping::TYPED_OVER});
  }

  // Takes the edited value into the entry. A value the field cannot hold sounds the alert
  // tone, and the field is edited again from what it held. A blank is taken when the operator
  // moves on (it is caught by F10), but a blank typed into a field that moves on by itself is
  // as wrong as any other wrong key.
  bool Accept(const EntryField& field, const std::string& value, ExitKey key) {
    const bool typed = key == ExitKey::KEY_NONE;
    switch (field.kind) {
      case EntryFieldKind::PICK:
        if (value == "1" || value == "2" || (value.empty() && !typed)) {
          entry_.team[field.game] = value.empty() ? 0 : value[0] - '0';
          return true;
        }
        break;
      case EntryFieldKind::POINTS:
        if (value.empty() && !typed) {
          entry_.points[field.game] = 0;
          return true;
        }
        if (const int points = PointsOf(value); points >= 1 && points <= week_.gameCount) {
          entry_.points[field.game] = points;
          return true;
        }
        refusal_.Refuse(" POINTS ARE 1 TO " + std::to_string(week_.gameCount) + " ");
        return false;
      case EntryFieldKind::GUESS:
        if (value.empty()) {
          entry_.guess.clear();
          return true;
        }
        if (const std::optional<std::string> guess = GuessOf(value)) {
          entry_.guess = *guess;
          return true;
        }
        refusal_.Refuse(" THE GUESS IS 0 TO " + std::to_string(HIGHEST_TIE_BREAKER_TOTAL) + " ");
        return false;
      case EntryFieldKind::RIGHT_OPTION:
      case EntryFieldKind::MONDAY_TIE_OPTION:
        if (value == "Y" || value == "N" || (value.empty() && !typed)) {
          (field.kind == EntryFieldKind::RIGHT_OPTION ? entry_.rightOption
                                                      : entry_.mondayTieOption) = value;
          return true;
        }
        break;
    }
    SoundAlert(console_);
    return false;
  }

  bool ConfirmClear() {
    // The answer follows the question, which ends with its blank.
    const int length = static_cast<int>(CLEAR_QUESTION.size());
    const YesNoAnswer answer =
        AskBottomLineQuestion(console_, editor_, context_.bottomLine, CLEAR_QUESTION,
                              CentredColumn(length) + length, YesNoAnswer::NO);
    if (answer != YesNoAnswer::YES) return false;
    ClearWeekEntry(context_.pool(), player_);
    return true;
  }

  ProgramContext& context_;
  Console& console_;
  FieldEditor& editor_;
  const EntryWeek& week_;
  int player_;
  const EntryRows& rows_;
  // The entry as typed so far; the pool changes only when it is stored or cleared.
  WeekEntry entry_;
  std::vector<EntryField> fields_;
  BottomLineRefusal refusal_;
};

}  // namespace

PickEntryOutcome PickEntryScreen(ProgramContext& context, const EntryWeek& week, int player) {
  if (player < 1 || player > LAST_PLAYER || week.HasNoGames())
    return PickEntryOutcome::LEFT_UNCHANGED;
  return EntryScreen(context, week, player).Run();
}

}  // namespace talvora
