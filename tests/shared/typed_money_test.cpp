// Money as the ledger's line and the set-up's fee fields take it: one reading, two sets of rules.
#include "shared/typed_money.h"

#include <gtest/gtest.h>

#include <optional>

namespace talvora {
namespace {

// Reads a table of typed texts with CentsOfTypedMoney under both sets of rules and compares the
// cents, or the refusal, with what the ledger line and the fee field have to give. The ledger line
// takes a leading minus but no empty text; the fee field takes empty text as zero and refuses a
// minus.
TEST(TypedMoney, EachScreenTakesWhatItsRulesAllow) {
  const std::optional<std::int64_t> REFUSED;
  const struct {
    const char* typed;
    // The digit limit counts leading zeros: "0000012" gives 1200, but with one more zero it is
    // refused.
    std::optional<std::int64_t> inLedgerLine;
    // The limit here is on the amount, not the digits: "00000012" still gives 1200, while "10000"
    // is refused.
    std::optional<std::int64_t> inFeeField;
  } cases[] = {
      {"25", 2500, 2500},
      {"25.5", 2550, 2550},
      {"12.50", 1250, 1250},
      {" 25.05 ", 2505, 2505},
      {".75", 75, 75},
      {"0.5", 50, 50},
      {"5.", 500, 500},
      {"0", 0, 0},
      {"", REFUSED, 0},
      {"   ", REFUSED, 0},
      {".", REFUSED, 0},
      {"1 2.50", REFUSED, 1250},
      {"-10", -1000, REFUSED},
      {"-.5", -50, REFUSED},
      {"-", REFUSED, REFUSED},
      {"--5", REFUSED, REFUSED},
      {"- 5", REFUSED, REFUSED},
      {"9999.99", 999999, 999999},
      {"10000", 1000000, REFUSED},
      {"0000012", 1200, 1200},
      {"00000012", REFUSED, 1200},
      {"9999999.99", 999999999, REFUSED},
      {"12345678", REFUSED, REFUSED},
      {"99999999999999999999999", REFUSED, REFUSED},
      {"12.345", REFUSED, REFUSED},
      {"1.2.3", REFUSED, REFUSED},
      {"1..2", REFUSED, REFUSED},
      {"1,000", REFUSED, REFUSED},
      {"1e3", REFUSED, REFUSED},
      {"+5", REFUSED, REFUSED},
      {"5\t", REFUSED, REFUSED},
  };
  for (const auto& one : cases) {
    EXPECT_EQ(CentsOfTypedMoney(one.typed, LEDGER_LINE_MONEY), one.inLedgerLine)
        << "ledger line \"" << one.typed << '"';
    EXPECT_EQ(CentsOfTypedMoney(one.typed, FEE_FIELD_MONEY), one.inFeeField)
        << "fee field \"" << one.typed << '"';
  }
}

}  // namespace
}  // namespace talvora
