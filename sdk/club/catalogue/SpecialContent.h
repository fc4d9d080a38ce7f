/// A game's special picture, shown large over its detail screen.
#pragma once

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

namespace club {

void RegisterSpecialContentPopup();

}  // namespace club

}  // namespace ombrelo
