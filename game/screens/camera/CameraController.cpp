/*
 * Moves the camera over the house in one of four modes, of which OnLateFrame runs the current one.
 * Events from items, characters and popups lock the camera or free it; while it is free, the first
 * finger pans, two fingers or the wheel zoom, and a released pan coasts on. Each of these
 * movements ends in MoveTo, which keeps the position within its limits. Pans go through MoveBy,
 * which also samples the offsets that the coasting speed is made from.
 */
#include "game/screens/camera/CameraController.h"

#include <numeric>

#include "game/screens/animals/Character.h"
#include "game/screens/panels/items/UIItem.h"
#include "game/screens/popups/UIPopup.h"
#include "game/shell/Config.h"
#include "game/world/items/Item.h"
#include "platform/base/Application.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Time.h"
#include "sdk/core/storage/SavedData.h"

namespace game {

namespace {

constexpr int FRAME_RATE = 60;

constexpr float FARTHEST_ZOOM = -10;
constexpr float NEAREST_ZOOM = -2;
constexpr float GLIDE_ZOOM = -5;
constexpr float DEPTH_PER_ZOOM_UNIT = 0.015f;
constexpr float ZOOM_UNITS_PER_PINCHED_PIXEL = 0.5f;

constexpr float DECELERATION_RATE = 0.75f;
constexpr float STOPPING_SPEED = 0.02f;  // units a frame
constexpr float EDGE_PAN_SPEED = 2;

constexpr float CHAR_FOLLOW_DURATION = 2;  // seconds
constexpr Vec2 FOLLOW_OFFSET{0, 1};

}  // namespace

void CameraController::OnCreate() {
    Instance = this;
    Application::targetFrameRate = FRAME_RATE;
    m_cam = GetObject().Require<Camera>();
    SubscribeToEvents();
    // Needs m_cam, which MoveTo reads for the view's size. This is the start if nothing is saved;
    // otherwise LoadPosition moves the camera again.
    MoveTo({Vec2(GetObject().Position()), START_ZOOM});
    LoadPosition();
}

void CameraController::SubscribeToEvents() {
    const auto lock = [this](const auto&...) { EnableLockedMode(); };
    // Letting go of something drops the speed gathered by panning at the edge, so the camera stays
    // put. Hiding a popup uses EnableFreeMode instead, which keeps the speed, so a coast that the
    // popup interrupted goes on.
    const auto release = [this](const auto&...) { StopAndFree(); };

    Item::OnItemTouched.Subscribe(this, lock);
    Item::OnItemReleased.Subscribe(this, release);
    Item::OnItemAtEdge.Subscribe(this, &CameraController::PanAtEdge);
    Character::OnCharacterPickedUp.Subscribe(this, lock);
    Character::OnCharacterReleased.Subscribe(this, release);
    Character::OnCharacterAtEdge.Subscribe(this, &CameraController::PanAtEdge);
    UIItem::OnUIItemTouched.Subscribe(this, lock);
    UIItem::OnUIItemReleased.Subscribe(this, release);
    UIPopup::OnPopupShow.Subscribe(this, lock);
    UIPopup::OnPopupHide.Subscribe(this, &CameraController::EnableFreeMode);
}

void CameraController::OnDisable() {
    EnableFreeMode();
    SaveCamPosition();
}

void CameraController::OnFocus(bool focused) {
    if (!focused) SaveCamPosition();
}

void CameraController::EnableFreeMode() {
    // ShowCharacter does not reset the timer, so it is cleared here for the next follow to get its
    // full time.
    m_followTimer = 0;
    m_followedTransform = nullptr;
    m_currentCameraMode = CameraMode::Free;

    // A finger may have wandered far since the camera last followed it.
    SetNewBeginPosition();
}

void CameraController::StopAndFree() {
    m_decelerationVelocity = {};
    EnableFreeMode();
}

void CameraController::PanAtEdge(Vec2 overshoot) {
    // Works in the locked mode too, as MoveBy does not look at the mode: that is how the map
    // scrolls while something is carried.
    MoveBy(overshoot * EDGE_PAN_SPEED);
}

void CameraController::ShowCharacter(Object& character) {
    m_followedTransform = character;
    m_currentCameraMode = CameraMode::Following;
    CenterOn(Vec2(character.Position()) + FOLLOW_OFFSET);
}

void CameraController::SnapCameraTo(Object* target) {
    if (!target || m_currentCameraMode == CameraMode::Locked) return;
    m_followedTransform = target;
    // The start includes the zoom, so the glide changes the zoom along with the place.
    m_followStartPos = GetObject().Position();
    m_animateToItemTimer = 0;
    m_currentCameraMode = CameraMode::Snapping;
}

void CameraController::SetNewBeginPosition() {
    if (!Input::Touches().empty()) AnchorAt(Input::Touches().front());
}

void CameraController::OnLateFrame() {
    switch (m_currentCameraMode) {
        case CameraMode::Free:
            // Another finger's tap on a panel frees the camera, though the first still carries something.
            if (Item::InHand()) return SetNewBeginPosition();
            HandleTouchPan();
            HandleDeceleration();
            HandleTouchZoom();
            if (Input::WheelDelta() != 0) ZoomBy(Input::WheelDelta());
            return;
        case CameraMode::Following: return Follow();
        case CameraMode::Snapping: return Glide();
        case CameraMode::Locked: return;
    }
}

void CameraController::HandleTouchPan() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty()) return;
    const Touch& touch = touches.front();

    if (touch.phase == TouchPhase::Ended) {
        // The first finger has gone but the second still holds the map. The pan passes to it from
        // where it is now, without a coast or a jump.
        if (touches.size() > 1 && touches[1].phase != TouchPhase::Ended) return AnchorAt(touches[1]);
        m_panEnded = true;
        SaveCamPosition();
    } else if (touch.phase == TouchPhase::Began || touch.finger != m_panFinger) {
        AnchorAt(touch);
    } else if (touch.phase == TouchPhase::Moved) {
        // If the finger held x = 3 and is now over x = 2.5, the camera moves by 0.5 and brings 3
        // back under it. The new anchor is taken after the move because the bounds may have
        // stopped the camera short; with the old one, the finger would have to travel back before
        // the map moved again.
        MoveBy(m_touchPos - GroundPoint(touch.position));
        AnchorAt(touch);
    }
}

void CameraController::HandleDeceleration() {
    if (!m_panEnded) return;
    // MoveBy sets the speed afresh from the last three offsets, at 1.5 times their mean, so the
    // factor is applied both before and after it. Together they make 0.5625, and 0.5625 * 1.5 is
    // about 0.84, so the coast dies away. With one factor it would be 1.125, and the coast would
    // grow.
    m_decelerationVelocity *= DECELERATION_RATE;
    if (std::abs(m_decelerationVelocity.x) > STOPPING_SPEED || std::abs(m_decelerationVelocity.y) > STOPPING_SPEED) {
        MoveBy(m_decelerationVelocity);
        m_decelerationVelocity *= DECELERATION_RATE;
    } else {
        m_decelerationVelocity = {};
        m_panEnded = false;
    }
}

void CameraController::HandleTouchZoom() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() != 2) return;
    const Vec2 span = touches[0].position - touches[1].position;
    // Taking each finger's own movement off gives the span of the frame before. Growing from 280
    // to 300 pixels is 20 * 0.5 = 10 zoom units, or 0.15 in z: from -7.5 to -7.35, which is
    // nearer.
    const Vec2 previousSpan = span - (touches[0].delta - touches[1].delta);
    ZoomBy((glm::length(span) - glm::length(previousSpan)) * ZOOM_UNITS_PER_PINCHED_PIXEL);
}

void CameraController::Follow() {
    m_followTimer += Time::Delta();
    if (!m_followedTransform || m_followTimer > CHAR_FOLLOW_DURATION) return StopAndFree();
    CenterOn(Vec2(m_followedTransform->Position()) + FOLLOW_OFFSET);
}

void CameraController::Glide() {
    if (!m_followedTransform) return StopAndFree();
    const Vec2 target = m_followedTransform->Position();
    if (m_animateToItemTimer <= snapToItemCurve.EndTime()) {
        const float progress = snapToItemCurve.Evaluate(m_animateToItemTimer);
        // The target is read again each frame, so one that moves is still reached. Unclamped, the
        // curve may swing past 1 and back.
        MoveTo(LerpUnclamped(m_followStartPos, Vec3(target, GLIDE_ZOOM), progress));
        m_animateToItemTimer += Time::Delta();
        return;
    }
    // The last step of the curve may fall short of its end, so the camera is put on the target
    // exactly. Listeners then run while the mode is still Snapping, before the camera is freed.
    CenterOn(target);
    OnCameraSnapped.Raise();
    StopAndFree();
}

void CameraController::MoveBy(Vec2 offset) {
    CenterOn(Vec2(GetObject().Position()) + offset);

    std::shift_left(m_samplingVector.begin(), m_samplingVector.end(), 1);
    m_samplingVector.back() = offset;
    // The sum of three samples over 2, not 3: a steady pan of 1 unit a frame gives a speed of 1.5.
    m_decelerationVelocity =
        std::accumulate(m_samplingVector.begin(), m_samplingVector.end(), Vec2()) / float(m_samplingVector.size() - 1);
}

void CameraController::ZoomBy(float amount) {
    MoveTo(GetObject().Position() + Vec3(0, 0, amount * DEPTH_PER_ZOOM_UNIT));
}

void CameraController::CenterOn(Vec2 point) {
    MoveTo({point, GetObject().Position().z});
}

void CameraController::MoveTo(Vec3 position) {
    const float zoom = std::clamp(position.z, FARTHEST_ZOOM, NEAREST_ZOOM);

    // The bounds hold at the start zoom. At any other, the view's edges stop where they would have stopped then.
    const Vec2 margin = m_cam->HalfExtentAt(-zoom) - m_cam->HalfExtentAt(-START_ZOOM);
    const Rect bounds = Config::WorldRect();
    GetObject().SetPosition({glm::clamp(Vec2(position), bounds.min + margin, bounds.max - margin), zoom});
}

void CameraController::AnchorAt(const Touch& touch) {
    m_panFinger = touch.finger;
    m_touchPos = GroundPoint(touch.position);
}

Vec2 CameraController::GroundPoint(Vec2 screenPosition) const {
    return m_cam->ScreenToRay(screenPosition).AtZ(0);
}

void CameraController::LoadPosition() {
    // Going through MoveTo fits a saved position to the present bounds.
    if (const auto saved = TryFromJson<Vec3>(ombrelo::SavedData::GetJSON(POSITION_KEY))) MoveTo(*saved);
}

void CameraController::SaveCamPosition() const {
    ombrelo::SavedData::SetJSON(POSITION_KEY, ToJson(GetObject().Position()));
}

}  // namespace game
