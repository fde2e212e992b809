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
// By itself the writer hands each call's bytes to the device in one write and moves the print
// position only once the write has gone through, so a call that failed on the device can simply
// be made again. A report run collects the bytes in blocks instead (WriterBuffering::BLOCKS): the
// device then gets one write per block and one at Flush, and a block that failed on the device
// stays collected until a write of it goes through.
enum class WriterBuffering { EACH_CALL, BLOCKS };

class ReportWriter {
 public:
  explicit ReportWriter(OutputDevice& device,
                        WriterBuffering buffering = WriterBuffering::EACH_CALL)
      : device_(device), buffering_(buffering) {}
  ReportWriter(const ReportWriter&) = delete;
  ReportWriter& operator=(const ReportWriter&) = delete;

  // Printable text, one column per character. The text holds no line ends: lines end by EndLine.
  void Print(std::string_view text);
  // A printer control string (bold, paper size, page end): written within the line, no column.
  void PrintControl(std::string_view codes);
  void EndLine();
  // Whole lines that another writer made from column 1, control strings and all, as they stand;
  // `lineEnds` is how many they end. The print position is at column 1 after them. The caller
  // sees to it that they start with a line end or that this writer stands at column 1.
  void PrintWholeLines(std::string_view lines, long lineEnds) { Send(lines, 1, lineEnds); }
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

  // Hands the bytes collected so far to the device.
  void Flush();

  // The column the next printable character lands in; 1 at the start of a line.
  int column() const { return column_; }
  // Line ends written so far, those of tabs to the left included.
  long linesWritten() const { return linesWritten_; }

 private:
  // Collected in place, the common case, without a call; or written at once.
  void Send(std::string_view bytes, int columnAfter, long lineEnds) {
    if (buffering_ == WriterBuffering::BLOCKS && collected_.size() + bytes.size() < BLOCK_SIZE) {
      collected_.append(bytes);
      column_ = columnAfter;
      linesWritten_ += lineEnds;
      return;
    }
    SendThrough(bytes, columnAfter, lineEnds);
  }
  void SendThrough(std::string_view bytes, int columnAfter, long lineEnds);
  void SendBlanks(int count, int columnAfter);

  // Large enough that a report takes few writes, small enough to stay in the processor's cache.
  static constexpr std::size_t BLOCK_SIZE = 16 * 1024;

  OutputDevice& device_;
  const WriterBuffering buffering_;
  std::string collected_;
  int column_ = 1;
  long linesWritten_ = 0;
};

}  // namespace talvora
