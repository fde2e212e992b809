// The demonstration warning on row 25.
#include "main/demonstration_warning.h"

#include "console/bottom_line_message.h"

namespace talvora {

void DemonstrationWarning(TvrContext& context) {
  ShowDemonstrationWarning(context.console, context.bottomLine);
}

}  // namespace talvora
