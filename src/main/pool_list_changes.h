// Adding and deleting pools from the pool list of the pool selection.
#pragma once

#include "main/pool_directory.h"
#include "main/tvr_context.h"

namespace talvora {

// What the pool list shows after a change was made or abandoned.
enum class PoolListNext {
  // Only the prompt is drawn again: the list above it is as it was.
  PROMPT_AGAIN,
  // The whole list is drawn again from the directory in memory.
  LIST_AGAIN,
};

// F7: adds the lowest free pool as a copy of an existing pool or of the default data base, with
// the title typed, saves its data base and writes the directory.
PoolListNext AddPool(TvrContext& context, PoolDirectory& directory);

// F8: deletes a pool other than pool 1 after the operator confirms it, with its data base,
// prior-week and results files, and writes the directory.
PoolListNext DeletePool(TvrContext& context, PoolDirectory& directory);

}  // namespace talvora
