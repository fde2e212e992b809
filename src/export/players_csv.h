// "players.csv": every player of the pool with the record's year-to-date figures.
#pragma once

#include <string>

#include "export/exported_week.h"

namespace talvora {

inline constexpr char PLAYERS_CSV_NAME[] = "players.csv";

// One row per player number in use, by number: names, department, phones, the week prepaid
// through, weeks played and the year-to-date figures of the record.
std::string PlayersCsv(const ExportedWeek& week);

}  // namespace talvora
