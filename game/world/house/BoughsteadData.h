/// The records of the house file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/Engine.h"

namespace game {

class Platform;

/// A platform's name, taken apart: "H_3" is the third plank, "V_1" the first ladder.
struct PlatformName {
    bool isHorizontal = true;
    std::uint32_t number = 0;

    /// Nothing for a text of another form.
    static std::optional<PlatformName> Parse(std::string_view name);
};

struct TreeObjectData {
    std::string name;  // its template's; empty for none

    void Fields(auto& f) { f("name", name); }
};

struct AdjacentPlatformData {
    std::vector<std::string> connections;  // the names of the points linked to one snap point

    void Fields(auto& f) { f("connections", connections); }
};

struct PlatformData {
    std::string name;
    bool isHorizontal = false;
    Vec2 pos;
    std::vector<AdjacentPlatformData> edgeData;  // for each snap point that has links
    TreeObjectData treeObjectData;

    static PlatformData Of(const Platform& platform);

    void Fields(auto& f) {
        f("name", name);
        f("isHorizontal", isHorizontal);
        f("pos", pos);
        f("edgeData", edgeData);
        f("treeObjectData", treeObjectData);
    }
};

struct BoughsteadData {
    std::vector<PlatformData> treeData;  // in the graph's order, the root first

    /// Skips, with a warning, each entry that cannot be built. Throws `JsonError` if the text is no house at all or no
    /// entry is left.
    static BoughsteadData Parse(std::string_view text);

    void AddPlatformData(PlatformData data) { treeData.push_back(std::move(data)); }
    void Fields(auto& f) { f("treeData", treeData); }
};

}  // namespace game
