/*
 * Builds a square list button in layers: the background on the object itself, then the icon, then
 * for resting tiles a shade that `UICooldownImage` sits on.
 */
#include "content/panels/Tiles.h"

#include "content/economy/Ornaments.h"
#include "content/kit/Buttons.h"
#include "game/screens/panels/items/UICooldownImage.h"
#include "game/world/locks/LockBase.h"

namespace content {

namespace {

// Shares of the tile's size.
constexpr float ICON_SHARE = 0.76f;
constexpr float SHADE_SHARE = 0.86f;

}  // namespace

void MakeTile(Object& object, const TileDef& def) {
    RectTransform::On(object, {.size = Vec2(def.size)});
    object.Add<Image>(ImageDef{def.background});
    object.Add<LockPart>();  // a grey tile looks dirty; the dimmed icon says enough
    object.Add<Squash>();
    AddPicture(object, "Icon", {.position = {0, def.iconLift}, .size = Vec2(def.size * ICON_SHARE)}, def.icon);
    if (!def.coolsDown) return;

    // Added after the icon, so it is drawn over it. At the default size of 146 the disc is about
    // 126 wide and the icon 111, so a full shade reaches past the icon.
    AddImage(object, "Cooldown", {.position = {0, 2}, .size = Vec2(def.size * SHADE_SHARE)},
             {.sprite = "ui/shapes/disc", .color = WithAlpha(palette::INK, 0.35f), .fill = FillMethod::Anticlockwise})
        .GetObject()
        .Add<UICooldownImage>();
}

}  // namespace content
