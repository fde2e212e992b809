// An amount of money as a user types it, in cents: the one reading of dollars and cents that the
// screens taking money share.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace talvora {

// What a screen lets through besides the plain "12.50" forms: the screens keep their fields
// differently (a fixed-width field typed over, or a line of free text), so each says what it takes.
struct MoneyTyping {
  // Blanks anywhere in the field are passed over ("1 2.50" is 12.50); otherwise blanks are
  // allowed only around the amount.
  bool blanksInside = false;
  // A minus sign may stand in front of the amount.
  bool minusAllowed = false;
  // A field without a digit (empty, blanks, a lone point) is no money at all, or 0.
  bool noDigitsIsZero = false;
  // The most digits before the point, leading zeros included.
  int mostDollarDigits = std::numeric_limits<int>::max();
  // The largest amount, in cents, of either sign.
  std::int64_t mostCents = 999'999'999;
};

// A player's ledger line, typed as free text: blanks only around the amount, a minus for money
// paid back, and seven digits of dollars, more than a pool ever handles.
inline constexpr MoneyTyping LEDGER_LINE_MONEY{
    .blanksInside = false, .minusAllowed = true, .noDigitsIsZero = false, .mostDollarDigits = 7};

// The most an entry fee may be: 9999.99.
inline constexpr std::int32_t MAXIMUM_FEE_CENTS = 999'999;

// A fee field of the pool's set-up, typed over: it keeps blanks wherever the cursor passed, and an
// empty one is no fee.
inline constexpr MoneyTyping FEE_FIELD_MONEY{.blanksInside = true,
                                             .minusAllowed = false,
                                             .noDigitsIsZero = true,
                                             .mostCents = MAXIMUM_FEE_CENTS};

// An amount typed in dollars with at most two decimals ("25", "25.5", ".75", "5.") in cents;
// nothing for any other text, so that no typing slip is taken for money.
std::optional<std::int64_t> CentsOfTypedMoney(std::string_view typed, const MoneyTyping& typing);

}  // namespace talvora
