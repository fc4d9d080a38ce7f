/// A piece of furniture: it stands on one plank, and rewards the player when it has been played with.
#pragma once

#include "game/world/items/Item.h"
#include "platform/scene/Template.h"

namespace game {

class Platform;

class TreeObject : public Item {
public:
    // The folders of the templates.
    static constexpr std::string_view PANEL_FOLDER = "Items/TreeObjects/";
    static constexpr std::string_view GIFT_FOLDER = "Items/GiftBoxItems/";

    /// It has been dropped and needs a plank.
    static inline Event<TreeObject&> OnTapReleased;

    Template xpStarTemplate = "Rewards/XPStar";
    Template diamondTemplate = "Rewards/Diamond";
    float diamondSpawnProbability = 0.1f;

    /// What it stands on; empty while it is carried.
    Ref<Platform> platform;

    /// The template of that name in either folder; false if there is none.
    static Template FindTemplate(std::string_view name);

    /// For a piece that was made as the child of its plank: it comes to rest in the plank's middle.
    void InitWithData();

    /// Hands a carried piece to the house.
    virtual void SnapToBoughstead();

    void GiveReward();

    /// No animal wants it any more. It forgets its plank only if that no longer carries it.
    void Reset();

private:
    void LeaveHouse() override;
    void JoinHouse() override { SnapToBoughstead(); }
};

}  // namespace game
