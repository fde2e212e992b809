// Pages of players in two columns: the entries, the legends of row 25 and the keys that turn the
// pages.
#include "player_lookup/player_pages.h"

#include <algorithm>

#include "console/field_editor.h"
#include "console/program_context.h"
#include "console/screen_helpers.h"
#include "shared/number_text.h"
#include "shared/text_toolbox.h"

namespace talvora {
namespace {

// Shows a list of player numbers as pages of two columns and lets the operator turn them until
// Esc. Run draws the heading once, then repeats a cycle of drawing the page, waiting for a key,
// clearing the entry rows and moving the page start. The current start and the stack of earlier
// starts decide which entries appear, which legends row 25 shows and which keys are enabled.
constexpr int ENTRIES_PER_COLUMN = 20;
constexpr int ENTRIES_PER_PAGE = 2 * ENTRIES_PER_COLUMN;
constexpr int SUMMARY_ROW = 2;
constexpr int COLUMN_HEADING_ROW = 3;
constexpr int FIRST_ENTRY_ROW = 4;
constexpr int LAST_WINDOW_ROW = 24;
constexpr int LEFT_ENTRY_COLUMN = 4;
constexpr int RIGHT_ENTRY_COLUMN = 44;
// The check mark stands in the second column before the entry's number.
constexpr int MARK_OFFSET = 2;
constexpr std::uint8_t CHECK_MARK = 251;
constexpr int OWING_OFFSET = 1;
constexpr std::uint8_t OWING_MARK = '$';
constexpr int LEGEND_COLUMN = 2;
constexpr int PAGE_UP_COLUMN = 39;
constexpr int PAGE_DOWN_COLUMN = 54;
constexpr std::string_view PAGE_UP_LEGEND = "PGUP=PAGE UP";
constexpr std::string_view PAGE_DOWN_LEGEND = "PGDN=PAGE DOWN";

// Dropping the padding again lets the comma follow the last name directly.
std::string AtWidthWithoutTrailingBlanks(std::string_view text, int width) {
  return std::string(WithoutTrailingBlanks(FitToWidth(text, width)));
}

// The number, then the names as stored: "last, first" and the initial unless it is blank.
std::string EntryText(const PoolDataBase& pool, int player) {
  const PlayerRecord& record = pool.Players[player];
  std::string text =
      TwoCharacterNumber(player) + "   " +
      AtWidthWithoutTrailingBlanks(record.lastName, PlayerRecord::LAST_NAME_WIDTH) + ", " +
      AtWidthWithoutTrailingBlanks(record.firstName, PlayerRecord::FIRST_NAME_WIDTH) + " ";
  // A blank initial adds nothing here, though the space after the first name stays.
  text += AtWidthWithoutTrailingBlanks(record.middleInitial, PlayerRecord::MIDDLE_INITIAL_WIDTH);
  return text;
}

class PagedPlayerList {
 public:
  PagedPlayerList(ProgramContext& context, const PlayerPages& pages)
      : context_(context), console_(context.console), pages_(pages) {}

  void Run() {
    DrawHeading();
    for (;;) {
      ShowPage();
      const ExitKey key = WaitForPageKey();
      if (key == ExitKey::KEY_ESC) return;
      // Only the entry rows are wiped: the heading stays as drawn, and ShowLegends overwrites row
      // 25 itself.
      ClearWindow();
      if (key == ExitKey::KEY_PGDN) {
        pageStarts_.push_back(pageStart_);
        pageStart_ += ENTRIES_PER_PAGE;
      } else {
        // back() needs a non-empty stack, which holds because WaitForPageKey enables Page Up only
        // when there is a previous page. Any further key enabled there would also end up in this
        // branch.
        pageStart_ = pageStarts_.back();
        pageStarts_.pop_back();
      }
    }
  }

 private:
  // With 45 players the first page has a next one (40 < 45) and the second has none (80 < 45
  // fails). Exactly 40 players give no empty second page.
  bool HasNextPage() const { return pageStart_ + ENTRIES_PER_PAGE < PlayerCount(); }
  bool HasPreviousPage() const { return !pageStarts_.empty(); }
  int PlayerCount() const { return static_cast<int>(pages_.players.size()); }

  void DrawHeading() {
    StartEntryScreen(context_, pages_.title);
    if (!pages_.summary.empty()) PrintCentred(console_, SUMMARY_ROW, pages_.summary);
    console_.Print(COLUMN_HEADING_ROW, 1, "    #");
    console_.Print(COLUMN_HEADING_ROW, 45, "#");
  }

  void ClearWindow() {
    console_.UseNormalColours();
    for (int row = FIRST_ENTRY_ROW; row <= LAST_WINDOW_ROW; ++row) console_.ClearRow(row);
  }

  void ShowPage() {
    if (pages_.players.empty()) {
      DrawDoubleFrame(console_, 9, 24, 13, 54);
      console_.Print(11, 26, "THERE ARE NO ACTIVE PLAYERS");
    }
    // The last page may be short, and an empty list gives 0, so the loop is skipped and only the
    // notice shows.
    const int pageEnd = std::min(pageStart_ + ENTRIES_PER_PAGE, PlayerCount());
    for (int position = pageStart_; position < pageEnd; ++position) {
      const int entry = position - pageStart_;
      // Entries run down the left column first: entry 19 is on row 23 at column 4, entry 20 on row
      // 4 at column 44.
      const int row = FIRST_ENTRY_ROW + entry % ENTRIES_PER_COLUMN;
      const int column = entry < ENTRIES_PER_COLUMN ? LEFT_ENTRY_COLUMN : RIGHT_ENTRY_COLUMN;
      const int player = pages_.players[static_cast<std::size_t>(position)];
      // The number indexes the marks and the pool's players below, so one out of range is skipped;
      // its place on the page stays blank.
      if (player < 1 || player > LAST_PLAYER) continue;
      if (pages_.marked[static_cast<std::size_t>(player)]) {
        console_.PrintCharacter(row, column - MARK_OFFSET, CHECK_MARK);
      }
      if (pages_.owing[static_cast<std::size_t>(player)]) {
        console_.PrintCharacter(row, column - OWING_OFFSET, OWING_MARK);
      }
      console_.Print(row, column, EntryText(context_.pool(), player));
    }
    ShowLegends();
  }

  void ShowLegends() {
    if (!pages_.markLegend.empty())
      console_.Print(BOTTOM_LINE_ROW, LEGEND_COLUMN, pages_.markLegend);
    PrintExitLegend(console_);
    // Blanks of the legend's own width remove what an earlier page left here, since ClearWindow
    // stops at row 24.
    console_.Print(
        BOTTOM_LINE_ROW, PAGE_DOWN_COLUMN,
        HasNextPage() ? std::string(PAGE_DOWN_LEGEND) : std::string(PAGE_DOWN_LEGEND.size(), ' '));
    console_.Print(
        BOTTOM_LINE_ROW, PAGE_UP_COLUMN,
        HasPreviousPage() ? std::string(PAGE_UP_LEGEND) : std::string(PAGE_UP_LEGEND.size(), ' '));
  }

  ExitKey WaitForPageKey() {
    ExitKeySet keys{ExitKey::KEY_ESC};
    if (HasNextPage()) keys.Enable(ExitKey::KEY_PGDN);
    if (HasPreviousPage()) keys.Enable(ExitKey::KEY_PGUP);
    return WaitForExitKey(context_.editor, console_, keys);
  }

  ProgramContext& context_;
  Console& console_;
  // Held by reference, so the caller's pages must outlive this object; ShowPlayerPages uses it
  // only as a temporary within one call.
  const PlayerPages& pages_;
  // The list position of the first entry of the page shown, and of each page before it.
  int pageStart_ = 0;
  std::vector<int> pageStarts_;
};

}  // namespace

void ShowPlayerPages(ProgramContext& context, const PlayerPages& pages) {
  PagedPlayerList(context, pages).Run();
}

}  // namespace talvora
