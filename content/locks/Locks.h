/// The locks and badges that a tile can wear.
#pragma once

#include "content/kit/Palette.h"

namespace content {

constexpr const char* NEW_ITEM_BADGE = "Badges/NewItem";    // inside the corner of a tile
constexpr const char* NEW_ITEMS_BADGE = "Badges/NewItems";  // on the rim of a round button

/// "Locks/LockAd", "Locks/LockLevel", "Locks/LockDiamond" and the badges. They hang from the edges of their button.
void RegisterLocks();

}  // namespace content
