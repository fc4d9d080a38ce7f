/// Every piece of furniture. Its template, skeleton, icon, sound and panel button all come from its row.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/world/items/TreeObject.h"

namespace content {

enum class FurnitureKind { Animated, Sofa, Static, OnOff };

/// How the player comes by a piece.
enum class FurnitureLock { Free, Ad, Level, Gift };

struct Furniture {
    std::string_view name;
    std::string_view interaction;  // the last part of the names of its play loop and its sound
    FurnitureLock lock = FurnitureLock::Free;
    int level = 0;  // that opens a `FurnitureLock::Level`
    FurnitureKind kind = FurnitureKind::Animated;
    bool audioLoops = false;  // while it is switched on

    bool IsInPanel() const { return lock != FurnitureLock::Gift; }
    std::string TemplatePath() const {
        return std::string(IsInPanel() ? game::TreeObject::PANEL_FOLDER : game::TreeObject::GIFT_FOLDER).append(name);
    }
    std::string Skeleton() const { return std::string("furniture/").append(name); }
    std::string Icon() const { return Skeleton() + "/icon"; }
};

/// In the order of the panel, then in the order in which gifts bring them.
inline constexpr auto FURNITURE = [] {
    using enum FurnitureLock;
    using enum FurnitureKind;
    return std::to_array<Furniture>({
        {"OneWheel", "wheel", Free},
        {"Sofa", "sofa", Free, 0, Sofa},
        {"Bed", "bed", Free},
        {"Baloons", "baloons", Free},
        {"Slide", "slide", Level, 2, Static},
        {"SwingChair", "swing", Ad},
        {"Lamp", "lamp", Level, 3, OnOff},
        {"Radio", "radio", Level, 4, OnOff, true},
        {"PopCorn", "popcorn", Ad},
        {"KitchenSet", "kitchen", Level, 5},
        {"BoxingBag", "boxing", Level, 6},
        {"Telescope", "telescope", Ad},
        {"Spotlight", "spotlight", Level, 8},
        {"Dino", "dino", Level, 10},
        {"Trampoline", "trampoline", Gift},
        {"Bathtub", "bath", Gift},
        {"Drums", "drums", Gift},
        {"Easel", "easel", Gift},
    });
}();

}  // namespace content
