// The pool directory: which of the nine pools exist, their titles, and its file "MULTI.DAT".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "main/tvr_context.h"

namespace talvora {

inline constexpr char POOL_DIRECTORY_FILE[] = "MULTI.DAT";
// Pool 1 always exists; pools 2 to 9 exist when the directory file lists them.
inline constexpr int FIRST_POOL = 1;
inline constexpr int LAST_POOL = 9;

// The pools in use, by number. Each known pool carries the title its data base gives it, once the
// directory has been listed.
class PoolDirectory {
 public:
  // Only pool 1, with no title yet.
  PoolDirectory();

  // The pools that "MULTI.DAT" lists. A line that is not a pool digit from 2 to 9 is passed over,
  // so nothing outside the nine pools can be named, and pool 1 is always there.
  static PoolDirectory FromFileText(std::string_view bytes);
  // One line for each pool from 2 to 9, in ascending order; empty when only pool 1 exists.
  std::string FileText() const;

  bool Exists(int poolNumber) const;
  void Add(int poolNumber, std::string title = {});
  void Remove(int poolNumber);
  void SetTitle(int poolNumber, std::string title);
  // The line the pool list shows: the pool digit, two blanks and the title.
  std::string ListLine(int poolNumber) const;
  // The lowest pool number that is free, or nothing when all nine are in use.
  std::optional<int> LowestFreePool() const;
  bool HasPoolsBesidesFirst() const;

 private:
  std::array<std::optional<std::string>, LAST_POOL + 1> titles_;
};

// Reads "MULTI.DAT" from dataPath; a missing file means that only pool 1 exists. Nothing when the
// file is too long to be a pool directory: the notice has named it.
std::optional<PoolDirectory> ReadPoolDirectory(TvrContext& context);

// Writes "MULTI.DAT" when pools besides pool 1 exist, else deletes it.
void WritePoolDirectory(TvrContext& context, const PoolDirectory& directory);

}  // namespace talvora
