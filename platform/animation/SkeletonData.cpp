/*
 * Reads a rig with its bounds and answers lookups by name. It also works out which sprite each
 * picture of the rig gets under a skin, and keeps that table for later calls.
 */
#include "platform/animation/SkeletonData.h"

#include "platform/animation/BakedFile.h"
#include "platform/base/JsonRecord.h"

namespace engine {

namespace {

template <class Item>
const Item* FindNamed(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

const SkeletonData& SkeletonData::Load(std::string_view path) {
    return LoadBaked<SkeletonData>("skeletons", path, [](const Json& json) { return SkeletonData(json); });
}

SkeletonData::SkeletonData(const Json& json) : m_rig(Rig::Read(json)) {
    // Without bounds in the file, `m_bounds` keeps its initial value.
    if (json["bounds"].IsNull()) return;
    ReadJsonValue(json["bounds"]["min"], m_bounds.min);
    ReadJsonValue(json["bounds"]["max"], m_bounds.max);
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    return FindNamed(m_rig.animations, name);
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    return FindNamed(m_rig.skins, name);
}

const std::vector<const Sprite*>& SkeletonData::SpritesOf(const Skin& skin) const {
    // The key is the list of sheets, not the skin's name, so equal mixes share a table. Map
    // entries do not move when others are added, so callers may hold on to the result.
    const auto [entry, isNew] = m_spritesBySheets.try_emplace(skin.sheets, m_rig.pictures.size());
    std::vector<const Sprite*>& sprites = entry->second;
    if (!isNew) return sprites;

    Skin layers;
    layers.Add(FindSkin("default"));
    layers.Add(&skin);
    // Later sheets overwrite earlier ones, which puts the skin above the default.
    for (const std::string& sheet : layers.sheets) {
        for (const std::string& id : Sheets::SpriteIds(sheet)) {
            const auto picture = PictureIndex(std::ranges::find(m_rig.pictures, id) - m_rig.pictures.begin());
            // An id that the rig does not use gives an index equal to the size and is skipped.
            if (picture < sprites.size()) sprites[picture] = SpriteId(sheet + '/' + id).Get();
        }
    }
    return sprites;
}

}  // namespace engine
