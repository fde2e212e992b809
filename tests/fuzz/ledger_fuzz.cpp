// Fuzzes the ledger's reader, and the adding of a line to what it read: every line that reads
// back whole is written again as the same line, and a line added keeps every line before it.
#include "fuzz_support.h"
#include "ledger/ledger.h"

using namespace talvora;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string_view bytes = fuzz::BytesOf(data, size);
  const LedgerRead ledger = ReadLedger(bytes);
  for (const LedgerLine& line : ledger.lines) {
    const LedgerRead again =
        ReadLedger(std::string(LEDGER_FILE_HEADING) + "\r\n" + LedgerLineText(line) + "\r\n");
    if (again.lines.size() != 1 || !(again.lines[0] == line))
      fuzz::Finding("a ledger line read back is another");
  }
  const LedgerLine added{LedgerKind::RECEIVED, {2027, 1, 3}, 1, 1, 2500, "fuzz"};
  const LedgerRead after = ReadLedger(LedgerWithLineAdded(bytes, added));
  if (after.lines.size() != ledger.lines.size() + 1 || !(after.lines.back() == added)) {
    fuzz::Finding("a line added to a ledger is not its last line");
  }
  for (std::size_t index = 0; index < ledger.lines.size(); ++index) {
    if (!(after.lines[index] == ledger.lines[index]))
      fuzz::Finding("adding a line changed an earlier one");
  }
  return 0;
}
