// The printer the suite prints on and the control strings every report writes around its text.
#pragma once

#include <cstdint>
#include <string>

#include "shared/pool_data_base.h"

namespace talvora {

// The printer types of `printerType`.
inline constexpr std::int32_t PRINTER_NOT_SET_UP = 0;
inline constexpr std::int32_t PRINTER_EPSON = 1;
inline constexpr std::int32_t PRINTER_LASERJET = 2;
inline constexpr std::int32_t PRINTER_OTHER = 3;

// What is derived from the pool's `printerType` (PoolParameters[69]) and `printerPort`
// (PoolTexts[1]) when a pool is loaded or its printer set up. The type, the port and the report
// version flags themselves live in the pool, so that they are saved with it.
struct PrinterSettings {
  // The port as it was when the strings were derived: the device the printing code opens.
  std::string printerDevice;
  // The type as it was when the strings were derived.
  std::int32_t printerTypeInUse = PRINTER_NOT_SET_UP;

  std::string printerResetCodes;
  std::string pageEndCodes;
  std::string letterPageCodes;
  std::string legalPageCodes;
  std::string letterSpacingCodes;
  std::string letterDenseSpacingCodes;
  std::string legalSpacingCodes;
  std::string legalDenseSpacingCodes;
  std::string boldOnCodes;
  std::string boldOffCodes;
  std::string compressedOnCodes;
  std::string compressedOffCodes;
  std::string extraCompressedOnCodes;
  std::string extraCompressedOffCodes;
  std::string reportEndCodes;

  bool operator==(const PrinterSettings&) const = default;
};

// Calls visit(name, codes) for each of the 15 control strings, in the order above.
template <typename Settings, typename Visitor>
void VisitControlStrings(Settings& settings, Visitor&& visit) {
  visit("printerResetCodes", settings.printerResetCodes);
  visit("pageEndCodes", settings.pageEndCodes);
  visit("letterPageCodes", settings.letterPageCodes);
  visit("legalPageCodes", settings.legalPageCodes);
  visit("letterSpacingCodes", settings.letterSpacingCodes);
  visit("letterDenseSpacingCodes", settings.letterDenseSpacingCodes);
  visit("legalSpacingCodes", settings.legalSpacingCodes);
  visit("legalDenseSpacingCodes", settings.legalDenseSpacingCodes);
  visit("boldOnCodes", settings.boldOnCodes);
  visit("boldOffCodes", settings.boldOffCodes);
  visit("compressedOnCodes", settings.compressedOnCodes);
  visit("compressedOffCodes", settings.compressedOffCodes);
  visit("extraCompressedOnCodes", settings.extraCompressedOnCodes);
  visit("extraCompressedOffCodes", settings.extraCompressedOffCodes);
  visit("reportEndCodes", settings.reportEndCodes);
}

// Copies the type and port into the settings and sets the 15 strings for types 1, 2 and 3. For
// any other type the strings keep the values they had.
void DeriveControlStrings(PrinterSettings& settings, std::int32_t printerType,
                          const std::string& printerPort);
// The same from the pool's own printer type and port.
void DeriveControlStrings(PrinterSettings& settings, const PoolDataBase& pool);

// The report version flags, the first two characters of PoolTexts[10]: "X0" prints the result
// matrix for Epson and HP printers in the report stream, "0X" the one for all printers.
std::string ReportVersionFlagsOf(const PoolDataBase& pool);
// Sets the flags for the printer type ("0X" for type 3, "X0" otherwise) and keeps the rest of
// PoolTexts[10], the marks of the report stream.
void SetReportVersionFlags(PoolDataBase& pool, std::int32_t printerType);

}  // namespace talvora
