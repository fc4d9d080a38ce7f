/*
 * Drags a tutorial piece from its creation until its release, when it snaps to its target or is
 * destroyed. Initialize must come first, as it supplies the camera, pointer and sound source.
 */
#include "game/world/intro/TutorialPlatform.h"

#include "game/shell/Sound.h"
#include "platform/animation/SkeletonAnimation.h"

namespace game {

void TutorialPlatform::Initialize(const Pointer& pointer, Object* target) {
    m_cam = Camera::Main();
    m_evData = pointer;
    m_target = target;

    m_as = AddSource(GetObject());
    DefaultClip(m_putAudioClip, "Sounds/Items/MosslingBoughstead_GeneralObjectPlacing");
    DefaultClip(m_spawnAudioClip, "Sounds/FX/click");
    DefaultClip(m_wrongAudioClip, "Sounds/Rewards/Prize_gold_sparkle");

    FollowPointer();
    PlaySpawnSound();
    // Gathered before the piece is raised above the UI, since raising and reverting both work on
    // this set.
    m_rendererProperties = RendererProperties(GetObject().AllInChildren<Renderer>());
    RenderObjectOnTopOfUI();
}

bool TutorialPlatform::ReleasedNearTarget() {
    // A quick finger has come further since the last frame.
    FollowPointer();
    m_evData = nullptr;
    ResetLayerToOriginal();
    // Without a target the piece stays where it was let go.
    if (!m_target) return false;
    // At exactly 3 it still snaps. The distance is taken in three dimensions, so a difference in z
    // counts too.
    if (glm::distance(GetObject().Position(), m_target->Position()) > SNAP_DISTANCE) {
        GetObject().Destroy();
        return false;
    }
    GetObject().SetPosition(m_target->Position());
    PlayPutSound();
    return true;
}

void TutorialPlatform::PlayOneWheelAnimation() {
    auto* wheel = GetObject().InChildren<SkeletonAnimation>();
    if (!wheel) return;
    wheel->Play(WHEEL_ANIMATION);
    wheel->Queue("obj_idle", {.loop = true});
}

void TutorialPlatform::FollowPointer() {
    if (!m_evData) return;
    // A camera at z -10 gives a depth of 10, which reaches the plane z 0.
    const Vec3 point = m_cam->ScreenToWorld(m_evData->position, std::abs(m_cam->GetObject().Position().z));
    GetObject().SetLocalPosition({point.x, point.y, 0});
}

void TutorialPlatform::PlaySound(const AudioClip& clip) {
    if (m_as) m_as->Play(clip);
}

}  // namespace game
