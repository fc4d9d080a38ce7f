/*
 * Merges a rig with the files that extend it into one JSON document and adds the bounds that its
 * animations need. `Bake` passes each file to `Add`, which also loads the sheets named as skins
 * and gathers the area of each sprite. Once all files are in, it checks that each picture has a
 * sprite, and `MeasureBounds` then plays the animations in samples. The merged state stays in the
 * object, so a second `Bake` would add to the first.
 */
#include "tools/bake/skeletons/SkeletonBaker.h"

#include "platform/animation/data/Pose.h"
#include "platform/animation/data/Reading.h"
#include "platform/base/JsonRecord.h"
#include "platform/render/SheetData.h"
#include "tools/bake/common/Baking.h"

namespace tools {

using namespace engine;

namespace {

constexpr float SAMPLES_PER_SECOND = 30;

/// In units, for poses between the samples and for blends of two animations.
constexpr float BOUNDS_MARGIN = 0.25f;

// Joins the four transformed corners into an upright box. A square of side 1 turned by 45 degrees
// gives one about 1.41 wide.
Rect Transformed(const Rect& area, const Mat4& matrix) {
    const auto corner = [&](Vec2 fraction) { return Rect::Around(TransformPoint(matrix, {area.At(fraction), 0}), {}); };
    return corner({0, 0}).Joined(corner({0, 1})).Joined(corner({1, 0})).Joined(corner({1, 1}));
}

}  // namespace

Json SkeletonBaker::Bake(const std::vector<std::filesystem::path>& files) {
    // A file may show sprites of a skin that a later one brings, so pictures are checked at the end.
    std::vector<std::size_t> picturesAfterFile;
    for (const std::filesystem::path& file : files) {
        Concerning(file, [&] { Add(Json::Parse(ReadSource(file))); });
        picturesAfterFile.push_back(m_rig.pictures.size());
    }
    // Pictures are numbered in the order they were added, so the counts tell whose they are. With
    // counts of 5 and 8, pictures up to 4 are blamed on the first file and 5 to 7 on the second.
    PictureIndex picture = Rig::NO_PICTURE + 1;
    for (std::size_t i = 0; i < files.size(); ++i) {
        for (; picture < picturesAfterFile[i]; ++picture) Concerning(files[i], [&] { CheckPicture(picture); });
    }

    // Must follow the checks, because measuring looks up the area of each picture shown with `at`.
    const Rect bounds = MeasureBounds();
    return m_merged.Set("bounds", Json::Object({{"min", ToJsonValue(bounds.min)}, {"max", ToJsonValue(bounds.max)}}));
}

void SkeletonBaker::Add(const Json& json) {
    // The first file is the rig and may hold all sections; later ones may bring only skins and
    // animations.
    if (m_merged.IsNull()) {
        reading::AllowOnly(json, {"bones", "slots", "front", "skins", "animations"});
        m_rig = Rig::Read(json);
        m_merged = json;
    } else {
        reading::AllowOnly(json, {"skins", "animations"});
        m_rig.Extend(json);
        for (const auto& [key, added] : json.AsObject()) {
            // Merges one level down, so that a file's skins join those already there instead of
            // replacing the section.
            Json members = m_merged[key].IsNull() ? Json::Object() : m_merged[key];
            for (const auto& [name, value] : added.AsObject()) members.Set(name, value);
            m_merged.Set(key, std::move(members));
        }
    }
    reading::EachMember(json, "skins", [this](const std::string&, const Json& sheet) { ReadSheet(sheet.AsString()); });
}

void SkeletonBaker::ReadSheet(const std::string& sheet) {
    const std::filesystem::path file = m_artFolder / (sheet + ".json");
    if (!std::filesystem::exists(file)) reading::ThrowUnknown("sheet", sheet);
    m_sheetsRead.push_back(file);
    for (const SheetData::Entry& sprite : FromJson<SheetData>(ReadSource(file)).sprites) {
        // The first sheet with this id stores its area, and later ones widen it. The bounds
        // therefore fit whichever skin is worn.
        Rect& area = m_spriteAreas.try_emplace(sprite.id, sprite.Area()).first->second;
        area = area.Joined(sprite.Area());
    }
}

void SkeletonBaker::CheckPicture(PictureIndex picture) const {
    const std::string& id = m_rig.pictures[picture];
    if (!m_spriteAreas.contains(id)) throw std::runtime_error("no skin has the sprite \"" + id + '"');
}

Rect SkeletonBaker::MeasureBounds() const {
    Rect bounds{};
    Pose pose;
    std::vector<Mat4> bones;
    const auto include = [&](const Animation& animation, float time) {
        // Starts from the rest pose each time, so nothing is left over from the sample before.
        pose.SetUp(m_rig);
        pose.Apply(animation, time);
        pose.PlaceBones(m_rig, bones);
        for (std::size_t i = 0; i < pose.slots.size(); ++i) {
            const auto [shown, alpha] = pose.slots[i];
            // Slots that are empty or fully transparent don't widen the bounds.
            if (shown == Rig::NO_PICTURE || alpha == 0) continue;
            const Rig::Slot& slot = m_rig.slots[i];
            bounds =
                bounds.Joined(Transformed(m_spriteAreas.at(m_rig.pictures[shown]), bones[slot.bone] * slot.onBone));
        }
    };

    // An empty animation measures the rest pose, which also covers a rig without animations.
    include(Animation(), 0);
    for (const Animation& animation : m_rig.animations) {
        // The extra step makes sure that the very end is measured. At 0.51 s the samples run from
        // 0 to 16, and the last, at 0.533 s, is clamped to 0.51. A duration of 0 gives one sample.
        for (float sample = 0; sample < animation.duration * SAMPLES_PER_SECOND + 1; ++sample)
            include(animation, std::min(sample / SAMPLES_PER_SECOND, animation.duration));
    }
    return {bounds.min - BOUNDS_MARGIN, bounds.max + BOUNDS_MARGIN};
}

}  // namespace tools
