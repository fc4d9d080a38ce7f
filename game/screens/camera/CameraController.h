/// Moves the map's camera: pan with inertia, zoom, following an animal and gliding to a gift.
#pragma once

#include <array>

#include "game/shell/Engine.h"
#include "platform/animation/Curve.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace game {

/// On the camera's object. The house lies in the plane z = 0 and the camera's z is its zoom.
class CameraController : public Component {
public:
    enum class CameraMode { Free, Locked, Following, Snapping };

    static constexpr const char* POSITION_KEY = "Camera_position";
    static constexpr float START_ZOOM = -7.5f;

    static inline Ref<CameraController> Instance;

    /// A glide has reached its target.
    static inline Event<> OnCameraSnapped;

    /// A glide's progress over its time.
    Curve snapToItemCurve = Curve::EaseInOut();

    CameraMode Mode() const { return m_currentCameraMode; }
    void EnableFreeMode();
    void EnableLockedMode() { m_currentCameraMode = CameraMode::Locked; }

    /// Jumps to an animal and follows it for a moment.
    void ShowCharacter(Object& character);

    /// Glides there, unless the camera is locked or the target null.
    void SnapCameraTo(Object* target);

    /// Lets a pan go on from where the finger is now.
    void SetNewBeginPosition();

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnFocus(bool focused) override;

    void SubscribeToEvents();
    void StopAndFree();
    void PanAtEdge(Vec2 overshoot);

    void HandleTouchPan();
    void HandleDeceleration();
    void HandleTouchZoom();
    void Follow();
    void Glide();

    void MoveBy(Vec2 offset);
    void ZoomBy(float amount);
    void CenterOn(Vec2 point);

    /// As near to there as the zoom's limits and the world's bounds allow.
    void MoveTo(Vec3 position);

    void AnchorAt(const Touch& touch);
    Vec2 GroundPoint(Vec2 screenPosition) const;

    void LoadPosition();
    void SaveCamPosition() const;

    Ref<Camera> m_cam;
    CameraMode m_currentCameraMode = CameraMode::Free;

    Vec2 m_touchPos;  // the point of the house that the finger holds
    int m_panFinger = -1;
    bool m_panEnded = false;
    Vec2 m_decelerationVelocity;  // units a frame
    std::array<Vec2, 3> m_samplingVector{};

    Ref<Object> m_followedTransform;
    Vec3 m_followStartPos;
    float m_followTimer = 0;
    float m_animateToItemTimer = 0;
};

}  // namespace game
