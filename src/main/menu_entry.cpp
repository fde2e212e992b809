// Choosing an entry of a menu table and running it.
#include "main/menu_entry.h"

#include "main/demonstration_warning.h"

namespace talvora {

const MenuEntry* FindMenuEntry(std::span<const MenuEntry> table, int number) {
  for (const MenuEntry& entry : table) {
    if (entry.number == number) return &entry;
  }
  return nullptr;
}

std::optional<MenuChoice> RunMenuEntry(TvrContext& context, const MenuEntry& entry, MenuChoice thisMenu) {
  context.handOff().returnMenu = static_cast<std::int16_t>(thisMenu);
  if (entry.demoModeRule == DemoModeRule::NOT_VALID_IN_DEMO_MODE && context.handOff().demoMode) {
    DemonstrationWarning(context);
    return std::nullopt;
  }
  if (entry.operation != nullptr) entry.operation(context);
  return entry.menuAfter;
}

int NumberOfChoice(const std::string& choice) {
  if (choice.size() != 1 || choice[0] < '0' || choice[0] > '9') return 0;
  return choice[0] - '0';
}

ExitKey ReadMenuChoice(TvrContext& context, const MenuField& field, std::string& choice) {
  FieldEditor& editor = context.editor;
  editor.row = field.row;
  editor.column = field.column;
  editor.kind = field.kind;
  editor.length = 1;
  ResetFieldKeys(editor);
  editor.autoExit = true;
  if (field.escape == MenuEscape::LEAVES_MENU) editor.enabledKeys.Enable(ExitKey::KEY_ESC);
  editor.value = choice;
  EditField(editor, context.console);
  choice = editor.value;
  return editor.exitKey;
}

}  // namespace talvora
