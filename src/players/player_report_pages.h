// The pages of the player program's lists of players, one player after the other: the player
// list and the balance list open, break their pages and head them the same way.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "players/tvd_context.h"
#include "report/report_framework.h"
#include "report/report_writer.h"

namespace talvora {

// What one list prints itself.
struct PlayerPagesContent {
  // The heading of a page, given the page's number; returns the lines it printed.
  std::function<int(ReportWriter& writer, int page)> heading;
  // One player's lines; returns how many they made.
  std::function<int(ReportWriter& writer, int player)> player;
  // After the last player, unless the list was cancelled: the totals and the count.
  std::function<void(ReportRun& run)> end;
};

// Prints the players in the order given into `fileName`, a new page (with its heading) before a
// player once the page is full, until the last player or a cancel.
void PrintPlayerPages(TvdContext& context, std::string_view fileName,
                      const std::vector<int>& players, const PlayerPagesContent& content);

// The top of every page: an empty line, the pool's title, the pool line with the list's title
// and the week, then the date at column 71 on a line of its own; returns the lines it printed.
int PrintPlayerPageTop(ReportWriter& writer, TvdContext& context, std::string_view title,
                       const CalendarDate& today);

// "PAGE" and its number at column 71, ending the line.
void PrintPageNumber(ReportWriter& writer, int page);

// "PLAYER COUNT" and the count at the column, ending the line.
void PrintPlayerCount(ReportWriter& writer, int column, std::size_t count);

}  // namespace talvora
