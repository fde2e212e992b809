// The hand-off encoding: every value arrives, and nothing but a good encoding is taken.
#include "shared/hand_off_codec.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "sample_pools.h"

namespace talvora {
namespace {

// FNV-1a, written out here to forge encodings whose checksum is right but whose content is not.
std::string WithChecksum(std::string content) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char byte : content) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= 1099511628211ULL;
  }
  for (int byte = 0; byte < 8; ++byte)
    content.push_back(static_cast<char>((hash >> (8 * byte)) & 0xFF));
  return content;
}

std::string ContentOf(const std::string& encoding) {
  return encoding.substr(0, encoding.size() - 8);
}

constexpr std::size_t FIRST_VALUE = 20;  // After the 16-byte mark and the 4-byte version.

TEST(HandOffCodec, EveryValueArrives) {
  const SharedData original = sample::EveryCellFilled();
  SharedData received;
  ASSERT_TRUE(DecodeHandOff(EncodeHandOff(original), received));
  EXPECT_EQ(received, original);
  // What the pool data base file could not carry.
  EXPECT_EQ(received.pool.PlayerEntryTexts[12][1], " 12, item 1");
  EXPECT_EQ(received.pool.Players[96].status, "A");
  EXPECT_EQ(received.pool.PlayerPicks[7][3][2], 7 * 100 + 3 * 3 + 2);
  EXPECT_EQ(received.pool.Players[60].firstName, "too long for its field");
  EXPECT_EQ(received.pool.PoolTexts[0], "zero, \r\n\x19");
}

TEST(HandOffCodec, DefaultDataArriveToo) {
  SharedData received = sample::EveryCellFilled();
  ASSERT_TRUE(DecodeHandOff(EncodeHandOff(SharedData{}), received));
  EXPECT_EQ(received, SharedData{});
}

TEST(HandOffCodec, EveryTruncationIsRefusedAndChangesNothing) {
  const std::string encoding = EncodeHandOff(sample::EveryCellFilled());
  const SharedData before;
  // Every length below the first values, then a spread of lengths through the tables.
  for (std::size_t length = 0; length < encoding.size(); length += length < 64 ? 1 : 997) {
    SharedData received;
    EXPECT_FALSE(DecodeHandOff(std::string_view(encoding).substr(0, length), received)) << length;
    EXPECT_EQ(received, before) << length;
  }
  SharedData received;
  EXPECT_FALSE(DecodeHandOff(std::string_view(encoding).substr(0, encoding.size() - 1), received));
}

TEST(HandOffCodec, DamagedOrForeignEncodingsAreRefused) {
  const std::string encoding = EncodeHandOff(sample::EveryCellFilled());
  std::string wrongMark = encoding;
  wrongMark[0] = 'X';
  std::string flippedValue = encoding;
  flippedValue[encoding.size() / 2] ^= 0x01;
  std::string flippedChecksum = encoding;
  flippedChecksum.back() ^= 0x40;
  std::string otherVersion = ContentOf(encoding);
  otherVersion[16] = 2;
  std::string badFlag = ContentOf(encoding);
  badFlag[FIRST_VALUE] = 2;  // `initialised` is the first value, a flag of 0 or 1.
  std::string hugeText = ContentOf(encoding);
  // programPath's length comes after the three flags and numbers of the hand-off state.
  const std::size_t programPathLength = FIRST_VALUE + 1 + 2 + 2 + 2 + 1 + 2;
  hugeText[programPathLength + 3] = '\x7f';

  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"another mark", wrongMark},
      {"a value flipped", flippedValue},
      {"a checksum flipped", flippedChecksum},
      {"a byte too many", encoding + "x"},
      {"the pool data base file instead", "\x31\x33\x30\r\n"},
      {"another format version, checksum right", WithChecksum(otherVersion)},
      {"a flag of 2, checksum right", WithChecksum(badFlag)},
      {"a text longer than the encoding, checksum right", WithChecksum(hugeText)},
      {"values cut short, checksum right",
       WithChecksum(ContentOf(encoding).substr(0, encoding.size() / 3))},
      {"values left over, checksum right", WithChecksum(ContentOf(encoding) + "left over")},
  };
  for (const auto& each : cases) {
    SharedData received;
    EXPECT_FALSE(DecodeHandOff(each.bytes, received)) << each.name;
    EXPECT_EQ(received, SharedData{}) << each.name;
  }
  SharedData received;
  EXPECT_TRUE(DecodeHandOff(WithChecksum(ContentOf(encoding)), received))
      << "the forging itself is right";
}

// A hand-off whose encoding is sound but whose counts no pool file or results file could give is
// refused like a damaged one: the next program would show and save what its own loader refuses.
TEST(HandOffCodec, CountsOutsideTheLoadersLimitsAreRefused) {
  const struct {
    const char* name;
    void (*change)(SharedData&);
  } cases[] = {
      {"player slots 5000",
       [](SharedData& data) { data.pool.PoolParameters[parameter::playerSlots] = 5000; }},
      {"player slots -1",
       [](SharedData& data) { data.pool.PoolParameters[parameter::playerSlots] = -1; }},
      {"current week 500",
       [](SharedData& data) { data.pool.PoolParameters[parameter::currentWeek] = 500; }},
      {"pool number 77",
       [](SharedData& data) { data.pool.PoolParameters[parameter::poolNumber] = 77; }},
      {"pool number 0",
       [](SharedData& data) { data.pool.PoolParameters[parameter::poolNumber] = 0; }},
      {"19 weeks",
       [](SharedData& data) { data.pool.PoolParameters[parameter::weeksInSchedule] = 19; }},
      {"19 games",
       [](SharedData& data) { data.pool.PoolParameters[parameter::maxGamesPerWeek] = 19; }},
      {"401 teams", [](SharedData& data) { data.pool.PoolParameters[parameter::teamCount] = 401; }},
      {"a newer file version",
       [](SharedData& data) { data.pool.PoolParameters[parameter::fileVersion] = 131; }},
      {"limited on load 19",
       [](SharedData& data) { data.pool.PoolParameters[parameter::limitedOnLoad] = 19; }},
      {"100 result lines", [](SharedData& data) { data.weekResults.regularLineCount = 100; }},
      {"a negative list count", [](SharedData& data) { data.weekResults.ytdLineCount = -1; }},
      {"results of week 22", [](SharedData& data) { data.weekResults.resultsWeek = 22; }},
      {"results of 19 games",
       [](SharedData& data) { data.weekResults.parameterCopy[parameter::maxGamesPerWeek] = 19; }},
  };
  for (const auto& each : cases) {
    SharedData sent = sample::EveryCellFilled();
    each.change(sent);
    SharedData received;
    EXPECT_FALSE(DecodeHandOff(EncodeHandOff(sent), received)) << each.name;
    EXPECT_EQ(received, SharedData{}) << each.name;
  }
  // Before the first pool is chosen the tables are empty, and an empty pool has pool number 0.
  SharedData firstStart;
  firstStart.pool.PoolParameters[parameter::poolNumber] = 0;
  SharedData received;
  EXPECT_TRUE(DecodeHandOff(EncodeHandOff(firstStart), received));
}

TEST(HandOffCodec, ResealingMendsOnlyTheChecksum) {
  const std::string encoding = EncodeHandOff(sample::EveryCellFilled());
  std::string flipped = encoding;
  flipped.back() ^= 0x40;
  EXPECT_EQ(ResealHandOff(flipped), encoding);
  EXPECT_EQ(ResealHandOff("short"), "short");
}

}  // namespace
}  // namespace talvora
