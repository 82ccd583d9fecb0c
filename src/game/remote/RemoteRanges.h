// RemoteRanges: what a remote text may set. A remote value outside its valid range is
// brought back into it (a number) or refused (a shop entry whose price or cost type the
// catalogue does not allow), each with a warning, where the text enters the game, so no
// later reader has to trust it.
#pragma once

#include "src/game/remote/RemoteConfigData.h"
#include "src/game/remote/RemoteShopData.h"

namespace RemoteRanges {

/// Clamps every number of `data` into its range (warning per value changed).
void Check(RemoteConfigData& data);
/// Drops every entry of `data` with a price below 0 or above Counters::MAX or an unknown
/// cost type (warning per entry); the item then keeps its catalogue price.
void Check(RemoteShopData& data);

}  // namespace RemoteRanges
