// The report writer: report lines with their print position, over one output device.
#include "report/report_writer.h"

#include <algorithm>

#include "shared/number_text.h"
#include "report/picture_text.h"

namespace talvora {
namespace {

// Turns report calls into bytes for the device while keeping count of the column and the lines.
// Each call works out its bytes and the column that follows them, and they meet in Send, the one
// place that writes and updates both counts. The number methods make their text first and go
// through Print, so they advance by the length of that text.
constexpr std::string_view LINE_END = "\r\n";

}  // namespace

void ReportWriter::Send(const std::string& bytes, int columnAfter, long lineEnds) {
  if (!bytes.empty()) device_.Write(bytes);
  column_ = columnAfter;
  linesWritten_ += lineEnds;
}

void ReportWriter::Print(std::string_view text) {
  Send(std::string(text), column_ + static_cast<int>(text.size()), 0);
}

void ReportWriter::PrintControl(std::string_view codes) { Send(std::string(codes), column_, 0); }

void ReportWriter::EndLine() { Send(std::string(LINE_END), 1, 1); }

void ReportWriter::TabTo(int column) {
  const int target = std::max(column, 1);
  if (target >= column_) {
    // From column 5 to column 10 this is five blanks. At the target already, the string is empty
    // and Send writes nothing.
    Send(std::string(target - column_, ' '), target, 0);
  } else {
    // The line end and the blanks go in one Send, so the counts cannot fall between them. From
    // column 30 to column 10 it sends CR LF and nine blanks.
    Send(std::string(LINE_END) + std::string(target - 1, ' '), target, 1);
  }
}

void ReportWriter::PrintAt(int column, std::string_view text) {
  // Two separate writes: if the text fails after the tab went through, a repeated call finds the
  // column reached and sends only the text.
  TabTo(column);
  Print(text);
}

void ReportWriter::PrintCentred(std::string_view text, int width) {
  PrintAt(CentredColumn(static_cast<int>(text.size()), width), text);
}

void ReportWriter::PrintListNumber(std::int64_t number) { Print(PrintedNumber(number)); }

void ReportWriter::PrintNumberText(std::int64_t number) { Print(NumberText(number)); }

void ReportWriter::PrintTwoCharacterNumber(std::int64_t number) {
  Print(TwoCharacterNumber(number));
}

void ReportWriter::PrintPicture(std::string_view picture, std::int64_t number) {
  Print(PictureText(picture, number));
}

void ReportWriter::PrintMoney(std::string_view picture, std::int64_t cents) {
  Print(MoneyText(picture, cents));
}

}  // namespace talvora
