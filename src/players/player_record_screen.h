// The player record screen: every field of one player, edited one after the other.
#pragma once

namespace talvora {

class TvdContext;

// Shows the record of the player number and edits its fields until F10 finishes the record or the
// player is deleted. Storing a valid last name makes the number one in use.
void PlayerRecordScreen(TvdContext& context, int playerNumber);

}  // namespace talvora
