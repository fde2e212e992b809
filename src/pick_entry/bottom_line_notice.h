// A message on row 25 in place of the key legends, until the operator's next key has been read.
#pragma once

#include <string_view>

#include "console/program_context.h"

namespace talvora {

class BottomLineNotice {
 public:
  explicit BottomLineNotice(ProgramContext& context) : context_(context) {}

  // Sounds the alert tone and shows the message centred in the highlight colours; the legends
  // are kept to be put back.
  void Show(std::string_view message);
  // Puts the legends back when a message is shown.
  void Withdraw();

 private:
  ProgramContext& context_;
  bool shown_ = false;
};

}  // namespace talvora
