/// What the buttons that change the scene call.
#pragma once

#include "game/shell/GameManager.h"

namespace game {

class MapLoadBtn : public Component {
public:
    void LoadMapScene() { GameManager::LoadMapScene(); }
};

class IntroLoadBtn : public Component {
public:
    void LoadIntroScene() { GameManager::LoadIntroScene(); }
};

class DressupLoadBtn : public Component {
public:
    void LoadDressupScene() { GameManager::LoadDressupScene(); }
};

/// Opens the stage in place of every other scene, for a screen that has no map below it.
class UILoadDressupScene : public Component {
public:
    void LoadDressupScene() { Scenes::Load("4_DressUp"); }
};

}  // namespace game
