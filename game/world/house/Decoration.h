/// A furnished house that is only there to be looked at.
#pragma once

#include <string_view>

#include "game/shell/Engine.h"

namespace game {

/// Builds `TREE` in its first frame. Nothing in it takes a press or carries anything.
class Decoration : public Component {
public:
    /// In the format of the house file. It spans x from -2 to 21.5 and y from 0 to 20.
    static const std::string_view TREE;

    /// Its place and scale are those of the whole house.
    Ref<Object> treeParent;

private:
    void OnStart() override;
};

}  // namespace game
