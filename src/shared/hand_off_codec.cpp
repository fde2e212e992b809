// The shared data as bytes: fixed-width little-endian numbers, length-prefixed texts, a checksum.
#include "shared/hand_off_codec.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "shared/player_fields.h"
#include "shared/pool_file_format.h"

namespace talvora {
namespace {

// Turns SharedData into one string of bytes and back. EncodeHandOff writes the mark, the version,
// the values and last a checksum of all before it; DecodedHandOff checks size, mark, checksum and
// version in that order before it reads the shared values. Both run the same Transfer functions,
// with EncodingArchive appending and DecodingArchive reading, so the order of the calls in them is
// the layout. DecodeHandOff replaces the caller's data only after the whole encoding and its
// counts have passed.
constexpr std::string_view HAND_OFF_MARK = "TALVORA HANDOFF\n";
// The encoding holds no field names or types, so a change in the order, type or table size of what
// is transferred needs a new number here; otherwise old bytes with a good checksum could be read
// into the wrong fields.
constexpr std::uint32_t HAND_OFF_FORMAT_VERSION = 1;
constexpr std::size_t CHECKSUM_SIZE = sizeof(std::uint64_t);
constexpr std::size_t PREAMBLE_SIZE = HAND_OFF_MARK.size() + sizeof(HAND_OFF_FORMAT_VERSION);
// Full tables take about 75000 bytes; one allocation serves them.
constexpr std::size_t EXPECTED_ENCODING_SIZE = 131072;

// FNV-1a: the hand-off never leaves the machine, so a simple checksum is enough to tell a damaged
// or foreign encoding from a good one.
std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char byte : bytes) {
    // The cast keeps a byte above 127 from being sign-extended into the upper bits, which would
    // make the hash depend on whether char is signed.
    hash ^= static_cast<unsigned char>(byte);
    hash *= 1099511628211ULL;
  }
  return hash;
}

template <std::integral Number>
void AppendNumber(std::string& bytes, Number value) {
  // Works on the unsigned form, so that the shift brings in zeros, and writes the lowest byte
  // first: a 16-bit 258 becomes 02 01 and -2 becomes FE FF. The width is that of the field's own
  // type.
  auto bits = static_cast<std::make_unsigned_t<Number>>(value);
  for (std::size_t byte = 0; byte < sizeof(Number); ++byte) {
    bytes.push_back(static_cast<char>(bits & 0xFFu));
    bits = static_cast<std::make_unsigned_t<Number>>(bits >> 8);
  }
}

class EncodingArchive {
 public:
  explicit EncodingArchive(std::string& bytes) : bytes_(bytes) {}

  // A bool needs its own overload: it counts as std::integral, but std::make_unsigned does not
  // accept it.
  void Value(bool flag) { bytes_.push_back(flag ? '\1' : '\0'); }
  template <std::integral Number>
  void Value(Number number) {
    AppendNumber(bytes_, number);
  }
  void Value(const std::string& text) {
    // The length goes first, so a text may hold any byte: "AB" is 02 00 00 00 and then the two
    // characters.
    AppendNumber(bytes_, static_cast<std::uint32_t>(text.size()));
    bytes_.append(text);
  }

 private:
  std::string& bytes_;
};

// Reads what EncodingArchive wrote; once anything is missing or out of form it reads nothing more.
class DecodingArchive {
 public:
  explicit DecodingArchive(std::string_view bytes) : bytes_(bytes) {}

  void Value(bool& flag) {
    std::uint8_t byte = 0;
    Value(byte);
    // Only 0 and 1 are written for a flag, so any other byte marks the encoding as damaged. After
    // a failed read the byte is still 0 and flag becomes false.
    if (byte > 1) failed_ = true;
    flag = byte == 1;
  }
  template <std::integral Number>
  void Value(Number& number) {
    if (!Available(sizeof(Number))) return;
    std::make_unsigned_t<Number> bits = 0;
    // Goes from the last byte down to the first, since the lowest was stored first: 02 01 gives 1,
    // then 1 * 256 + 2 = 258.
    for (std::size_t byte = sizeof(Number); byte-- > 0;) {
      bits = static_cast<std::make_unsigned_t<Number>>(
          (bits << 8) | static_cast<unsigned char>(bytes_[position_ + byte]));
    }
    position_ += sizeof(Number);
    number = static_cast<Number>(bits);
  }
  void Value(std::string& text) {
    std::uint32_t length = 0;
    Value(length);
    // If the length itself could not be read, failed_ already makes this return; a length beyond
    // the remaining bytes stops here before any memory is taken for it.
    if (!Available(length)) return;
    text.assign(bytes_.substr(position_, length));
    position_ += length;
  }

  bool Succeeded() const { return !failed_ && position_ == bytes_.size(); }

 private:
  // A failure is final: once failed_ is set each later read takes nothing, so the Transfer
  // functions need not check their calls and Succeeded gives the verdict at the end. The position
  // never passes the end, so the subtraction cannot wrap.
  bool Available(std::size_t count) {
    if (failed_ || bytes_.size() - position_ < count) failed_ = true;
    return !failed_;
  }

  std::string_view bytes_;
  std::size_t position_ = 0;
  bool failed_ = false;
};

template <typename T>
struct IsTable : std::false_type {};
template <typename T, std::size_t N>
struct IsTable<std::array<T, N>> : std::true_type {};

// One list of every value, in order, for both directions: Data is const when encoding.
template <typename Archive, typename Data>
void Transfer(Archive& archive, Data& data) {
  using Plain = std::remove_const_t<Data>;
  // Tables are written without a count, as the size is part of the type, and nested ones unfold
  // through the recursion. The const was taken off above because IsTable would not match a const
  // array.
  if constexpr (IsTable<Plain>::value) {
    for (auto& element : data) Transfer(archive, element);
  } else if constexpr (std::is_same_v<Plain, PlayerRecord>) {
    archive.Value(data.status);
    VisitPlayerFileFields(data,
                          [&archive](auto& field, auto... /*width*/) { archive.Value(field); });
  } else if constexpr (std::is_same_v<Plain, PickEntry::GamePick>) {
    archive.Value(data.points);
    archive.Value(data.team);
  } else if constexpr (std::is_same_v<Plain, PickEntry>) {
    archive.Value(data.tieBreakerGuess);
    archive.Value(data.inRightOption);
    archive.Value(data.inMondayTieOption);
    Transfer(archive, data.picks);
  } else {
    archive.Value(data);
  }
}

template <typename Archive, typename State>
void TransferHandOffState(Archive& archive, State& state) {
  archive.Value(state.initialised);
  archive.Value(state.returnMenu);
  archive.Value(state.playerProgramMode);
  archive.Value(state.setupProgramMode);
  archive.Value(state.demoMode);
  archive.Value(state.demoNumber);
  archive.Value(state.programPath);
  archive.Value(state.dataPath);
  archive.Value(state.currentPoolFile);
  archive.Value(state.priorWeekFile);
  archive.Value(state.resultsFile);
  archive.Value(state.resultsLoaded);
  archive.Value(state.missingFileExpected);
}

template <typename Archive, typename Pool>
void TransferPool(Archive& archive, Pool& pool) {
  Transfer(archive, pool.PoolParameters);
  Transfer(archive, pool.PoolTexts);
  Transfer(archive, pool.WeekGameResults);
  Transfer(archive, pool.Schedule);
  Transfer(archive, pool.TeamNames);
  Transfer(archive, pool.Players);
  Transfer(archive, pool.PlayerPicks);
  Transfer(archive, pool.PlayerEntryTexts);
}

// The tables go over whole, with empty slots and lines past the counts, unlike WriteResultsFile,
// which leaves those out.
template <typename Archive, typename Results>
void TransferWeekResults(Archive& archive, Results& results) {
  Transfer(archive, results.parameterCopy);
  archive.Value(results.resultsWeek);
  archive.Value(results.regularCountIn);
  archive.Value(results.regularCountOut);
  archive.Value(results.regularTotal);
  archive.Value(results.processingExpenseAmount);
  archive.Value(results.potOfGoldDeduction);
  archive.Value(results.regularFirstPrize);
  archive.Value(results.regularSecondPrize);
  archive.Value(results.rightCountIn);
  archive.Value(results.rightCountOut);
  archive.Value(results.rightTotal);
  archive.Value(results.mondayTieCountIn);
  archive.Value(results.mondayTieCountOut);
  archive.Value(results.mondayTieTotal);
  archive.Value(results.priorYtdPotOfGold);
  archive.Value(results.currentYtdPotOfGold);
  archive.Value(results.potOfGoldFirstPrize);
  archive.Value(results.potOfGoldSecondPrize);
  archive.Value(results.potOfGoldThirdPrize);
  Transfer(archive, results.furtherAmounts);
  Transfer(archive, results.PickEntries);
  Transfer(archive, results.gameResult);
  Transfer(archive, results.RegularResultLine);
  archive.Value(results.regularLineCount);
  Transfer(archive, results.RightResultLine);
  archive.Value(results.rightLineCount);
  Transfer(archive, results.MondayTieResultLine);
  archive.Value(results.mondayTieLineCount);
  Transfer(archive, results.YtdStandingLine);
  archive.Value(results.ytdLineCount);
}

template <typename Archive, typename Settings>
void TransferPrinterSettings(Archive& archive, Settings& settings) {
  archive.Value(settings.printerDevice);
  archive.Value(settings.printerTypeInUse);
  VisitControlStrings(settings, [&archive](const char*, auto& codes) { archive.Value(codes); });
}

template <typename Archive, typename Data>
void TransferSharedData(Archive& archive, Data& data) {
  TransferHandOffState(archive, data.handOff);
  TransferPool(archive, data.pool);
  TransferWeekResults(archive, data.weekResults);
  TransferPrinterSettings(archive, data.printer);
  archive.Value(data.normalForeground);
  archive.Value(data.normalBackground);
  archive.Value(data.savedForeground);
  archive.Value(data.savedBackground);
}

bool IsWithin(int value, int first, int last) { return value >= first && value <= last; }

// The counts the results reports loop to, within their tables.
bool WeekResultsFitTables(const WeekResults& results) {
  // The line tables are used from 1 and have LAST_RESULT_LINE + 1 elements, so a count equal to
  // LAST_RESULT_LINE still fits.
  return IsWithin(results.resultsWeek, 0, LAST_SCHEDULE_WEEK) &&
         IsWithin(results.parameterCopy[parameter::maxGamesPerWeek], 0, LAST_GAME) &&
         IsWithin(results.parameterCopy[parameter::playerSlots], 0, LAST_PLAYER) &&
         IsWithin(results.regularLineCount, 0, LAST_RESULT_LINE) &&
         IsWithin(results.rightLineCount, 0, LAST_RESULT_LINE) &&
         IsWithin(results.mondayTieLineCount, 0, LAST_RESULT_LINE) &&
         IsWithin(results.ytdLineCount, 0, LAST_RESULT_LINE);
}

// A hand-off is taken only with the counts a pool file or a results file could have given: a pool
// that its own loader would refuse once saved is as damaged as a broken encoding. Before the first
// pool is chosen the tables are empty and nothing is checked.
bool CountsFitLimits(const SharedData& data) {
  if (!data.handOff.initialised) return true;
  return FitOfPoolParameters(data.pool.PoolParameters) == PoolParametersFit::FITS &&
         WeekResultsFitTables(data.weekResults);
}

}  // namespace

std::string EncodeHandOff(const SharedData& data) {
  std::string bytes;
  bytes.reserve(EXPECTED_ENCODING_SIZE);
  bytes.append(HAND_OFF_MARK);
  AppendNumber(bytes, HAND_OFF_FORMAT_VERSION);
  EncodingArchive archive(bytes);
  TransferSharedData(archive, data);
  // The checksum is worked out before its own bytes are appended, so it covers the mark, the
  // version and the values but not itself.
  AppendNumber(bytes, Checksum(bytes));
  return bytes;
}

std::unique_ptr<SharedData> DecodedHandOff(std::string_view bytes) {
  // At least 16 bytes of mark, 4 of version and 8 of checksum; without this test the subtraction
  // below could wrap.
  if (bytes.size() < PREAMBLE_SIZE + CHECKSUM_SIZE) return nullptr;
  if (bytes.substr(0, HAND_OFF_MARK.size()) != HAND_OFF_MARK) return nullptr;
  const std::string_view checked = bytes.substr(0, bytes.size() - CHECKSUM_SIZE);
  DecodingArchive trailer(bytes.substr(checked.size()));
  std::uint64_t checksum = 0;
  trailer.Value(checksum);
  if (checksum != Checksum(checked)) return nullptr;

  // This view stops before the checksum, so Succeeded demands that the values end exactly where
  // the checksum begins; bytes left over are refused like missing ones.
  DecodingArchive archive(checked.substr(HAND_OFF_MARK.size()));
  std::uint32_t version = 0;
  archive.Value(version);
  if (version != HAND_OFF_FORMAT_VERSION) return nullptr;
  auto decoded = std::make_unique<SharedData>();
  TransferSharedData(archive, *decoded);
  if (!archive.Succeeded() || !CountsFitLimits(*decoded)) return nullptr;
  return decoded;
}

bool DecodeHandOff(std::string_view bytes, SharedData& data) {
  // The tables are large; they are read aside and moved in only when the whole encoding is good.
  std::unique_ptr<SharedData> decoded = DecodedHandOff(bytes);
  if (!decoded) return false;
  data = std::move(*decoded);
  return true;
}

// Replaces the last 8 bytes with a checksum of the rest: of 100 bytes the first 92 are hashed and
// the length stays 100. Nothing else is checked, and fewer than 8 bytes come back unchanged.
std::string ResealHandOff(std::string_view bytes) {
  std::string sealed(bytes);
  if (sealed.size() < CHECKSUM_SIZE) return sealed;
  sealed.resize(sealed.size() - CHECKSUM_SIZE);
  AppendNumber(sealed, Checksum(sealed));
  return sealed;
}

}  // namespace talvora
