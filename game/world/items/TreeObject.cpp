/*
 * Finds the template of a tree object, sets the object up, takes it out of the house and pays its
 * reward.
 */
#include "game/world/items/TreeObject.h"

#include "game/world/house/Tree.h"
#include "game/world/rewards/Reward.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace game {

Template TreeObject::FindTemplate(std::string_view name) {
    const Template inPanel = std::string(PANEL_FOLDER).append(name);
    return inPanel ? inPanel : Template(std::string(GIFT_FOLDER).append(name));
}

void TreeObject::InitWithData() {
    m_transform = GetObject();
    GetObject().SetLocalPosition({});
    InitCollider();
    ResetToStatic();
}

void TreeObject::LeaveHouse() {
    if (Tree::instance) Tree::instance->RemoveTreeObject(*this);
}

void TreeObject::SnapToBoughstead() {
    // Has an effect only before ResetToStatic ends the carried state.
    if (!IsCarried()) return;
    OnTapReleased.Raise(*this);
    PlayPutSound();
    ResetLayerToOriginal();
}

void TreeObject::GiveReward() {
    // Both are checked before the draw, so if either is missing there is no reward at all.
    for (const Template& reward : {xpStarTemplate, diamondTemplate}) {
        if (!reward) return Log::Warning("The reward template {} is missing at {}", reward.Name(), reward.Path());
    }
    // With a probability of 0.1, a draw of 0.07 gives the diamond and 0.4 the star.
    const Template& chosen = Random::Value() <= diamondSpawnProbability ? diamondTemplate : xpStarTemplate;
    Reward::SpawnAbove(chosen, Position()).Initialize(false);
}

void TreeObject::Reset() {
    // The plank may hold another piece by now, and then the link is dropped.
    if (platform && platform->treeObject != this) platform = nullptr;
    SetTargeted(false);
    SetOccupied(false);
}

}  // namespace game
