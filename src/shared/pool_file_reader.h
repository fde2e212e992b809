// Reading the pool data base file into the pool, in the two steps a load is made of.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "shared/pool_data_base.h"
#include "shared/text_lines.h"

namespace talvora {

// What a read found. Every outcome but OK means the file cannot be used: the program ends with the
// "POOL DATA BASE FILE IS CORRUPT" screen ("IS TO SHORT", "IS TO LONG", "WAS MODIFIED") or, for
// NEWER_VERSION, with the newer-version screen.
enum class PoolFileOutcome {
  OK,
  TOO_SHORT,
  TOO_LONG,
  MODIFIED,
  NEWER_VERSION,
};

enum class PoolFileSections {
  // Parameters and texts only, as the pool directory reads each pool's title and printer.
  HEADER_ONLY,
  WHOLE_FILE,
};

// The printer already set up, which a pool made from the default data base keeps.
struct RememberedPrinter {
  std::int32_t printerType = 0;
  std::string printerPort;
};

struct PoolLoadOptions {
  PoolFileSections sections = PoolFileSections::WHOLE_FILE;
  // Given when the file read is "DEFAULT.DAT": put into the pool with the header of a whole-file
  // load, before the printer setup that may follow.
  std::optional<RememberedPrinter> rememberedPrinter;
};

// Reads one file's bytes in two steps, so that the program can run its printer setup and show
// "LOADING......." between them. Each step checks everything it reads before it changes the pool:
// on OK the step's part of the file is in the pool, on any other outcome the pool is as the step
// found it. A load fills only what the file holds; the caller clears the tables it needs empty
// first. The bytes must outlive the reader.
//
// Beyond the checks of the header's version and counts, a file is MODIFIED when it holds anything
// that would not fit the tables or that later loops could not stay inside them with: a number too
// large for its field, a count out of its table (`playerSlots` above 99, `teamCount` above 400,
// a negative count of weeks or games, `currentWeek` outside 0 to 21, `poolNumber` outside 1 to 9),
// a player number outside 1 to 99, more than 400 team names, picks for more than 18 games, or a
// line in place of a picks block's start mark that is no mark.
class PoolFileReader {
 public:
  explicit PoolFileReader(std::string_view bytes, PoolLoadOptions options = {});
  ~PoolFileReader();
  PoolFileReader(const PoolFileReader&) = delete;
  PoolFileReader& operator=(const PoolFileReader&) = delete;

  // Step 1: the 70 parameters, their checks (newer version first, then modified), the 40 texts.
  PoolFileOutcome ReadHeader(PoolDataBase& pool);
  // Step 2, after a good header: week game results, schedule, team names, players and picks, then
  // the end of the file. The counts are the file's own, whatever the pool holds meanwhile. A
  // header-only read has no second step: it returns OK and reads nothing.
  PoolFileOutcome ReadBody(PoolDataBase& pool);
  // Both steps, changing the pool only when the whole read is good.
  PoolFileOutcome ReadAll(PoolDataBase& pool);

 private:
  struct Header;
  struct Body;

  PoolFileOutcome ParseHeader();
  PoolFileOutcome ParseBody();
  void CommitHeader(PoolDataBase& pool) const;
  void CommitBody(PoolDataBase& pool) const;

  TextLineReader lines_;
  PoolLoadOptions options_;
  std::optional<PoolFileOutcome> headerOutcome_;
  std::optional<PoolFileOutcome> bodyOutcome_;
  std::unique_ptr<Header> header_;
  std::unique_ptr<Body> body_;
};

// One call for tools and tests: reads the file into the pool, which changes only on OK.
PoolFileOutcome LoadPoolFile(std::string_view bytes, PoolDataBase& pool,
                             PoolLoadOptions options = {});

}  // namespace talvora
