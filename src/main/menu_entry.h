// The tables the two menus are made of: the number typed and the operation it runs.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/program_flow.h"
#include "main/tvr_context.h"

namespace talvora {

enum class DemoModeRule { VALID_IN_DEMO_MODE, NOT_VALID_IN_DEMO_MODE };

struct MenuEntry {
  int number;
  DemoModeRule demoModeRule;
  // What the entry does; none for an entry that only shows another menu.
  void (*operation)(TvrContext&);
  // The menu drawn when the operation returns.
  MenuChoice menuAfter;
};

// The entry of the table for the number typed, or none.
const MenuEntry* FindMenuEntry(std::span<const MenuEntry> table, int number);

// Runs a chosen entry of the menu `thisMenu`, which becomes `returnMenu`: returns the menu to draw
// next, or nothing when the menu asks again without being drawn (an entry that is not valid in
// demonstration mode, after its warning).
std::optional<MenuChoice> RunMenuEntry(TvrContext& context, const MenuEntry& entry,
                                       MenuChoice thisMenu);

// The number of a typed choice: a digit is its number, every other character (a letter too) 0.
int NumberOfChoice(const std::string& choice);

// The column of the menus' entries.
inline constexpr int MENU_ENTRY_COLUMN = 21;

// Clears the screen and draws what both menus share: row 1 with the pool, "TALVORA" and the week,
// the menu's name on row 2, and the entries on every other row from row 4, from column 21.
void DrawMenuScreen(TvrContext& context, std::string_view menuName,
                    std::span<const char* const> entryTexts);

// Whether Esc leaves the menu (the setup menu) or does nothing (the main menu).
enum class MenuEscape { IGNORED, LEAVES_MENU };

// Where and how a menu reads its choice.
struct MenuField {
  int row;
  int column;
  FieldKind kind;
  MenuEscape escape;
};

// Reads the one-character choice of a menu; the field ends by itself as soon as one character is
// typed. `choice` is shown in the field (the last choice while the menu asks again, empty on a
// menu just drawn) and holds the choice afterwards. Returns the key that ended the field:
// KEY_NONE for a typed character, KEY_ESC for Esc.
ExitKey ReadMenuChoice(TvrContext& context, const MenuField& field, std::string& choice);

}  // namespace talvora
