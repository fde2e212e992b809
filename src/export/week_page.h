// "week-W.html": the week's results as one page to mail to the office or post on an intranet.
#pragma once

#include <string>

#include "export/exported_week.h"
#include "export/html_page.h"

namespace talvora {

// "week-8.html" for the week's results.
std::string WeekPageName(const ExportedWeek& week);

// One self-contained page (its style inline, no script, nothing fetched) that reads on a phone:
// the pool's title, the week and its date; at the season's end the pot of gold's winners as its
// headline; the week's games and who picked what; the regular game and each option the week ran in
// finishing order with places, figures and amounts received, and the players out of it; how the
// money is shared; the pot of gold; and the year-to-date standings. Every text of the pool is
// escaped.
std::string WeekPage(const ExportedWeek& week);

}  // namespace talvora
