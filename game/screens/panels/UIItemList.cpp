/*
 * Scrolls a panel's list to a given button and tells the panels when the list is in use. A press
 * on the list or its bar locks the camera until the release. A touch, on the background or on a
 * button, also cancels a scroll that is under way.
 */
#include "game/screens/panels/UIItemList.h"

#include "game/screens/camera/CameraController.h"

namespace game {

namespace {

constexpr float SCROLL_DURATION = 1;  // seconds

float AnchoredY(const UIItem& item) {
    return RectTransform::Of(item.GetObject()).AnchoredPosition().y;
}

void HoldCamera(bool still) {
    CameraController* camera = CameraController::Instance;
    if (camera) still ? camera->EnableLockedMode() : camera->EnableFreeMode();
}

}  // namespace

void UIItemList::OnStart() {
    m_scrollRect = GetObject().Require<ScrollView>();
    m_uiItems = m_scrollRect->content->GetObject().AllInChildren<UIItem>();
    // Most of the list is buttons, which take their presses themselves.
    UIItem::OnUIItemTouched.Subscribe(this, &UIItemList::StopScrolling);
}

void UIItemList::OnPointerDown(const Pointer&) {
    HoldCamera(true);
    PanelInteraction.Raise();
    StopScrolling();
}

void UIItemList::OnPointerUp(const Pointer&) {
    PanelInteraction.Raise();
    HoldCamera(false);
}

float UIItemList::MapRange(float from1, float to1, float from2, float to2, float value) {
    // With the first button at -50, the last at -450 and the wanted one at -150, mapping to 1 and
    // 0 gives -1 * -100 / -400 + 1 = 0.75, a quarter of the way down. Equal ends would divide by
    // zero.
    return from1 == to1 ? from2 : (to2 - from2) * (value - from1) / (to1 - from1) + from2;
}

void UIItemList::ScrollTo(UIItem& item) {
    // The check for an empty list also protects front() and back() below.
    if (m_uiItems.empty() || m_scrollRect->content->Height() <= m_scrollRect->viewport->Height()) return;

    const float start = m_scrollRect->NormalizedPosition(Vertical);
    const float end = MapRange(AnchoredY(*m_uiItems.front()), AnchoredY(*m_uiItems.back()), 1, 0, AnchoredY(item));
    const auto scroll = [this](float position) { m_scrollRect->SetNormalizedPosition(Vertical, position); };
    // Two tweens would otherwise set the same position in turn.
    StopScrolling();
    // A list already in place gets no duration but still completes, which counts as use and
    // restarts the idle time of the panels that listen.
    m_scrolling = Tweens::Value(GetObject(), start, end, start == end ? 0 : SCROLL_DURATION, scroll,
                                {.onComplete = [] { PanelInteraction.Raise(); }});
}

void UIItemList::CheckIfThereAreAvailableItems() {
    // An empty list counts as having no badges, so it raises the event too.
    if (std::ranges::none_of(m_uiItems, [](const UIItem* item) { return item->IsShowingNotification(); }))
        OnNotificationsHidden.Raise();
}

void UIScrollBar::OnPointerDown(const Pointer&) {
    HoldCamera(true);
}

void UIScrollBar::OnPointerUp(const Pointer&) {
    HoldCamera(false);
}

}  // namespace game
