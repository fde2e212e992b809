// The page length of the printed reports and the paper layout that follows from it.
#pragma once

#include <cstdint>

#include "console/print_options.h"

namespace talvora {

// Which paper the reports lay their pages out for: letter or legal strings and limits.
enum class PaperLayout { LETTER, LEGAL };

// A report is printed on legal paper when the page length is 81 or 281, on letter paper otherwise.
bool IsLegalLayout(int linesPerPage);
PaperLayout PaperLayoutOf(int linesPerPage);

}  // namespace talvora
