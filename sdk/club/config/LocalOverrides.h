/// The testers' switches, which hold over this game's entry of the club configuration when they are turned on.
#pragma once

#include "sdk/club/config/SubscriptionData.h"
#include "sdk/core/storage/SavedData.h"

namespace ombrelo {

struct LocalSwitch {
    const char* title;
    const char* suffix;              // of its saved key
    bool GameData::*flag = nullptr;  // what it replaces in the game's entry

    std::string Key() const { return std::string("subscription_") + suffix; }
    bool IsOn() const { return SavedData::GetInt(Key()) == 1; }
};

/// Read once, at the start.
constexpr LocalSwitch OVERRIDE_SWITCH{"Use these switches (after a restart)", "override"};
constexpr LocalSwitch UI_TRACKING_SWITCH{"UI tracking", "ui_tracking_enabled"};
constexpr LocalSwitch GAME_SWITCHES[] = {
    {"Club active", "local_enabled", &GameData::active},
    {"Enabled on Android", "enabled_on_android", &GameData::android},
    {"Enabled on Amazon", "enabled_on_amazon", &GameData::amazon},
    {"Enabled on iOS", "enabled_on_ios", &GameData::ios},
    {"Rewarded ads", "video_ads", &GameData::rew},
    {"Interstitial ads", "interstitial_ads", &GameData::interstitial},
    {"Panel ads", "panel_ads", &GameData::promo_panel},
    {"Hide in the club's panel", "hide_in_subscription_panel", &GameData::hide_in_promo},
};

/// `settings` may be null.
inline void OverrideLocalSettings(GameData& game, SubscriptionSettings* settings) {
    for (const LocalSwitch& local : GAME_SWITCHES) game.*local.flag = local.IsOn();
    if (settings) settings->ui_tracking_enabled = UI_TRACKING_SWITCH.IsOn();
}

}  // namespace ombrelo
