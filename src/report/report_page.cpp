// The page length of the printed reports and the paper layout that follows from it.
#include "report/report_page.h"

#include "shared/printer_settings.h"

namespace talvora {
namespace {

constexpr std::int32_t LEGAL_PAPER = 2;
constexpr std::int32_t HEADING_ON_FIRST_PAGE_ONLY = 2;
constexpr int LINES_PER_PAGE = 60;
constexpr int LASERJET_LETTER_LINES = 62;
constexpr int LASERJET_LEGAL_LINES = 81;
// So many that no report reaches them: the heading is printed once.
constexpr int ONE_HEADING_EXTRA_LINES = 200;

}  // namespace

int LinesPerPage(std::int32_t printerType, std::int32_t paperSize, std::int32_t headingMethod) {
  int lines = LINES_PER_PAGE;
  if (printerType == PRINTER_LASERJET) {
    lines = paperSize == LEGAL_PAPER ? LASERJET_LEGAL_LINES : LASERJET_LETTER_LINES;
  }
  if (headingMethod == HEADING_ON_FIRST_PAGE_ONLY) lines += ONE_HEADING_EXTRA_LINES;
  return lines;
}

bool IsLegalLayout(int linesPerPage) {
  return linesPerPage == LASERJET_LEGAL_LINES || linesPerPage == LASERJET_LEGAL_LINES + ONE_HEADING_EXTRA_LINES;
}

PaperLayout PaperLayoutOf(int linesPerPage) {
  return IsLegalLayout(linesPerPage) ? PaperLayout::LEGAL : PaperLayout::LETTER;
}

}  // namespace talvora
