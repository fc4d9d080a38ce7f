/*
 * Opens a scene additively over the map, hides the map's root objects meanwhile, and brings them
 * back once the overlay is unloaded. `s_change` holds the running operation and blocks further
 * requests until it is done. The map must first be announced through `SetMapLoaded`, or no overlay
 * opens.
 */
#include "game/shell/GameManager.h"

#include "platform/base/Strings.h"
#include "sdk/ads/AdServices.h"

namespace game {

using ombrelo::AdLocation;
using ombrelo::AdServices;

void GameManager::SetMapLoaded(bool loaded) {
    m_mapIsLoaded = loaded;
    m_mapScene = Scenes::Active();
}

void GameManager::LoadDressupScene() {
    OpenOverlay(scene_index::DRESS_UP, DressupSceneLoaded);
}

void GameManager::LoadIntroScene() {
    OpenOverlay(scene_index::INTRO, IntroSceneLoaded);
}

// With the map already active, this does nothing. Otherwise the active scene is taken to be the
// overlay and unloaded, and the map returns when that completes.
void GameManager::LoadMapScene() {
    if (IsChanging()) return;
    if (!HasMap()) {
        s_change = Scenes::LoadAsync(scene_index::LOADING);
    } else if (m_mapScene != &Scenes::Active()) {
        s_change = Scenes::UnloadAsync(Scenes::Active());
        s_change->OnCompleted.SubscribeForever(UnloadDressup_completed);
    }
}

void GameManager::OpenOverlay(int buildIndex, void (*onLoaded)(Scene&)) {
    if (IsChanging() || !HasMap() || m_mapScene != &Scenes::Active()) return;
    s_change = Scenes::LoadAsync(buildIndex, LoadMode::Additive);
    s_loadListener = Scenes::OnLoaded.SubscribeForever(onLoaded);
}

void GameManager::DressupSceneLoaded(Scene& scene) {
    // The listener is meant for one load only; left in place, it would treat the next loaded scene
    // as this overlay too.
    Scenes::OnLoaded.Unsubscribe(s_loadListener);
    if (Contains(scene.Name(), "DressUp")) CoverMapWith(scene);
}

void GameManager::IntroSceneLoaded(Scene& scene) {
    Scenes::OnLoaded.Unsubscribe(s_loadListener);
    CoverMapWith(scene);
}

void GameManager::CoverMapWith(Scene& overlay) {
    // The overlay is made active afterwards, and that is how `LoadMapScene` later tells that the
    // map is covered.
    SetMapSceneRootsActive(false);
    Scenes::SetActive(overlay);
}

void GameManager::UnloadDressup_completed() {
    if (!m_mapScene) return;
    // First, since what the map makes as it comes back to life belongs to it.
    Scenes::SetActive(*m_mapScene);
    SetMapSceneRootsActive(true);
    if (AdServices::CanShowAd(AdLocation::KEYWORD_BRANCH_END, true)) AdServices::ShowAd(AdLocation::KEYWORD_BRANCH_END);
}

// Hiding records the roots that were on, and showing switches on just those. The calls must
// alternate: a second hide would find the roots off already and replace the list with an empty
// one.
void GameManager::SetMapSceneRootsActive(bool active) {
    // What was off already, such as an animal that is still in the shop, stays off.
    if (!active && m_mapScene) {
        s_hiddenRoots = m_mapScene->Roots();
        std::erase_if(s_hiddenRoots, [](const Object* root) { return !root->IsActiveSelf(); });
    }
    for (const Ref<Object>& root : s_hiddenRoots) {
        // A root may have been destroyed while it was hidden.
        if (root) root->SetActive(active);
    }
}

}  // namespace game
