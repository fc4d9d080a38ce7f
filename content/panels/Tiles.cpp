#include "content/panels/Tiles.h"

#include "content/economy/Ornaments.h"
#include "content/kit/Buttons.h"
#include "game/screens/panels/items/UICooldownImage.h"

namespace content {

namespace {

// Shares of the tile's size.
constexpr float ICON_MARGIN = 0.125f;
constexpr float SHADE_MARGIN = 0.055f;

}  // namespace

void MakeTile(Object& object, const TileDef& def) {
    RectTransform::On(object, {.size = Vec2(def.size)});
    object.Add<Image>(ImageDef{def.background});
    object.Add<Squash>();
    AddPicture(object, "Icon", Stretch(def.size * ICON_MARGIN), def.icon);
    if (!def.coolsDown) return;

    AddImage(
        object, "Cooldown", Stretch(def.size * SHADE_MARGIN),
        {.sprite = "ui/shapes/rounded", .color = WithAlpha(palette::INK, 0.35f), .fill = FillMethod::Anticlockwise})
        .GetObject()
        .Add<UICooldownImage>();
}

}  // namespace content
