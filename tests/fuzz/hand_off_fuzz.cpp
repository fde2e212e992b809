// Fuzzes the hand-off decoder, on the bytes as they come and with their checksum made whole again,
// so that the fuzzer gets past the checksum to the values; what decodes must also save as a pool.
#include <memory>

#include "fuzz_support.h"
#include "shared/hand_off_codec.h"

using namespace talvora;

namespace {

void DecodeAndCheck(std::string_view bytes) {
  auto data = std::make_unique<SharedData>();
  if (!DecodeHandOff(bytes, *data)) return;
  // The file holds less than the hand-off (commas in entry texts, players beyond the slots): the
  // first save may drop that, every later one must give the same file.
  auto saved = std::make_unique<PoolDataBase>();
  if (LoadPoolFile(WritePoolFile(data->pool), *saved) != PoolFileOutcome::OK) {
    fuzz::Finding("a pool handed over does not load again once saved");
  }
  fuzz::CheckPoolSavesAndLoadsAgain(*saved);
  auto again = std::make_unique<SharedData>();
  if (!DecodeHandOff(EncodeHandOff(*data), *again) || !(*again == *data)) {
    fuzz::Finding("a decoded hand-off does not travel again unchanged");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string_view bytes = fuzz::BytesOf(data, size);
  DecodeAndCheck(bytes);
  DecodeAndCheck(ResealHandOff(bytes));
  return 0;
}
