// The player record screen: the two columns of fields, the ring of edits and its exits.
#include "players/player_record_screen.h"

#include <string>

#include "console/screen_helpers.h"
#include "players/player_deletion.h"
#include "players/player_ledger_screen.h"
#include "players/player_record_fields.h"
#include "players/tvd_context.h"

namespace talvora {
namespace {

constexpr int FIRST_WINDOW_ROW = 2;
constexpr int LAST_WINDOW_ROW = 24;
constexpr int REQUIRED_COLUMN = 32;
constexpr int PLAYER_NUMBER_ROW = 22;
constexpr int PLAYER_NUMBER_COLUMN = 15;
constexpr int LEDGER_LEGEND_COLUMN = 18;
constexpr int DELETE_LEGEND_COLUMN = 57;

bool BeginsWithBlank(const std::string& text) { return text.empty() || text.front() == ' '; }

bool IsNameField(RecordField field) {
  return field == RecordField::FIRST_NAME || field == RecordField::LAST_NAME;
}

// F10 and Up from these fields could leave the record without ever passing the last name.
bool MaySkipLastName(RecordField field) {
  return field == RecordField::FIRST_NAME || field == RecordField::MIDDLE_INITIAL;
}

class RecordScreen {
 public:
  RecordScreen(TvdContext& context, int playerNumber)
      : context_(context),
        console_(context.console),
        editor_(context.editor),
        record_(context.pool().Players[playerNumber]),
        playerNumber_(playerNumber),
        option_(SecondOptionOf(context.pool())) {}

  void Run() {
    Draw();
    RecordField field = RecordField::FIRST_NAME;
    for (;;) {
      Edit(field);
      const ExitKey key = editor_.exitKey;
      if (key == ExitKey::KEY_ESC) {
        if (ConfirmPlayerDelete(context_, playerNumber_)) return;
        continue;
      }
      if (key == ExitKey::KEY_F5) {
        OpenLedger();
        continue;
      }
      if (IsNameField(field) && BeginsWithBlank(editor_.value)) {
        SoundAlert(console_);
        continue;
      }
      Store(field);
      if (key == ExitKey::KEY_F10) {
        if (!LastNameMissing(field)) return;
        field = RecordField::LAST_NAME;
      } else if (key == ExitKey::KEY_UP) {
        field = field == RecordField::FIRST_NAME && LastNameMissing(field) ? RecordField::LAST_NAME
                                                                           : PreviousField(field);
      } else {
        field = NextField(field);
      }
    }
  }

 private:
  void Draw() {
    console_.UseNormalColours();
    for (int row = FIRST_WINDOW_ROW; row <= LAST_WINDOW_ROW; ++row) console_.ClearRow(row);
    console_.Print(PLAYER_NUMBER_ROW, PLAYER_NUMBER_COLUMN,
                   "      PLAYER # " + std::to_string(playerNumber_));
    for (int index = 0; index < RECORD_FIELD_COUNT; ++index) {
      const PlayerRecordField& field = FieldOf(static_cast<RecordField>(index));
      console_.Print(field.row, field.labelColumn, LabelOf(field, option_));
      ShowValue(field);
    }
    console_.Print(FieldOf(RecordField::FIRST_NAME).row, REQUIRED_COLUMN, "<REQUIRED");
    console_.Print(FieldOf(RecordField::LAST_NAME).row, REQUIRED_COLUMN, "<REQUIRED");
    ClearBottomLine(console_);
    console_.Print(BOTTOM_LINE_ROW, 2, "F10=CONTINUE");
    console_.Print(BOTTOM_LINE_ROW, LEDGER_LEGEND_COLUMN, "F5=LEDGER");
    console_.Print(BOTTOM_LINE_ROW, DELETE_LEGEND_COLUMN, "ESC=DELETE this Player");
  }

  // A number is shown one column left of where it is edited, so after an edit the whole value is
  // shown again as stored; otherwise a minus sign or the end of a longer figure would stay beside
  // it.
  void ShowValue(const PlayerRecordField& field) {
    const int column = ValueColumnOf(field, option_);
    if (IsNumberField(field)) console_.ClearRow(field.row, column, SCREEN_COLUMNS);
    console_.Print(field.row, column, ShownValue(field, record_));
  }

  void Edit(RecordField field) {
    const PlayerRecordField& layout = FieldOf(field);
    // A figure is edited one column right of where it is shown: its minus sign, or the end of a
    // figure too long for the field, would otherwise stand beside what is being typed.
    if (IsNumberField(layout)) {
      console_.ClearRow(layout.row, ValueColumnOf(layout, option_), SCREEN_COLUMNS);
    }
    EditFieldAt(editor_, console_, {layout.row, layout.editColumn, layout.kind, layout.length},
                StartingValue(layout, record_),
                {ExitKey::KEY_ENTER, ExitKey::KEY_DOWN, ExitKey::KEY_UP, ExitKey::KEY_F5,
                 ExitKey::KEY_F10, ExitKey::KEY_ESC});
  }

  void Store(RecordField field) {
    const PlayerRecordField& layout = FieldOf(field);
    StoreEditedValue(layout, record_, editor_.value);
    if (field == RecordField::LAST_NAME) record_.status = PLAYER_IN_USE;
    ShowValue(layout);
  }

  // The field being edited is left as stored, as after a delete that was not confirmed. A number
  // not yet in use has no ledger: money is taken only from a player with a last name.
  void OpenLedger() {
    if (!record_.InUse()) {
      SoundAlert(console_);
      return;
    }
    PlayerLedgerScreen(context_, playerNumber_);
    Draw();
  }

  // Sounds the alert when leaving from this field would leave the record without a last name.
  bool LastNameMissing(RecordField field) {
    if (!MaySkipLastName(field) || !BeginsWithBlank(record_.lastName)) return false;
    SoundAlert(console_);
    return true;
  }

  TvdContext& context_;
  Console& console_;
  FieldEditor& editor_;
  PlayerRecord& record_;
  int playerNumber_;
  SecondOption option_;
};

}  // namespace

void PlayerRecordScreen(TvdContext& context, int playerNumber) {
  if (playerNumber < 1 || playerNumber > LAST_PLAYER) return;
  RecordScreen(context, playerNumber).Run();
}

}  // namespace talvora
