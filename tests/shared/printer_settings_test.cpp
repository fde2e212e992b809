// The control strings of each printer type and the report version flags.
#include "shared/printer_settings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace talvora {
namespace {

using Strings = std::map<std::string, std::string>;

// Gathers what the visitor reports into a map, so two settings compare by string name whatever the
// visiting order, and a missing or extra name fails the comparison like a wrong value.
Strings StringsOf(const PrinterSettings& settings) {
  Strings strings;
  VisitControlStrings(
      settings, [&strings](const char* name, const std::string& codes) { strings[name] = codes; });
  return strings;
}

TEST(DeriveControlStrings, ExactBytesOfEachPrinterType) {
  // The literals are split after some escapes because a hex escape swallows all hex digits that
  // follow: "\x1b2" in one piece would be a single escape, not the escape byte and the character
  // 2. E and F are hex digits too; G, H, M and P are not, so those stay joined.
  const Strings epson = {
      {"printerResetCodes", "\x1bP"},
      {"pageEndCodes", "\x0c"},
      {"letterPageCodes", ""},
      {"legalPageCodes", ""},
      {"letterSpacingCodes",
       "\x1b"
       "2"},
      {"letterDenseSpacingCodes",
       "\x1b"
       "0"},
      {"legalSpacingCodes", ""},
      {"legalDenseSpacingCodes", ""},
      {"boldOnCodes",
       "\x1bG\x1b"
       "E"},
      {"boldOffCodes",
       "\x1bH\x1b"
       "F"},
      {"compressedOnCodes", "\x1b\x0f"},
      {"compressedOffCodes", "\x12"},
      {"extraCompressedOnCodes", "\x1bM\x0f"},
      {"extraCompressedOffCodes", "\x1bP\x12"},
      {"reportEndCodes", ""},
  };
  const Strings laserJet = {
      {"printerResetCodes",
       "\x1b"
       "E\x1b(10U\x1b(s0p10.00h12.00v0s0b3T"},
      {"pageEndCodes", "\x1b&l0H"},
      {"letterPageCodes", "\x1b&l66P\x1b&l2A"},
      {"legalPageCodes", "\x1b&l84P\x1b&l3A"},
      {"letterSpacingCodes", "\x1b&l7.27C"},
      {"letterDenseSpacingCodes", "\x1b&l6.23C"},
      {"legalSpacingCodes", "\x1b&l7.34C"},
      {"legalDenseSpacingCodes", "\x1b&l6.24C"},
      {"boldOnCodes", "\x1b(s3B"},
      {"boldOffCodes", "\x1b(s0B"},
      {"compressedOnCodes", "\x1b(10U\x1b(s0p16.66h8.5v0s0b0T"},
      {"compressedOffCodes", "\x1b(10U\x1b(s0p10.00h12.00v0s0b3T"},
      {"extraCompressedOnCodes", "\x1b(10U\x1b(s0p16.66h8.5v0s0b0T\x1b&k6.00H"},
      {"extraCompressedOffCodes", "\x1b(10U\x1b(s0p10.00h12.00v0s0b3T\x1b&k12.00H"},
      {"reportEndCodes",
       "\x1b"
       "E"},
  };
  // Takes its names from the Epson map, so the expected map has the same fifteen keys with empty
  // values; leaving the empty ones out would make the map comparison fail.
  Strings other;
  for (const auto& [name, codes] : epson) other[name] = "";
  other["pageEndCodes"] = "\x0c";

  // The expected maps are held by reference, so they must be complete before this table and
  // outlive the loop.
  const struct {
    std::int32_t printerType;
    const Strings& expected;
  } cases[] = {{PRINTER_EPSON, epson}, {PRINTER_LASERJET, laserJet}, {PRINTER_OTHER, other}};
  for (const auto& each : cases) {
    // Derived over another type's strings, so that a string the type leaves empty must be emptied.
    PrinterSettings settings;
    // LaserJet comes first because none of its fifteen strings is empty, so anything left over
    // shows in the Epson and other cases. The port starts as LPT2: for the same reason.
    DeriveControlStrings(settings, PRINTER_LASERJET, "LPT2:");
    DeriveControlStrings(settings, each.printerType, "LPT1:");
    EXPECT_EQ(StringsOf(settings), each.expected) << each.printerType;
    EXPECT_EQ(settings.printerTypeInUse, each.printerType);
    EXPECT_EQ(settings.printerDevice, "LPT1:");
  }
}

TEST(DeriveControlStrings, AnotherTypeKeepsTheStringsButTakesTypeAndPort) {
  for (const std::int32_t printerType : {PRINTER_NOT_SET_UP, 4, -1}) {
    PrinterSettings settings;
    // Epson strings go in first; on fresh settings, strings that were kept could not be told from
    // strings that were emptied.
    DeriveControlStrings(settings, PRINTER_EPSON, "LPT1:");
    const Strings before = StringsOf(settings);
    DeriveControlStrings(settings, printerType, "");
    EXPECT_EQ(StringsOf(settings), before) << printerType;
    EXPECT_EQ(settings.printerTypeInUse, printerType);
    EXPECT_EQ(settings.printerDevice, "");
  }
}

TEST(DeriveControlStrings, FromThePoolsTypeAndPort) {
  PoolDataBase pool;
  pool.PoolParameters[parameter::printerType] = PRINTER_LASERJET;
  pool.PoolTexts[poolText::printerPort] = "LPT2:";
  PrinterSettings fromPool;
  DeriveControlStrings(fromPool, pool);
  PrinterSettings direct;
  DeriveControlStrings(direct, PRINTER_LASERJET, "LPT2:");
  EXPECT_EQ(fromPool, direct);
}

TEST(ReportVersionFlags, TypeThreeTakesTheMatrixForAllPrintersAndTheRestStays) {
  // Only the first two characters change: "X0XXX0X" becomes "0XXXX0X" for PRINTER_OTHER, with the
  // last five as they were. Texts shorter than two characters grow to two, as "" to "X0" and "X"
  // to "0X".
  const struct {
    std::int32_t printerType;
    const char* before;
    const char* after;
  } cases[] = {
      {PRINTER_OTHER, "X0XXX0X", "0XXXX0X"},
      {PRINTER_EPSON, "0XXXX0X", "X0XXX0X"},
      {PRINTER_LASERJET, "", "X0"},
      {PRINTER_OTHER, "X", "0X"},
  };
  for (const auto& each : cases) {
    PoolDataBase pool;
    pool.PoolTexts[poolText::reportStreamFlags] = each.before;
    SetReportVersionFlags(pool, each.printerType);
    EXPECT_EQ(pool.PoolTexts[poolText::reportStreamFlags], each.after) << each.before;
    EXPECT_EQ(ReportVersionFlagsOf(pool), std::string(each.after).substr(0, 2));
  }
}

}  // namespace
}  // namespace talvora
