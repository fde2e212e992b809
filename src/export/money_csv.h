// "money.csv": every player's fees, payments, prizes and what he owes, those who owe most first.
#pragma once

#include <string>

#include "export/exported_week.h"

namespace talvora {

inline constexpr char MONEY_CSV_NAME[] = "money.csv";

// One row per player in use with the pool's ledger as it stands now, then a row of totals. Owes is
// what he owes the pool (below zero what it holds for him); Prize Due the prizes won and not yet
// paid out when the pool pays prizes apart, 0 when it settles them net.
std::string MoneyCsv(const ExportedWeek& week);

}  // namespace talvora
