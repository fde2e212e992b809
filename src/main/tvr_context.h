// What the screens of TVR work on: the program context and TVR's own values of one run.
#pragma once

#include <optional>

#include "console/program_context.h"
#include "shared/pool_file_reader.h"

namespace talvora {

class TvrContext : public ProgramContext {
 public:
  using ProgramContext::ProgramContext;

  // The printer a pool made from "DEFAULT.DAT" takes over: pool 1's as the pool directory found
  // it, or the current pool's just before a reset to the defaults.
  std::optional<RememberedPrinter> rememberedPrinter;
  // Set when a load ran the printer setup screen: the printer chosen there is stored with the pool.
  bool printerChosenAtLoad = false;
};

}  // namespace talvora
