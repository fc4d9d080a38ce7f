/// What the debug console shows of the ads.
#pragma once

namespace ombrelo {

/// For the start hook: registers the templates of the tabs "Ads" and "Stats", and fills the console's slots.
void RegisterAdsConsole();

}  // namespace ombrelo
