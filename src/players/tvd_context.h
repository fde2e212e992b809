// What the screens and printouts of TVD work on: the program context and TVD's own values of one
// run.
#pragma once

#include "console/program_context.h"
#include "report/report_framework.h"

namespace talvora {

class TvdContext : public ProgramContext {
 public:
  using ProgramContext::ProgramContext;

  // The page length of the player list and the labels (from the player program's own print
  // options), and whether the operator cancelled the printout that ran last.
  ReportState reports;
};

}  // namespace talvora
