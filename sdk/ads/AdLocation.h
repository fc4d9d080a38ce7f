/// The places in a game where an ad may appear, and the configured ads that serve them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ombrelo {

class AdData;

struct AdLocationKeyword {
    std::string keyword;

    bool operator==(const AdLocationKeyword&) const = default;
};

/// One configured ad for one keyword.
struct AdLocation {
    AdLocationKeyword keyword;
    int location_id = 0;
    int campaign_id = 0;
    int ad_id = 0;
    double fill_rate = 0;  // its weight in the draw
    int priority = 0;      // smaller shows first
    AdData* ad = nullptr;  // may be shared with other locations

    /// The player did not ask for the ads of these, so timers keep them apart.
    static bool IsLocationForced(std::string_view keyword);

    /// Only these may show in a paid build.
    static bool IsLocationSoft(std::string_view keyword);

    static const std::array<AdLocationKeyword, 4> forced_locations;
    static const std::array<AdLocationKeyword, 4> soft_locations;

    /// All but the debug console's.
    static const std::array<AdLocationKeyword, 27> all_locations;

    static inline const AdLocationKeyword KEYWORD_START{"start"};
    static inline const AdLocationKeyword KEYWORD_BETWEEN_SCENES{"between_scenes"};
    static inline const AdLocationKeyword KEYWORD_MOVIE_THEATER{"movie_theater"};
    static inline const AdLocationKeyword KEYWORD_SCENE_BANNER{"scene_banner"};
    static inline const AdLocationKeyword KEYWORD_BRANCH_END{"forced"};
    static inline const AdLocationKeyword KEYWORD_PURCHASE_BRANCH{"purchase_branch"};
    static inline const AdLocationKeyword KEYWORD_PURCHASE_UNLOCK_ALL{"purchase_unlock_all"};
    static inline const AdLocationKeyword KEYWORD_PURCHASE_TIME_LIMIT{"purchase_time_limit"};
    static inline const AdLocationKeyword KEYWORD_DRESS_UP_ITEM{"dressup_item"};
    static inline const AdLocationKeyword KEYWORD_DECORATE_ITEM{"decorate_item"};
    static inline const AdLocationKeyword KEYWORD_DRAWING_COLOR{"drawing_color"};
    static inline const AdLocationKeyword KEYWORD_DRAWING_ITEM{"drawing_item"};
    static inline const AdLocationKeyword KEYWORD_MAIN_MAP_PANEL{"main_map_panel"};
    static inline const AdLocationKeyword KEYWORD_MAP_PANEL{"map_panel"};
    static inline const AdLocationKeyword KEYWORD_START_PANEL{"start_panel"};
    static inline const AdLocationKeyword KEYWORD_PURCHASE_LIVE{"purchase_live"};
    static inline const AdLocationKeyword KEYWORD_INCREASE_STATUS{"increase_status"};
    static inline const AdLocationKeyword KEYWORD_DRAG_ITEM{"drag_and_drop_item"};
    static inline const AdLocationKeyword KEYWORD_REWARD_COINS{"reward_coins"};
    static inline const AdLocationKeyword KEYWORD_DOUBLE_COINS{"double_coins"};
    static inline const AdLocationKeyword KEYWORD_TOOL_UNLOCK{"tool_unlock"};
    static inline const AdLocationKeyword KEYWORD_NOT_ENOUGH_COINS{"not_enough_coins"};
    static inline const AdLocationKeyword KEYWORD_TIMED_GIFT{"timed_gift"};
    static inline const AdLocationKeyword KEYWORD_CUSTOM_MORE_APPS{"custom_more_apps"};
    static inline const AdLocationKeyword KEYWORD_WATCH_AD_BUTTON{"watch_ad_button"};
    static inline const AdLocationKeyword KEYWORD_BRANCH_START_END{"branch_start_end"};
    static inline const AdLocationKeyword KEYWORD_IN_GAME{"in_game"};
    static inline const AdLocationKeyword KEYWORD_DEBUG_CONSOLE{"debug_console"};
};

}  // namespace ombrelo
