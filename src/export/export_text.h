// The texts and amounts of the export: the suite's fixed-width texts in UTF-8, players' names and
// amounts as decimal dollars.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shared/pool_data_base.h"

namespace talvora {

// A stored text without the blanks around it, in UTF-8.
std::string ExportText(std::string_view stored);

// A player's name as the office reads it: first name, middle initial and last name. A number no
// longer in use is "PLAYER #nn DELETED", as the reports print it.
std::string PlayerDisplayName(const PoolDataBase& pool, std::int64_t playerNumber);

// Cents as decimal dollars with two decimals: "1234.50", "-3.05", "0.00".
std::string Dollars(std::int64_t cents);

// An amount the results file keeps as text (what a player receives, a pot of gold share), without
// its blanks; "0.00" when it is blank, since nothing is received then.
std::string StoredAmount(std::string_view text);

// A place as the page names it: "1st", "2nd", "3rd", "11th", "22nd"; the text as it is when it
// holds no number.
std::string PlaceOrdinal(std::string_view placeText);

// A percentage text of the reports without its blanks and its "%" sign ("65.7"); empty when the
// reports print it blank.
std::string PercentNumber(std::string_view percentText);

}  // namespace talvora
