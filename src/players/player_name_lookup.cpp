// The player name lookup: its sort key, its pages in two columns and the keys that turn them.
#include "players/player_name_lookup.h"

#include <algorithm>
#include <string_view>

#include "console/field_editor.h"
#include "console/screen_helpers.h"
#include "players/tvd_context.h"
#include "shared/number_text.h"

namespace talvora {
namespace {

// Shows the players in use in name order, 40 to a page in two columns, and lets the operator page
// through them until Esc. The order is worked out once, when the lookup starts, from sort keys
// built out of the padded name parts. After that a loop draws a page, waits for a key and moves
// the page start, with a stack of earlier starts leading the way back. The legends and the enabled
// keys rest on the same two page tests, so a key works exactly when its legend is shown.
constexpr int ENTRIES_PER_COLUMN = 20;
constexpr int ENTRIES_PER_PAGE = 2 * ENTRIES_PER_COLUMN;
constexpr int COLUMN_HEADING_ROW = 3;
constexpr int FIRST_ENTRY_ROW = 4;
constexpr int LAST_WINDOW_ROW = 24;
constexpr int LEFT_ENTRY_COLUMN = 4;
constexpr int RIGHT_ENTRY_COLUMN = 44;
constexpr int PAGE_UP_COLUMN = 39;
constexpr int PAGE_DOWN_COLUMN = 54;
constexpr int EXIT_COLUMN = 71;
constexpr std::string_view PAGE_UP_LEGEND = "PGUP=PAGE UP";
constexpr std::string_view PAGE_DOWN_LEGEND = "PGDN=PAGE DOWN";

struct LookupKey {
  std::string text;
  int playerNumber;
};

// Each name part cut or padded to its width, so that every part of the key starts at the same
// place and a shorter name sorts before a longer one that begins like it.
std::string UpperCaseAtWidth(std::string_view text, int width) {
  std::string part = FitToWidth(text, width);
  for (char& character : part) {
    if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 'a' + 'A');
  }
  return part;
}

// Player numbers start at 1, so slot 0 of the table is left out, as are the numbers not in use.
std::vector<LookupKey> SortedKeys(const PoolDataBase& pool) {
  std::vector<LookupKey> keys;
  for (int player = 1; player <= LAST_PLAYER; ++player) {
    const PlayerRecord& record = pool.Players[player];
    if (!record.InUse()) continue;
    // The number ends the key, which makes every key unique and puts equal names in number order.
    keys.push_back({UpperCaseAtWidth(record.lastName, PlayerRecord::LAST_NAME_WIDTH) +
                        UpperCaseAtWidth(record.firstName, PlayerRecord::FIRST_NAME_WIDTH) +
                        UpperCaseAtWidth(record.middleInitial, PlayerRecord::MIDDLE_INITIAL_WIDTH) +
                        TwoCharacterNumber(player),
                    player});
  }
  // Strings of char compare their characters as unsigned codes, which is the order wanted here.
  std::sort(keys.begin(), keys.end(),
            [](const LookupKey& left, const LookupKey& right) { return left.text < right.text; });
  return keys;
}

std::string WithoutTrailingBlanks(std::string_view text, int width) {
  std::string trimmed = FitToWidth(text, width);
  // For an all-blank text the search returns npos, and adding 1 wraps it to 0, so the whole string
  // is erased.
  trimmed.erase(trimmed.find_last_not_of(' ') + 1);
  return trimmed;
}

// Gives lines such as "12   SMITH, JOHN Q"; the comma and the blanks stay even when a name part is
// empty.
std::string EntryText(const PoolDataBase& pool, int player) {
  const PlayerRecord& record = pool.Players[player];
  std::string text = TwoCharacterNumber(player) + "   " +
                     WithoutTrailingBlanks(record.lastName, PlayerRecord::LAST_NAME_WIDTH) + ", " +
                     WithoutTrailingBlanks(record.firstName, PlayerRecord::FIRST_NAME_WIDTH) + " ";
  text += WithoutTrailingBlanks(record.middleInitial, PlayerRecord::MIDDLE_INITIAL_WIDTH);
  return text;
}

class NameLookup {
 public:
  explicit NameLookup(TvdContext& context)
      : context_(context),
        console_(context.console),
        players_(PlayersInNameOrder(context.pool())) {}

  // Draws the heading once, since turning a page clears only the rows below it. Any key other than
  // Esc and PgDn is taken as PgUp, which relies on WaitForPageKey enabling just these three.
  void Run() {
    DrawHeading();
    for (;;) {
      ShowPage();
      const ExitKey key = WaitForPageKey();
      if (key == ExitKey::KEY_ESC) return;
      ClearWindow();
      if (key == ExitKey::KEY_PGDN) {
        // The start is saved before it moves on. With 90 players the pages start at 0, 40 and 80,
        // and on the last one the stack holds 0 and 40.
        pageStarts_.push_back(pageStart_);
        pageStart_ += ENTRIES_PER_PAGE;
      } else {
        // The stack can't be empty here, because PgUp is enabled only while it holds an earlier
        // start.
        pageStart_ = pageStarts_.back();
        pageStarts_.pop_back();
      }
    }
  }

 private:
  // Strictly less, so that a full last page has no empty one after it: with 80 players the page
  // starting at 40 gives 80 < 80, which is false.
  bool HasNextPage() const { return pageStart_ + ENTRIES_PER_PAGE < PlayerCount(); }
  bool HasPreviousPage() const { return !pageStarts_.empty(); }
  int PlayerCount() const { return static_cast<int>(players_.size()); }

  void DrawHeading() {
    console_.UseNormalColours();
    console_.Clear();
    PrintEntryScreenHeader(console_, context_.Parameter(parameter::poolNumber),
                           context_.Parameter(parameter::currentWeek), " PLAYER NAME LOOKUP ");
    console_.Print(COLUMN_HEADING_ROW, 1, "    #");
    console_.Print(COLUMN_HEADING_ROW, 45, "#");
  }

  // Row 25 is not cleared here; ShowLegends overwrites it in place.
  void ClearWindow() {
    console_.UseNormalColours();
    for (int row = FIRST_ENTRY_ROW; row <= LAST_WINDOW_ROW; ++row) console_.ClearRow(row);
  }

  void ShowPage() {
    if (players_.empty()) {
      DrawDoubleFrame(console_, 9, 24, 13, 54);
      console_.Print(11, 26, "THERE ARE NO ACTIVE PLAYERS");
    }
    // The last page may be short, and without players the end is 0, so the loop prints nothing
    // beside the framed message.
    const int pageEnd = std::min(pageStart_ + ENTRIES_PER_PAGE, PlayerCount());
    for (int position = pageStart_; position < pageEnd; ++position) {
      const int entry = position - pageStart_;
      // The left column fills first: entry 25 goes to row 4 + 5 = 9 in the right column.
      const int row = FIRST_ENTRY_ROW + entry % ENTRIES_PER_COLUMN;
      const int column = entry < ENTRIES_PER_COLUMN ? LEFT_ENTRY_COLUMN : RIGHT_ENTRY_COLUMN;
      console_.Print(row, column,
                     EntryText(context_.pool(), players_[static_cast<std::size_t>(position)]));
    }
    ShowLegends();
  }

  void ShowLegends() {
    console_.Print(BOTTOM_LINE_ROW, EXIT_COLUMN, "ESC=EXIT");
    // A legend that doesn't apply is printed as blanks of the same length, which wipes the one
    // left by the page before.
    console_.Print(
        BOTTOM_LINE_ROW, PAGE_DOWN_COLUMN,
        HasNextPage() ? std::string(PAGE_DOWN_LEGEND) : std::string(PAGE_DOWN_LEGEND.size(), ' '));
    console_.Print(
        BOTTOM_LINE_ROW, PAGE_UP_COLUMN,
        HasPreviousPage() ? std::string(PAGE_UP_LEGEND) : std::string(PAGE_UP_LEGEND.size(), ' '));
  }

  // Borrows the context's shared editor as a plain key wait. The keys are set afresh for each
  // page, as the page tests change with the page start.
  ExitKey WaitForPageKey() {
    FieldEditor& editor = context_.editor;
    editor.kind = FieldKind::FIELD_KEY_WAIT;
    ResetFieldKeys(editor);
    editor.enabledKeys.Enable(ExitKey::KEY_ESC);
    if (HasNextPage()) editor.enabledKeys.Enable(ExitKey::KEY_PGDN);
    if (HasPreviousPage()) editor.enabledKeys.Enable(ExitKey::KEY_PGUP);
    EditField(editor, console_);
    return editor.exitKey;
  }

  TvdContext& context_;
  Console& console_;
  std::vector<int> players_;
  // The list position of the first entry of the page shown, and of each page before it.
  int pageStart_ = 0;
  // Used as a stack with the latest page last; empty on the first page.
  std::vector<int> pageStarts_;
};

}  // namespace

// Drops the key texts and keeps just the numbers, so the caller gets an empty list when no player
// is in use.
std::vector<int> PlayersInNameOrder(const PoolDataBase& pool) {
  std::vector<int> players;
  for (const LookupKey& key : SortedKeys(pool)) players.push_back(key.playerNumber);
  return players;
}

void PlayerNameLookup(TvdContext& context) { NameLookup(context).Run(); }

}  // namespace talvora
