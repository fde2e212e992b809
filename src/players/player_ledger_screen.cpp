// The player's ledger screen: the totals, the latest lines, and the payment fields.
#include "players/player_ledger_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "console/bottom_line_message.h"
#include "console/screen_helpers.h"
#include "ledger/pool_money.h"
#include "players/player_list_report.h"
#include "players/tvd_context.h"
#include "report/report_fields.h"
#include "shared/number_text.h"

namespace talvora {
namespace {

// Shows one player's account and lets the operator type an amount and a note, which F10 turns into
// a ledger line. The figures and lines are drawn from a single loaded copy of the pool's money.
// After a recording that copy is loaded again, the prepaid week is moved on from the new balance,
// and only then is the screen redrawn. Until Esc, control alternates between the two fields, whose
// texts are kept between edits.
constexpr int FIRST_WINDOW_ROW = 2;
constexpr int LAST_WINDOW_ROW = 24;
constexpr int NAME_ROW = 3;
// The five totals take rows 5 to 9, the prize still due row 10 and the prepaid week row 11; two
// more totals would reach the heading of the lines on row 13.
constexpr int FIRST_TOTAL_ROW = 5;
constexpr int LABEL_COLUMN = 5;
constexpr int FIGURE_COLUMN = 30;
constexpr int FIGURE_WIDTH = 10;
constexpr int SETTLEMENT_COLUMN = 45;
constexpr int LINES_HEADING_ROW = 13;
constexpr int FIRST_LINE_ROW = 14;
constexpr int LINES_SHOWN = 5;
constexpr int AMOUNT_ROW = 20;
constexpr int NOTE_ROW = 21;
constexpr int FIELD_COLUMN = 25;
constexpr int AMOUNT_LENGTH = 10;
constexpr int OUTCOME_ROW = 23;

std::string DateText(const LedgerDate& date) {
  return ListDateText({date.year, date.month, date.day});
}

// Any kind but PAID_OUT reads as received; DrawLines drops CLOSED lines before they get here. Both
// texts are eight characters long, which keeps the amounts after them aligned.
std::string_view KindText(LedgerKind kind) {
  return kind == LedgerKind::PAID_OUT ? "PAID OUT" : "RECEIVED";
}

class LedgerScreen {
 public:
  LedgerScreen(TvdContext& context, int playerNumber)
      : context_(context),
        console_(context.console),
        editor_(context.editor),
        player_(playerNumber),
        refusal_(context) {}

  void Run() {
    money_ = LoadPoolMoney(context_);
    Draw();
    if (!money_.notice.empty())
      ShowBottomLineMessageUntilKey(console_, context_.bottomLine, money_.notice);
    bool onAmount = true;
    for (;;) {
      EditPaymentField(onAmount);
      // Dismissed only after the next edit has ended, so a refusal from RecordPayment lasts while
      // the operator corrects the field.
      refusal_.Dismiss();
      const ExitKey key = editor_.exitKey;
      // Esc leaves before the field's text is stored, so an unrecorded payment is dropped.
      if (key == ExitKey::KEY_ESC) return;
      (onAmount ? amount_ : note_) = editor_.value;
      // The edited text is already stored here, so F10 records what was just typed in either
      // field. If the recording is turned down, the cursor stays on the same field and both texts
      // are kept.
      if (key == ExitKey::KEY_F10) {
        if (RecordPayment()) onAmount = true;
        continue;
      }
      // With only two fields, Enter, Down and Up all come to the same thing: the other field.
      onAmount = !onAmount;
    }
  }

 private:
  const PlayerAccount& Account() const {
    return money_.accounts.players[static_cast<std::size_t>(player_)];
  }

  void Draw() {
    console_.UseNormalColours();
    for (int row = FIRST_WINDOW_ROW; row <= LAST_WINDOW_ROW; ++row) console_.ClearRow(row);
    const PlayerRecord& record = context_.pool().Players[player_];
    console_.Print(NAME_ROW, LABEL_COLUMN,
                   "LEDGER OF PLAYER # " + std::to_string(player_) + "   " + ListedName(record));
    DrawTotals();
    DrawLines();
    console_.Print(AMOUNT_ROW, LABEL_COLUMN, "Payment $...........");
    console_.Print(AMOUNT_ROW, FIELD_COLUMN + AMOUNT_LENGTH + 2,
                   "(a minus sign: a prize paid out)");
    console_.Print(NOTE_ROW, LABEL_COLUMN, "Note................");
    ShowField(AMOUNT_ROW, AMOUNT_LENGTH, amount_);
    ShowField(NOTE_ROW, LEDGER_NOTE_WIDTH, note_);
    ClearBottomLine(console_);
    console_.Print(BOTTOM_LINE_ROW, 2, "F10=RECORD PAYMENT");
    PrintExitLegend(console_);
  }

  void DrawTotals() {
    const Settlement settlement = money_.accounts.settlement;
    const PlayerAccount& account = Account();
    const LedgerCents owes = account.Owes(settlement);
    struct Total {
      std::string_view label;
      LedgerCents cents;
    };
    // The balance is shown without a sign and the label tells its direction: -1500 cents appears
    // as 1500 cents in hand for him.
    const Total totals[] = {
        {"Fees due............", account.feesDue},
        {"Prizes won..........", account.prizesWon},
        {"Received............", account.received},
        {"Prizes paid out.....", account.paidOut},
        {owes >= 0 ? "OWES................" : "IN HAND FOR HIM.....", owes >= 0 ? owes : -owes},
    };
    int row = FIRST_TOTAL_ROW;
    for (const Total& total : totals) {
      console_.ClearRow(row);
      console_.Print(row, LABEL_COLUMN, total.label);
      console_.Print(row++, FIGURE_COLUMN, RightAligned(CentsText(total.cents), FIGURE_WIDTH));
    }
    // Cleared under either settlement, and the row is kept even when nothing is printed on it, so
    // the prepaid week always stands on row 11.
    console_.ClearRow(row);
    if (settlement == Settlement::GROSS) {
      console_.Print(row, LABEL_COLUMN, "Prize still due.....");
      console_.Print(row, FIGURE_COLUMN,
                     RightAligned(CentsText(account.PrizeDue(settlement)), FIGURE_WIDTH));
    }
    // Printed after the loop, because the loop clears the whole of this row before printing the
    // first total.
    console_.Print(
        FIRST_TOTAL_ROW, SETTLEMENT_COLUMN,
        settlement == Settlement::NET ? "Prizes count against fees" : "Prizes are paid apart");
    console_.ClearRow(++row);
    console_.Print(row, LABEL_COLUMN, "Week Prepaid Thru...");
    // Two characters from column 38 end at column 39, where the figures above end too.
    console_.Print(row, FIGURE_COLUMN + FIGURE_WIDTH - 2,
                   TwoCharacterNumber(context_.pool().Players[player_].weekPrepaidThru));
  }

  // The player's latest lines, oldest first.
  void DrawLines() {
    // These point into money_ and hold only until it is loaded again.
    std::vector<const LedgerLine*> lines;
    for (const LedgerLine& line : money_.ledger.lines) {
      if (line.player != player_) continue;
      // The lines before a deletion were another player's.
      if (line.kind == LedgerKind::CLOSED) {
        lines.clear();
      } else {
        lines.push_back(&line);
      }
    }
    for (int row = LINES_HEADING_ROW; row < FIRST_LINE_ROW + LINES_SHOWN; ++row)
      console_.ClearRow(row);
    console_.Print(LINES_HEADING_ROW, LABEL_COLUMN, "DATE      WEEK             AMOUNT  NOTE");
    if (lines.empty()) {
      console_.Print(FIRST_LINE_ROW, LABEL_COLUMN, "NO PAYMENTS RECORDED");
      return;
    }
    // Eight lines start at index 3 and show the last five. The comparison also keeps the unsigned
    // subtraction from wrapping when there are fewer than five.
    const std::size_t first = lines.size() > LINES_SHOWN ? lines.size() - LINES_SHOWN : 0;
    int row = FIRST_LINE_ROW;
    for (std::size_t index = first; index < lines.size(); ++index) {
      const LedgerLine& line = *lines[index];
      console_.Print(row++, LABEL_COLUMN,
                     DateText(line.date) + "  " + RightAligned(std::to_string(line.week), 4) +
                         "  " + std::string(KindText(line.kind)) +
                         RightAligned(CentsText(line.cents), 10) + "  " + line.note);
    }
  }

  void ShowField(int row, int length, const std::string& value) {
    console_.Print(row, FIELD_COLUMN, FitToWidth(value, length));
  }

  void EditPaymentField(bool onAmount) {
    const FieldPlace place{onAmount ? AMOUNT_ROW : NOTE_ROW, FIELD_COLUMN, FieldKind::FIELD_TEXT,
                           onAmount ? AMOUNT_LENGTH : LEDGER_NOTE_WIDTH};
    EditFieldAt(editor_, console_, place, onAmount ? amount_ : note_,
                {ExitKey::KEY_ENTER, ExitKey::KEY_DOWN, ExitKey::KEY_UP, ExitKey::KEY_F10,
                 ExitKey::KEY_ESC});
  }

  // Returns true only once the line is in the ledger; every refusal or failure leaves the typed
  // fields and the prepaid week untouched.
  bool RecordPayment() {
    if (context_.handOff().demoMode) {
      ShowDemonstrationWarning(console_, context_.bottomLine);
      return false;
    }
    const std::optional<LedgerCents> cents = TypedCents(amount_);
    // Zero is refused along with unreadable text, as the sign decides the kind of line.
    if (!cents || *cents == 0) {
      refusal_.Refuse(" TYPE THE AMOUNT IN DOLLARS AND CENTS, AS 25.00 ");
      return false;
    }
    std::string note = note_;
    // For an empty or all-blank note the search gives npos, and npos + 1 wraps to 0, so the whole
    // note is erased.
    note.erase(note.find_last_not_of(' ') + 1);
    // The sign moves into the kind and the cents are stored positive: -2500 becomes PAID_OUT with
    // 2500.
    const LedgerLine line{*cents > 0 ? LedgerKind::RECEIVED : LedgerKind::PAID_OUT,
                          LedgerDateOf(console_.Today()),
                          context_.Parameter(parameter::currentWeek),
                          player_,
                          *cents > 0 ? *cents : -*cents,
                          note};
    if (!AddToLedger(context_, line)) return false;
    // Loaded again before the prepaid week is worked out, since Owes must already count this
    // payment.
    money_ = LoadPoolMoney(context_);
    PlayerRecord& record = context_.pool().Players[player_];
    if (line.kind == LedgerKind::RECEIVED) {
      record.weekPrepaidThru = static_cast<std::int16_t>(PrepaidThruAfterPayment(
          context_.pool(), record.weekPrepaidThru, Account().Owes(money_.accounts.settlement)));
    }
    amount_.clear();
    note_.clear();
    Draw();
    // Draw blanks row 23 as well, so the outcome can only be printed after it.
    console_.UseHighlightColours();
    PrintCentred(
        console_, OUTCOME_ROW,
        std::string(line.kind == LedgerKind::RECEIVED ? " PAYMENT OF " : " PRIZE PAID OUT ") +
            CentsText(line.cents) + " RECORDED ");
    console_.UseNormalColours();
    return true;
  }

  TvdContext& context_;
  Console& console_;
  FieldEditor& editor_;
  int player_;
  BottomLineRefusal refusal_;
  // Replaced as a whole by each load; a reference from Account() must not be kept across one.
  PoolMoney money_;
  std::string amount_;
  std::string note_;
};

}  // namespace

void PlayerLedgerScreen(TvdContext& context, int playerNumber) {
  // The number indexes the player tables without a further check, so one out of range returns here
  // with nothing drawn.
  if (playerNumber < 1 || playerNumber > LAST_PLAYER) return;
  LedgerScreen(context, playerNumber).Run();
}

}  // namespace talvora
