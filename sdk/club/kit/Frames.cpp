/*
 * Registers club screens and popups in two orientations and assembles the canvases, safe areas and
 * cards that they stand in. A builder is called with the root object and a portrait flag, and it
 * can then draw on the helpers below. AddDialog chains them: canvas, dimmer, safe area, sliding
 * holder, card, close button.
 */
#include "sdk/club/kit/Frames.h"

#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "sdk/club/adapters/SafeAreaHelper.h"
#include "sdk/club/navigation/SubscriptionManager.h"
#include "sdk/club/popups/SubscriptionPopup.h"

namespace ombrelo::club {

using namespace engine;

namespace {

constexpr Insets CARD_PADDING{44, 36, 44, 40};
constexpr float CARD_SPACING = 18;
// Negative insets push the shadow out past the card on every side, by 26 to 46 units.
constexpr Insets SHADOW_REACH{-36, -26, -36, -46};
constexpr RectDef CLOSE_BUTTON{anchor::TOP_RIGHT, {-46, -46}, {56, 56}};

}  // namespace

void RegisterScenePair(const std::string& name, const std::string& rootName, const TwinBuilder& build) {
    for (const bool portrait : {false, true}) {
        // The lambda copies the builder and the root name, because it may run long after this
        // call, when the references would be gone.
        Scenes::Register({.name = SubscriptionManager::TwinOf(name, portrait),
                          .build = [=](Scene& scene) { build(scene.Add(rootName), portrait); }});
    }
}

void RegisterPopupPair(const std::string& name, const TwinBuilder& build) {
    for (const bool portrait : {false, true}) {
        Template::Register(SubscriptionPopup::FOLDER + SubscriptionPopup::GetPopupName(name, portrait),
                           [=](Object& root) { build(root, portrait); });
    }
}

Canvas& AddClubCanvas(Object& root, bool portrait, int order) {
    return AddCanvas(root, {.order = order, .referenceSize = portrait ? CanvasDef::PORTRAIT : CanvasDef::LANDSCAPE});
}

Canvas& AddTurningCanvas(Object& root, int order) {
    return AddCanvas(root, {.order = order, .turnsWithScreen = true});
}

RectTransform& AddSafeArea(UiNode parent) {
    RectTransform& area = AddRect(parent, "SafeArea");
    area.GetObject().Add<SafeAreaHelper>();
    return area;
}

RectTransform& AddCard(UiNode parent, std::string name, float width) {
    // The height of 0 is only a start; the fitter added next takes it from the children.
    RectTransform& card = AddColumn(parent, std::move(name), {.size = {width, 0}}, Stack(CARD_SPACING, CARD_PADDING));
    card.GetObject().Add<ContentSizeFitter>();
    // Shadow and paper are floated, or the column would stack them as rows of their own. They go
    // in before any content, which belongs on top of them.
    Float(AddImage(card, "Shadow", Stretch(SHADOW_REACH), {.sprite = "club/icons/shadow", .raycastTarget = false}));
    Float(AddImage(card, "Paper", Stretch(), Rounded(PAPER)));
    return card;
}

Button& AddCloseButton(UiNode card) {
    Button& close = AddIconButton(card, "CloseButton", CLOSE_BUTTON, "close");
    Float(close);
    return close;
}

Dialog AddDialog(Object& root, bool portrait, std::string cardName, float width) {
    Canvas& canvas = AddClubCanvas(root, portrait);
    // The group sits on the root, so a fade takes dimmer and card together, while moving the
    // holder leaves the dimmer in place.
    auto& group = root.Add<CanvasGroup>();
    AddImage(canvas, "Dimmer", Stretch(), {.color = DIMMER});
    RectTransform& holder = AddRect(AddSafeArea(canvas), "Holder");
    RectTransform& card = AddCard(holder, std::move(cardName), width);
    return {canvas, group, holder, card, AddCloseButton(card)};
}

}  // namespace ombrelo::club
