// The report writer: report lines with their print position, over one output device.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/screen_helpers.h"
#include "platform/output_device.h"

namespace talvora {


// Writes a report as the printer shows it. The print position is the column the next printable
// character lands in: it counts the printable characters written since the last line end, so
// printer control strings written within a line take no column. Lines end with CR LF; nothing
// breaks a line by itself, however long it grows.
//
// Each call hands its bytes to the device in one write and moves the print position only once the
// write has gone through, so a call that failed on the device can simply be made again.
class ReportWriter {
 public:
  explicit ReportWriter(OutputDevice& device) : device_(device) {}
  ReportWriter(const ReportWriter&) = delete;
  ReportWriter& operator=(const ReportWriter&) = delete;

  // Printable text, one column per character. The text holds no line ends: lines end by EndLine.
  void Print(std::string_view text);
  // A printer control string (bold, paper size, page end): written within the line, no column.
  void PrintControl(std::string_view codes);
  void EndLine();
  // Blanks up to `column`. A column left of the print position first ends the line and then goes
  // to that column of the next line; the print position itself writes nothing. Columns below 1
  // count as column 1.
  void TabTo(int column);
  void PrintAt(int column, std::string_view text);
  // `text` at the column that centres it over `width` columns (CentredColumn).
  void PrintCentred(std::string_view text, int width);

  // The print conventions for numbers (see shared/number_text.h and picture_text.h).
  void PrintListNumber(std::int64_t number);
  void PrintNumberText(std::int64_t number);
  void PrintTwoCharacterNumber(std::int64_t number);
  void PrintPicture(std::string_view picture, std::int64_t number);
  void PrintMoney(std::string_view picture, std::int64_t cents);

  // The column the next printable character lands in; 1 at the start of a line.
  int column() const { return column_; }
  // Line ends written so far, those of tabs to the left included.
  long linesWritten() const { return linesWritten_; }

 private:
  void Send(const std::string& bytes, int columnAfter, long lineEnds);

  OutputDevice& device_;
  int column_ = 1;
  long linesWritten_ = 0;
};

}  // namespace talvora
