// The pool's ledger: the money received from each player and the prizes paid out by hand, one
// line each, in a file of its own beside the pool's data file ("WKLG01.DAT" for pool 1).
//
// The file is text like the suite's other files, each line ended by carriage return and line
// feed. Its first line is LEDGER_FILE_HEADING; each further line is one record:
//   KIND DATE WEEK PLAYER CENTS CHECK NOTE
// KIND is RECEIVED (money from the player; CENTS may be negative for money handed back),
// PAIDOUT (a prize handed to the player), CLOSED (the player was deleted: what the number owed
// or held before this line, and the fees and prizes of the weeks before WEEK, are no longer its;
// CENTS 0) or SETTLENET (the pool's setting for prizes: CENTS 1 counts a prize against what a
// player owes, 0 keeps the two apart; PLAYER 0); DATE is YYYYMMDD;
// WEEK the pool's current week when the line was written; CHECK eight hexadecimal digits that
// sum up the rest of the line, so that a line changed by a damaged disk is found and left out
// rather than taken for a different amount; NOTE the rest of the line, possibly empty.
//
// Lines are only ever added: the file is never rewritten from what was read, but a new file made
// of the old bytes and the new line is put in its place whole, so that a line that could not be
// read stays in the file as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvora {

inline constexpr std::string_view LEDGER_FILE_HEADING = "TALVORA LEDGER";
// A note is cut to this many characters.
inline constexpr int LEDGER_NOTE_WIDTH = 30;

enum class LedgerKind { RECEIVED, PAID_OUT, CLOSED, SETTLE_NET };

struct LedgerDate {
  int year = 2000;
  int month = 1;
  int day = 1;

  bool operator==(const LedgerDate&) const = default;
};

struct LedgerLine {
  LedgerKind kind = LedgerKind::RECEIVED;
  LedgerDate date;
  int week = 0;
  int player = 0;
  std::int64_t cents = 0;
  std::string note;

  bool operator==(const LedgerLine&) const = default;
};

// A line that could not be read: its line number in the file (the heading is line 1).
struct LedgerDamage {
  int lineNumber = 0;
};

struct LedgerRead {
  // The lines that read back whole, in the order of the file.
  std::vector<LedgerLine> lines;
  // Every line left out.
  std::vector<LedgerDamage> damage;
};

// Reads a ledger's bytes; a file that is not there is `std::nullopt` and reads as an empty ledger.
// Never reads outside the bytes, whatever they hold.
LedgerRead ReadLedger(std::optional<std::string_view> bytes);

// The line as the file holds it, without its line end. A note loses its control characters and
// is cut to its width.
std::string LedgerLineText(const LedgerLine& line);

// The file after `line` is added: the bytes as they stand (a missing file gets its heading first,
// and a last line without its line end gets one), then the new line.
std::string LedgerWithLineAdded(std::optional<std::string_view> bytes, const LedgerLine& line);

// Whether prizes are settled net by this ledger: the last setting line says so; off without one.
bool SettlesNet(const LedgerRead& ledger);

// The ledger of pool n (1 to 9): "WKLG0n.DAT"; a finished season kept under its year:
// "WKLG0n-2026.DAT" (a second season of the same year "WKLG0n-2026-2.DAT", and so on).
std::string LedgerFileName(int poolNumber);
std::string SeasonLedgerFileName(int poolNumber, int year, int seasonOfYear = 1);
// Whether a file name is one of pool n's ledgers, the current season's or one kept under its year.
bool IsLedgerFileOf(int poolNumber, std::string_view fileName);

// The words row 25 names a damaged ledger with: "LEDGER WKLG01.DAT LINE 7 IS DAMAGED: LEFT OUT",
// or with more than one line "... LINES 7, 9 AND 2 MORE ARE DAMAGED: LEFT OUT". Empty when
// nothing is damaged.
std::string LedgerDamageNotice(const LedgerRead& ledger, std::string_view fileName);

}  // namespace talvora
