/// Gives each instance of a sprite a look and a drawing order of its own, so that overlapping ones never flicker.
#pragma once

#include <vector>

#include "game/shell/Engine.h"
#include "platform/render/Sprite.h"

namespace game {

class BarSpritePicker : public Component {
public:
    /// With none, the renderer keeps its sprite.
    std::vector<SpriteId> barSprites;

private:
    void OnCreate() override;
};

}  // namespace game
