/// A plank, ladder or wheel of the tutorial. It belongs to no house, and fits one marked place.
#pragma once

#include "game/world/items/RendererProperties.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Pointer.h"
#include "platform/render/Camera.h"

namespace game {

class TutorialPlatform : public Component {
public:
    static constexpr float SNAP_DISTANCE = 3;
    /// The wheel's animation, and Mossling's in it.
    static constexpr const char* WHEEL_ANIMATION = "obj_int_wheel";

    /// Each has a default.
    AudioClip m_putAudioClip;
    AudioClip m_spawnAudioClip;
    AudioClip m_wrongAudioClip;

    /// It follows the pointer from now on.
    void Initialize(const Pointer& pointer, Object* target);
    /// Takes its place if it is near enough, and else vanishes.
    bool ReleasedNearTarget();

    void PlayOneWheelAnimation();
    void RenderObjectOnTopOfUI() { m_rendererProperties.SetAsPickedUp(); }
    void ResetLayerToOriginal() { m_rendererProperties.RevertToOriginal(); }
    void PlayPutSound() { PlaySound(m_putAudioClip); }
    void PlaySpawnSound() { PlaySound(m_spawnAudioClip); }
    void PlayWrongSound() { PlaySound(m_wrongAudioClip); }

private:
    void OnFrame() override { FollowPointer(); }
    void FollowPointer();
    void PlaySound(const AudioClip& clip);

    Pointer m_evData;
    Ref<Object> m_target;
    Ref<Camera> m_cam;
    Ref<AudioSource> m_as;
    RendererProperties m_rendererProperties;
};

}  // namespace game
