/*
 * Draws a burst or loop of particles whose whole course is settled in advance. `Play` picks each
 * particle's random values and its birth time; `Draw` then works out age, place, size and opacity
 * from the clock, so no particle is updated between frames. Until `Play` has run, nothing is
 * drawn.
 */
#include "platform/render/ParticleSystem.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/base/Random.h"
#include "platform/base/Time.h"

namespace engine {

namespace {

// Shares of a particle's life.
constexpr float GROWING = 0.15f;
constexpr float FADING = 0.4f;

float Within(Vec2 range) {
    return Random::Range(range.x, range.y);
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleDef definition, SortingLayer layer, int order) : def(std::move(definition)) {
    sortingLayer = layer;
    sortingOrder = order;
}

void ParticleSystem::Play() {
    m_particles.clear();
    m_startTime = Time::Now();
    m_bounds = def.origin;
    if (def.sprites.empty()) return;

    for (int i = 0; i < def.count; ++i) {
        const float angle = Radians(Within(def.direction));
        // Births are spread evenly: 10 particles over 1 second come at 0, 0.1 and so on up to 0.9.
        const Particle& particle = m_particles.emplace_back(Particle{
            .sprite = Random::Pick(def.sprites),
            .color = Random::Pick(def.colors),
            .origin = def.origin.At(Vec2{Random::Value(), Random::Value()}),
            .velocity = Vec2(std::cos(angle), std::sin(angle)) * Within(def.speed),
            .birth = (def.loop ? Duration() : def.emitSeconds) * float(i) / float(def.count),
            .lifetime = Within(def.lifetime),
            .scale = Within(def.scale),
            .spin = Within(def.spin),
        });
        const Sprite* sprite = particle.sprite.Get();
        // The diagonal, because spin can turn the sprite to any angle.
        const Vec2 size(sprite ? glm::length(sprite->area.Size()) * particle.scale : 0);
        for (const float share : {0.0f, 0.5f, 1.0f}) {
            m_bounds = m_bounds.Joined(Rect::Around(PositionAt(particle, particle.lifetime * share), size));
        }
    }
}

bool ParticleSystem::IsPlaying() const {
    return !m_particles.empty() && (def.loop || Time::Now() - m_startTime < Duration());
}

void ParticleSystem::Draw(Painter& painter) {
    if (!IsPlaying()) return;
    for (const Particle& particle : m_particles) {
        const double sinceBirth = Time::Now() - m_startTime - particle.birth;
        // In a loop of 2 seconds, a birth at 1.5 gives an age of 0.5 at time 4. `fmod` keeps the
        // sign, so before its first birth a particle's age stays negative and it is skipped.
        const auto age = float(def.loop ? std::fmod(sinceBirth, Duration()) : sinceBirth);
        const float life = age / particle.lifetime;
        const Sprite* sprite = particle.sprite.Get();
        if (life <= 0 || life >= 1 || !sprite) continue;

        const float presence = Clamp01((1 - life) / FADING);
        // At life 0.8 presence is 0.5, so the particle has half its opacity and three quarters of
        // its size.
        const float scale = particle.scale * Clamp01(life / GROWING) * Lerp(0.5f, 1.0f, presence);
        Mat4 toWorld = glm::translate(GetObject().LocalToWorld(), Vec3(PositionAt(particle, age), 0));
        toWorld = glm::scale(glm::rotate(toWorld, Radians(particle.spin * age), Vec3(0, 0, 1)), Vec3(scale));
        painter.DrawSprite(*sprite, toWorld,
                           {.tint = WithAlpha(particle.color, particle.color.a * presence), .additive = def.additive});
    }
}

void ParticleSystem::OnStart() {
    if (playOnStart) Play();
}

Vec2 ParticleSystem::PositionAt(const Particle& particle, float age) const {
    // The integral of a speed that decays by `exp(-drag * age)`: with drag 2, the first second
    // covers only 0.43 of the undamped way. Without drag the formula would divide by 0.
    const float coasted = def.drag > 0 ? (1 - std::exp(-def.drag * age)) / def.drag : age;
    return particle.origin + particle.velocity * coasted - Vec2(0, def.gravity * age * age / 2);
}

}  // namespace engine
