// Choosing the pool to work on: the first start, saving the pool in memory, the list and the
// choice.
#include "main/pool_selection.h"

#include "main/pool_directory.h"
#include "main/pool_file_names.h"
#include "main/pool_file_operations.h"
#include "main/pool_list_changes.h"
#include "main/pool_screens.h"
#include "main/title_screen.h"

namespace talvora {
namespace {

constexpr char SELECTION_TITLE[] = " SELECT POOL ";
constexpr int LIST_COLUMN = 20;
constexpr int FIRST_LIST_ROW = 5;
constexpr int PROMPT_ROW = 22;
constexpr int POOL_CHOICE_COLUMN = 44;

// The pool in memory goes to its file before the list is shown, since the list loads the header
// of every pool and the chosen pool replaces everything.
void SaveAndClearCurrentPool(TvrContext& context) {
  Console& console = context.console;
  console.UseNormalColours();
  console.Clear();
  PrintCentredHighlighted(console, 1, SELECTION_TITLE);
  PrintHighlighted(console, BOTTOM_LINE_ROW, 26, " SAVING CURRENT POOL DATA BASE FILE ");
  context.handOff().resultsLoaded = false;
  SavePoolDataBase(context, context.handOff().currentPoolFile);
  context.pool().Clear(ClearPart::ALL);
}

// Each pool's title comes from the header of its data base; pool 1's printer is remembered for
// a pool that will be made from the default data base.
void ReadPoolTitles(TvrContext& context, PoolDirectory& directory) {
  for (int poolNumber = FIRST_POOL; poolNumber <= LAST_POOL; ++poolNumber) {
    if (!directory.Exists(poolNumber)) continue;
    LoadPoolDataBase(context, FileNamesOfPool(poolNumber).dataBase, LoadSections::HEADER_ONLY,
                     ColourChoice::KEEP_COLOURS);
    directory.SetTitle(poolNumber, context.Text(poolText::poolTitle));
    if (poolNumber == FIRST_POOL) {
      context.rememberedPrinter = RememberedPrinter{context.Parameter(parameter::printerType),
                                                    context.Text(poolText::printerPort)};
    }
  }
}

void ShowPoolList(TvrContext& context, const PoolDirectory& directory) {
  Console& console = context.console;
  console.UseNormalColours();
  console.Clear();
  PrintCentredHighlighted(console, 1, SELECTION_TITLE);
  console.Print(3, LIST_COLUMN, "#  TITLE ");
  int row = FIRST_LIST_ROW;
  for (int poolNumber = FIRST_POOL; poolNumber <= LAST_POOL; ++poolNumber) {
    if (directory.Exists(poolNumber))
      console.Print(row++, LIST_COLUMN, directory.ListLine(poolNumber));
  }
}

void ShowPoolPrompt(Console& console) {
  BlankRows(console, 15, BOTTOM_LINE_ROW);
  console.Print(PROMPT_ROW, 3, "F7=ADD POOL");
  console.Print(PROMPT_ROW, 30, "SELECT POOL #");
  console.Print(PROMPT_ROW, 65, "F8=DELETE POOL");
}

enum class PromptAnswer { POOL_CHOSEN, ADD_POOL, DELETE_POOL };

// Reads the pool number until it names a pool in the list, or F7 or F8 is pressed. There is no
// way out without choosing.
PromptAnswer ReadPoolChoice(TvrContext& context, const PoolDirectory& directory, int& chosenPool) {
  FieldEditor& editor = context.editor;
  // A number refused is edited again as it stands.
  std::string typed;
  for (;;) {
    const ExitKey key = EditFieldAt(
        editor, context.console, {PROMPT_ROW, POOL_CHOICE_COLUMN, FieldKind::FIELD_DIGITS, 1},
        typed, {ExitKey::KEY_F7, ExitKey::KEY_F8}, {.end = FieldEnd::WHEN_FULL});
    if (key == ExitKey::KEY_F7) return PromptAnswer::ADD_POOL;
    if (key == ExitKey::KEY_F8) return PromptAnswer::DELETE_POOL;
    typed = editor.value;
    chosenPool = FieldNumber(editor);
    if (directory.Exists(chosenPool)) return PromptAnswer::POOL_CHOSEN;
    SoundAlert(context.console);
  }
}

void LoadPoolFirstTime(TvrContext& context) {
  NameSelectedPoolFiles(context, FIRST_POOL);
  LoadPoolDataBase(context, context.handOff().currentPoolFile, LoadSections::WHOLE_FILE,
                   ColourChoice::TAKE_POOL_COLOURS);
}

void LoadChosenPool(TvrContext& context, int poolNumber) {
  Console& console = context.console;
  NameSelectedPoolFiles(context, poolNumber);
  context.handOff().resultsLoaded = false;
  context.pool().Clear(ClearPart::ALL);
  console.Print(PROMPT_ROW, 3, std::string(11, ' '));
  console.Print(PROMPT_ROW, 65, std::string(14, ' '));
  PrintHighlighted(console, 24, 26, " LOADING SELECTED POOL DATA BASE FILE ");
  LoadPoolDataBase(context, context.handOff().currentPoolFile, LoadSections::WHOLE_FILE,
                   ColourChoice::TAKE_POOL_COLOURS);
}

}  // namespace

void SelectPool(TvrContext& context) {
  const ScreenColours poolColours = context.console.colours();
  context.UseColours(7, 0);
  const bool firstStart = context.Parameter(parameter::poolNumber) == 0;
  if (firstStart) {
    TitleScreen(context.console);
    if (!FileIsPresent(context, context.handOff().dataPath + POOL_DIRECTORY_FILE)) {
      LoadPoolFirstTime(context);
      return;
    }
  }
  // The directory is read before the pool in memory is given up: a directory that cannot be read
  // leaves the session on the pool it works on, or on pool 1 at the first start, and no pool can
  // be added over a pool the directory no longer tells of.
  std::optional<PoolDirectory> readDirectory = ReadPoolDirectory(context);
  if (!readDirectory) {
    if (firstStart) {
      LoadPoolFirstTime(context);
    } else {
      context.UseColours(poolColours.normalForeground, poolColours.normalBackground);
    }
    return;
  }
  if (!firstStart) SaveAndClearCurrentPool(context);

  PoolDirectory& directory = *readDirectory;
  ReadPoolTitles(context, directory);
  ShowPoolList(context, directory);
  for (;;) {
    ShowPoolPrompt(context.console);
    int chosenPool = 0;
    PoolListNext next = PoolListNext::PROMPT_AGAIN;
    switch (ReadPoolChoice(context, directory, chosenPool)) {
      case PromptAnswer::POOL_CHOSEN:
        LoadChosenPool(context, chosenPool);
        return;
      case PromptAnswer::ADD_POOL:
        next = AddPool(context, directory);
        break;
      case PromptAnswer::DELETE_POOL:
        next = DeletePool(context, directory);
        break;
    }
    if (next == PoolListNext::LIST_AGAIN) ShowPoolList(context, directory);
  }
}

}  // namespace talvora
