/// Moves the player between the map and the scenes that open over it.
#pragma once

#include "game/shell/Engine.h"
#include "platform/scene/Scenes.h"

namespace game {

/// The game's scenes, by build index.
namespace scene_index {
constexpr int INTRO = 1;
constexpr int LOADING = 2;
constexpr int MAP = 3;
constexpr int DRESS_UP = 4;
}  // namespace scene_index

/// Under an overlay the map is only switched off, so the house and its animals go on where they were. While one change
/// of scene runs, asking for another does nothing.
class GameManager {
public:
    /// The house stands, and the active scene is its map.
    static void SetMapLoaded(bool loaded);
    /// Shown or hidden.
    static bool HasMap() { return m_mapIsLoaded && m_mapScene; }

    /// These two do nothing unless the map is shown.
    static void LoadDressupScene();
    static void LoadIntroScene();
    /// Closes the overlay; without a map below it, goes through the loading scene.
    static void LoadMapScene();

private:
    static bool IsChanging() { return s_change && !s_change->isDone; }
    static void OpenOverlay(int buildIndex, void (*onLoaded)(Scene&));
    static void DressupSceneLoaded(Scene& scene);
    static void IntroSceneLoaded(Scene& scene);
    static void CoverMapWith(Scene& overlay);
    static void UnloadDressup_completed();
    static void SetMapSceneRootsActive(bool active);

    static inline bool m_mapIsLoaded = false;
    static inline Ref<Scene> m_mapScene;
    static inline SceneOperationPtr s_change;
    static inline ListenerId s_loadListener = 0;
    static inline Refs<Object> s_hiddenRoots;
};

}  // namespace game
