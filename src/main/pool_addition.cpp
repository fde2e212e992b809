// Adding a pool: the copy-from and title form, the copy of its data base, and the new directory.
#include "main/pool_list_changes.h"

#include <optional>
#include <string>

#include "console/program_flow.h"
#include "main/pool_file_names.h"
#include "main/pool_file_operations.h"
#include "main/pool_screens.h"
#include "shared/number_text.h"

namespace talvora {
namespace {

constexpr int FORM_COLUMN = 15;
constexpr int COPY_FROM_ROW = 17;
constexpr int COPY_FROM_COLUMN = 32;
constexpr int TITLE_ROW = 20;
constexpr int TITLE_LENGTH = 45;
constexpr int KEYS_ROW = 22;
constexpr char FROM_DEFAULT[] = "D";

// Where the new pool's data come from, and what it is called.
struct PoolAddition {
  std::string sourceFile;
  std::string title;
};

void ShowAdditionForm(Console& console, int newPool) {
  BlankRows(console, 15, BOTTOM_LINE_ROW);
  console.Print(15, FORM_COLUMN, "   ADDING POOL #" + PrintedNumber(newPool));
  console.Print(COPY_FROM_ROW, FORM_COLUMN, "COPY FROM POOL #      Enter existing Pool # ");
  console.Print(18, FORM_COLUMN, "                      or D for TVR Default Pool Data");
  console.Print(19, FORM_COLUMN, "ENTER POOL TITLE  (optional)");
  PrintHighlighted(console, TITLE_ROW, FORM_COLUMN, std::string(TITLE_LENGTH, ' '));
  console.Print(KEYS_ROW, 3, "F10=CONTINUE");
  console.Print(KEYS_ROW, 65, "ESC=EXIT");
}

// The data base a copy-from entry names: "D" the default data base, a digit an existing pool.
std::optional<std::string> SourceFileOf(const std::string& copyFrom,
                                        const PoolDirectory& directory) {
  if (copyFrom == FROM_DEFAULT) return std::string(DEFAULT_POOL_FILE);
  if (copyFrom.size() != 1 || copyFrom[0] < '0' || copyFrom[0] > '9') return std::nullopt;
  const int poolNumber = copyFrom[0] - '0';
  if (!directory.Exists(poolNumber)) return std::nullopt;
  return FileNamesOfPool(poolNumber).dataBase;
}

enum class AdditionField { COPY_FROM, TITLE };

ExitKey EditAdditionField(TvrContext& context, AdditionField field, const std::string& value) {
  const bool copyFrom = field == AdditionField::COPY_FROM;
  const FieldPlace place =
      copyFrom ? FieldPlace{COPY_FROM_ROW, COPY_FROM_COLUMN, FieldKind::FIELD_UPPER, 1}
               : FieldPlace{TITLE_ROW, FORM_COLUMN, FieldKind::FIELD_TEXT, TITLE_LENGTH};
  return EditFieldAt(
      context.editor, context.console, place, value,
      {ExitKey::KEY_UP, ExitKey::KEY_DOWN, ExitKey::KEY_ENTER, ExitKey::KEY_F10, ExitKey::KEY_ESC},
      {.end = copyFrom ? FieldEnd::WHEN_FULL : FieldEnd::ON_EXIT_KEY,
       .highlight = FieldHighlight::KEPT});
}

// Moves between the two fields until F10 finds a valid copy-from entry, or Esc abandons.
std::optional<PoolAddition> ReadAddition(TvrContext& context, const PoolDirectory& directory) {
  FieldEditor& editor = context.editor;
  std::string copyFrom;
  std::string title;
  AdditionField field = AdditionField::COPY_FROM;
  for (;;) {
    const ExitKey key =
        EditAdditionField(context, field, field == AdditionField::COPY_FROM ? copyFrom : title);
    (field == AdditionField::COPY_FROM ? copyFrom : title) = editor.value;
    if (key == ExitKey::KEY_ESC) return std::nullopt;
    if (key != ExitKey::KEY_F10) {
      field = field == AdditionField::COPY_FROM ? AdditionField::TITLE : AdditionField::COPY_FROM;
      continue;
    }
    if (std::optional<std::string> sourceFile = SourceFileOf(copyFrom, directory)) {
      return PoolAddition{*sourceFile, title};
    }
    SoundAlert(context.console);
    field = AdditionField::COPY_FROM;
  }
}

// Loads the source into memory; a missing default data base has been reported by the error
// handler, and the list comes back without the new pool, since no pool is loaded to go back to.
bool LoadAdditionSource(TvrContext& context, const PoolAddition& addition) {
  context.pool().Clear(ClearPart::ALL);
  try {
    LoadPoolDataBase(context, addition.sourceFile, LoadSections::WHOLE_FILE,
                     ColourChoice::KEEP_COLOURS);
  } catch (const ReturnToMenu&) {
    context.pool().Clear(ClearPart::ALL);
    return false;
  }
  return true;
}

PoolListNext CreatePool(TvrContext& context, PoolDirectory& directory, int newPool,
                        const PoolAddition& addition) {
  Console& console = context.console;
  console.Print(KEYS_ROW, 3, std::string(12, ' '));
  console.Print(KEYS_ROW, 65, std::string(8, ' '));
  PrintHighlighted(console, 24, 26,
                   addition.sourceFile == DEFAULT_POOL_FILE
                       ? " LOADING DEFAULT POOL DATA BASE FILE "
                       : " LOADING FROM POOL DATA BASE FILE ");
  if (!LoadAdditionSource(context, addition)) return PoolListNext::LIST_AGAIN;
  directory.Add(newPool, addition.title);

  BlankRows(console, 24, 24);
  context.pool().PoolParameters[parameter::poolNumber] = newPool;
  context.pool().PoolTexts[poolText::poolTitle] = addition.title;
  PrintHighlighted(console, BOTTOM_LINE_ROW, 26, " SAVING NEW POOL DATA BASE FILE ");
  const PoolFileNames files = FileNamesOfPool(newPool);
  SavePoolDataBase(context, files.dataBase);
  // A new pool starts without a processed week, whatever an earlier pool of that number left.
  DeleteFileIfPresent(context, context.handOff().dataPath + files.priorWeek);
  DeleteFileIfPresent(context, context.handOff().dataPath + files.results);
  context.pool().Clear(ClearPart::ALL);
  ClearBottomLine(console);
  WritePoolDirectory(context, directory);
  return PoolListNext::LIST_AGAIN;
}

}  // namespace

PoolListNext AddPool(TvrContext& context, PoolDirectory& directory) {
  Console& console = context.console;
  const std::optional<int> newPool = directory.LowestFreePool();
  if (!newPool) {
    PrintHighlighted(console, 24, 14, " CAN NOT ADD - MAXIMUM POOLS ALLOWED IS 9 - PRESS ANY KEY ");
    WaitForKey(console);
    return PoolListNext::PROMPT_AGAIN;
  }
  ShowAdditionForm(console, *newPool);
  const std::optional<PoolAddition> addition = ReadAddition(context, directory);
  if (!addition) return PoolListNext::PROMPT_AGAIN;
  return CreatePool(context, directory, *newPool, *addition);
}

}  // namespace talvora
