// The report writer: report lines with their print position, over one output device.
#include "report/report_writer.h"

#include <algorithm>

#include "report/picture_text.h"
#include "shared/number_text.h"

namespace talvora {
namespace {

// Turns report calls into bytes for the device while keeping count of the column and the lines.
// Each call works out its bytes and the column that follows them, and they meet in Send, the one
// place that writes and updates both counts. The number methods make their text first and go
// through Print, so they advance by the length of that text.
constexpr std::string_view LINE_END = "\r\n";

}  // namespace

// A block that is full goes to the device before the call's bytes join the next one.
void ReportWriter::SendThrough(std::string_view bytes, int columnAfter, long lineEnds) {
  if (buffering_ == WriterBuffering::EACH_CALL) {
    if (!bytes.empty()) device_.Write(bytes);
  } else {
    Flush();
    collected_.append(bytes);
  }
  column_ = columnAfter;
  linesWritten_ += lineEnds;
}

// Blanks up to a column: collected in place, or made into one write of their own.
void ReportWriter::SendBlanks(int count, int columnAfter) {
  if (buffering_ == WriterBuffering::EACH_CALL) {
    Send(std::string(static_cast<std::size_t>(count), ' '), columnAfter, 0);
    return;
  }
  if (collected_.size() + static_cast<std::size_t>(count) >= BLOCK_SIZE) Flush();
  collected_.append(static_cast<std::size_t>(count), ' ');
  column_ = columnAfter;
}

void ReportWriter::Flush() {
  if (collected_.empty()) return;
  device_.Write(collected_);
  collected_.clear();
}

void ReportWriter::Print(std::string_view text) {
  Send(text, column_ + static_cast<int>(text.size()), 0);
}

void ReportWriter::PrintControl(std::string_view codes) { Send(codes, column_, 0); }

void ReportWriter::EndLine() { Send(LINE_END, 1, 1); }

void ReportWriter::TabTo(int column) {
  const int target = std::max(column, 1);
  if (target >= column_) {
    SendBlanks(target - column_, target);
  } else if (buffering_ == WriterBuffering::BLOCKS) {
    Send(LINE_END, 1, 1);
    SendBlanks(target - 1, target);
  } else {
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
