// Reading the pool data base file: the header, then the body, each checked before it is stored.
#include "shared/pool_file_reader.h"

#include <array>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "shared/player_fields.h"
#include "shared/pool_file_format.h"

namespace talvora {

// Turns the bytes of a pool file into table contents in two stages: a parse stage collects values
// in a private holder, and a commit stage copies that holder into the pool once its step has
// succeeded. Both steps share one line cursor, so the header must be consumed before the body,
// whose schedule and results are sized by the header's counts. Something wrong inside a parse is
// thrown as a problem and leaves the parse as an outcome. Each step's outcome is remembered, so a
// repeated call neither reads nor commits again.
struct PoolFileReader::Header {
  std::array<std::int32_t, LAST_POOL_PARAMETER + 1> parameters{};
  std::array<std::string, LAST_POOL_TEXT + 1> texts{};

  int Count(int index) const { return parameters[index]; }
};

// The vectors hold the sections in file order starting at position 0, while the pool's tables
// start at 1; CommitBody makes the shift.
struct PoolFileReader::Body {
  struct PicksBlock {
    int player = 0;
    std::array<std::string, LAST_ENTRY_TEXT + 1> entryTexts{};
    // Values 1 and 2 of games 1, 2, ...
    std::vector<std::array<std::int16_t, 2>> games;
  };

  std::vector<std::int16_t> weekGameResults;
  // Weeks, then games, then fields 1 to 3, as the file holds them.
  std::vector<std::int32_t> schedule;
  std::vector<std::string> teamNames;
  std::vector<std::pair<int, PlayerRecord>> players;
  std::vector<PicksBlock> picks;
};

namespace {

// Ends a parse at the first thing wrong; caught where a step starts.
struct PoolFileProblem {
  PoolFileOutcome outcome;
};

[[noreturn]] void Refuse(PoolFileOutcome outcome) { throw PoolFileProblem{outcome}; }

// Running out of lines is an error here, so a section that lacks its end mark ends as TOO_SHORT
// instead of looping on.
std::string_view NextLine(TextLineReader& lines) {
  const std::optional<std::string_view> line = lines.NextLine();
  if (!line) Refuse(PoolFileOutcome::TOO_SHORT);
  return *line;
}

// The range is tested on the double because casting a value the integer type cannot hold is
// undefined. For a 16-bit field 32767 passes and 32768 is refused.
template <typename Number>
Number FitField(double value) {
  // Written so that a NaN or an infinity fails as well.
  if (!(value >= static_cast<double>(std::numeric_limits<Number>::min()) &&
        value <= static_cast<double>(std::numeric_limits<Number>::max()))) {
    Refuse(PoolFileOutcome::MODIFIED);
  }
  return static_cast<Number>(value);
}

template <typename Number>
Number NumberOfLine(std::string_view line) {
  return FitField<Number>(WholeNumberOfLine(line));
}

template <typename Number>
Number NextNumber(TextLineReader& lines) {
  return NumberOfLine<Number>(NextLine(lines));
}

bool IsWithin(double value, int first, int last) { return value >= first && value <= last; }

// The result indexes the player tables, so 0 and 100 are refused. The test comes before the cast,
// which keeps a huge number from overflowing the int.
int PlayerNumberOfItem(std::string_view item) {
  const double player = RoundToWhole(DecimalValue(item));
  if (!IsWithin(player, 1, LAST_PLAYER)) Refuse(PoolFileOutcome::MODIFIED);
  return static_cast<int>(player);
}

}  // namespace

PoolFileReader::PoolFileReader(std::string_view bytes, PoolLoadOptions options)
    : lines_(bytes), options_(std::move(options)) {}

// Defined here because unique_ptr needs the complete Header and Body to delete them, and the
// header file only declares them.
PoolFileReader::~PoolFileReader() = default;

PoolFileOutcome PoolFileReader::ReadHeader(PoolDataBase& pool) {
  if (headerOutcome_) return *headerOutcome_;
  headerOutcome_ = ParseHeader();
  if (*headerOutcome_ == PoolFileOutcome::OK) CommitHeader(pool);
  return *headerOutcome_;
}

// Without an earlier ReadHeader the header is parsed here but not committed: the pool then
// receives the body alone.
PoolFileOutcome PoolFileReader::ReadBody(PoolDataBase& pool) {
  if (!headerOutcome_) headerOutcome_ = ParseHeader();
  if (*headerOutcome_ != PoolFileOutcome::OK) return *headerOutcome_;
  if (bodyOutcome_) return *bodyOutcome_;
  bodyOutcome_ = ParseBody();
  if (*bodyOutcome_ == PoolFileOutcome::OK) CommitBody(pool);
  return *bodyOutcome_;
}

// On a fresh reader both parses finish before either commit, so a bad body also keeps the header
// out of the pool. Once a step has run, only the body step is left to do.
PoolFileOutcome PoolFileReader::ReadAll(PoolDataBase& pool) {
  if (headerOutcome_ || bodyOutcome_) return ReadBody(pool);
  headerOutcome_ = ParseHeader();
  if (*headerOutcome_ != PoolFileOutcome::OK) return *headerOutcome_;
  bodyOutcome_ = ParseBody();
  if (*bodyOutcome_ != PoolFileOutcome::OK) return *bodyOutcome_;
  CommitHeader(pool);
  CommitBody(pool);
  return PoolFileOutcome::OK;
}

PoolFileOutcome PoolFileReader::ParseHeader() {
  auto header = std::make_unique<Header>();
  try {
    // The values stay doubles until the limits are checked, so a version number too large for 32
    // bits is still reported as NEWER_VERSION and not as MODIFIED.
    std::array<double, LAST_POOL_PARAMETER + 1> values{};
    for (int index = 1; index <= LAST_POOL_PARAMETER; ++index) {
      values[index] = WholeNumberOfLine(NextLine(lines_));
    }
    switch (FitOfPoolParameters(values)) {
      case PoolParametersFit::NEWER_VERSION:
        return PoolFileOutcome::NEWER_VERSION;
      case PoolParametersFit::OUTSIDE_LIMITS:
        return PoolFileOutcome::MODIFIED;
      case PoolParametersFit::FITS:
        break;
    }
    for (int index = 1; index <= LAST_POOL_PARAMETER; ++index) {
      // Parameters without a limit of their own can still fail here, when they do not fit 32 bits.
      header->parameters[index] = FitField<std::int32_t>(values[index]);
    }
    for (int index = 1; index <= LAST_POOL_TEXT; ++index) {
      header->texts[index] = std::string(NextLine(lines_));
    }
  } catch (const PoolFileProblem& problem) {
    return problem.outcome;
  }
  // Set only on success; ParseBody and the commits dereference it and therefore run only after an
  // OK header.
  header_ = std::move(header);
  return PoolFileOutcome::OK;
}

PoolFileOutcome PoolFileReader::ParseBody() {
  // No body is stored in this case, which CommitBody takes as nothing to do, and the rest of the
  // file is not examined.
  if (options_.sections == PoolFileSections::HEADER_ONLY) return PoolFileOutcome::OK;
  auto body = std::make_unique<Body>();
  const int games = header_->Count(parameter::maxGamesPerWeek);
  const int weeks = header_->Count(parameter::weeksInSchedule);
  try {
    // One line more than there are games, for the tie-breaker figure: 14 games take 15 lines.
    for (int game = 1; game <= games + 1; ++game) {
      body->weekGameResults.push_back(NextNumber<std::int16_t>(lines_));
    }
    body->schedule.reserve(static_cast<std::size_t>(weeks * games * LAST_SCHEDULE_FIELD));
    // This section has no end mark, so its length comes from the counts alone: 18 weeks of 14
    // games give 18 * 14 * 3 = 756 lines.
    for (int line = 0; line < weeks * games * LAST_SCHEDULE_FIELD; ++line) {
      body->schedule.push_back(NextNumber<std::int32_t>(lines_));
    }

    // Team names are read whole, so a name may hold commas and leading blanks.
    for (std::string_view line = NextLine(lines_); line != RECORD_END_MARK;
         line = NextLine(lines_)) {
      // Tested before the name is added: the 400th name is accepted and a 401st is refused.
      if (body->teamNames.size() == LAST_TEAM_NAME) Refuse(PoolFileOutcome::MODIFIED);
      body->teamNames.emplace_back(line);
    }

    for (std::string_view item = ItemOf(NextLine(lines_)); item != RECORD_END_MARK;
         item = ItemOf(NextLine(lines_))) {
      PlayerRecord& record =
          body->players.emplace_back(PlayerNumberOfItem(item), PlayerRecord{}).second;
      // The writer skips free numbers, so a player's presence in the file is what marks the number
      // as in use.
      record.status = std::string(PLAYER_IN_USE);
      // The writer goes through the same visitor, which keeps the field order of both sides equal.
      // Integer fields are checked against their own type's range, and texts are brought to the
      // width passed along.
      VisitPlayerFileFields(record, [this](auto& field, auto... width) {
        if constexpr (std::is_integral_v<std::remove_reference_t<decltype(field)>>) {
          field = NextNumber<std::remove_reference_t<decltype(field)>>(lines_);
        } else {
          field = FitToWidth(NextLine(lines_), width...);
        }
      });
    }

    std::string_view item = ItemOf(NextLine(lines_));
    // The inner loop leaves in `item` the mark that ended the block, so this test sees either the
    // next block's start or the end of the picks.
    while (item != RECORD_END_MARK) {
      if (item != PICKS_START_MARK) Refuse(PoolFileOutcome::MODIFIED);
      Body::PicksBlock& block = body->picks.emplace_back();
      block.player = PlayerNumberOfItem(ItemOf(NextLine(lines_)));
      // An entry text is an item: it loses its leading blanks and ends at its first comma.
      for (int entry = 1; entry <= LAST_ENTRY_TEXT; ++entry) {
        block.entryTexts[entry] = std::string(ItemOf(NextLine(lines_)));
      }
      // The number of games is the block's own: pairs follow until a line is a mark.
      std::string_view firstValue = NextLine(lines_);
      while (true) {
        // Reached only when another pair is due, so a block of exactly 18 games passes if a mark
        // follows it.
        if (block.games.size() == LAST_GAME) Refuse(PoolFileOutcome::MODIFIED);
        const auto points = NumberOfLine<std::int16_t>(firstValue);
        const auto team = NextNumber<std::int16_t>(lines_);
        block.games.push_back({points, team});
        // A mark is looked for only where a pair could start. A line that is none is kept whole as
        // the points of the next game.
        const std::string_view next = NextLine(lines_);
        item = ItemOf(next);
        if (item == RECORD_END_MARK || item == PICKS_START_MARK) break;
        firstValue = next;
      }
    }
  } catch (const PoolFileProblem& problem) {
    return problem.outcome;
  }
  // The mark that ends the picks must be the last line; on anything after it the parsed body is
  // dropped.
  if (!lines_.AtEnd()) return PoolFileOutcome::TOO_LONG;
  body_ = std::move(body);
  return PoolFileOutcome::OK;
}

void PoolFileReader::CommitHeader(PoolDataBase& pool) const {
  for (int index = 1; index <= LAST_POOL_PARAMETER; ++index) {
    pool.PoolParameters[index] = header_->parameters[index];
  }
  for (int index = 1; index <= LAST_POOL_TEXT; ++index)
    pool.PoolTexts[index] = header_->texts[index];
  // Runs after the copy loops so that the remembered printer replaces the file's own. A
  // header-only read keeps what the file says.
  if (options_.sections == PoolFileSections::WHOLE_FILE && options_.rememberedPrinter) {
    pool.PoolParameters[parameter::printerType] = options_.rememberedPrinter->printerType;
    pool.PoolTexts[poolText::printerPort] = options_.rememberedPrinter->printerPort;
  }
}

void PoolFileReader::CommitBody(PoolDataBase& pool) const {
  if (!body_) return;
  const Body& body = *body_;
  for (std::size_t game = 0; game < body.weekGameResults.size(); ++game) {
    pool.WeekGameResults[game + 1] = body.weekGameResults[game];
  }
  const int games = header_->Count(parameter::maxGamesPerWeek);
  const int weeks = header_->Count(parameter::weeksInSchedule);
  std::size_t next = 0;
  for (int week = 1; week <= weeks; ++week) {
    for (int game = 1; game <= games; ++game) {
      for (int field = 1; field <= LAST_SCHEDULE_FIELD; ++field) {
        // Walks the flat list in the nesting order it was read in. With 14 games a week, week 2,
        // game 1, field 1 is element 14 * 3 = 42.
        pool.Schedule[week][game][field] = body.schedule[next++];
      }
    }
  }
  for (std::size_t team = 0; team < body.teamNames.size(); ++team) {
    pool.TeamNames[team + 1] = body.teamNames[team];
  }
  // If a player number occurs twice, the later record wins.
  for (const auto& [player, record] : body.players) pool.Players[player] = record;
  for (const Body::PicksBlock& block : body.picks) {
    for (int entry = 1; entry <= LAST_ENTRY_TEXT; ++entry) {
      pool.PlayerEntryTexts[block.player][entry] = block.entryTexts[entry];
    }
    // Only the games in the block are overwritten; picks the pool already holds for higher games
    // stay, hence the need to clear beforehand.
    for (std::size_t game = 0; game < block.games.size(); ++game) {
      pool.PlayerPicks[block.player][game + 1][1] = block.games[game][0];
      pool.PlayerPicks[block.player][game + 1][2] = block.games[game][1];
    }
  }
}

PoolFileOutcome LoadPoolFile(std::string_view bytes, PoolDataBase& pool, PoolLoadOptions options) {
  PoolFileReader reader(bytes, std::move(options));
  return reader.ReadAll(pool);
}

}  // namespace talvora
