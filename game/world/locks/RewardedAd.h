/// The one way in which the game asks for an ad that earns something.
#pragma once

#include "game/shell/Engine.h"
#include "sdk/ads/AdServices.h"

namespace game {

/// False if no ad starts. Otherwise `onFinished` is told later whether it was watched, unless `asker` is gone by then.
template <class Asker>
bool ShowRewardedAd(const ombrelo::AdLocationKeyword& location, Asker& asker, void (Asker::*onFinished)(bool)) {
    const auto tell = [waiting = Ref<Asker>(asker), onFinished](bool success) {
        if (waiting) (*waiting.*onFinished)(success);
    };
    return ombrelo::AdServices::CanShowAd(location, true) && ombrelo::AdServices::ShowAd(location, tell);
}

}  // namespace game
