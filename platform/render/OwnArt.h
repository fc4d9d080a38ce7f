/// Marks a folder of sheets as one scene's own art, which no other scene shows.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace engine {

/// Their textures leave the device when its object goes, and come back by themselves if they are drawn again.
class OwnArt : public Component {
public:
    explicit OwnArt(std::string folder) : m_folder(std::move(folder)) {}

private:
    void OnDestroy() override;

    std::string m_folder;
};

}  // namespace engine
