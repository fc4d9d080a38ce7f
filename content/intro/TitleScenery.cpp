/*
 * Holds the scenery that the title and the loading scene are put together from: the sign, the
 * small house in the distance, the wheel and the mossling. It also names the furniture art that
 * the distant house needs, read from the same saved tree that the house is built from.
 */
#include "content/intro/TitleScenery.h"

#include "content/economy/Ornaments.h"
#include "content/kit/Props.h"
#include "game/shell/SizeDeltaAspectRatio.h"
#include "game/world/house/BoughsteadData.h"
#include "game/world/house/Decoration.h"

namespace content {

namespace {

constexpr float SIGN_SCALE = 0.9f;
constexpr float NARROW_GROWTH = 1.25f;

constexpr Vec3 DISTANT_HOUSE{3.95f, -1.25f, 3.2f};
constexpr float DISTANT_SCALE = 0.2f;

/// A piece of the tree that carries the distant house, in the measures of that house.
struct TreePart {
    const char* sprite;
    Vec2 position;
    float scale;
    bool mirrored = false;
};

/// From back to front.
constexpr TreePart DISTANT_TREE[] = {
    {"scenery/tree/bough", {9.7f, 0}, 1.9f},
    {"scenery/tree/bough", {9.7f, -1}, 1.9f, true},
    {"scenery/tree/trunk", {9.7f, -5.4f}, 1.9f},
    {"scenery/tree/trunk", {9.7f, 4.2f}, 1.9f},
    {"scenery/tree/base", {9.7f, -11}, 1.9f},
    {"scenery/tree/crown_0", {11.5f, 17}, 2.1f},
    {"scenery/tree/crown_1", {5, 13.5f}, 2},
    {"scenery/tree/crown_1", {16, 13.5f}, 2, true},
    {"scenery/tree/crown_1", {2.5f, 9.5f}, 1.7f, true},
    {"scenery/tree/crown_1", {17.5f, 9.5f}, 1.7f},
    {"scenery/tree/crown_0", {9.7f, 12}, 1.8f},
};

}  // namespace

// Sets the pivot so that the sprite's own origin lands on the anchor. An area from {-1, -2} to {3,
// 2} has a size of {4, 4} and gives a pivot of {0.25, 0.5}.
Image& AddPivotedPicture(UiNode parent, std::string name, Anchors anchors, const SpriteId& sprite, float scale) {
    // Without a loaded sprite a unit square around the origin stands in, which also keeps the
    // division below from meeting a zero size.
    const Rect area = sprite.Get() ? sprite.Get()->area : Rect::Around({}, Vec2(1));
    return AddPicture(parent, std::move(name),
                      {anchors, {}, area.Size() * (PIXELS_PER_UNIT * scale), -area.min / area.Size()}, sprite);
}

// Call it once the rect has its final size, because both target sizes are taken from it here. A
// button of 224 becomes 280 at 4:3 and stays 224 at 16:9.
void GrowOnNarrowScreens(RectTransform& rect) {
    auto& fit = rect.GetObject().Add<SizeDeltaAspectRatio>();
    fit.targetTransform = rect;
    fit.narrowestAspect = 4.0f / 3;
    fit.widestAspect = 16.0f / 9;
    fit.sizeDeltaAtNarrowestResolution = rect.SizeDelta() * NARROW_GROWTH;
    fit.sizeDeltaAtWidestResolution = rect.SizeDelta();
}

void AddTitleSign(UiNode canvas) {
    // A canvas of its own lets the sign be sorted in the furniture layer, apart from the rest of
    // the HUD.
    const Canvas& title = AddCanvas(AddRect(canvas, "Title"), {.layer = layers::FURNITURE});
    Image& sign = AddPivotedPicture(title, "Sign", anchor::TOP, "intro/title/sign", SIGN_SCALE);
    sign.GetObject().Add<Sway>(SwayDef{.seconds = 4.5f, .angle = 1.2f});
    GrowOnNarrowScreens(sign.GetRect());
}

void AddDistantHouse(Scene& scene) {
    Object& place = scene.Add("DistantTree", DISTANT_HOUSE);
    place.SetLocalScale(Vec3(DISTANT_SCALE));
    // The parts are placed in the house's units and shrink with `place`: 9.7 to the right becomes
    // 1.94 in the world.
    for (const TreePart& part : DISTANT_TREE) {
        AddProp(place, part.sprite, {{part.position, 0}, layers::SCENERY, 0, part.scale, part.mirrored});
    }
    // A second object with the same place and scale, so that the parent of the planks holds none
    // of the tree's pictures.
    Object& house = scene.Add("Decoration", DISTANT_HOUSE);
    house.SetLocalScale(Vec3(DISTANT_SCALE));
    house.Add<Decoration>().treeParent = house;
}

std::vector<std::string> DistantHouseArt() {
    std::vector<std::string> sheets;
    for (const PlatformData& platform : BoughsteadData::Parse(Decoration::TREE).treeData) {
        const std::string& furniture = platform.treeObjectData.name;
        // Planks without furniture have an empty name and need no sheet. A piece that stands there
        // twice is listed twice.
        if (!furniture.empty()) sheets.push_back("furniture/" + furniture);
    }
    return sheets;
}

// The same skeleton and separator as in BuildFurniture, but without a press area or a tree object.
// It does nothing until the caller plays an animation.
SkeletonAnimation& AddWheel(Object& object) {
    auto& wheel = object.Add<SkeletonAnimation>("furniture/OneWheel", layers::FURNITURE);
    object.Add<RenderSeparator>();
    return wheel;
}

SkeletonAnimation& AddMossling(Object& object) {
    auto& mossling = object.Add<SkeletonAnimation>("animal", layers::FURNITURE, 1);
    // The skeleton is named for animals in general, and the skin makes it this one.
    mossling.SetSkin("mossling");
    return mossling;
}

}  // namespace content
