// The player's ledger, opened from his record: his fees, prizes, payments and balance, his lines
// of the ledger, and a payment recorded with today's date.
#pragma once

namespace talvora {

class TvdContext;

// Shows the ledger of the player until Esc; the caller draws its own screen again afterwards.
// A payment recorded here reaches the ledger file at once and moves weekPrepaidThru on by the
// whole weeks it pays for.
void PlayerLedgerScreen(TvdContext& context, int playerNumber);

}  // namespace talvora
