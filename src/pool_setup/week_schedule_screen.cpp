// One week of the schedule: a row per game slot, the team names and day shown as they are typed.
#include "pool_setup/week_schedule_screen.h"

#include <array>
#include <optional>
#include <string>

#include "console/screen_helpers.h"
#include "pool_setup/schedule_rules.h"
#include "pool_setup/setup_screen_support.h"
#include "pool_setup/team_list.h"
#include "shared/number_text.h"

namespace talvora {
namespace {

// Edits one week's games as texts and writes them to the pool only when the whole week passes its
// checks. The outer loop in Run loads and draws a week and reads the week number; Enter on a valid
// number hands over to EditGames, which walks the fields of the slots. On F10 the texts go through
// FirstRefusal, then through the question for a processed week, then to Store. TypedSlots turns
// texts into schedule numbers and may run only after FirstRefusal has found nothing to refuse.
constexpr int WEEK_ROW = 3;
constexpr int WEEK_LABEL_COLUMN = 3;
constexpr int WEEK_COLUMN = 10;
constexpr int HEADING_ROW = 5;
constexpr int FIRST_GAME_ROW = 6;
constexpr int GAME_NUMBER_COLUMN = 3;
constexpr int AWAY_COLUMN = 8;
constexpr int HOME_COLUMN = 27;
constexpr int DAY_COLUMN = 46;
constexpr int DATE_COLUMN = 60;
constexpr int TEAM_NUMBER_LENGTH = 3;
constexpr int DATE_LENGTH = 6;
constexpr int SECOND_LEGEND_COLUMN = 33;

// The four fields of a game slot, in the order Enter walks through them.
enum class GameColumn : int { AWAY, HOME, DAY, DATE };
constexpr int GAME_COLUMN_COUNT = 4;

// The entries stand in the order of GameColumn, because PlaceOf uses the column's value as the
// index. Row 0 is filled in by PlaceOf.
constexpr std::array<FieldPlace, GAME_COLUMN_COUNT> COLUMN_PLACES = {{
    {0, AWAY_COLUMN, FieldKind::FIELD_DIGITS, TEAM_NUMBER_LENGTH},
    {0, HOME_COLUMN, FieldKind::FIELD_DIGITS, TEAM_NUMBER_LENGTH},
    {0, DAY_COLUMN, FieldKind::FIELD_DIGITS, 1},
    {0, DATE_COLUMN, FieldKind::FIELD_DECIMAL_ZEROS, DATE_LENGTH},
}};

// Games count from 1, as the slots of the schedule do.
struct GameSlotPosition {
  int game;
  GameColumn column;
};

FieldPlace PlaceOf(GameSlotPosition position) {
  FieldPlace place = COLUMN_PLACES[static_cast<std::size_t>(position.column)];
  // Game 1 is on row 6, game 12 on row 17.
  place.row = FIRST_GAME_ROW + position.game - 1;
  return place;
}

bool IsTeamColumn(GameColumn column) {
  return column == GameColumn::AWAY || column == GameColumn::HOME;
}

// One game slot as typed: the texts of its four fields.
using GameTexts = std::array<std::string, GAME_COLUMN_COUNT>;
using WeekTexts = std::array<GameTexts, LAST_GAME + 1>;

// A date as MMDDYY with its leading zero: 090726.
std::string DateText(std::int32_t monthDayYear) {
  // The stored number has no leading zero: 90726 splits into 9, 7 and 26 and becomes "090726".
  return ZeroPaddedTwoDigits(monthDayYear / 10000) + ZeroPaddedTwoDigits(monthDayYear / 100 % 100) +
         ZeroPaddedTwoDigits(monthDayYear % 100);
}

// A date field holds exactly six digits, MMDDYY.
std::optional<std::int32_t> MonthDayYearOfText(const std::string& text) {
  // The length is checked on the text because the number alone would hide a missing digit: "90726"
  // is refused although its value equals that of "090726". The digit test comes before the
  // conversion, so nothing but digits reaches WholeNumberOf.
  if (text.size() != static_cast<std::size_t>(DATE_LENGTH)) return std::nullopt;
  for (char character : text) {
    if (character < '0' || character > '9') return std::nullopt;
  }
  const std::int32_t value = WholeNumberOf(text);
  if (!IsCalendarDate(value)) return std::nullopt;
  return value;
}

// Holds the working copy of one week in texts_, with the slot and week counts taken once at
// construction. Both counts must be at least 1: the week stepping divides by weeks_, and EditGames
// starts on game 1.
class WeekSchedule {
 public:
  explicit WeekSchedule(ProgramContext& context)
      : context_(context),
        console_(context.console),
        pool_(context.pool()),
        slots_(GamesPerWeekInTable(context.pool())),
        weeks_(WeeksInScheduleInTable(context.pool())),
        message_(context) {}

  void Run() {
    int week = 1;
    for (;;) {
      // Loading at every turn also drops what was typed in a week left with Esc, so the screen
      // shows the stored games again.
      Load(week);
      Draw(week);
      const ExitKey key =
          EditFieldAt(context_, FieldPlace{WEEK_ROW, WEEK_COLUMN, FieldKind::FIELD_DIGITS, 2},
                      std::to_string(week),
                      {ExitKey::KEY_ENTER, ExitKey::KEY_PGUP, ExitKey::KEY_PGDN, ExitKey::KEY_ESC});
      message_.Dismiss();
      if (key == ExitKey::KEY_ESC) return;
      if (key == ExitKey::KEY_PGDN) {
        // Wraps from the last week to the first: with 17 weeks, 17 % 17 + 1 = 1.
        week = week % weeks_ + 1;
        continue;
      }
      if (key == ExitKey::KEY_PGUP) {
        // Steps back by one and wraps: with 17 weeks, week 1 gives (1 + 17 - 2) % 17 + 1 = 17, and
        // week 2 gives 1.
        week = (week + weeks_ - 2) % weeks_ + 1;
        continue;
      }
      const int typed = WholeNumberOf(context_.editor.value);
      if (typed < 1 || typed > weeks_) {
        message_.Refuse(" WEEKS ARE FROM 1 TO " + std::to_string(weeks_) + " ");
        continue;
      }
      week = typed;
      // The number typed may differ from the week on the screen, so the texts are loaded for it
      // before its games are edited.
      Load(week);
      Draw(week);
      EditGames(week);
    }
  }

 private:
  std::string& Text(GameSlotPosition position) {
    return texts_[static_cast<std::size_t>(position.game)]
                 [static_cast<std::size_t>(position.column)];
  }
  int Number(GameSlotPosition position) { return WholeNumberOf(Text(position)); }

  void Load(int week) { texts_ = StoredTexts(week); }

  // The week's games as the pool holds them, as the fields show them.
  WeekTexts StoredTexts(int week) const {
    // Every text starts empty. (An empty brace initialiser here crashes clang 14's parser.)
    WeekTexts stored;
    // Slots after the week's last game keep their empty texts. A zero home team, day code or date
    // is shown as an empty field as well.
    for (int game = 1; game <= WeekGameCount(pool_, week); ++game) {
      const auto& slot =
          pool_.Schedule[static_cast<std::size_t>(week)][static_cast<std::size_t>(game)];
      GameTexts& texts = stored[static_cast<std::size_t>(game)];
      texts[static_cast<std::size_t>(GameColumn::AWAY)] = std::to_string(slot[AWAY_TEAM_FIELD]);
      texts[static_cast<std::size_t>(GameColumn::HOME)] =
          slot[HOME_TEAM_FIELD] == 0 ? "" : std::to_string(slot[HOME_TEAM_FIELD]);
      // Day code and date share one packed number in the schedule; they are taken apart here and
      // put together again in TypedSlots.
      const std::int64_t dayCode = DayCodeOf(slot[GAME_DATE_FIELD]);
      texts[static_cast<std::size_t>(GameColumn::DAY)] =
          dayCode == 0 ? "" : std::to_string(dayCode);
      texts[static_cast<std::size_t>(GameColumn::DATE)] =
          slot[GAME_DATE_FIELD] == 0 ? "" : DateText(MonthDayYearOf(slot[GAME_DATE_FIELD]));
    }
    return stored;
  }

  // Whether what is typed differs from the week as stored: numbers by their value, dates as typed.
  PendingChanges Pending(int week) const {
    const WeekTexts stored = StoredTexts(week);
    for (int game = 1; game <= slots_; ++game) {
      for (int column = 0; column < GAME_COLUMN_COUNT; ++column) {
        const std::string& typed =
            texts_[static_cast<std::size_t>(game)][static_cast<std::size_t>(column)];
        const std::string& was =
            stored[static_cast<std::size_t>(game)][static_cast<std::size_t>(column)];
        // A team typed as "05" equals a stored "5" and is no change. A date is compared as text,
        // so one cut short counts as a change even when its value is the same.
        const bool same = static_cast<GameColumn>(column) == GameColumn::DATE
                              ? typed == was
                              : WholeNumberOf(typed) == WholeNumberOf(was);
        if (!same) return PendingChanges::SOME;
      }
    }
    return PendingChanges::NONE;
  }

  void Draw(int week) {
    StartEntryScreen(context_, " SCHEDULE WEEK ");
    console_.Print(WEEK_ROW, WEEK_LABEL_COLUMN, "WEEK #");
    console_.Print(WEEK_ROW, WEEK_COLUMN, std::to_string(week));
    std::string ofWeeks = " OF " + std::to_string(weeks_);
    // A week before the current one counts as processed; ProcessedWeekKeptAsItWas draws the line
    // at the same place.
    if (week < context_.Parameter(parameter::currentWeek)) ofWeeks += "   (ALREADY PROCESSED)";
    console_.Print(WEEK_ROW, WEEK_COLUMN + 2, ofWeeks);
    console_.Print(HEADING_ROW, GAME_NUMBER_COLUMN - 1, "GAME");
    console_.Print(HEADING_ROW, AWAY_COLUMN, "FIRST (AWAY) TEAM");
    console_.Print(HEADING_ROW, HOME_COLUMN, "SECOND (HOME) TEAM");
    console_.Print(HEADING_ROW, DAY_COLUMN, "DAY");
    console_.Print(HEADING_ROW, DATE_COLUMN, "DATE (MMDDYY)");
    for (int game = 1; game <= slots_; ++game) {
      console_.Print(FIRST_GAME_ROW + game - 1, GAME_NUMBER_COLUMN, TwoDigitText(game));
      for (int column = 0; column < GAME_COLUMN_COUNT; ++column)
        ShowField({game, static_cast<GameColumn>(column)});
    }
    ClearBottomLine(console_);
    console_.Print(BOTTOM_LINE_ROW, 2, "ENTER=GAMES");
    console_.Print(BOTTOM_LINE_ROW, SECOND_LEGEND_COLUMN, "PGUP/PGDN=WEEK");
    PrintExitLegend(console_);
  }

  static std::string TwoDigitText(int number) {
    return number < 10 ? " " + std::to_string(number) : std::to_string(number);
  }

  // A field's text with what it names beside it: a team's name, a day's name.
  void ShowField(GameSlotPosition position) {
    const FieldPlace place = PlaceOf(position);
    console_.Print(place.row, place.column, FitToWidth(Text(position), place.length));
    if (IsTeamColumn(position.column)) {
      const int team = Number(position);
      // A number that names no team gets an empty name here and no message; the refusal waits for
      // F10.
      const std::string name =
          NamesTeam(pool_, team) ? pool_.TeamNames[static_cast<std::size_t>(team)] : "";
      console_.Print(place.row, place.column + place.length + 1, FitToWidth(name, TEAM_NAME_WIDTH));
    } else if (position.column == GameColumn::DAY) {
      console_.Print(place.row, place.column + place.length + 1,
                     FitToWidth(ScreenDayNameOf(Number(position)), 9));
    }
  }

  void ShowGameLegends() {
    ClearBottomLine(console_);
    console_.Print(BOTTOM_LINE_ROW, 2, "F10=STORE WEEK");
    console_.Print(BOTTOM_LINE_ROW, SECOND_LEGEND_COLUMN, "F9=TEAM LIST");
    PrintExitLegend(console_);
  }

  // Moves through the fields until the week is stored, kept or left. Each turn takes the typed
  // text into texts_ first, then acts on the key, so that every later step sees the field as it
  // now stands.
  void EditGames(int week) {
    ShowGameLegends();
    GameSlotPosition position{1, GameColumn::AWAY};
    for (;;) {
      const ExitKey key = EditFieldAt(context_, PlaceOf(position), Text(position),
                                      {ExitKey::KEY_ENTER, ExitKey::KEY_DOWN, ExitKey::KEY_UP,
                                       ExitKey::KEY_F10, ExitKey::KEY_ESC, ExitKey::KEY_F9});
      message_.Dismiss();
      // The text is taken before the team list opens, since that list reads its number through the
      // same editor and replaces the value. It also lets Pending count the field being edited when
      // Esc is pressed.
      Text(position) = context_.editor.value;
      if (key == ExitKey::KEY_ESC) {
        if (EscapeMayLeave(context_, Pending(week))) return;
        continue;
      }
      // F9 in a day or date field opens nothing and leaves the cursor where it is.
      if (key == ExitKey::KEY_F9 && IsTeamColumn(position.column)) {
        if (const std::optional<int> team = PickTeamFromList(context_))
          Text(position) = std::to_string(*team);
        // The list has replaced the whole screen, whether or not a team was picked. Draw puts back
        // the legends of the week field, so those for the games must follow it.
        Draw(week);
        ShowGameLegends();
      }
      // This runs for whichever key ended the field, Up and F10 included. Emptying the first team
      // of game 3 clears game 3 and all later slots, so the check on F10 then sees a week of two
      // games.
      if (position.column == GameColumn::AWAY && Number(position) == 0) EndWeekAt(position.game);
      ShowField(position);
      if (key == ExitKey::KEY_F9) continue;
      if (key == ExitKey::KEY_F10) {
        // The cursor goes to the field that was refused, and nothing has been stored yet.
        if (const std::optional<GameSlotPosition> refused = FirstRefusal()) {
          position = *refused;
          continue;
        }
        if (ProcessedWeekKeptAsItWas(week)) return;
        Store(week);
        return;
      }
      position = key == ExitKey::KEY_UP ? Previous(position) : Next(position);
    }
  }

  // An empty first team ends the week's games: the slots from there on are cleared.
  void EndWeekAt(int game) {
    for (int later = game; later <= slots_; ++later) {
      texts_[static_cast<std::size_t>(later)] = {};
      for (int column = 0; column < GAME_COLUMN_COUNT; ++column)
        ShowField({later, static_cast<GameColumn>(column)});
    }
  }

  // Enter and Down go from first team to second team, day and date, then to the next slot, and
  // from the last slot back to game 1. An empty first team also leads back to game 1, as there is
  // no game after it to fill in.
  GameSlotPosition Next(GameSlotPosition position) {
    if (position.column == GameColumn::AWAY && Number(position) == 0) return {1, GameColumn::AWAY};
    if (position.column != GameColumn::DATE)
      return {position.game, static_cast<GameColumn>(static_cast<int>(position.column) + 1)};
    return {position.game < slots_ ? position.game + 1 : 1, GameColumn::AWAY};
  }

  // Unlike Next, this does not wrap: the first field of game 1 stays put, while the first team of
  // game 3 leads to the date of game 2.
  static GameSlotPosition Previous(GameSlotPosition position) {
    if (position.column != GameColumn::AWAY)
      return {position.game, static_cast<GameColumn>(static_cast<int>(position.column) - 1)};
    if (position.game == 1) return position;
    return {position.game - 1, GameColumn::DATE};
  }

  // The first field of the week that the schedule cannot take, with its message shown.
  std::optional<GameSlotPosition> FirstRefusal() {
    // Marks the teams met so far in the week, over all games and both sides.
    std::array<bool, LAST_TEAM_NAME + 1> playing{};
    for (int game = 1; game <= slots_; ++game) {
      const GameSlotPosition away{game, GameColumn::AWAY};
      // An empty first team ends the check, so the message about a missing second team can only
      // concern the home field.
      if (Number(away) == 0) break;
      for (GameColumn column : {GameColumn::AWAY, GameColumn::HOME}) {
        const GameSlotPosition position{game, column};
        const int team = Number(position);
        if (team == 0) return Refuse(position, " A GAME NEEDS ITS SECOND TEAM ");
        // Must come before playing is indexed with the number, which is typed freely and may name
        // no team.
        if (!NamesTeam(pool_, team))
          return Refuse(position, " TEAM " + Text(position) + " IS NOT A TEAM OF THE POOL ");
        // Comes before the test for playing twice: the away team is already marked by then, and
        // the less fitting message would be shown.
        if (column == GameColumn::HOME && team == Number(away))
          return Refuse(position, " A TEAM CANNOT PLAY ITSELF ");
        if (playing[static_cast<std::size_t>(team)])
          return Refuse(position, " TEAM " + std::to_string(team) + " PLAYS TWICE THIS WEEK ");
        playing[static_cast<std::size_t>(team)] = true;
      }
      const GameSlotPosition day{game, GameColumn::DAY};
      if (Number(day) < FIRST_DAY_CODE || Number(day) > LAST_DAY_CODE)
        return Refuse(day, " THE DAY CODE IS FROM 1 TO 9 ");
      const GameSlotPosition date{game, GameColumn::DATE};
      if (!MonthDayYearOfText(Text(date)))
        return Refuse(date, " THE DATE IS A DAY OF THE CALENDAR AS MMDDYY ");
    }
    return std::nullopt;
  }

  GameSlotPosition Refuse(GameSlotPosition position, const std::string& message) {
    message_.Refuse(message);
    return position;
  }

  // The week's games as the schedule keeps them.
  using WeekSlots = std::array<std::array<std::int32_t, LAST_SCHEDULE_FIELD + 1>, LAST_GAME + 1>;

  // Builds the schedule's numbers from the texts, stopping at the first empty first team; the
  // remaining slots stay zero. The date is dereferenced without a test, which holds only once
  // FirstRefusal has accepted every game. The values in each row follow the order of the
  // schedule's field indexes, with index 0 unused.
  WeekSlots TypedSlots() {
    WeekSlots slots{};
    for (int game = 1; game <= slots_; ++game) {
      if (Number({game, GameColumn::AWAY}) == 0) break;
      slots[static_cast<std::size_t>(game)] = {
          0, Number({game, GameColumn::AWAY}), Number({game, GameColumn::HOME}),
          PackedDate(Number({game, GameColumn::DAY}),
                     *MonthDayYearOfText(Text({game, GameColumn::DATE})))};
    }
    return slots;
  }

  // A processed week that is changed asks first; true when it is to stay as it was.
  bool ProcessedWeekKeptAsItWas(int week) {
    if (week >= context_.Parameter(parameter::currentWeek)) return false;
    // Storing a processed week that has not changed needs no question.
    if (TypedSlots() == pool_.Schedule[static_cast<std::size_t>(week)]) return false;
    static constexpr char QUESTION[] =
        " WEEK IS PROCESSED: PRINTED RESULTS WILL NO LONGER MATCH - STORE? N (Y/N) ";
    return AskQuestion(context_, QUESTION, YesNoAnswer::NO) == YesNoAnswer::NO;
  }

  void Store(int week) {
    const WeekSlots slots = TypedSlots();
    auto& stored = pool_.Schedule[static_cast<std::size_t>(week)];
    // Every slot up to slots_ is written, the empty ones as zeros, so a game removed on the screen
    // also disappears from the pool.
    for (int game = 1; game <= slots_; ++game)
      stored[static_cast<std::size_t>(game)] = slots[static_cast<std::size_t>(game)];
  }

  ProgramContext& context_;
  Console& console_;
  PoolDataBase& pool_;
  int slots_;
  int weeks_;
  // Index 0 is unused, so a game's number is its index.
  WeekTexts texts_{};
  BottomLineRefusal message_;
};

}  // namespace

void WeekScheduleScreen(ProgramContext& context) {
  // Without a week or a game slot there is nothing to edit, and the week stepping would divide by
  // zero.
  if (WeeksInScheduleInTable(context.pool()) < 1 || GamesPerWeekInTable(context.pool()) < 1) return;
  WeekSchedule(context).Run();
}

}  // namespace talvora
