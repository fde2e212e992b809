// The report writer: print position, tabs, control strings, centring and device failures.
#include "report/report_writer.h"

#include <gtest/gtest.h>

#include "platform/failure.h"

namespace talvora {
namespace {

// The device is declared before the writer because members are built in that order and the writer
// is given the device at once.
struct ReportWriterFixture : ::testing::Test {
  MemoryOutputDevice device;
  ReportWriter writer{device};
};

TEST_F(ReportWriterFixture, TabsFillWithBlanksAndATabToTheLeftStartsANewLine) {
  // Four blanks lead to column 5 and the two letters take 5 and 6, which leaves the position at 7.
  // The tab to 7 that follows therefore writes nothing and starts no line.
  writer.PrintAt(5, "AB");
  EXPECT_EQ(writer.column(), 7);
  writer.TabTo(7);
  writer.PrintAt(10, "C");
  // The position is 11 here, so column 3 can be reached only on a new line: a line end, two
  // blanks, then the letter.
  writer.PrintAt(3, "D");
  EXPECT_EQ(device.written, "    AB   C\r\n  D");
  EXPECT_EQ(writer.column(), 4);
  EXPECT_EQ(writer.linesWritten(), 1);
}

TEST_F(ReportWriterFixture, ColumnsBelowOneCountAsTheFirst) {
  writer.TabTo(0);
  writer.Print("X");
  // After the X the position is 2, so a tab that counts as column 1 goes to the left and ends the
  // line.
  writer.TabTo(-4);
  EXPECT_EQ(device.written, "X\r\n");
  EXPECT_EQ(writer.column(), 1);
}

TEST_F(ReportWriterFixture, ControlStringsTakeNoColumn) {
  // The literal is split because E and F are hexadecimal digits: written together they would be
  // read as part of the escape's number. The @ further down is no such digit and can follow
  // directly.
  const std::string boldOn =
      "\x1b"
      "E";
  const std::string boldOff =
      "\x1b"
      "F";
  writer.PrintControl("\x1b@");
  writer.Print(" ");
  writer.PrintControl(boldOn);
  writer.Print("BOLD");
  writer.PrintControl(boldOff);
  // One blank and four letters have been counted, the codes not, so the position is 6 and the tab
  // to 10 adds four blanks.
  EXPECT_EQ(writer.column(), 6);
  writer.PrintAt(10, "X");
  EXPECT_EQ(device.written, "\x1b@ " + boldOn + "BOLD" + boldOff + "    X");
  writer.EndLine();
  writer.PrintControl("\f");
  EXPECT_EQ(writer.column(), 1);
  EXPECT_EQ(writer.linesWritten(), 1);
}

TEST_F(ReportWriterFixture, NumbersFollowThePrintConventions) {
  writer.Print("POOL");
  // A list number has a place for the sign in front and a blank behind, " 3 ", while number text
  // has neither, "-3". After "POOL 3 " the position is 8, hence three more blanks up to column 11.
  writer.PrintListNumber(3);
  writer.PrintAt(11, "PAGE");
  writer.PrintListNumber(12);
  writer.PrintNumberText(-3);
  writer.PrintTwoCharacterNumber(7);
  writer.PrintPicture("  ### %", 45);
  // The amount is in cents: -1250 is printed as -12.50, right-justified in the picture's eight
  // characters.
  writer.PrintMoney("#####.##", -1250);
  EXPECT_EQ(device.written, "POOL 3    PAGE 12 -3 7   45 %  -12.50");
  EXPECT_EQ(writer.column(), static_cast<int>(device.written.size()) + 1);
}

TEST(CentredColumnTest, HalfGoesToTheEvenColumn) {
  struct CentreCase {
    int width;
    int length;
    int column;
  };
  const CentreCase cases[] = {
      {80, 20, 30},  // even remainder
      {78, 27, 26},  // 25.5
      {80, 5, 38},   // 37.5
      {80, 7, 36},   // 36.5
      {80, 79, 1},   // 0.5 would be left of the first column
      {80, 80, 1},  {80, 95, 1},
  };
  // The remainder is halved, a half is rounded to the even column and the result is kept at 1 or
  // above: 80 over 5 gives 37.5 and so 38, 80 over 7 gives 36.5 and so 36.
  for (const CentreCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " over " + std::to_string(c.length));
    EXPECT_EQ(CentredColumn(c.length, c.width), c.column);
  }
}

TEST_F(ReportWriterFixture, CentredTextStartsAtItsColumn) {
  writer.PrintCentred("RESULTS RECAP", 80);  // (80 - 13) / 2 = 33.5: column 34
  EXPECT_EQ(device.written, std::string(33, ' ') + "RESULTS RECAP");
}

// A printer that is switched off refuses the write; once the operator has seen to it the same call
// is made again, and the report must come out as if nothing had happened.
class RefusingOutputDevice : public OutputDevice {
 public:
  // The refusal comes before anything is stored and is good for one call, so the retry succeeds
  // and the text shows no trace of the refused bytes.
  void Write(std::string_view bytes) override {
    if (refuseNext) {
      refuseNext = false;
      throw Failure(FailureCode::PRINTER_FAULT, "LPT1:");
    }
    written += bytes;
  }
  void Close() override {}

  std::string written;
  bool refuseNext = false;
};

TEST(ReportWriterRetryTest, ARefusedWriteLeavesThePrintPositionForTheRetry) {
  RefusingOutputDevice device;
  ReportWriter writer(device);
  writer.PrintAt(4, "AB");
  device.refuseNext = true;
  // This call has to start a new line first. If the column or the line count moved before the
  // device had taken the bytes, the retry would lose the line end or count it twice.
  EXPECT_THROW(writer.PrintAt(2, "CD"), Failure);
  EXPECT_EQ(writer.column(), 6);
  EXPECT_EQ(writer.linesWritten(), 0);
  writer.PrintAt(2, "CD");
  device.refuseNext = true;
  EXPECT_THROW(writer.Print("EF"), Failure);
  writer.Print("EF");
  EXPECT_EQ(device.written, "   AB\r\n CDEF");
  EXPECT_EQ(writer.column(), 6);
  EXPECT_EQ(writer.linesWritten(), 1);
}

}  // namespace
}  // namespace talvora
