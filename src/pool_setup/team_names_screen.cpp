// The team names, eighty to a page in four columns, edited one after the other.
#include "pool_setup/team_names_screen.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "console/screen_helpers.h"
#include "pool_setup/schedule_rules.h"
#include "pool_setup/setup_screen_support.h"
#include "shared/text_toolbox.h"

namespace talvora {
namespace {

constexpr int FIRST_NAME_ROW = 3;
constexpr int ROWS_PER_COLUMN = 20;
constexpr int COLUMNS_PER_PAGE = 4;
constexpr int NAMES_PER_PAGE = ROWS_PER_COLUMN * COLUMNS_PER_PAGE;
constexpr int PAGE_COUNT = LAST_TEAM_NAME / NAMES_PER_PAGE;
static_assert(LAST_TEAM_NAME % NAMES_PER_PAGE == 0, "every page of names is full");
constexpr int FIRST_COLUMN = 2;
constexpr int COLUMN_WIDTH = 20;
// The team's number stands before its name: three digits and a blank.
constexpr int NUMBER_WIDTH = 4;
constexpr int PAGE_ROW = 24;
constexpr int PAGE_LEGEND_COLUMN = 33;

using TeamNameTable = std::array<std::string, LAST_TEAM_NAME + 1>;

// Pages count from 0 and teams from 1, hence the subtraction: team 80 is still on page 0 and team
// 81 opens page 1.
int PageOf(int team) { return (team - 1) / NAMES_PER_PAGE; }

FieldPlace PlaceOf(int team) {
  const int onPage = (team - 1) % NAMES_PER_PAGE;
  return {FIRST_NAME_ROW + onPage % ROWS_PER_COLUMN,
          FIRST_COLUMN + onPage / ROWS_PER_COLUMN * COLUMN_WIDTH + NUMBER_WIDTH,
          FieldKind::FIELD_TEXT, TEAM_NAME_WIDTH};
}

std::string NumberOfTeamText(int team) {
  std::string text = std::to_string(team);
  return std::string(3 - text.size(), ' ') + text;
}

// Brings a number that ran off either end back into 1 to LAST_TEAM_NAME. The table size is added
// first because the remainder of a negative number would be negative. With 400 names, 0 becomes
// 400, 401 becomes 1, and Page Up from 5 gives -75, which becomes 325.
int Wrapped(int team) { return (team - 1 + LAST_TEAM_NAME) % LAST_TEAM_NAME + 1; }

class TeamNames {
 public:
  explicit TeamNames(ProgramContext& context)
      : context_(context), console_(context.console), pool_(context.pool()), message_(context) {
    // Names past the pool's count stay empty in the copy, and element 0 is not used.
    for (int team = 1; team <= TeamCountInTable(pool_); ++team)
      names_[static_cast<std::size_t>(team)] = pool_.TeamNames[static_cast<std::size_t>(team)];
  }

  void Run() {
    int team = 1;
    int shownPage = -1;
    // What the field was left with when the operator chose to go on editing after Esc.
    std::optional<std::string> typedBeforeEscape;
    for (;;) {
      if (PageOf(team) != shownPage) {
        shownPage = PageOf(team);
        Draw(shownPage);
      }
      const ExitKey key =
          EditFieldAt(context_, PlaceOf(team), typedBeforeEscape.value_or(Name(team)),
                      {ExitKey::KEY_ENTER, ExitKey::KEY_DOWN, ExitKey::KEY_UP, ExitKey::KEY_PGUP,
                       ExitKey::KEY_PGDN, ExitKey::KEY_F10, ExitKey::KEY_ESC});
      typedBeforeEscape.reset();
      message_.Dismiss();
      if (key == ExitKey::KEY_ESC) {
        // The question is read through the same editor: what the field held is kept first.
        const std::string typed = context_.editor.value;
        if (EscapeMayLeave(context_, Pending(team, typed))) return;
        typedBeforeEscape = typed;
        continue;
      }
      if (!TakeName(team, context_.editor.value)) continue;
      if (key == ExitKey::KEY_F10) {
        Store();
        return;
      }
      team = NextTeam(team, key);
    }
  }

 private:
  std::string& Name(int team) { return names_[static_cast<std::size_t>(team)]; }

  // Whether the names differ from the pool's, the one being edited counted as typed.
  PendingChanges Pending(int editedTeam, const std::string& typed) {
    for (int team = 1; team <= LAST_TEAM_NAME; ++team) {
      const std::string stored = team <= TeamCountInTable(pool_)
                                     ? pool_.TeamNames[static_cast<std::size_t>(team)]
                                     : std::string();
      const std::string& name = team == editedTeam ? typed : Name(team);
      if (WithoutTrailingBlanks(name) != WithoutTrailingBlanks(stored)) return PendingChanges::SOME;
    }
    return PendingChanges::NONE;
  }

  // Enter and Down share the default branch and go to the next team, which after the last one is
  // team 1.
  static int NextTeam(int team, ExitKey key) {
    switch (key) {
      case ExitKey::KEY_UP:
        return Wrapped(team - 1);
      // The pages are all full, so a name keeps its place on the page it goes to.
      case ExitKey::KEY_PGDN:
        return Wrapped(team + NAMES_PER_PAGE);
      case ExitKey::KEY_PGUP:
        return Wrapped(team - NAMES_PER_PAGE);
      default:
        return Wrapped(team + 1);
    }
  }

  void Draw(int page) {
    StartEntryScreen(context_, " TEAM NAMES ");
    for (int team = page * NAMES_PER_PAGE + 1;
         team <= std::min((page + 1) * NAMES_PER_PAGE, LAST_TEAM_NAME); ++team) {
      const FieldPlace place = PlaceOf(team);
      console_.Print(place.row, place.column - NUMBER_WIDTH, NumberOfTeamText(team));
      console_.Print(place.row, place.column, Name(team).substr(0, TEAM_NAME_WIDTH));
    }
    PrintCentred(console_, PAGE_ROW,
                 "PAGE " + std::to_string(page + 1) + " OF " + std::to_string(PAGE_COUNT));
    ClearBottomLine(console_);
    console_.Print(BOTTOM_LINE_ROW, 2, "F10=CONTINUE");
    console_.Print(BOTTOM_LINE_ROW, PAGE_LEGEND_COLUMN, "PGUP/PGDN=PAGE");
    PrintExitLegend(console_);
  }

  // A blank name for a team the schedule still plays is refused and the name stays.
  bool TakeName(int team, const std::string& typed) {
    if (typed.find_first_not_of(' ') == std::string::npos) {
      const std::vector<int> weeks = WeeksOfTeam(pool_, team);
      if (!weeks.empty()) {
        message_.Refuse(" TEAM " + std::to_string(team) + " PLAYS IN WEEK " + WeekListText(weeks) +
                        " ");
        console_.Print(PlaceOf(team).row, PlaceOf(team).column,
                       FitToWidth(Name(team), TEAM_NAME_WIDTH));
        return false;
      }
      Name(team).clear();
      return true;
    }
    Name(team) = typed;
    return true;
  }

  // Writes the whole table, empty names included, so that a name blanked here also disappears from
  // the pool. The count is the highest number with a name and not how many names there are: names
  // at 1, 2 and 7 give 7.
  void Store() {
    int highest = 0;
    for (int team = 1; team <= LAST_TEAM_NAME; ++team) {
      pool_.TeamNames[static_cast<std::size_t>(team)] = Name(team);
      if (!Name(team).empty()) highest = team;
    }
    // A pool without names keeps one empty name, as a cleared pool has.
    pool_.PoolParameters[parameter::teamCount] = std::max(highest, 1);
  }

  ProgramContext& context_;
  Console& console_;
  PoolDataBase& pool_;
  // The working copy, indexed by team number. Edits stay here until Store.
  TeamNameTable names_{};
  BottomLineRefusal message_;
};

}  // namespace

void TeamNamesScreen(ProgramContext& context) { TeamNames(context).Run(); }

}  // namespace talvora
