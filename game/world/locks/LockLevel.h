/// A lock that opens once the player has reached its level.
#pragma once

#include "game/world/locks/LockBase.h"

namespace game {

class LockLevel : public LockBase {
public:
    static inline Event<> OnNotEnoughXP;

    void Initialize(int level, const std::string& lockName) override;
    void TryUnlock() override;

    /// Whether the level is reached; changes nothing.
    bool TryAutoUnlock() const;

private:
    int m_levelToUnlock = 0;
};

}  // namespace game
