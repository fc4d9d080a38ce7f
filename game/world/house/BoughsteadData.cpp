/*
 * Turns platforms into plain records and the text of a house file back into such records. Reading
 * is lenient with single entries and strict with the whole: a bad platform is skipped with a
 * warning, while a house left with none is an error.
 */
#include "game/world/house/BoughsteadData.h"

#include <unordered_set>

#include "game/world/house/Platform.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace game {

namespace {

/// Throws `JsonError` for an entry that cannot be built. `names` are those that are taken.
PlatformData ReadEntry(const Json& entry, std::unordered_set<std::string>& names) {
    PlatformData data;
    ReadJsonValue(entry, data);
    if (!PlatformName::Parse(data.name)) throw JsonError("its name is no platform's");
    if (!std::isfinite(data.pos.x) || !std::isfinite(data.pos.y)) throw JsonError("its position is not finite");
    // Checked last, so an entry refused above does not take the name from a later, good one.
    if (!names.insert(data.name).second) throw JsonError("its name is repeated");
    return data;
}

}  // namespace

// "H_12" gives a horizontal platform with number 12; another prefix or an unreadable number gives
// nothing.
std::optional<PlatformName> PlatformName::Parse(std::string_view name) {
    if (!name.starts_with("H_") && !name.starts_with("V_")) return std::nullopt;
    const auto number = ParseNumber<std::uint32_t>(name.substr(2));
    if (!number) return std::nullopt;
    return PlatformName{name.front() == 'H', *number};
}

PlatformData PlatformData::Of(const Platform& platform) {
    PlatformData data{.name = platform.Name(), .isHorizontal = platform.IsHorizontal(), .pos = platform.Position()};
    for (const SnapPos* snap : platform.Snaps()) {
        // Free ends are left out, so an index in `edgeData` does not tell which end it was.
        if (snap->Connections().empty()) continue;
        AdjacentPlatformData& adjacent = data.edgeData.emplace_back();
        for (const SnapPos* linked : snap->Connections()) adjacent.connections.push_back(linked->Name());
    }
    if (platform.treeObject) data.treeObjectData.name = platform.treeObject->Name();
    return data;
}

BoughsteadData BoughsteadData::Parse(std::string_view text) {
    // Errors here are outside the `try` and reach the caller, unlike those of a single entry.
    const Json json = Json::Parse(text);
    BoughsteadData house;
    std::unordered_set<std::string> names;
    int index = 0;
    for (const Json& entry : json["treeData"].AsArray()) {
        try {
            house.AddPlatformData(ReadEntry(entry, names));
        } catch (const JsonError& error) {
            Log::Warning("Skipping entry {} of the house: {}", index, error.what());
        }
        // Skipped entries count too, so the warning names the position in the file, from 0.
        ++index;
    }
    if (house.treeData.empty()) throw JsonError("it has no platforms");
    return house;
}

}  // namespace game
