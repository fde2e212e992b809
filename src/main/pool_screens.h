// Small drawing and input steps that the screens of the pool operations share.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/field_editor.h"
#include "console/screen_helpers.h"
#include "shared/failure_wording.h"

namespace talvora {

// Text in the highlight colours (the pool's colour pair swapped); the normal colours afterwards.
void PrintHighlighted(Console& console, int row, int column, std::string_view text);
void PrintCentredHighlighted(Console& console, int row, std::string_view text);

// Blanks whole rows in the normal colours.
void BlankRows(Console& console, int firstRow, int lastRow);

// The number in a numeric field as typed; 0 when it is empty.
int FieldNumber(const FieldEditor& editor);

// A one-letter Y/N answer at the position, proposed as given, ending as soon as it is typed;
// Enter keeps the proposed answer. Esc ends it too when asked for (the answer is then NO).
enum class EscapeKey { NOT_ACCEPTED, ACCEPTED };
YesNoAnswer ReadYesNoAnswer(Console& console, FieldEditor& editor, int row, int column,
                            YesNoAnswer proposed, EscapeKey escape = EscapeKey::NOT_ACCEPTED);

// The framed notice of a file that cannot be taken: the heading, "FILE " + name + " IS TO SHORT"
// (" IS TO LONG", " WAS MODIFIED"), where the file is, and "PRESS ANY KEY TO CONTINUE", until a
// key is pressed. The step that wanted the file then goes back without it.
void ShowDamagedFileNotice(Console& console, std::string_view heading, const std::string& fileName,
                           FileDamage damage, const std::string& location);

}  // namespace talvora
