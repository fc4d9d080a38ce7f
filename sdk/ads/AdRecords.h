/// The small records that travel with requests for ads.
#pragma once

#include "platform/base/Ref.h"

namespace ombrelo {

class InGameAdUnit;

struct AdPreferences {
    enum class BannerSize { SMALL, LARGE, SMART };
    enum class BannerPosition { TOP, BOTTOM };

    BannerSize banner_size = BannerSize::SMALL;
    BannerPosition banner_position = BannerPosition::TOP;
};

struct AdShowParameters {
    engine::Ref<InGameAdUnit> in_game_ad_unit;  // the slot to draw into; none for any other ad
};

struct AdOffset {
    int x = 0;
    int y = 0;

    static AdOffset GetDefault() { return {}; }
};

}  // namespace ombrelo
