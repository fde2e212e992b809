// Editing one field: the typing filters of each kind, the editing keys and the clean-up on exit.
#include "console/field_editor.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "console/screen_helpers.h"
#include "shared/text_toolbox.h"

namespace talvora {
namespace {

enum class TypingMode { OVERWRITE, INSERT };

bool IsNumericKind(FieldKind kind) {
  switch (kind) {
    case FieldKind::FIELD_DIGITS:
    case FieldKind::FIELD_INTEGER:
    case FieldKind::FIELD_UNSIGNED_DECIMAL:
    case FieldKind::FIELD_DECIMAL:
    case FieldKind::FIELD_DECIMAL_ZEROS:
      return true;
    default:
      return false;
  }
}

// The character a field of this kind stores for a typed key, or nothing when the kind refuses it.
std::optional<char> AdmittedCharacter(FieldKind kind, std::uint8_t typed) {
  const bool printable = typed >= ' ' && typed <= '~';
  const bool digitOrBlank = (typed >= '0' && typed <= '9') || typed == ' ';
  const bool minus = typed == '-';
  const bool point = typed == '.';
  bool admitted = false;
  switch (kind) {
    case FieldKind::FIELD_TEXT:
      admitted = printable;
      break;
    case FieldKind::FIELD_UPPER:
      if (printable) return UpperCaseLetter(static_cast<char>(typed));
      break;
    case FieldKind::FIELD_DIGITS:
      admitted = digitOrBlank;
      break;
    case FieldKind::FIELD_INTEGER:
      admitted = digitOrBlank || minus;
      break;
    case FieldKind::FIELD_UNSIGNED_DECIMAL:
      admitted = digitOrBlank || point;
      break;
    case FieldKind::FIELD_DECIMAL:
    case FieldKind::FIELD_DECIMAL_ZEROS:
      admitted = digitOrBlank || minus || point;
      break;
    case FieldKind::FIELD_YES_NO: {
      const char answer = UpperCaseLetter(static_cast<char>(typed));
      if (answer == 'Y' || answer == 'N') return answer;
      break;
    }
    case FieldKind::FIELD_NO_TYPING:
    case FieldKind::FIELD_KEY_WAIT:
      break;
  }
  if (admitted) return static_cast<char>(typed);
  return std::nullopt;
}

// Enter, "+" and Esc end the edit only when the caller enabled them; "+" then reports Enter.
std::optional<ExitKey> ExitKeyOfCharacter(std::uint8_t character, const ExitKeySet& enabled) {
  if (character == ascii::ENTER && enabled.Contains(ExitKey::KEY_ENTER)) return ExitKey::KEY_ENTER;
  if (character == '+' && enabled.Contains(ExitKey::KEY_PLUS)) return ExitKey::KEY_ENTER;
  if (character == ascii::ESC && enabled.Contains(ExitKey::KEY_ESC)) return ExitKey::KEY_ESC;
  return std::nullopt;
}

std::optional<ExitKey> ExitKeyOfScanCode(std::uint8_t scanCode, const ExitKeySet& enabled) {
  std::optional<ExitKey> key;
  if (scanCode == scan::DOWN) key = ExitKey::KEY_DOWN;
  if (scanCode == scan::UP) key = ExitKey::KEY_UP;
  if (scanCode == scan::PAGE_UP) key = ExitKey::KEY_PGUP;
  if (scanCode == scan::PAGE_DOWN) key = ExitKey::KEY_PGDN;
  if (scanCode == scan::HOME) key = ExitKey::KEY_HOME;
  if (scanCode == scan::END) key = ExitKey::KEY_END;
  if (scanCode >= scan::F1 && scanCode <= scan::F10) {
    key = static_cast<ExitKey>(static_cast<int>(ExitKey::KEY_F1) + (scanCode - scan::F1));
  }
  if (key && enabled.Contains(*key)) return key;
  return std::nullopt;
}

// The text of a numeric field without its outer blanks, or nothing when a blank is left
// between its characters. Every kind but FIELD_DECIMAL_ZEROS also loses its leading zeros.
std::optional<std::string> CleanedNumber(std::string_view text, FieldKind kind) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string();
  const std::size_t last = text.find_last_not_of(' ');
  std::string number(text.substr(first, last - first + 1));
  if (number.find(' ') != std::string::npos) return std::nullopt;
  if (kind != FieldKind::FIELD_DECIMAL_ZEROS) number.erase(0, number.find_first_not_of('0'));
  return number;
}

// One call of EditField. The buffer always holds exactly length cells; position and lastUsed
// count from 1 as the cells on the screen do, and every cell after lastUsed is blank.
class FieldEditSession {
 public:
  FieldEditSession(FieldEditor& editor, Console& console) : editor_(editor), console_(console) {}

  void Run() {
    if (editor_.length < 1) editor_.length = 1;
    if (editor_.kind == FieldKind::FIELD_KEY_WAIT) {
      editor_.exitKey = WaitForEnabledKey();
      return;
    }
    LoadBuffer();
    ShowForEditing();
    typingReplaces_ = editor_.typeOverNumbers && IsNumericKind(editor_.kind);
    for (;;) {
      const KeyPress key = console_.ReadKey();
      const std::optional<ExitKey> exitKey =
          key.IsExtended() ? HandleExtendedKey(key.scanCode) : HandleCharacter(key.character);
      PlaceCursor();
      if (exitKey && Finish(*exitKey)) return;
    }
  }

 private:
  // A key-wait field shows nothing and edits nothing: it only reports the first enabled key.
  ExitKey WaitForEnabledKey() {
    for (;;) {
      const KeyPress key = console_.ReadKey();
      const std::optional<ExitKey> exitKey =
          key.IsExtended() ? ExitKeyOfScanCode(key.scanCode, editor_.enabledKeys)
                           : ExitKeyOfCharacter(key.character, editor_.enabledKeys);
      if (exitKey) return *exitKey;
    }
  }

  void LoadBuffer() {
    buffer_ = editor_.value;
    buffer_.resize(static_cast<std::size_t>(editor_.length), ' ');
    const std::size_t lastCharacter = buffer_.find_last_not_of(' ');
    lastUsed_ = lastCharacter == std::string::npos ? 0 : static_cast<int>(lastCharacter) + 1;
  }

  void ShowForEditing() {
    console_.UseHighlightColours();
    SetTypingMode(TypingMode::OVERWRITE);
    position_ = 1;
    Reprint();
  }

  std::optional<ExitKey> HandleExtendedKey(std::uint8_t scanCode) {
    typingReplaces_ = false;
    if (scanCode == scan::INSERT) {
      ToggleInsert();
      return std::nullopt;
    }
    if (scanCode == scan::RIGHT) {
      MoveRight();
      return std::nullopt;
    }
    if (scanCode == scan::LEFT) {
      if (position_ > 1) --position_;
      return std::nullopt;
    }
    SetTypingMode(TypingMode::OVERWRITE);
    switch (scanCode) {
      case scan::DELETE:
        if (editor_.kind != FieldKind::FIELD_YES_NO) DeleteAtCursor();
        return std::nullopt;
      case scan::HOME:
        if (const std::optional<ExitKey> exitKey =
                ExitKeyOfScanCode(scanCode, editor_.enabledKeys)) {
          return exitKey;
        }
        position_ = 1;
        return std::nullopt;
      case scan::END:
        if (const std::optional<ExitKey> exitKey =
                ExitKeyOfScanCode(scanCode, editor_.enabledKeys)) {
          return exitKey;
        }
        position_ = std::min(lastUsed_ + 1, editor_.length);
        return std::nullopt;
      case scan::CTRL_END:
        ClearToEnd();
        return std::nullopt;
      case scan::CTRL_RIGHT:
        MoveWordRight();
        return std::nullopt;
      case scan::CTRL_LEFT:
        MoveWordLeft();
        return std::nullopt;
      default:
        return ExitKeyOfScanCode(scanCode, editor_.enabledKeys);
    }
  }

  std::optional<ExitKey> HandleCharacter(std::uint8_t character) {
    if (const std::optional<ExitKey> exitKey = ExitKeyOfCharacter(character, editor_.enabledKeys)) {
      return exitKey;
    }
    if (const std::optional<char> admitted = AdmittedCharacter(editor_.kind, character)) {
      if (typingReplaces_) ClearToEnd();
      typingReplaces_ = false;
      if (mode_ == TypingMode::INSERT) {
        InsertAtCursor(*admitted);
        return std::nullopt;
      }
      OverwriteAtCursor(*admitted);
      // A one-cell menu choice ends as soon as it is typed.
      if (editor_.autoExit && editor_.length == 1) return ExitKey::KEY_NONE;
      return std::nullopt;
    }
    if (character == ascii::BACKSPACE) {
      typingReplaces_ = false;
      DeleteBeforeCursor();
    }
    return std::nullopt;
  }

  // Insert mode only makes sense over text: after the text there is nothing to push aside.
  void ToggleInsert() {
    if (position_ > lastUsed_) return;
    SetTypingMode(mode_ == TypingMode::INSERT ? TypingMode::OVERWRITE : TypingMode::INSERT);
  }

  // One cell past the text in overwrite mode, so that text can be added; no further than the
  // last character in insert mode.
  void MoveRight() {
    if (position_ <= lastUsed_) ++position_;
    if (position_ > editor_.length) --position_;
    if (mode_ == TypingMode::INSERT && position_ > lastUsed_) --position_;
  }

  void DeleteAtCursor() {
    if (position_ <= lastUsed_) {
      RemoveCell(position_);
      --lastUsed_;
    }
    Reprint();
  }

  void DeleteBeforeCursor() {
    if (position_ <= 1) return;
    RemoveCell(position_ - 1);
    --lastUsed_;
    --position_;
    Reprint();
  }

  void ClearToEnd() {
    std::fill(buffer_.begin() + (position_ - 1), buffer_.end(), ' ');
    lastUsed_ = position_ - 1;
    Reprint();
  }

  void InsertAtCursor(char character) {
    if (lastUsed_ >= editor_.length) return;
    buffer_.insert(buffer_.begin() + (position_ - 1), character);
    buffer_.pop_back();
    ++lastUsed_;
    position_ = std::min(position_ + 1, editor_.length);
    Reprint();
  }

  void OverwriteAtCursor(char character) {
    CellAt(position_) = character;
    console_.PrintCharacter(editor_.row, editor_.column + position_ - 1,
                            static_cast<std::uint8_t>(character));
    ++position_;
    lastUsed_ = std::max(lastUsed_, position_ - 1);
    if (position_ > editor_.length) --position_;
  }

  // Skips to the end of the word under the cursor, then to the start of the next word; a
  // cursor on a blank therefore skips the word after it. Nothing moves when no word follows.
  void MoveWordRight() {
    bool blankSeen = false;
    for (int cell = position_ + 1; cell <= lastUsed_; ++cell) {
      const bool blank = CellAt(cell) == ' ';
      if (!blankSeen) {
        blankSeen = blank;
      } else if (!blank) {
        position_ = cell;
        return;
      }
    }
  }

  // Back over blanks to a word, then to that word's first character. A scan that reaches the
  // first cell stops there.
  void MoveWordLeft() {
    if (position_ <= 1) return;
    bool wordSeen = false;
    for (int cell = position_ - 1;; --cell) {
      if (cell <= 1) {
        position_ = 1;
        return;
      }
      const bool blank = CellAt(cell) == ' ';
      if (!wordSeen) {
        wordSeen = !blank;
      } else if (blank) {
        position_ = cell + 1;
        return;
      }
    }
  }

  // Ends the edit with the key, unless a numeric field still has a gap: then the tone sounds
  // and editing goes on with the text, display and cursor as they were.
  bool Finish(ExitKey exitKey) {
    if (IsNumericKind(editor_.kind)) {
      const std::optional<std::string> number = CleanedNumber(buffer_, editor_.kind);
      if (!number) {
        SetTypingMode(TypingMode::OVERWRITE);
        SoundAlert(console_);
        return false;
      }
      buffer_ = *number;
      buffer_.resize(static_cast<std::size_t>(editor_.length), ' ');
    }
    if (!editor_.keepHighlight) console_.UseNormalColours();
    SetTypingMode(TypingMode::OVERWRITE);
    console_.HideCursor();
    console_.Print(editor_.row, editor_.column, buffer_);
    console_.UseNormalColours();
    editor_.value = std::string(WithoutTrailingBlanks(buffer_));
    editor_.exitKey = exitKey;
    return true;
  }

  void SetTypingMode(TypingMode mode) {
    mode_ = mode;
    console_.ShowCursor(mode == TypingMode::INSERT ? CursorShape::BLOCK : CursorShape::UNDERLINE);
  }

  void RemoveCell(int cell) {
    buffer_.erase(buffer_.begin() + (cell - 1));
    buffer_.push_back(' ');
  }

  void Reprint() {
    console_.Print(editor_.row, editor_.column, buffer_);
    PlaceCursor();
  }

  void PlaceCursor() { console_.PlaceCursor(editor_.row, editor_.column + position_ - 1); }

  char& CellAt(int cell) { return buffer_[static_cast<std::size_t>(cell - 1)]; }

  FieldEditor& editor_;
  Console& console_;
  std::string buffer_;
  int position_ = 1;
  int lastUsed_ = 0;
  TypingMode mode_ = TypingMode::OVERWRITE;
  // Until the first key: whether a character typed replaces the whole number.
  bool typingReplaces_ = false;
};

}  // namespace

void ResetFieldKeys(FieldEditor& editor) {
  editor.enabledKeys.Clear();
  editor.exitKey = ExitKey::KEY_NONE;
  editor.autoExit = false;
  editor.keepHighlight = false;
  editor.typeOverNumbers = false;
}

void EditField(FieldEditor& editor, Console& console) { FieldEditSession(editor, console).Run(); }

ExitKey EditFieldAt(FieldEditor& editor, Console& console, const FieldPlace& place,
                    const std::string& value, const ExitKeySet& keys, FieldWays ways) {
  editor.row = place.row;
  editor.column = place.column;
  editor.kind = place.kind;
  editor.length = place.length;
  ResetFieldKeys(editor);
  editor.autoExit = ways.end == FieldEnd::WHEN_FULL;
  editor.typeOverNumbers = ways.typing == NumberTyping::TYPED_OVER;
  editor.keepHighlight = ways.highlight == FieldHighlight::KEPT;
  editor.enabledKeys = keys;
  editor.value = value;
  EditField(editor, console);
  return editor.exitKey;
}

ExitKey WaitForExitKey(FieldEditor& editor, Console& console, const ExitKeySet& keys) {
  editor.kind = FieldKind::FIELD_KEY_WAIT;
  ResetFieldKeys(editor);
  editor.enabledKeys = keys;
  EditField(editor, console);
  return editor.exitKey;
}

}  // namespace talvora
