/// Sparkles, puffs and confetti.
#pragma once

#include "platform/render/Renderer.h"

namespace engine {

/// Lengths are in the units of the object, which the particles move with. A pair is a range to draw from.
struct ParticleDef {
    std::vector<SpriteId> sprites;
    std::vector<Color> colors{WHITE};
    int count = 12;
    float emitSeconds = 0;  // 0 is one burst
    bool loop = false;      // each particle is born again once all have ended

    Rect origin;
    Vec2 direction{0, 360};  // degrees anticlockwise from the right
    Vec2 speed{1, 2};        // units a second
    Vec2 lifetime{0.5f, 0.8f};
    Vec2 scale{1, 1};
    Vec2 spin{-180, 180};  // degrees a second
    float gravity = 0;     // units a second squared, downwards
    float drag = 2;        // the rate at which the first speed dies away, a second
    bool additive = false;
};

/// A particle's whole flight is settled at its birth, so a system costs nothing unless it is being drawn.
class ParticleSystem : public Renderer {
public:
    ParticleDef def;
    bool playOnStart = false;

    explicit ParticleSystem(ParticleDef definition = {}, SortingLayer layer = DEFAULT_LAYER, int order = 0);

    /// Starts afresh.
    void Play();
    void Stop() { m_particles.clear(); }
    bool IsPlaying() const;

    void Draw(Painter& painter) override;
    std::optional<Rect> LocalBounds() const override { return m_bounds; }

private:
    struct Particle {
        SpriteId sprite;
        Color color;
        Vec2 origin;
        Vec2 velocity;
        float birth;  // seconds after `Play`
        float lifetime;
        float scale;
        float spin;
    };

    void OnStart() override;

    float Duration() const { return def.emitSeconds + def.lifetime.y; }
    Vec2 PositionAt(const Particle& particle, float age) const;

    std::vector<Particle> m_particles;
    double m_startTime = 0;
    Rect m_bounds;
};

}  // namespace engine
