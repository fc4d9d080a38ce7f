/// The catalogue of the studio's games.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/Math.h"
#include "sdk/club/catalogue/SubscriptionScreenRawGameData.h"

namespace ombrelo {

class SubscriptionGameData {
public:
    explicit SubscriptionGameData(SubscriptionScreenRawGameData configured);

    const SubscriptionScreenRawGameData entry;
    const engine::Color card_color_light;
    const engine::Color card_color_dark;
    const engine::Color popup_color;

    bool HasSpecialContent() const;
};

/// A screen keeps the games that it shows, also when a new configuration has replaced them.
using SubscriptionGames = std::vector<std::shared_ptr<SubscriptionGameData>>;

class SubscriptionGameDataManager {
public:
    /// In the order of the configuration.
    static inline SubscriptionGames Data;

    static void Init(const std::vector<SubscriptionScreenRawGameData>& entries);
    static SubscriptionGames GetReleasedGamesData() { return Select(false); }
    static SubscriptionGames GetComingSoonGamesData() { return Select(true); }

private:
    static SubscriptionGames Select(bool comingSoon);
};

}  // namespace ombrelo
