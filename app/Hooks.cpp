#include "app/Hooks.h"

#include "content/dressup/DressUpScene.h"
#include "content/house/House.h"
#include "content/locks/Locks.h"
#include "content/map/MapScene.h"
#include "content/rewards/Rewards.h"
#include "content/scenery/Backdrop.h"
#include "platform/scene/Scenes.h"
#include "sdk/ads/AdsStart.h"

namespace app {

namespace {

void RegisterScenes() {
    for (const auto scene : {
             content::MapScene,
             content::DressUpScene,
         }) {
        engine::Scenes::Register(scene());
    }
}

}  // namespace

engine::StartHooks Hooks() {
    engine::StartHooks hooks;
    hooks.beforeFirstScene = {
        RegisterScenes,         content::RegisterSceneryTemplates, content::RegisterHouseTemplates,
        content::RegisterLocks, content::RegisterDressUpTemplates, content::RegisterRewardTemplates,
        ombrelo::StartAds,
    };
    return hooks;
}

}  // namespace app
