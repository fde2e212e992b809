// Deleting a pool: its number, the confirmation, its three files and the new directory.
#include "main/pool_list_changes.h"

#include <optional>
#include <string>

#include "games_file/remembered_games_file.h"
#include "main/pool_file_names.h"
#include "main/pool_screens.h"
#include "main/season_history_files.h"
#include "main/season_ledger_files.h"

namespace talvora {
namespace {

constexpr int KEYS_ROW = 22;
constexpr int POOL_NUMBER_COLUMN = 48;

// Reads the number of the pool to delete until F10 gives one that can be deleted; nothing when
// Esc abandons. Pool 1 is the pool every installation has.
std::optional<int> ReadPoolToDelete(TvrContext& context, const PoolDirectory& directory) {
  FieldEditor& editor = context.editor;
  // A number refused is edited again as it stands.
  std::string typed;
  for (;;) {
    const ExitKey key = EditFieldAt(editor, context.console,
                                    {KEYS_ROW, POOL_NUMBER_COLUMN, FieldKind::FIELD_DIGITS, 1},
                                    typed, {ExitKey::KEY_F10, ExitKey::KEY_ESC});
    if (key == ExitKey::KEY_ESC) return std::nullopt;
    typed = editor.value;
    const int poolNumber = FieldNumber(editor);
    if (poolNumber != FIRST_POOL && directory.Exists(poolNumber)) return poolNumber;
    SoundAlert(context.console);
  }
}

void DeletePoolFiles(TvrContext& context, int poolNumber) {
  const PoolFileNames names = FileNamesOfPool(poolNumber);
  const std::string& dataPath = context.handOff().dataPath;
  // The games file the pool's season came from is the pool's own choice: a new pool of the number
  // must not fill its weeks from it.
  for (const std::string& name :
       {names.dataBase, names.priorWeek, names.results, RememberedGamesFileName(poolNumber)}) {
    DeleteFileIfPresent(context, dataPath + name);
  }
  DeleteHistoryOfPool(context, poolNumber);
  DeleteLedgerOfPool(context, poolNumber);
}

}  // namespace

PoolListNext DeletePool(TvrContext& context, PoolDirectory& directory) {
  Console& console = context.console;
  BlankRows(console, KEYS_ROW, BOTTOM_LINE_ROW);
  console.Print(KEYS_ROW, 3, "F10=CONTINUE");
  console.Print(KEYS_ROW, 25, "ENTER POOL # TO DELETE");
  console.Print(KEYS_ROW, 65, "ESC=EXIT");
  const std::optional<int> poolNumber = ReadPoolToDelete(context, directory);
  if (!poolNumber) return PoolListNext::PROMPT_AGAIN;

  console.Print(BOTTOM_LINE_ROW, 28, " ARE YOU SURE ? ");
  if (ReadYesNoAnswer(console, context.editor, BOTTOM_LINE_ROW, 44, YesNoAnswer::NO) ==
      YesNoAnswer::NO) {
    ClearBottomLine(console);
    return PoolListNext::PROMPT_AGAIN;
  }
  directory.Remove(*poolNumber);
  WritePoolDirectory(context, directory);
  DeletePoolFiles(context, *poolNumber);
  return PoolListNext::LIST_AGAIN;
}

}  // namespace talvora
