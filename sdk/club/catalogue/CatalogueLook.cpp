/*
 * Builds media icons and the round buttons that carry them, giving each its size both as a
 * rectangle and through FixSize.
 */
#include "sdk/club/catalogue/CatalogueLook.h"

namespace ombrelo::club {

using namespace engine;

namespace {

constexpr float ICON_SHARE = 0.5f;

}  // namespace

Image& AddMediaIcon(UiNode parent, const std::string& icon, float size, Color color) {
    // The icon takes no raycasts, so a tap on it reaches the button beneath.
    Image& image =
        AddImage(parent, "Icon", {.size = Vec2(size)},
                 {.sprite = "club/media/" + icon, .color = color, .preserveAspect = true, .raycastTarget = false});
    FixSize(image, Vec2(size));
    return image;
}

Button& AddMediaButton(UiNode parent, std::string name, float size, const std::string& icon, Color color, Color ink) {
    Button& button = AddPlainButton(parent, std::move(name), {.size = Vec2(size)}, {"ui/shapes/disc", color});
    FixSize(button, Vec2(size));
    // An 88 unit button gets a 44 unit icon.
    AddMediaIcon(button, icon, size * ICON_SHARE, ink);
    return button;
}

}  // namespace ombrelo::club
