// Comma-separated tables as spreadsheets read them: RFC 4180, UTF-8, a header row.
#include "csv/csv_table.h"

namespace talvora {

// Builds comma-separated text in memory: AddRow passes each field through CsvField and appends the
// result to text_. A field a"b becomes "a""b", while an empty field stays empty, without quotes,
// so it shows only as neighbouring commas.
std::string CsvField(std::string_view field) {
  const bool quoted = field.find_first_of(",\"\r\n") != std::string_view::npos ||
                      (!field.empty() && (field.front() == ' ' || field.back() == ' '));
  if (!quoted) return std::string(field);
  std::string text = "\"";
  for (const char character : field) {
    if (character == '"') text += '"';
    text += character;
  }
  return text + "\"";
}

void CsvTable::AddRow(const std::vector<std::string>& fields) {
  for (std::size_t index = 0; index < fields.size(); ++index) {
    if (index > 0) text_ += ',';
    text_ += CsvField(fields[index]);
  }
  text_ += "\r\n";
}

}  // namespace talvora
