/*
 * Gathers what the engine has to run around the first scene, from the game's content and from the
 * SDK. `Hooks` calls none of it: it returns two lists of functions, and the scenes are registered
 * only when the host's start runs the first list. New scenes and templates are made known here.
 */
#include "app/Hooks.h"

#include "content/dressup/DressUpScene.h"
#include "content/house/House.h"
#include "content/intro/IntroScene.h"
#include "content/intro/TutorialPieces.h"
#include "content/locks/Locks.h"
#include "content/map/MapScene.h"
#include "content/rewards/Rewards.h"
#include "content/scenery/Backdrop.h"
#include "game/shell/TargetFPS.h"
#include "platform/scene/Scenes.h"
#include "sdk/ads/AdsStart.h"
#include "sdk/analytics/AnalyticsStart.h"
#include "sdk/club/ClubStart.h"
#include "sdk/consent/ConsentConnector.h"
#include "sdk/core/CoreStart.h"
#include "sdk/core/logo/LogoScene.h"
#include "sdk/devtools/DebugConsole.h"
#include "sdk/root/Ombrelo.h"

namespace app {

namespace {

void RegisterScenes() {
    engine::Scenes::Register(ombrelo::LogoScene(ombrelo::Ombrelo::AddTo));
    // The logo scene stands apart because it takes an argument. These are plain functions of one
    // type, as the braced list requires.
    for (const auto scene : {
             content::IntroScene,
             content::LoadingScene,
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
        RegisterScenes,
        content::RegisterSceneryTemplates,
        content::RegisterHouseTemplates,
        content::RegisterLocks,
        content::RegisterDressUpTemplates,
        content::RegisterRewardTemplates,
        content::RegisterTutorialTemplates,
        content::DressClubButton,
        ombrelo::DebugConsole::RegisterLogs,
        ombrelo::StartCore,
        ombrelo::sfbx::BasePackageConnector::Init,
        ombrelo::StartAds,
        ombrelo::StartAnalytics,
        ombrelo::RegisterClub,
    };
    // The club is split between the lists: `RegisterClub` is in the one above, `StartClub` in this
    // one.
    hooks.afterFirstScene = {
        game::TargetFPS::InitializeFPS,
        ombrelo::sfbx::SFBXAdServicesBlocker::Init,
        ombrelo::StartClub,
    };
    return hooks;
}

}  // namespace app
