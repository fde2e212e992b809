// Choosing an entry of a menu table and running it.
#include "main/menu_entry.h"

#include <memory>

#include "console/pool_store.h"
#include "console/screen_helpers.h"
#include "main/demonstration_warning.h"

namespace talvora {

// Linear search in which the first entry with the number wins. The pointer returned points into
// the caller's table, so it is usable only while that table lives.
const MenuEntry* FindMenuEntry(std::span<const MenuEntry> table, int number) {
  for (const MenuEntry& entry : table) {
    if (entry.number == number) return &entry;
  }
  return nullptr;
}

std::optional<MenuChoice> RunMenuEntry(TvrContext& context, const MenuEntry& entry,
                                       MenuChoice thisMenu) {
  // Set ahead of the demonstration check, so a refused entry has changed it too.
  context.handOff().returnMenu = static_cast<std::int16_t>(thisMenu);
  if (entry.demoModeRule == DemoModeRule::NOT_VALID_IN_DEMO_MODE && context.handOff().demoMode) {
    DemonstrationWarning(context);
    return std::nullopt;
  }
  // Tested before the pool is copied, so an entry that only switches menus neither copies nor
  // stores the pool.
  if (entry.operation == nullptr) return entry.menuAfter;
  // What an entry changed (a restore, a reset, a schedule loaded, another pool) is in the pool's
  // file before the menu is drawn again.
  const auto before = std::make_unique<PoolDataBase>(context.pool());
  // An exception leaving the operation also skips the comparison and the store below.
  entry.operation(context);
  if (context.pool() != *before) StorePool(context);
  return entry.menuAfter;
}

int NumberOfChoice(const std::string& choice) {
  // The length is tested first, so an empty choice gives 0 without its first character being read.
  // "7" gives 7, while "0", "A" and "12" all give 0.
  if (choice.size() != 1 || choice[0] < '0' || choice[0] > '9') return 0;
  return choice[0] - '0';
}

ExitKey ReadMenuChoice(TvrContext& context, const MenuField& field, std::string& choice) {
  const FieldPlace place{field.row, field.column, field.kind, 1};
  const ExitKeySet keys =
      field.escape == MenuEscape::LEAVES_MENU ? ExitKeySet{ExitKey::KEY_ESC} : ExitKeySet{};
  const ExitKey key = EditFieldAt(context.editor, context.console, place, choice, keys,
                                  {.end = FieldEnd::WHEN_FULL});
  // Copied back whichever key ended the field, so Esc overwrites the caller's choice as well.
  choice = context.editor.value;
  return key;
}

namespace {
constexpr int TITLE_COLUMN = 29;
constexpr int MENU_NAME_ROW = 2;
constexpr int MENU_NAME_COLUMN = 34;
constexpr int FIRST_ENTRY_ROW = 4;
}  // namespace

void DrawMenuScreen(TvrContext& context, std::string_view menuName,
                    std::span<const char* const> entryTexts) {
  Console& console = context.console;
  StartMenuScreen(context, "TALVORA", TITLE_COLUMN);
  console.Print(MENU_NAME_ROW, MENU_NAME_COLUMN, menuName);
  int row = FIRST_ENTRY_ROW;
  for (const char* text : entryTexts) {
    console.Print(row, MENU_ENTRY_COLUMN, text);
    // Five entries, for example, land on rows 4, 6, 8, 10 and 12.
    row += 2;
  }
}

}  // namespace talvora
