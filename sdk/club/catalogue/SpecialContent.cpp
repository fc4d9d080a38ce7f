#include "sdk/club/catalogue/SpecialContent.h"

#include "sdk/club/catalogue/GameViews.h"

namespace ombrelo {

using namespace engine;

void SpecialContentImagePopup::Open(std::shared_ptr<SubscriptionGameData> game) {
    auto& popup = Create<SpecialContentImagePopup>(NAME);
    popup.GameData = std::move(game);
    if (popup.rawImage) ShowGameImage(*popup.rawImage, popup.GameData->Image(GameImage::Special));
    popup.Show();
}

namespace club {

namespace {

constexpr Vec2 PICTURE_LANDSCAPE{960, 540};
constexpr Vec2 PICTURE_PORTRAIT{600, 338};

void Build(Object& root, bool portrait) {
    const Vec2 picture = portrait ? PICTURE_PORTRAIT : PICTURE_LANDSCAPE;
    const Dialog dialog = AddDialog(root, portrait, "SpecialContentCard", picture.x + 2 * 36);
    auto& popup = root.Add<SpecialContentImagePopup>();
    popup.Adopt(dialog);
    Image& image = AddImage(dialog.card, "SpecialImage", {}, Rounded(SAND));
    image.preserveAspect = true;
    FixSize(image, picture);
    popup.rawImage = image;
}

}  // namespace

void RegisterSpecialContentPopup() {
    RegisterPopupPair(SpecialContentImagePopup::NAME, Build);
}

}  // namespace club

}  // namespace ombrelo
