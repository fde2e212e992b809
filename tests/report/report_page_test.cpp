// The page length of the reports and the paper layout it selects.
#include "report/report_page.h"

#include <gtest/gtest.h>

#include "shared/printer_settings.h"

namespace talvora {
namespace {

constexpr std::int32_t LETTER = 1;
constexpr std::int32_t LEGAL = 2;
constexpr std::int32_t EVERY_PAGE = 1;
constexpr std::int32_t FIRST_PAGE_ONLY = 2;

TEST(LinesPerPage, FollowsPrinterPaperAndHeadingMethod) {
  EXPECT_EQ(LinesPerPage(PRINTER_EPSON, LEGAL, EVERY_PAGE), 60);
  EXPECT_EQ(LinesPerPage(PRINTER_EPSON, LETTER, FIRST_PAGE_ONLY), 260);
  EXPECT_EQ(LinesPerPage(PRINTER_OTHER, LEGAL, EVERY_PAGE), 60);
  EXPECT_EQ(LinesPerPage(PRINTER_LASERJET, LETTER, EVERY_PAGE), 62);
  EXPECT_EQ(LinesPerPage(PRINTER_LASERJET, LEGAL, EVERY_PAGE), 81);
  EXPECT_EQ(LinesPerPage(PRINTER_LASERJET, LETTER, FIRST_PAGE_ONLY), 262);
  EXPECT_EQ(LinesPerPage(PRINTER_LASERJET, LEGAL, FIRST_PAGE_ONLY), 281);
  // Values the print options never store count as letter paper and headings on every page.
  EXPECT_EQ(LinesPerPage(PRINTER_LASERJET, 0, 0), 62);
  EXPECT_EQ(LinesPerPage(PRINTER_NOT_SET_UP, LEGAL, EVERY_PAGE), 60);
}

TEST(LinesPerPage, OnlyTheLaserJetLegalLengthsAreLegalLayout) {
  for (int lines : {81, 281}) {
    EXPECT_TRUE(IsLegalLayout(lines)) << lines;
    EXPECT_EQ(PaperLayoutOf(lines), PaperLayout::LEGAL);
  }
  for (int lines : {60, 62, 260, 262, 80, 0}) {
    EXPECT_FALSE(IsLegalLayout(lines)) << lines;
    EXPECT_EQ(PaperLayoutOf(lines), PaperLayout::LETTER);
  }
}

}  // namespace
}  // namespace talvora
