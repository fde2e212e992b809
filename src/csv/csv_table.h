// Comma-separated tables as spreadsheets read them: RFC 4180, UTF-8, a header row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvora {

// A field as it stands, or in double quotes (its quotes doubled) when it holds a comma, a quote,
// a line end or blanks at either end, which a spreadsheet would otherwise take apart or drop.
std::string CsvField(std::string_view field);

// A table built row by row; every row, the header's included, ends with carriage return and line
// feed.
class CsvTable {
 public:
  explicit CsvTable(const std::vector<std::string>& header) { AddRow(header); }

  void AddRow(const std::vector<std::string>& fields);
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace talvora
