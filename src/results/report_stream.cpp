// The report stream's marks in PoolTexts[10].
#include "results/report_stream.h"

#include "shared/printer_settings.h"

namespace talvora {
namespace {

// Keeps the stream as text with one character per report: number 1 at index 0, number 10 at index
// 9. Reading and toggling share this position, and a report past the end of the text reads as
// marked.
std::size_t PositionOf(ReportId report) { return static_cast<std::size_t>(NumberOf(report) - 1); }

}  // namespace

char StreamCharacterOf(const std::string& reportStream, ReportId report) {
  const std::size_t position = PositionOf(report);
  return position < reportStream.size() ? reportStream[position] : STREAM_MARK_IN;
}

bool InReportStream(const std::string& reportStream, ReportId report) {
  return StreamCharacterOf(reportStream, report) != STREAM_MARK_OUT;
}

void ToggleStreamMark(std::string& reportStream, ReportId report) {
  const std::size_t position = PositionOf(report);
  // Toggling report number 4 in the text "XX" first makes it "XXXX" and then "XXX0".
  if (reportStream.size() <= position) reportStream.resize(position + 1, STREAM_MARK_IN);
  reportStream[position] =
      reportStream[position] == STREAM_MARK_OUT ? STREAM_MARK_IN : STREAM_MARK_OUT;
}

std::string DemonstrationReportStream(int printerType) {
  return printerType == PRINTER_OTHER ? "0XXXXXXXXX" : "XXXXXXXXXX";
}

}  // namespace talvora
