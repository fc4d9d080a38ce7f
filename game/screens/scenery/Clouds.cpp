/*
 * Scatters a field of clouds once at the start and then lets each cloud move itself. `CloudMaker`
 * gives every copy of its template a random place, size, tilt and sprite, and hands it the field's
 * half-width and half-height. Positions are local to the maker, so the field follows it.
 */
#include "game/screens/scenery/Clouds.h"

#include <array>

#include "platform/base/Random.h"
#include "platform/base/Time.h"

namespace game {

namespace {

constexpr std::array<Vec3, 4> DIRECTIONS{{{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}}};  // by `FlyDir`

constexpr float NEAREST_Z = 0.1f;
constexpr float MIN_SIZE = 0.5f;
constexpr float MAX_SIZE = 2;
constexpr float MAX_TILT = 10;  // degrees

}  // namespace

void Cloud::Initialize(SpriteId sprite, float spreadX, float spreadY) {
    GetObject().Require<SpriteRenderer>().sprite = std::move(sprite);
    m_backDownX = spreadX;
    m_backDownY = spreadY;
    // With the defaults the factor lies between 0.5 and 1.5, so the speed between 0.375 and 1.125.
    // It multiplies the current speed, so a second call would compound.
    m_speed *= Random::Range(1 - m_percentageSpeedFluctuation, 1 + m_percentageSpeedFluctuation);
    // The enum's value is the index, so `DIRECTIONS` must keep the order of `FlyDir`.
    m_direction = DIRECTIONS.at(std::size_t(flyDirection));
}

void Cloud::OnFrame() {
    Vec3 position = GetObject().LocalPosition() + m_direction * (Time::Delta() * m_speed);
    // Past the edge, the cloud jumps to the opposite one and keeps its other coordinate.
    if (position.y > m_backDownY) {
        position.y = -m_backDownY;
    } else if (position.x > m_backDownX) {
        position.x = -m_backDownX;
    }
    GetObject().SetLocalPosition(position);
}

void CloudMaker::OnStart() {
    for (int i = 0; i < cloudCount; ++i) {
        Object& object = cloudTemplate.Instantiate({.parent = &GetObject()});
        object.SetLocalPosition({Random::Range(-m_cloudSpreadX, m_cloudSpreadX),
                                 Random::Range(-m_cloudSpreadY, m_cloudSpreadY),
                                 Random::Range(m_cloudSpreadZ, NEAREST_Z)});
        const float size = Random::Range(MIN_SIZE, MAX_SIZE);
        const bool mirrored = Random::Int(0, 2) == 0;
        // A negative width flips the sprite, for variety among few pictures.
        object.SetLocalScale({mirrored ? -size : size, size, 1});
        object.SetLocalRotation({0, 0, Random::Range(-MAX_TILT, MAX_TILT)});

        Cloud& cloud = object.Require<Cloud>();
        cloud.Initialize(Random::Pick(cloudSprites), m_cloudSpreadX, m_cloudSpreadY);
        clouds.emplace_back(cloud);
    }
}

}  // namespace game
