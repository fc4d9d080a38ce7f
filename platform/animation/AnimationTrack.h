/// One of a skeleton's tracks: the animation that it plays, those that are fading out, and those that wait.
#pragma once

#include "platform/animation/data/Pose.h"

namespace engine {

/// How an animation is to be played: `{.loop = true}`.
struct PlayOptions {
    std::size_t track = 0;  // a higher track replaces only what it keys
    bool loop = false;
    float startTime = 0;  // seconds into the animation
    float fade = 0.15f;   // seconds from what was there before
};

class AnimationTrack {
public:
    /// Replaces what plays and what waits.
    void Play(const Animation& animation, const PlayOptions& options);
    void Queue(const Animation& animation, const PlayOptions& options);

    /// Null if the track is empty. An animation that is over stays, in its last pose.
    const Animation* Current() const { return m_layers.empty() ? nullptr : m_layers.back().animation; }
    float CurrentTime() const { return m_layers.empty() ? 0 : m_layers.back().ClipTime(); }

    /// Gives the animations that came to their end or to the end of a loop meanwhile.
    std::vector<const Animation*> Advance(float seconds);

    void Apply(Pose& pose) const;

private:
    struct Layer {
        const Animation* animation;
        PlayOptions options;
        float time = options.startTime;
        float age = 0;
        bool isOver = false;

        bool Loops() const { return options.loop && animation->duration > 0; }
        float ClipTime() const;
        float Weight() const { return Clamp01(age / options.fade); }
    };

    void Begin(Layer layer);
    void Run(float seconds);

    std::vector<Layer> m_layers;  // each fades in over those before it
    std::vector<Layer> m_queue;
};

}  // namespace engine
