// Reading comma-separated tables: records, quoted fields, and columns found by name.
#include "csv/csv_reader.h"

#include <algorithm>

namespace talvora {
namespace {

// Splits a byte view into records in one forward pass and finds columns by header name. Next
// drives the pass: it skips empty lines, lets a field's first byte choose the quoted or the plain
// reader, and steps over the comma or line end that follows. The readers share position_ and line_
// and leave position_ just after the field they read. A fault stored in problem_ is final. The
// bytes are viewed, not copied, so they must outlive the reader.
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

char LowerCase(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a')
                                              : character;
}

bool SameName(std::string_view left, std::string_view right) {
  return left.size() == right.size() &&
         std::equal(left.begin(), left.end(), right.begin(),
                    [](char a, char b) { return LowerCase(a) == LowerCase(b); });
}

}  // namespace

CsvReader::CsvReader(std::string_view bytes) : bytes_(bytes) {
  if (bytes_.starts_with(BYTE_ORDER_MARK)) position_ = BYTE_ORDER_MARK.size();
}

bool CsvReader::AtLineEnd() const {
  return position_ < bytes_.size() && (bytes_[position_] == '\n' || bytes_[position_] == '\r');
}

// Expects position_ on a line end, since the first byte is read without a bounds check; CR LF is
// stepped over as a pair and counts as one line.
void CsvReader::SkipLineEnd() {
  if (bytes_[position_] == '\r' && position_ + 1 < bytes_.size() && bytes_[position_ + 1] == '\n')
    ++position_;
  ++position_;
  ++line_;
}

bool CsvReader::Next(CsvRecord& record) {
  if (problem_) return false;
  while (AtLineEnd()) SkipLineEnd();
  if (position_ >= bytes_.size()) return false;
  record.line = line_;
  std::size_t count = 0;
  for (;;) {
    // Strings left from the previous record are reused; the resize after the loop drops those this
    // record did not fill.
    if (count == record.fields.size()) record.fields.emplace_back();
    std::string& field = record.fields[count++];
    field.clear();
    if (position_ < bytes_.size() && bytes_[position_] == '"') {
      if (!ReadQuotedField(field)) return false;
    } else {
      ReadPlainField(field);
    }
    // A comma promises another field even at the end of the bytes: "a," gives two fields, the
    // second empty.
    if (position_ < bytes_.size() && bytes_[position_] == ',') {
      ++position_;
      continue;
    }
    break;
  }
  record.fields.resize(count);
  if (position_ < bytes_.size()) SkipLineEnd();
  return true;
}

bool CsvReader::ReadQuotedField(std::string& field) {
  const int openedOn = line_;
  ++position_;
  for (;;) {
    const std::size_t quote = bytes_.find('"', position_);
    if (quote == std::string_view::npos) {
      problem_ = CsvProblem{openedOn, "a quoted field is not closed"};
      return false;
    }
    const std::string_view part = bytes_.substr(position_, quote - position_);
    // Line ends inside the field still count as lines of the file.
    for (std::size_t at = 0; at < part.size(); ++at) {
      // CR LF counts once, at its LF. A CR that ends the part has a quote after it, so it counts
      // by itself.
      if (part[at] == '\n' || (part[at] == '\r' && (at + 1 == part.size() || part[at + 1] != '\n')))
        ++line_;
    }
    field.append(part);
    position_ = quote + 1;
    // With "a""b" the first part is a, the doubled quote adds one quote, and the next turn appends
    // b.
    if (position_ < bytes_.size() && bytes_[position_] == '"') {
      field += '"';
      ++position_;
      continue;
    }
    break;
  }
  if (position_ < bytes_.size() && bytes_[position_] != ',' && !AtLineEnd()) {
    problem_ = CsvProblem{line_, "a quoted field is followed by more than a comma"};
    return false;
  }
  return true;
}

void CsvReader::ReadPlainField(std::string& field) {
  // A plain loop: the library's search for any of three characters looks each one up in the set.
  std::size_t stop = position_;
  while (stop < bytes_.size()) {
    const char character = bytes_[stop];
    if (character == ',' || character == '\n' || character == '\r') break;
    ++stop;
  }
  field.assign(bytes_.data() + position_, stop - position_);
  position_ = stop;
}

CsvColumns::CsvColumns(const std::vector<std::string>& header) {
  names_.reserve(header.size());
  for (const std::string& name : header) names_.emplace_back(Trimmed(name));
}

std::optional<std::size_t> CsvColumns::IndexOf(std::string_view name) const {
  const std::string_view wanted = Trimmed(name);
  // When two columns share a name, the leftmost is found.
  for (std::size_t index = 0; index < names_.size(); ++index) {
    if (SameName(names_[index], wanted)) return index;
  }
  return std::nullopt;
}

std::string_view FieldAt(const CsvRecord& record, std::size_t column) {
  if (column >= record.fields.size()) return {};
  return record.fields[column];
}

}  // namespace talvora
