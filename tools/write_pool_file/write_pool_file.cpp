// Writes a pool data base file with the suite's own writer, for the shipped-data generator, which
// describes the pool's tables and leaves the file's form to the suite.
//
//   write_pool_file POOL_FILE < DESCRIPTION
//
// The description has one value a line; every table value not named stays as a new pool has it:
//
//   parameter INDEX NUMBER           PoolParameters[INDEX]
//   text INDEX TEXT                  PoolTexts[INDEX]
//   result GAME NUMBER               WeekGameResults[GAME]
//   schedule WEEK GAME FIELD NUMBER  Schedule[WEEK][GAME][FIELD]
//   team INDEX TEXT                  TeamNames[INDEX]
//   status PLAYER TEXT               Players[PLAYER].status
//   player PLAYER FIELD VALUE        the player's FIELD-th field in the order of the file (1
//   firstName
//                                    to 35 reservedText): a text or a number
//   pick PLAYER GAME VALUE NUMBER    PlayerPicks[PLAYER][GAME][VALUE]
//   entry PLAYER ITEM TEXT           PlayerEntryTexts[PLAYER][ITEM]
//
// A TEXT is the rest of the line after one blank, blanks included. A line the tool cannot place
// is refused with its number, and nothing is written.
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "shared/player_fields.h"
#include "shared/pool_data_base.h"
#include "shared/pool_file_writer.h"

namespace {

using talvora::PoolDataBase;

// The words of a line before its value, and the value: the rest after `words` blank-separated
// words and the blank that follows them.
struct DescriptionLine {
  std::vector<std::string_view> words;
  std::string_view rest;
};

std::optional<DescriptionLine> Split(std::string_view line, int words) {
  DescriptionLine split;
  for (int word = 0; word < words; ++word) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    split.words.push_back(line.substr(0, blank));
    line.remove_prefix(blank + 1);
  }
  split.rest = line;
  return split;
}

std::optional<std::int64_t> Number(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// An index of a table dimension, 1 to `last`.
std::optional<int> Index(std::string_view text, int last) {
  const std::optional<std::int64_t> value = Number(text);
  if (!value || *value < 1 || *value > last) return std::nullopt;
  return static_cast<int>(*value);
}

template <typename Field>
bool Assign(Field& field, std::string_view text) {
  const std::optional<std::int64_t> value = Number(text);
  if (!value || *value < std::numeric_limits<Field>::min() ||
      *value > std::numeric_limits<Field>::max()) {
    return false;
  }
  field = static_cast<Field>(*value);
  return true;
}

// The player's `wanted`-th field in file order takes the text.
bool AssignPlayerField(talvora::PlayerRecord& record, int wanted, std::string_view text) {
  int field = 0;
  bool assigned = false;
  talvora::VisitPlayerFileFields(record, [&](auto& value, auto... width) {
    if (++field != wanted) return;
    if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(value)>>) {
      assigned = Assign(value, text);
    } else {
      assigned = ((static_cast<int>(text.size()) <= width) && ...);
      if (assigned) value = talvora::FitToWidth(text, width...);
    }
  });
  return assigned;
}

bool Apply(PoolDataBase& pool, std::string_view line) {
  const std::string_view kind = line.substr(0, line.find(' '));
  const auto words = [&](int count) { return Split(line, count + 1); };
  if (kind == "parameter") {
    const auto split = words(1);
    const auto index = split ? Index(split->words[1], talvora::LAST_POOL_PARAMETER) : std::nullopt;
    return index && Assign(pool.PoolParameters[*index], split->rest);
  }
  if (kind == "text" || kind == "team") {
    const bool text = kind == "text";
    const auto split = words(1);
    const auto index =
        split ? Index(split->words[1], text ? talvora::LAST_POOL_TEXT : talvora::LAST_TEAM_NAME)
              : std::nullopt;
    if (!index) return false;
    (text ? pool.PoolTexts[*index] : pool.TeamNames[*index]) = std::string(split->rest);
    return true;
  }
  if (kind == "result") {
    const auto split = words(1);
    const auto game = split ? Index(split->words[1], talvora::LAST_WEEK_GAME_RESULT) : std::nullopt;
    return game && Assign(pool.WeekGameResults[*game], split->rest);
  }
  if (kind == "schedule") {
    const auto split = words(3);
    if (!split) return false;
    const auto week = Index(split->words[1], talvora::LAST_SCHEDULE_WEEK);
    const auto game = Index(split->words[2], talvora::LAST_GAME);
    const auto field = Index(split->words[3], talvora::LAST_SCHEDULE_FIELD);
    return week && game && field && Assign(pool.Schedule[*week][*game][*field], split->rest);
  }
  if (kind == "status") {
    const auto split = words(1);
    const auto player = split ? Index(split->words[1], talvora::LAST_PLAYER) : std::nullopt;
    if (!player || split->rest.size() != talvora::PlayerRecord::STATUS_WIDTH) return false;
    pool.Players[*player].status = std::string(split->rest);
    return true;
  }
  if (kind == "player") {
    const auto split = words(2);
    if (!split) return false;
    const auto player = Index(split->words[1], talvora::LAST_PLAYER);
    const auto field = Index(split->words[2], talvora::PLAYER_FILE_FIELD_COUNT);
    return player && field && AssignPlayerField(pool.Players[*player], *field, split->rest);
  }
  if (kind == "pick") {
    const auto split = words(3);
    if (!split) return false;
    const auto player = Index(split->words[1], talvora::LAST_PLAYER);
    const auto game = Index(split->words[2], talvora::LAST_GAME);
    const auto value = Index(split->words[3], talvora::LAST_PICK_VALUE);
    return player && game && value && Assign(pool.PlayerPicks[*player][*game][*value], split->rest);
  }
  if (kind == "entry") {
    const auto split = words(2);
    if (!split) return false;
    const auto player = Index(split->words[1], talvora::LAST_PLAYER);
    const auto item = Index(split->words[2], talvora::LAST_ENTRY_TEXT);
    if (!player || !item) return false;
    pool.PlayerEntryTexts[*player][*item] = std::string(split->rest);
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_pool_file POOL_FILE < DESCRIPTION\n";
    return 2;
  }
  auto pool = std::make_unique<PoolDataBase>();
  std::string line;
  for (int number = 1; std::getline(std::cin, line); ++number) {
    if (!Apply(*pool, line)) {
      std::cerr << "description line " << number << " names no value of the tables: " << line
                << "\n";
      return 1;
    }
  }
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file << talvora::WritePoolFile(*pool);
  file.close();
  if (file.fail()) {
    std::cerr << argv[1] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
