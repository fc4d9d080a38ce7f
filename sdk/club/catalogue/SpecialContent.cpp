/*
 * Opens a popup with one game's picture, and swaps a text group between two layouts by the shape
 * of the screen. RegisterSpecialContentPopup puts Build under the name that Open creates by, so it
 * has to run first. Open then gives the popup its game and its picture before showing it.
 */
#include "sdk/club/catalogue/SpecialContent.h"

#include "sdk/club/adapters/SafeAreaHelper.h"
#include "sdk/club/catalogue/GameViews.h"

namespace ombrelo {

using namespace engine;

void SpecialContentImagePopup::Open(std::shared_ptr<SubscriptionGameData> game) {
    auto& popup = Create<SpecialContentImagePopup>(NAME);
    popup.GameData = std::move(game);
    if (popup.rawImage) ShowGameImage(*popup.rawImage, popup.GameData->Image(GameImage::Special));
    popup.Show();
}

void SpecialContentTextGroup::OnCreate() {
    m_cam = Camera::Main();
}

void SpecialContentTextGroup::OnEnable() {
    // Zero is no real aspect, so the next frame finds a difference and picks the layout anew;
    // without the reset, an unchanged aspect would end OnFrame early.
    SafeAreaHelper::OnScreenOrientationChanged.Subscribe(this, [this](ScreenOrientation) { m_lastAspect = 0; });
}

void SpecialContentTextGroup::OnDisable() {
    SafeAreaHelper::OnScreenOrientationChanged.Unsubscribe(this);
    m_lastAspect = 0;
}

void SpecialContentTextGroup::OnFrame() {
    if (!target || !m_cam) return;
    const float aspect = m_cam->Aspect();
    if (aspect == m_lastAspect) return;
    m_lastAspect = aspect;
    if (sizeDeltaOne) sizeDeltaOne->SetActive(aspect >= AspectRatioTrigger);
    if (sizeDeltaTwo) sizeDeltaTwo->SetActive(aspect < AspectRatioTrigger);
}

namespace club {

namespace {

constexpr Vec2 PICTURE_LANDSCAPE{880, 495};
constexpr Vec2 PICTURE_PORTRAIT{560, 315};
constexpr float ROOM_FOR_CLOSE = 44;  // above the picture

void Build(Object& root, bool portrait) {
    const Vec2 picture = portrait ? PICTURE_PORTRAIT : PICTURE_LANDSCAPE;
    // The card leaves 36 on each side of the picture: 880 + 72 = 952 wide in landscape, 560 + 72 =
    // 632 in portrait.
    const Dialog dialog = AddDialog(root, portrait, "SpecialContentCard", picture.x + 2 * 36);
    auto& popup = root.Add<SpecialContentImagePopup>();
    popup.Adopt(dialog);
    FixSize(AddRect(dialog.card, "Top"), {-1, ROOM_FOR_CLOSE});
    Image& image = AddImage(dialog.card, "SpecialContentImage", {}, Rounded(SAND));
    image.preserveAspect = true;
    FixSize(image, picture);
    popup.rawImage = image;
    dialog.close.GetObject().SetAsLastSibling();
}

}  // namespace

void RegisterSpecialContentPopup() {
    RegisterPopupPair(SpecialContentImagePopup::NAME, Build);
}

}  // namespace club

}  // namespace ombrelo
