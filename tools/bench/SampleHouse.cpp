#include "tools/bench/SampleHouse.h"

#include <map>

#include <fmt/core.h>

#include "content/house/Furniture.h"

namespace tools {

using namespace game;

namespace {

constexpr Vec2 CELL{3.9f, 3.4f};
constexpr Vec2 LADDER_FROM_PLANK_BELOW{1.92f, 1.7f};
constexpr int COLUMNS_PER_LADDER = 3;

/// 0, 1, -1, 2, -2 and so on, so that a storey grows outwards from the trunk.
int ColumnAt(int index) {
    return index % 2 == 1 ? (index + 1) / 2 : -index / 2;
}

}  // namespace

BoughsteadData SampleHouse(int plankCount) {
    const int width = 2 * int(std::ceil(std::sqrt(plankCount) / 2)) + 1;
    BoughsteadData house;
    std::map<std::pair<int, int>, std::string> planks;  // by column and storey

    // Each edge is named by the later of its two platforms only, which is all that a restore asks for.
    const auto add = [&](std::string name, Vec2 position, std::initializer_list<std::pair<int, int>> touched) {
        AdjacentPlatformData adjacent;
        for (const auto& place : touched) {
            if (planks.contains(place)) adjacent.connections.push_back(planks[place] + "_L");
        }
        house.AddPlatformData({name, name.starts_with('H'), position, {adjacent}});
    };

    for (int i = 0; i < plankCount; ++i) {
        const int x = ColumnAt(i % width);
        const int y = i / width;
        planks[{x, y}] = fmt::format("H_{}", i);
        add(planks[{x, y}], Vec2(x, y) * CELL, {{x - 1, y}, {x + 1, y}});
        const auto piece = std::size_t(i % width + y * 5) % content::FURNITURE.size();
        house.treeData.back().treeObjectData.name = content::FURNITURE[piece].name;
    }
    int ladders = 0;
    for (const auto& [place, name] : planks) {
        const auto [x, y] = place;
        if (y == 0 || x % COLUMNS_PER_LADDER != 0) continue;
        add(fmt::format("V_{}", ++ladders), Vec2(x, y - 1) * CELL + LADDER_FROM_PLANK_BELOW,
            {{x, y}, {x + 1, y}, {x, y - 1}, {x + 1, y - 1}});
    }
    return house;
}

}  // namespace tools
