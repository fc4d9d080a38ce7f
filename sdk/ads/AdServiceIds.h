/// The ids by which the configuration and the analytics know the ad networks. Few of them have a connector here.
#pragma once

namespace ombrelo {

/// Reached through `AdService`, as in `AdService::SERVICE_KIDOZ`.
struct AdServiceIds {
    // These numbers leave the program: the id given to the `AdService` constructor goes out as
    // `ad_network_id` in `TrackEvent`. Changing one would put a network's events under another
    // number than before. They are plain ints, so the compiler does not notice if two are equal.
    static constexpr int SERVICE_CHARTBOOST = 1;
    static constexpr int SERVICE_INMOBI = 2;
    static constexpr int SERVICE_SUPER_AWESOME = 3;
    static constexpr int SERVICE_KIDOZ = 4;
    static constexpr int SERVICE_AD_MOB = 5;
    static constexpr int SERVICE_APP_LOVIN = 6;
    // Ids 37 and 38 have similar names but are separate values, so events sent under them stay
    // apart from those of 7.
    static constexpr int SERVICE_IRONSOURCE = 7;
    static constexpr int SERVICE_FYBER = 8;
    static constexpr int SERVICE_AERSERV = 9;
    static constexpr int SERVICE_AD_COLONY = 10;
    static constexpr int SERVICE_HEYZAP = 11;
    static constexpr int SERVICE_OGURY = 12;
    static constexpr int SERVICE_FLYMOB = 13;
    static constexpr int SERVICE_REVMOB = 14;
    static constexpr int SERVICE_VUNGLE = 15;
    static constexpr int SERVICE_STAGIO = 16;
    // Not interchangeable with 33, which is an id of its own.
    static constexpr int SERVICE_VEXAADS = 17;
    static constexpr int SERVICE_POPJAM = 18;
    static constexpr int SERVICE_PLAYABLE = 19;
    static constexpr int SERVICE_STARTAPP = 20;
    static constexpr int SERVICE_HUAWEI = 21;
    static constexpr int SERVICE_GRAVITE = 22;
    static constexpr int SERVICE_MINTEGRAL = 23;
    static constexpr int SERVICE_ODEEO_PLAYON = 24;
    static constexpr int SERVICE_PLAYWIRE = 25;
    static constexpr int SERVICE_FACEBOOK = 26;
    static constexpr int SERVICE_PANGLE = 27;
    static constexpr int SERVICE_NO_FILL = 28;
    static constexpr int SERVICE_ORGANIC = 29;
    static constexpr int SERVICE_AD_WORDS = 30;
    static constexpr int SERVICE_SANPCHAT = 31;
    static constexpr int SERVICE_LIFTOFF = 32;
    static constexpr int SERVICE_VEXAADS_CUSTOM = 33;
    static constexpr int SERVICE_APPLE_SEARCH_ADS = 34;
    static constexpr int SERVICE_GOOGLE_ADS = 35;
    static constexpr int SERVICE_APP_BRODA = 36;
    static constexpr int SERVICE_IRONSOURCE_CROSS_PROMO = 37;
    static constexpr int SERVICE_IRONSOURCE_DIRECT_DEALS = 38;
    static constexpr int SERVICE_REKLAMUP = 39;
    static constexpr int SERVICE_A4G = 40;
    // The name breaks the capitals of the others; code must spell it this way.
    static constexpr int SERVICE_AdAction = 41;
    static constexpr int SERVICE_ADVERTY = 42;
    // Stands apart from the run of 1 to 42, so the next network can take 43 without touching it.
    static constexpr int SERVICE_TEST_ADS = 100;
};

}  // namespace ombrelo
