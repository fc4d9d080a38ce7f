/// A lock that opens for watching a rewarded ad.
#pragma once

#include "game/world/locks/LockBase.h"
#include "sdk/ads/AdLocation.h"

namespace game {

class LockAd : public LockBase {
public:
    /// The first part of the name, up to "_", chooses the ad's location.
    void Initialize(int value, const std::string& lockName) override;
    void TryUnlock() override;

    const ombrelo::AdLocationKeyword& Location() const { return m_currentLocationKeyword; }

private:
    void OnAdFinished(bool success);

    ombrelo::AdLocationKeyword m_currentLocationKeyword;
};

}  // namespace game
