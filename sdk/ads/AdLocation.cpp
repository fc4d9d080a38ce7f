/*
 * Defines the fixed lists of ad places and answers whether a keyword belongs to the forced or the
 * soft ones. The lists hold copies of the keyword constants from the header, and a lookup compares
 * the text itself, exactly and with case. No keyword is in both the forced and the soft list, and
 * `all_locations` contains both.
 */
#include "sdk/ads/AdLocation.h"

#include <algorithm>

namespace ombrelo {

// `KEYWORD_BRANCH_END` has the text "forced", so a lookup of "branch_end" finds nothing here. The
// size is also written in the header: a surplus entry does not compile, but a missing one leaves a
// blank keyword at the end.
const std::array<AdLocationKeyword, 4> AdLocation::forced_locations{KEYWORD_START, KEYWORD_BETWEEN_SCENES,
                                                                    KEYWORD_BRANCH_END, KEYWORD_BRANCH_START_END};

// A new soft place must be added to `all_locations` too, if the lists are to stay consistent.
const std::array<AdLocationKeyword, 4> AdLocation::soft_locations{KEYWORD_START_PANEL, KEYWORD_MAIN_MAP_PANEL,
                                                                  KEYWORD_MAP_PANEL, KEYWORD_MOVIE_THEATER};

// Follows the order in which the header declares the constants, which makes a forgotten one easy
// to spot.
const std::array<AdLocationKeyword, 27> AdLocation::all_locations{KEYWORD_START,
                                                                  KEYWORD_BETWEEN_SCENES,
                                                                  KEYWORD_MOVIE_THEATER,
                                                                  KEYWORD_SCENE_BANNER,
                                                                  KEYWORD_BRANCH_END,
                                                                  KEYWORD_PURCHASE_BRANCH,
                                                                  KEYWORD_PURCHASE_UNLOCK_ALL,
                                                                  KEYWORD_PURCHASE_TIME_LIMIT,
                                                                  KEYWORD_DRESS_UP_ITEM,
                                                                  KEYWORD_DECORATE_ITEM,
                                                                  KEYWORD_DRAWING_COLOR,
                                                                  KEYWORD_DRAWING_ITEM,
                                                                  KEYWORD_MAIN_MAP_PANEL,
                                                                  KEYWORD_MAP_PANEL,
                                                                  KEYWORD_START_PANEL,
                                                                  KEYWORD_PURCHASE_LIVE,
                                                                  KEYWORD_INCREASE_STATUS,
                                                                  KEYWORD_DRAG_ITEM,
                                                                  KEYWORD_REWARD_COINS,
                                                                  KEYWORD_DOUBLE_COINS,
                                                                  KEYWORD_TOOL_UNLOCK,
                                                                  KEYWORD_NOT_ENOUGH_COINS,
                                                                  KEYWORD_TIMED_GIFT,
                                                                  KEYWORD_CUSTOM_MORE_APPS,
                                                                  KEYWORD_WATCH_AD_BUTTON,
                                                                  KEYWORD_BRANCH_START_END,
                                                                  KEYWORD_IN_GAME};

// The projection compares each entry's text with `keyword`, so no `AdLocationKeyword` has to be
// built. "start" is forced, "start_panel" is not.
bool AdLocation::IsLocationForced(std::string_view keyword) {
    return std::ranges::count(forced_locations, keyword, &AdLocationKeyword::keyword) > 0;
}

// "movie_theater" and the three panel places answer true; an unknown keyword answers false.
bool AdLocation::IsLocationSoft(std::string_view keyword) {
    return std::ranges::count(soft_locations, keyword, &AdLocationKeyword::keyword) > 0;
}

}  // namespace ombrelo
