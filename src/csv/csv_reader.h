// Reading comma-separated tables as spreadsheets and published data files write them (RFC 4180).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvora {

// One record of a table and the line of the file on which it starts (the first line is 1). A
// quoted field may hold line ends, so a record can run over more than one line.
struct CsvRecord {
  int line = 0;
  std::vector<std::string> fields;
};

// Why a table cannot be read, and the line where the fault is.
struct CsvProblem {
  int line = 0;
  std::string reason;
};

// Splits a table's bytes into records. Fields are separated by commas; a field that starts with a
// double quote runs to the next lone quote, a doubled quote inside it standing for one quote, and
// may hold commas and line ends. A record ends with CR LF, LF or CR alone, or with the end of the
// bytes. A line with nothing on it is no record. A UTF-8 byte order mark before the first record
// is skipped. Fields are kept exactly as they stand: no blanks are trimmed.
class CsvReader {
 public:
  explicit CsvReader(std::string_view bytes);

  // The next record into `record` (its fields replaced); false at the end of the bytes or at a
  // fault, which Problem() then names: a quoted field still open at the end of the bytes, or a
  // character other than a comma or a line end right after a closing quote.
  bool Next(CsvRecord& record);
  const std::optional<CsvProblem>& Problem() const { return problem_; }

 private:
  bool ReadQuotedField(std::string& field);
  void ReadPlainField(std::string& field);
  bool AtLineEnd() const;
  void SkipLineEnd();

  std::string_view bytes_;
  std::size_t position_ = 0;
  int line_ = 1;
  std::optional<CsvProblem> problem_;
};

// The columns of a table, found by the names of its header record rather than by position, so
// that a file with columns added, moved or missing reads the same. Names match without regard to
// blanks around them or to upper and lower case.
class CsvColumns {
 public:
  CsvColumns() = default;
  explicit CsvColumns(const std::vector<std::string>& header);

  std::optional<std::size_t> IndexOf(std::string_view name) const;

 private:
  std::vector<std::string> names_;
};

// The field of a record in a column; empty for a column that the record stops short of.
std::string_view FieldAt(const CsvRecord& record, std::size_t column);

}  // namespace talvora
