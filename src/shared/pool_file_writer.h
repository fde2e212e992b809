// Writing the pool data base file: the bytes of one pool, ready to replace the file on disk.
#pragma once

#include <string>

#include "shared/pool_data_base.h"

namespace talvora {

// The whole file, in the order parameters, texts, week game results, schedule, team names,
// players, picks. Counts beyond the tables write no more than the tables hold. A text holding a
// line end is written with blanks in its place, so that it cannot split into two lines of the file.
std::string WritePoolFile(const PoolDataBase& pool);

}  // namespace talvora
