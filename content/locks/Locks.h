/// The locks and badges that a tile can wear.
#pragma once

#include "content/kit/Palette.h"

namespace content {

constexpr const char* NEW_ITEM_BADGE = "Badges/NewItem";

/// "Locks/LockAd", "Locks/LockLevel", "Locks/LockDiamond" and the badge. They hang from the edges of their button.
void RegisterLocks();

}  // namespace content
