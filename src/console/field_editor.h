// The one way the suite reads the keyboard: editing one fixed-length field on the screen.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "console/console.h"

namespace talvora {

enum class FieldKind : int {
  FIELD_TEXT = 0,
  FIELD_UPPER = 1,
  FIELD_DIGITS = 2,
  FIELD_INTEGER = 3,
  FIELD_UNSIGNED_DECIMAL = 4,
  FIELD_DECIMAL = 5,
  FIELD_DECIMAL_ZEROS = 6,
  FIELD_NO_TYPING = 7,
  FIELD_YES_NO = 8,
  FIELD_KEY_WAIT = 9,
};

// The keys that can end an edit. KEY_PLUS is enable-only: "+" ends the edit as KEY_ENTER.
// Home and End move the cursor inside the field unless KEY_HOME or KEY_END is enabled: then they
// end the edit, for screens whose fields are too short to need them.
enum class ExitKey : int {
  KEY_NONE,
  KEY_ENTER,
  KEY_ESC,
  KEY_DOWN,
  KEY_UP,
  KEY_PGUP,
  KEY_PGDN,
  KEY_F1,
  KEY_F2,
  KEY_F3,
  KEY_F4,
  KEY_F5,
  KEY_F6,
  KEY_F7,
  KEY_F8,
  KEY_F9,
  KEY_F10,
  KEY_PLUS,
  KEY_HOME,
  KEY_END,
};

// A set of exit keys.
class ExitKeySet {
 public:
  constexpr ExitKeySet() = default;
  constexpr ExitKeySet(std::initializer_list<ExitKey> keys) {
    for (ExitKey key : keys) Enable(key);
  }
  constexpr void Enable(ExitKey key) { bits_ |= Bit(key); }
  constexpr bool Contains(ExitKey key) const { return (bits_ & Bit(key)) != 0; }
  constexpr void Clear() { bits_ = 0; }
  constexpr bool Empty() const { return bits_ == 0; }

 private:
  static constexpr std::uint32_t Bit(ExitKey key) { return 1u << static_cast<int>(key); }
  std::uint32_t bits_ = 0;
};

// One per program, shared by all its screens: the caller fills the request, calls EditField and
// reads value and exitKey back.
struct FieldEditor {
  int row = 1;
  int column = 1;
  FieldKind kind = FieldKind::FIELD_TEXT;
  int length = 1;
  std::string value;
  bool autoExit = false;
  bool keepHighlight = false;
  // A number field (the kinds FIELD_DIGITS to FIELD_DECIMAL_ZEROS) whose first key is a character
  // it takes starts from empty: the number typed takes the place of the one shown ("10" typed
  // where "5.00" stands is 10). Any other key first (a cursor key, Insert, Delete, Backspace)
  // edits inside the field as usual. Off unless the screen turns it on, for screens where money
  // and counts are typed over.
  bool typeOverNumbers = false;
  ExitKeySet enabledKeys;
  ExitKey exitKey = ExitKey::KEY_NONE;
};

// Empties enabledKeys, sets exitKey to KEY_NONE and turns autoExit, keepHighlight and
// typeOverNumbers off; the position, kind, length and value stay.
void ResetFieldKeys(FieldEditor& editor);

// Edits the field the request describes until an enabled exit key ends it.
void EditField(FieldEditor& editor, Console& console);

// Where and how one field is edited.
struct FieldPlace {
  int row;
  int column;
  FieldKind kind;
  int length;
};

// Whether a field ends on an exit key alone, or, a field of one cell, also as soon as it is typed
// (autoExit).
enum class FieldEnd { ON_EXIT_KEY, WHEN_FULL };
// Whether a number field is edited in place, or typed over from its first key (typeOverNumbers).
enum class NumberTyping { EDITED, TYPED_OVER };
// Whether the field goes back to the normal colours when it ends, or stays highlighted
// (keepHighlight) as the field of a form the operator is moving through.
enum class FieldHighlight { DROPPED, KEPT };

// How a field is edited, besides its place and its keys.
struct FieldWays {
  FieldEnd end = FieldEnd::ON_EXIT_KEY;
  NumberTyping typing = NumberTyping::EDITED;
  FieldHighlight highlight = FieldHighlight::DROPPED;
};

// The one way to edit a field at a place: edits it from `value` with the given exit keys and
// returns the key that ended it; the edited text is in editor.value.
ExitKey EditFieldAt(FieldEditor& editor, Console& console, const FieldPlace& place,
                    const std::string& value, const ExitKeySet& keys, FieldWays ways = {});

// Waits, showing nothing, for one of the keys, and returns it.
ExitKey WaitForExitKey(FieldEditor& editor, Console& console, const ExitKeySet& keys);

}  // namespace talvora
