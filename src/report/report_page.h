// The page length of the printed reports and the paper layout that follows from it.
#pragma once

#include <cstdint>

namespace talvora {

// Which paper the reports lay their pages out for: letter or legal strings and limits.
enum class PaperLayout { LETTER, LEGAL };

// The line count a report compares with before a body line: 60 for the Epson and the other
// printers; for the LaserJet 62 on letter paper and 81 on legal paper (paperSize 2); 200 more when
// the heading method is 2, so that only the first page has its heading. A printer type that is
// not set up counts as an Epson.
int LinesPerPage(std::int32_t printerType, std::int32_t paperSize, std::int32_t headingMethod);

// A report is printed on legal paper when the page length is 81 or 281, on letter paper otherwise.
bool IsLegalLayout(int linesPerPage);
PaperLayout PaperLayoutOf(int linesPerPage);

}  // namespace talvora
