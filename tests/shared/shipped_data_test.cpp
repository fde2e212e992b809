// The pool files the suite ships with load with the real loader and save back to the same bytes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "shared/pool_data_base.h"
#include "shared/pool_file_reader.h"
#include "shared/pool_file_writer.h"

namespace talvora {
namespace {

std::string ShippedFile(const std::string& name) {
  // Binary mode keeps each CR LF as it is, which the comparison of bytes relies on. The build has
  // to define TALVORA_DATA_DIR as a string literal.
  std::ifstream file(std::string(TALVORA_DATA_DIR) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

class ShippedPoolFile : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedPoolFile, LoadsAndSavesBackToTheSameBytes) {
  const std::string bytes = ShippedFile(GetParam());
  // A file that cannot be opened comes back as an empty string, so a wrong path stops here and not
  // as a failed load.
  ASSERT_FALSE(bytes.empty());
  PoolDataBase pool;
  ASSERT_EQ(LoadPoolFile(bytes, pool), PoolFileOutcome::OK);
  EXPECT_EQ(WritePoolFile(pool), bytes);
  EXPECT_GE(pool.PoolParameters[parameter::poolNumber], 1);
  // Tighter than the loader, which takes up to 18 games.
  EXPECT_LE(pool.PoolParameters[parameter::maxGamesPerWeek], 14);
}

// A further pool file is covered by adding its name here.
INSTANTIATE_TEST_SUITE_P(Data, ShippedPoolFile,
                         ::testing::Values("DEFAULT.DAT", "DEMO1A.DAT", "DEMO2A.DAT"));

TEST(ShippedPoolFile, DemonstrationPoolsHaveTwentyToFortyPlayersAndDifferInTheirOptions) {
  PoolDataBase first;
  PoolDataBase second;
  ASSERT_EQ(LoadPoolFile(ShippedFile("DEMO1A.DAT"), first), PoolFileOutcome::OK);
  ASSERT_EQ(LoadPoolFile(ShippedFile("DEMO2A.DAT"), second), PoolFileOutcome::OK);
  // Pointers, as a list of the pools themselves would copy both.
  for (const PoolDataBase* pool : {&first, &second}) {
    int players = 0;
    // Slot 0 holds no player, so the count starts at 1.
    for (int number = 1; number <= LAST_PLAYER; ++number)
      players += pool->Players[number].InUse() ? 1 : 0;
    EXPECT_GE(players, 20);
    EXPECT_LE(players, 40);
  }
  EXPECT_NE(first.PoolParameters[parameter::pointValuesInUse], 0);
  EXPECT_EQ(second.PoolParameters[parameter::pointValuesInUse], 0);
  // This option is stored as -1 in one pool and 0 in the other.
  EXPECT_EQ(first.PoolParameters[parameter::optionIsMondayNight], -1);
  EXPECT_EQ(second.PoolParameters[parameter::optionIsMondayNight], 0);
}

}  // namespace
}  // namespace talvora
