// The page length of the printed reports and the paper layout that follows from it.
#include "report/report_page.h"

#include "shared/printer_settings.h"

namespace talvora {
namespace {

constexpr int LASERJET_LEGAL_LINES = 81;
// So many that no report reaches them: the heading is printed once.
constexpr int ONE_HEADING_EXTRA_LINES = 200;

}  // namespace

bool IsLegalLayout(int linesPerPage) {
  return linesPerPage == LASERJET_LEGAL_LINES ||
         linesPerPage == LASERJET_LEGAL_LINES + ONE_HEADING_EXTRA_LINES;
}

PaperLayout PaperLayoutOf(int linesPerPage) {
  return IsLegalLayout(linesPerPage) ? PaperLayout::LEGAL : PaperLayout::LETTER;
}

}  // namespace talvora
