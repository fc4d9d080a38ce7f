/// Keeps the buttons in the bottom left corner laid out afresh every frame.
#pragma once

#include "game/shell/Engine.h"

namespace game {

class BotLeftButtonGroup : public Component {
private:
    void OnFrame() override;
};

}  // namespace game
