// The control strings of the three printer types.
#include "shared/printer_settings.h"

namespace talvora {
namespace {

// ESC/P for Epson printers, PCL for the LaserJet.
constexpr char ESC = '\x1b';
constexpr char FF = '\x0c';
constexpr char SI = '\x0f';
constexpr char DC2 = '\x12';

// The command is a C string, so it must hold no zero byte: appending would stop there.
std::string Escape(const char* command) { return std::string(1, ESC) + command; }

// Sets or clears each of the 15 strings, so that nothing of a former printer type stays behind.
void SetEpsonStrings(PrinterSettings& settings) {
  settings.printerResetCodes = Escape("P");
  settings.pageEndCodes = std::string(1, FF);
  settings.letterPageCodes.clear();
  settings.legalPageCodes.clear();
  settings.letterSpacingCodes = Escape("2");
  settings.letterDenseSpacingCodes = Escape("0");
  settings.legalSpacingCodes.clear();
  settings.legalDenseSpacingCodes.clear();
  // Double strike and emphasised print together; boldOffCodes has to end both.
  settings.boldOnCodes = Escape("G") + Escape("E");
  settings.boldOffCodes = Escape("H") + Escape("F");
  // The braces matter: std::string(ESC, SI) would mean 27 copies of SI.
  settings.compressedOnCodes = std::string{ESC, SI};
  settings.compressedOffCodes = std::string(1, DC2);
  // 12 characters an inch, then condensed. Turning it off must undo both, so it also goes back to
  // 10 characters an inch.
  settings.extraCompressedOnCodes = Escape("M") + SI;
  settings.extraCompressedOffCodes = Escape("P") + DC2;
  settings.reportEndCodes.clear();
}

void SetLaserJetStrings(PrinterSettings& settings) {
  // Roman-8 symbol set; 10 characters an inch at 12 points, or 16.66 at 8.5 points.
  const std::string normalFont = Escape("(10U") + Escape("(s0p10.00h12.00v0s0b3T");
  const std::string compressedFont = Escape("(10U") + Escape("(s0p16.66h8.5v0s0b0T");
  // The reset comes first, because it would undo a font chosen before it.
  settings.printerResetCodes = Escape("E") + normalFont;
  settings.pageEndCodes = Escape("&l0H");
  settings.letterPageCodes = Escape("&l66P") + Escape("&l2A");
  settings.legalPageCodes = Escape("&l84P") + Escape("&l3A");
  // The spacing is in 48ths of an inch: 66 lines of 7.27 fill 10 inches.
  settings.letterSpacingCodes = Escape("&l7.27C");
  settings.letterDenseSpacingCodes = Escape("&l6.23C");
  settings.legalSpacingCodes = Escape("&l7.34C");
  settings.legalDenseSpacingCodes = Escape("&l6.24C");
  settings.boldOnCodes = Escape("(s3B");
  settings.boldOffCodes = Escape("(s0B");
  // Both font strings carry stroke weight 0, so switching compression on or off also ends bold.
  settings.compressedOnCodes = compressedFont;
  settings.compressedOffCodes = normalFont;
  // Character steps are in 120ths of an inch: 6 gives 20 characters an inch, 12 gives 10 again.
  settings.extraCompressedOnCodes = compressedFont + Escape("&k6.00H");
  settings.extraCompressedOffCodes = normalFont + Escape("&k12.00H");
  settings.reportEndCodes = Escape("E");
}

// A printer of unknown commands gets nothing but the form feed at the end of each page.
void SetOtherPrinterStrings(PrinterSettings& settings) {
  // Clearing goes first, since it empties pageEndCodes too.
  VisitControlStrings(settings, [](const char*, std::string& codes) { codes.clear(); });
  settings.pageEndCodes = std::string(1, FF);
}

}  // namespace

void DeriveControlStrings(PrinterSettings& settings, std::int32_t printerType,
                          const std::string& printerPort) {
  // Device and type are stored before the switch, so they change even for a type that leaves the
  // strings alone.
  settings.printerDevice = printerPort;
  settings.printerTypeInUse = printerType;
  switch (printerType) {
    case PRINTER_EPSON:
      SetEpsonStrings(settings);
      break;
    case PRINTER_LASERJET:
      SetLaserJetStrings(settings);
      break;
    case PRINTER_OTHER:
      SetOtherPrinterStrings(settings);
      break;
    default:
      break;
  }
}

void DeriveControlStrings(PrinterSettings& settings, const PoolDataBase& pool) {
  DeriveControlStrings(settings, pool.PoolParameters[parameter::printerType],
                       pool.PoolTexts[poolText::printerPort]);
}

std::string ReportVersionFlagsOf(const PoolDataBase& pool) {
  // A text shorter than two characters comes back as it is.
  return pool.PoolTexts[poolText::reportStreamFlags].substr(0, 2);
}

void SetReportVersionFlags(PoolDataBase& pool, std::int32_t printerType) {
  std::string& flags = pool.PoolTexts[poolText::reportStreamFlags];
  // substr(2) would throw on a text of fewer than two characters. With type 3, "X0AB" becomes
  // "0XAB" and an empty text becomes "0X".
  const std::string rest = flags.size() > 2 ? flags.substr(2) : std::string();
  flags = (printerType == PRINTER_OTHER ? "0X" : "X0") + rest;
}

}  // namespace talvora
