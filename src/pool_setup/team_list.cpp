// The team list: sixty names to a page, sorted by name, and the number of the team picked.
#include "pool_setup/team_list.h"

#include <algorithm>
#include <vector>

#include "console/screen_helpers.h"
#include "pool_setup/schedule_rules.h"
#include "pool_setup/setup_screen_support.h"

namespace talvora {
namespace {

// Gathers the pool's named teams into one sorted vector, shows it sixty at a time in three columns
// read downwards, and returns the number typed below it. The outer loop draws a page. The inner
// loop reads the number field until a key turns the page, Esc leaves without a pick, or a number
// is accepted. The pool is only read here, and the vector is built once per call.
constexpr int FIRST_ROW = 3;
constexpr int ROWS_PER_COLUMN = 20;
constexpr int COLUMNS_PER_PAGE = 3;
constexpr int TEAMS_PER_PAGE = ROWS_PER_COLUMN * COLUMNS_PER_PAGE;
constexpr int FIRST_COLUMN = 4;
constexpr int COLUMN_WIDTH = 26;
constexpr int PICK_ROW = 24;
constexpr int PICK_LABEL_COLUMN = 28;
constexpr int PICK_COLUMN = 44;
constexpr int PAGE_LEGEND_COLUMN = 33;

struct ListedTeam {
  std::string name;
  int number;
};

// Sorted by the name's characters, as the suite sorts names; equal names by number.
std::vector<ListedTeam> TeamsByName(const PoolDataBase& pool) {
  std::vector<ListedTeam> teams;
  for (int team = 1; team <= TeamCountInTable(pool); ++team) {
    if (NamesTeam(pool, team))
      teams.push_back({pool.TeamNames[static_cast<std::size_t>(team)], team});
  }
  std::sort(teams.begin(), teams.end(), [](const ListedTeam& first, const ListedTeam& second) {
    return first.name != second.name ? first.name < second.name : first.number < second.number;
  });
  return teams;
}

std::string ListLine(const ListedTeam& team) {
  std::string number = std::to_string(team.number);
  // The number may have at most three digits: 3 - size() is unsigned and would wrap for a fourth.
  return std::string(3 - number.size(), ' ') + number + " " + team.name.substr(0, TEAM_NAME_WIDTH);
}

}  // namespace

std::optional<int> PickTeamFromList(ProgramContext& context) {
  Console& console = context.console;
  const PoolDataBase& pool = context.pool();
  const std::vector<ListedTeam> teams = TeamsByName(pool);
  // Rounds up, so 61 teams give (61 + 59) / 60 = 2 pages. An empty list still counts as one page,
  // which keeps the modulo below from dividing by zero.
  const int pageCount =
      std::max(1, static_cast<int>((teams.size() + TEAMS_PER_PAGE - 1) / TEAMS_PER_PAGE));
  BottomLineRefusal message(context);
  int page = 0;
  for (;;) {
    StartEntryScreen(context, " TEAM LIST ");
    for (int index = page * TEAMS_PER_PAGE;
         index < std::min(static_cast<int>(teams.size()), (page + 1) * TEAMS_PER_PAGE); ++index) {
      // Place 45 on a page falls in row 3 + 5 = 8 and column 4 + 2 * 26 = 56.
      const int onPage = index - page * TEAMS_PER_PAGE;
      console.Print(FIRST_ROW + onPage % ROWS_PER_COLUMN,
                    FIRST_COLUMN + onPage / ROWS_PER_COLUMN * COLUMN_WIDTH,
                    ListLine(teams[static_cast<std::size_t>(index)]));
    }
    console.Print(PICK_ROW, PICK_LABEL_COLUMN, "Pick TEAM #");
    ClearBottomLine(console);
    if (pageCount > 1) console.Print(BOTTOM_LINE_ROW, PAGE_LEGEND_COLUMN, "PGUP/PGDN=PAGE");
    PrintExitLegend(console);
    for (;;) {
      const ExitKey key =
          EditFieldAt(context, FieldPlace{PICK_ROW, PICK_COLUMN, FieldKind::FIELD_DIGITS, 3}, "",
                      {ExitKey::KEY_ENTER, ExitKey::KEY_PGUP, ExitKey::KEY_PGDN, ExitKey::KEY_ESC});
      message.Dismiss();
      if (key == ExitKey::KEY_ESC) return std::nullopt;
      if (key == ExitKey::KEY_PGDN || key == ExitKey::KEY_PGUP) {
        // Adding pageCount - 1 steps back without going negative: from page 0 of 3, Page Up gives
        // 2.
        page = (page + (key == ExitKey::KEY_PGDN ? 1 : pageCount - 1)) % pageCount;
        break;
      }
      const int team = WholeNumberOf(context.editor.value);
      // The number is checked against the pool and not the page shown, so a team on another page
      // can be picked too.
      if (NamesTeam(pool, team)) return team;
      message.Refuse(" PICK A TEAM # OF THE LIST ");
    }
  }
}

}  // namespace talvora
