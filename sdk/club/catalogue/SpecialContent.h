/// A game's special picture, shown large over its detail screen.
#pragma once

#include "platform/render/Camera.h"
#include "sdk/club/catalogue/SubscriptionGameData.h"
#include "sdk/club/popups/SubscriptionPopup.h"

namespace ombrelo {

class SpecialContentImagePopup : public SubscriptionPopup {
public:
    static constexpr const char* NAME = "SpecialContentImagePopup";

    engine::Ref<engine::Image> rawImage;
    std::shared_ptr<SubscriptionGameData> GameData;

    static void Open(std::shared_ptr<SubscriptionGameData> game);
};

/// Shows the wide layout of the special content on screens at least as wide as `AspectRatioTrigger`, else the narrow
/// one.
class SpecialContentTextGroup : public engine::Component {
public:
    engine::Ref<engine::Object> sizeDeltaOne;  // wide
    engine::Ref<engine::Object> sizeDeltaTwo;  // narrow
    engine::Ref<engine::RectTransform> target;
    float AspectRatioTrigger = 1;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    engine::Ref<engine::Camera> m_cam;
    float m_lastAspect = 0;
};

namespace club {

void RegisterSpecialContentPopup();

}  // namespace club

}  // namespace ombrelo
