// Small drawing and input steps that the screens of the pool operations share.
#include "main/pool_screens.h"

#include <string>

#include "shared/text_lines.h"

namespace talvora {

void ShowDamagedFileNotice(Console& console, std::string_view heading, const std::string& fileName,
                           FileDamage damage, const std::string& location) {
  console.UseNormalColours();
  console.Clear();
  ClearBottomLine(console);
  PrintCentred(console, 9, heading);
  // "WAS MODIFIED" is a character longer than the other two.
  console.Print(11, damage == FileDamage::MODIFIED ? 26 : 27, DamagedFileText(fileName, damage));
  console.Print(12, 30, location);
  console.Print(14, 28, "PRESS ANY KEY TO CONTINUE");
  DrawDoubleFrame(console, 7, 20, 15, 60);
  WaitForKey(console);
}

void PrintHighlighted(Console& console, int row, int column, std::string_view text) {
  console.UseHighlightColours();
  console.Print(row, column, text);
  console.UseNormalColours();
}

void PrintCentredHighlighted(Console& console, int row, std::string_view text) {
  console.UseHighlightColours();
  PrintCentred(console, row, text);
  console.UseNormalColours();
}

void BlankRows(Console& console, int firstRow, int lastRow) {
  console.UseNormalColours();
  for (int row = firstRow; row <= lastRow; ++row) console.ClearRow(row);
}

int FieldNumber(const FieldEditor& editor) {
  // A field of one or two digits holds nothing a whole number cannot take.
  return static_cast<int>(RoundToWhole(DecimalValue(editor.value)));
}

YesNoAnswer ReadYesNoAnswer(Console& console, FieldEditor& editor, int row, int column,
                            YesNoAnswer proposed, EscapeKey escape) {
  ExitKeySet keys{ExitKey::KEY_ENTER};
  if (escape == EscapeKey::ACCEPTED) keys.Enable(ExitKey::KEY_ESC);
  const ExitKey key =
      EditFieldAt(editor, console, {row, column, FieldKind::FIELD_YES_NO, 1},
                  proposed == YesNoAnswer::YES ? "Y" : "N", keys, {.end = FieldEnd::WHEN_FULL});
  if (key == ExitKey::KEY_ESC) return YesNoAnswer::NO;
  // A field emptied with Ctrl+End gave no answer, which keeps the proposed one.
  if (editor.value == "Y") return YesNoAnswer::YES;
  if (editor.value == "N") return YesNoAnswer::NO;
  return proposed;
}

}  // namespace talvora
