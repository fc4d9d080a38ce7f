#include "app/Hooks.h"

#include "content/map/MapScene.h"
#include "content/scenery/Backdrop.h"
#include "platform/scene/Scenes.h"

namespace app {

namespace {

void RegisterScenes() {
    for (const auto scene : {
             content::MapScene,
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
    };
    return hooks;
}

}  // namespace app
