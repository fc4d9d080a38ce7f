/// The club's scenes, which are loaded over the game's, and the way into and out of the club screen.
#pragma once

#include <array>

#include "platform/base/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/RectTransform.h"

namespace ombrelo {

/// Also the component at the root of the club screen.
class SubscriptionManager : public engine::Component {
public:
    /// The landscape twins.
    static constexpr const char* CLUB_SCENE = "Subscription_Screen";
    static constexpr const char* GATE_SCENE = "Parental_Gate_Screen";
    static constexpr const char* SIGN_IN_SCENE = "Signin_Screen";
    static constexpr const char* GAMES_SCENE = "Subscription_Games_Screen";

    static inline engine::Ref<SubscriptionManager> instance;

    engine::Ref<engine::RectTransform> rootRectTransform;

    static bool IsPortrait() { return engine::Screen::Width() < engine::Screen::Height(); }

    static std::string TwinOf(const std::string& scene, bool portrait = IsPortrait()) {
        return portrait ? scene + "_Portrait" : scene;
    }

    /// The twins for the screen's present shape, and whether those are loaded.
    static std::string SUBSCRIPTION_SCENE_NAME() { return TwinOf(CLUB_SCENE); }
    static std::string PARENTAL_GATE_SCENE() { return TwinOf(GATE_SCENE); }
    static std::string SIGN_IN_SCREEN_SCENE() { return TwinOf(SIGN_IN_SCENE); }
    static std::string SUBSCRIPTION_GAMES_SCENE_NAME() { return TwinOf(GAMES_SCENE); }
    static bool SubscriptionSceneOpened() { return engine::Scenes::FindLoaded(SUBSCRIPTION_SCENE_NAME()); }
    static bool ParentalGateSceneOpened() { return engine::Scenes::FindLoaded(PARENTAL_GATE_SCENE()); }
    static bool SignInSceneOpened() { return engine::Scenes::FindLoaded(SIGN_IN_SCREEN_SCENE()); }

    /// These two know both twins.
    static bool IsSubscriptionScene(std::string_view name);
    static bool SubscriptionScenesOpened();

    /// Opens the blocker, which the scene takes away as it wakes. False if the scene is there or on its way.
    static bool LoadBehindBlocker(const std::string& scene);

    static void Open() { LoadBehindBlocker(SUBSCRIPTION_SCENE_NAME()); }

    /// Not while the parental gate is open.
    static void CloseSubscriptionScene();

    /// Without the slide.
    static void UnloadSubscriptionScene();

    static void SignOut(bool manualClick);

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Lets a screen that covers the club screen switch it off meanwhile.
class SubscriptionScreenRoot : public engine::Component {
public:
    static inline engine::Ref<SubscriptionScreenRoot> instance;

    static void SetEnabled(bool enabled) {
        if (instance) instance->GetObject().SetActive(enabled);
    }

private:
    void OnCreate() override;
};

}  // namespace ombrelo
