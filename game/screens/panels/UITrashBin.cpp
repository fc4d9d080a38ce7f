/*
 * Grows and shrinks the bin through four states and decides whether a carried item is over it. The
 * pointer events keep a list of fingers over the bin, which IsAimedAt compares with the finger
 * that holds the item. That answer lifts the lid and, at the drop, decides whether the bin takes
 * the item.
 */
#include "game/screens/panels/UITrashBin.h"

#include "game/shell/Config.h"
#include "game/world/items/Item.h"
#include "game/world/items/ScaleApproach.h"
#include "platform/ui/Graphic.h"

namespace game {

namespace {

constexpr float SPEED = 15;
constexpr Vec3 LID_LIFT{16, 26, 0};  // pixels
constexpr float LID_TILT = -32;      // degrees

}  // namespace

void UITrashBin::OnCreate() {
    instance = this;
    m_as = GetObject().Get<AudioSource>();
    if (m_as) m_as->volume = Config::VOLUME;
    GetObject().SetLocalScale(Vec3(0));
    Show(false);
    if (lid) m_lidPosition = lid->LocalPosition();
}

void UITrashBin::ActivateTrashBin() {
    m_state = TrashBinState::STATE_ACTIVATING;
    Show(true);
}

void UITrashBin::DeactivateTrashBin() {
    // The graphics stay on while the bin shrinks; OnFrame hides them once the scale has arrived.
    m_state = TrashBinState::STATE_DEACTIVATING;
}

bool UITrashBin::IsAimedAt() const {
    const Item* item = Item::InHand();
    // Another finger resting on the bin does not count, only the one that carries the item.
    return item && item->State() == ItemState::STATE_TOUCHED && std::ranges::count(m_hovering, item->Finger()) > 0;
}

bool UITrashBin::IsMouseHoveredOver() {
    if (!IsAimedAt()) return false;
    // This check has effects: a true answer already starts the bin's exit, so code that only wants
    // to know should use IsAimedAt.
    DeactivateTrashBin();
    if (m_as) m_as->Play();
    if (movedToTrashParticleSystem) movedToTrashParticleSystem->Play();
    return true;
}

void UITrashBin::OnFrame() {
    if (m_state == TrashBinState::STATE_INACTIVE) return;
    // Before the return for a fully grown bin, because the lid must go on following the finger
    // then.
    if (lid) MoveLid();
    if (m_state == TrashBinState::STATE_ACTIVE) return;

    const bool growing = m_state == TrashBinState::STATE_ACTIVATING;
    if (!ApproachScale(GetObject(), Vec3(growing ? 1 : 0), SPEED)) return;
    m_state = growing ? TrashBinState::STATE_ACTIVE : TrashBinState::STATE_INACTIVE;
    Show(growing);
}

void UITrashBin::Show(bool shown) {
    for (Graphic* graphic : GetObject().AllInChildren<Graphic>()) graphic->SetEnabled(shown);
}

void UITrashBin::MoveLid() {
    // Each frame covers a share of the remaining way: at 60 frames a second 15 / 60 = 0.25, so the
    // opening goes 0, 0.25, 0.44.
    m_lidOpening = Lerp(m_lidOpening, IsAimedAt() ? 1.0f : 0.0f, SPEED * Time::Delta());
    lid->SetLocalPosition(m_lidPosition + LID_LIFT * m_lidOpening);
    lid->SetLocalRotation({0, 0, LID_TILT * m_lidOpening});
}

}  // namespace game
