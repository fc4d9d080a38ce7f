/// A lock that opens for watching a rewarded ad.
#pragma once

#include "game/world/locks/LockBase.h"

namespace game {

class LockAd : public LockBase {
public:
    void Initialize(int, const std::string& lockName) override { LockBase::Initialize(0, lockName); }

    /// The first part of the lock's name, up to "_", chooses the ad's location.
    void TryUnlock() override;

private:
    void OnAdFinished(bool success);
};

}  // namespace game
