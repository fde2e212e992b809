// The ledger's lines: reading them, writing them, and the names of its files.
#include "ledger/ledger.h"

#include <array>
#include <charconv>

namespace talvora {
namespace {

// Turns ledger records into lines of text and back, with a check in each line. Writing goes from
// LedgerWithLineAdded to LedgerLineText, which cleans the note and adds the check; reading goes
// from ReadLedger through SplitLines to LineOf, which parses the fields, writes them out anew and
// compares the check. Both directions share CheckedText, DateText and KIND_NAMES, so changing what
// these produce turns lines already on disk into damage. No file is opened here: callers pass
// bytes in and get text or a LedgerRead back.
constexpr std::string_view LINE_END = "\r\n";
constexpr int CHECK_DIGITS = 8;
constexpr int LAST_PLAYER_NUMBER = 99;
constexpr int LAST_WEEK_NUMBER = 999;
// Twelve digits of cents are ten billion dollars: more than any pool, and far from overflowing.
constexpr std::size_t LONGEST_CENTS = 12;

struct KindName {
  LedgerKind kind;
  std::string_view name;
};
// A new kind needs its entry here: without one NameOf gives empty text, and the line written with
// it cannot be read back.
constexpr std::array KIND_NAMES{
    KindName{LedgerKind::RECEIVED, "RECEIVED"}, KindName{LedgerKind::PAID_OUT, "PAIDOUT"},
    KindName{LedgerKind::CLOSED, "CLOSED"}, KindName{LedgerKind::SETTLE_NET, "SETTLENET"}};

std::string_view NameOf(LedgerKind kind) {
  for (const KindName& entry : KIND_NAMES) {
    if (entry.kind == kind) return entry.name;
  }
  return {};
}

std::optional<LedgerKind> KindNamed(std::string_view name) {
  for (const KindName& entry : KIND_NAMES) {
    if (entry.name == name) return entry.kind;
  }
  return std::nullopt;
}

bool IsControl(char character) {
  // Where char is signed, bytes from 128 up would be negative and count as below 32; the cast
  // keeps them out of the control range.
  const auto code = static_cast<unsigned char>(character);
  return code < 32 || code == 127;
}

// Cleaning a cleaned note changes nothing, because trailing blanks go after the cut to width.
// LineOf relies on this to recognize notes that LedgerLineText could have written.
std::string CleanNote(std::string_view note) {
  std::string clean;
  for (char character : note) {
    if (!IsControl(character)) clean += character;
    if (static_cast<int>(clean.size()) == LEDGER_NOTE_WIDTH) break;
  }
  while (!clean.empty() && clean.back() == ' ') clean.pop_back();
  return clean;
}

std::string TwoDigits(int value) {
  return std::string{static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

// Fills exactly the eight characters that DateOf demands: the year 987 in March becomes "098703"
// and the day.
std::string DateText(const LedgerDate& date) {
  std::string year = std::to_string(date.year);
  while (year.size() < 4) year.insert(0, "0");
  return year.substr(year.size() - 4) + TwoDigits(date.month) + TwoDigits(date.day);
}

// The fields the check sums up, in one text: a change to any of them changes the check.
std::string CheckedText(const LedgerLine& line) {
  return std::string(NameOf(line.kind)) + " " + DateText(line.date) + " " +
         std::to_string(line.week) + " " + std::to_string(line.player) + " " +
         std::to_string(line.cents) + "|" + line.note;
}

// A 32-bit FNV-1a hash, whose multiplication is meant to wrap. Its eight hexadecimal digits are
// filled in from the right, four bits at a time, so leading zeros stay.
std::string CheckOf(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (char character : text) {
    hash ^= static_cast<unsigned char>(character);
    hash *= 16777619u;
  }
  constexpr std::string_view DIGITS = "0123456789ABCDEF";
  std::string check(CHECK_DIGITS, '0');
  for (int digit = CHECK_DIGITS - 1; digit >= 0; --digit) {
    check[static_cast<std::size_t>(digit)] = DIGITS[hash & 15u];
    hash >>= 4;
  }
  return check;
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char character : text) {
    if (character < '0' || character > '9') return false;
  }
  return true;
}

// A whole number of digits only, at most `longest` of them, within 0 to `largest`.
std::optional<std::int64_t> Count(std::string_view text, std::size_t longest,
                                  std::int64_t largest) {
  // Testing the length first keeps from_chars from overflowing: twelve digits reach at most
  // 999999999999, far inside 64 bits.
  if (!AllDigits(text) || text.size() > longest) return std::nullopt;
  std::int64_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  if (value > largest) return std::nullopt;
  return value;
}

// The minus sign is taken off before the digits are counted, so "-1250" uses four of the twelve;
// "-" alone leaves empty text, which Count refuses.
std::optional<std::int64_t> SignedCents(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  const std::optional<std::int64_t> size =
      Count(negative ? text.substr(1) : text, LONGEST_CENTS, INT64_MAX);
  if (!size) return std::nullopt;
  return negative ? -*size : *size;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::optional<LedgerDate> DateOf(std::string_view text) {
  if (text.size() != 8 || !AllDigits(text)) return std::nullopt;
  const auto number = [&](std::size_t first, std::size_t length) {
    int value = 0;
    for (std::size_t index = first; index < first + length; ++index)
      value = value * 10 + (text[index] - '0');
    return value;
  };
  LedgerDate date{number(0, 4), number(4, 2), number(6, 2)};
  constexpr std::array<int, 12> DAYS{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be proved before it indexes DAYS. The leap year then adds its day as a true
  // counted as 1: 20240229 passes, 20230229 does not.
  if (date.month < 1 || date.month > 12 || date.day < 1) return std::nullopt;
  const int days =
      DAYS[static_cast<std::size_t>(date.month - 1)] + (date.month == 2 && IsLeapYear(date.year));
  if (date.day > days) return std::nullopt;
  return date;
}

// The next field up to a blank (or to the end), taken off the front of `rest`.
std::string_view TakeField(std::string_view& rest) {
  // Two blanks in a row give an empty field, and so does a `rest` that is used up; a line that is
  // too short thus fails in the field parsers.
  const std::size_t blank = rest.find(' ');
  const std::string_view field = rest.substr(0, blank);
  rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
  return field;
}

// For SETTLE_NET the cents are a switch and the player must be 0; the other kinds need a player
// from 1 to 99.
bool FitsItsKind(const LedgerLine& line) {
  if (line.kind == LedgerKind::SETTLE_NET)
    return line.player == 0 && (line.cents == 0 || line.cents == 1);
  if (line.kind == LedgerKind::CLOSED && line.cents != 0) return false;
  return line.player >= 1 && line.player <= LAST_PLAYER_NUMBER;
}

std::optional<LedgerLine> LineOf(std::string_view text) {
  for (char character : text) {
    if (IsControl(character)) return std::nullopt;
  }
  std::string_view rest = text;
  // Each TakeField moves `rest` on, so these calls must stay in the order of the fields.
  const std::optional<LedgerKind> kind = KindNamed(TakeField(rest));
  const std::optional<LedgerDate> date = DateOf(TakeField(rest));
  const std::optional<std::int64_t> week = Count(TakeField(rest), 3, LAST_WEEK_NUMBER);
  const std::optional<std::int64_t> player = Count(TakeField(rest), 2, LAST_PLAYER_NUMBER);
  const std::optional<std::int64_t> cents = SignedCents(TakeField(rest));
  // Must be asked before the check is taken off, since afterwards a blank behind it leaves no
  // trace. A line ending in that blank without a note is refused below, as LedgerLineText does not
  // write one.
  const bool hasNote = rest.find(' ') != std::string_view::npos;
  const std::string_view check = TakeField(rest);
  if (!kind || !date || !week || !player || !cents || check.size() != CHECK_DIGITS)
    return std::nullopt;
  if (hasNote && rest.empty()) return std::nullopt;
  LedgerLine line{
      *kind, *date, static_cast<int>(*week), static_cast<int>(*player), *cents, std::string(rest)};
  if (line.note != CleanNote(line.note) || !FitsItsKind(line)) return std::nullopt;
  // The check is taken over the parsed values written out anew, not over the bytes of the line.
  if (CheckOf(CheckedText(line)) != check) return std::nullopt;
  return line;
}

// The file's lines without their line ends; a last line without one counts as a line.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    // Removes one carriage return only; a second stays in the line, and LineOf refuses it as a
    // control character.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Empty lines are kept too, so that an index plus one is still the line number in the file.
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

LedgerRead ReadLedger(std::optional<std::string_view> bytes) {
  LedgerRead ledger;
  if (!bytes) return ledger;
  const std::vector<std::string_view> lines = SplitLines(*bytes);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const int lineNumber = static_cast<int>(index) + 1;
    if (index == 0) {
      if (lines[index] != LEDGER_FILE_HEADING) ledger.damage.push_back({lineNumber});
      continue;
    }
    if (std::optional<LedgerLine> line = LineOf(lines[index])) {
      ledger.lines.push_back(std::move(*line));
    } else {
      ledger.damage.push_back({lineNumber});
    }
  }
  return ledger;
}

std::string LedgerLineText(const LedgerLine& line) {
  // The check must cover the cleaned note, the one a reader will see. Other fields are written as
  // given, so callers must keep to LineOf's limits: week 1000 would read back as damage.
  LedgerLine clean = line;
  clean.note = CleanNote(line.note);
  std::string text = std::string(NameOf(clean.kind)) + " " + DateText(clean.date) + " " +
                     std::to_string(clean.week) + " " + std::to_string(clean.player) + " " +
                     std::to_string(clean.cents) + " " + CheckOf(CheckedText(clean));
  if (!clean.note.empty()) text += " " + clean.note;
  return text;
}

std::string LedgerWithLineAdded(std::optional<std::string_view> bytes, const LedgerLine& line) {
  std::string file;
  if (!bytes || bytes->empty()) {
    file = std::string(LEDGER_FILE_HEADING) + std::string(LINE_END);
  } else {
    file = std::string(*bytes);
    // A last line without its line end gets one; a carriage return already there stays its own.
    if (file.back() == '\r') {
      file += '\n';
    } else if (file.back() != '\n') {
      file += LINE_END;
    }
  }
  return file + LedgerLineText(line) + std::string(LINE_END);
}

bool SettlesNet(const LedgerRead& ledger) {
  bool net = false;
  for (const LedgerLine& line : ledger.lines) {
    // Later settings replace earlier ones: 1, 0, 1 ends as net. A damaged setting line is not
    // among the lines, so the one before it holds.
    if (line.kind == LedgerKind::SETTLE_NET) net = line.cents == 1;
  }
  return net;
}

// The zero is fixed text, so the number must be a single digit.
std::string LedgerFileName(int poolNumber) { return "WKLG0" + std::to_string(poolNumber) + ".DAT"; }

std::string SeasonLedgerFileName(int poolNumber, int year, int seasonOfYear) {
  std::string name = "WKLG0" + std::to_string(poolNumber) + "-" + std::to_string(year);
  if (seasonOfYear > 1) name += "-" + std::to_string(seasonOfYear);
  return name + ".DAT";
}

bool IsLedgerFileOf(int poolNumber, std::string_view fileName) {
  if (fileName == LedgerFileName(poolNumber)) return true;
  const std::string prefix = "WKLG0" + std::to_string(poolNumber) + "-";
  constexpr std::string_view SUFFIX = ".DAT";
  if (!fileName.starts_with(prefix) || !fileName.ends_with(SUFFIX)) return false;
  // The prefix ends in "-" and the suffix starts with ".", so they cannot overlap in a short name
  // and the length cannot wrap below zero.
  const std::string_view middle =
      fileName.substr(prefix.size(), fileName.size() - prefix.size() - SUFFIX.size());
  return !middle.empty() && middle.front() != '-' &&
         middle.find_first_not_of("0123456789-") == std::string_view::npos;
}

std::string LedgerDamageNotice(const LedgerRead& ledger, std::string_view fileName) {
  const std::size_t count = ledger.damage.size();
  if (count == 0) return {};
  std::string notice = "LEDGER " + std::string(fileName) + (count == 1 ? " LINE " : " LINES ");
  notice += std::to_string(ledger.damage[0].lineNumber);
  if (count >= 2) notice += ", " + std::to_string(ledger.damage[1].lineNumber);
  if (count > 2) notice += " AND " + std::to_string(count - 2) + " MORE";
  notice += count == 1 ? " IS DAMAGED: LEFT OUT" : " ARE DAMAGED: LEFT OUT";
  return notice;
}

}  // namespace talvora
