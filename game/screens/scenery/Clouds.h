/// Clouds that drift over a field and come round again.
#pragma once

#include "game/shell/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"

namespace game {

class Cloud : public Component {
public:
    enum class FlyDir { Up, Down, Right, Left };

    /// Only a cloud that flies up or right comes back.
    FlyDir flyDirection = FlyDir::Right;

    void Initialize(SpriteId sprite, float spreadX, float spreadY);

private:
    void OnFrame() override;

    float m_speed = 0.75f;  // units a second
    float m_percentageSpeedFluctuation = 0.5f;
    float m_backDownY = 10;
    float m_backDownX = 10;
    Vec3 m_direction;
};

class CloudMaker : public Component {
public:
    std::vector<SpriteId> cloudSprites;
    Template cloudTemplate;
    int cloudCount = 10;

    /// The field reaches this far to each side, up and down, and back.
    float m_cloudSpreadX = 10;
    float m_cloudSpreadY = 10;
    float m_cloudSpreadZ = 5;

    Refs<Cloud> clouds;

private:
    void OnStart() override;
};

}  // namespace game
