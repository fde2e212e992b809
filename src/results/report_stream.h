// The report stream's marks: one character of PoolTexts[10] per report, "0" for a report left out.
#pragma once

#include <string>

#include "results/report_id.h"

namespace talvora {

inline constexpr char STREAM_MARK_OUT = '0';
inline constexpr char STREAM_MARK_IN = 'X';

// The character at the report's position. A text too short to reach the report counts as any
// character other than "0": the report is in the stream.
char StreamCharacterOf(const std::string& reportStream, ReportId report);

// Every report is in the stream unless its character is "0".
bool InReportStream(const std::string& reportStream, ReportId report);

// "0" becomes "X" and anything else "0". A short text is first filled up with "X", the marks
// that its missing characters stood for.
void ToggleStreamMark(std::string& reportStream, ReportId report);

// The stream of the demonstration: every report, except the result matrix that needs an Epson
// or HP printer when the printer is neither.
std::string DemonstrationReportStream(int printerType);

}  // namespace talvora
