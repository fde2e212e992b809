// The F9 screen of the report menu: the stream marks toggled in place with the Space bar.
#pragma once

namespace talvora {

class TvcContext;

// Edits the marks of the report lines of the menu on the screen until F10; the stream line itself
// has no mark.
void ReportStreamScreen(TvcContext& context);

}  // namespace talvora
