// The " SET PRINT OPTIONS " screen: paper size, heading method and the page length they give.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "console/field_editor.h"

namespace talvora {

// The results program and the player program keep a pair of choices each and word two lines of
// the LaserJet text differently.
enum class PrintOptionsProgram { RESULTS_PROGRAM, PLAYER_PROGRAM };

// The pair of the program that shows the screen: paper size 1 letter, 2 legal; heading method 1
// page headings on every page, 2 only on the first page.
struct PrintOptionChoices {
  std::int32_t& paperSize;
  std::int32_t& headingMethod;
};

// Shows the screen for the printer type, edits the choices until F10 and returns the page length
// they give: 60 for printer types 1 and 3 (and a type that is not set up), 62 letter or 81 legal
// for type 2, and 200 more when headings are printed only on the first page, so that no report
// reaches a page break. The caller draws its own screen anew afterwards.
int SetPrintOptions(Console& console, FieldEditor& editor, PrintOptionChoices choices,
                    int printerType, PrintOptionsProgram program);

// The page length every printed list and report compares its line count with.
int LinesPerPage(std::int32_t printerType, std::int32_t paperSize, std::int32_t headingMethod);

}  // namespace talvora
