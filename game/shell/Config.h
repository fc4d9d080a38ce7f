/// The game's global settings and built-in tables.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/shell/Singleton.h"

namespace game {

/// The values work without a component. In a release build, one that wakes sets them back to what ships.
class Config : public Singleton<Config> {
    // What ships.
    static constexpr float RELEASE_FIRST_GIFT_WAITTIME = 120;
    static constexpr float RELEASE_GIFT_WAITTIME = 90;
    static constexpr float RELEASE_DIAMONDBOX_WAITTIME = 240;
    static constexpr Vec4 RELEASE_WORLD_BOUNDS{-150, 150, -5, 150};

public:
    static constexpr const char* TYPE_NAME = "Config";

    static inline bool RELEASE_CONFIG = true;
    static inline bool DEBUG = false;
    static inline bool CHEAT = false;

    /// Whether items and animals start locked.
    static inline bool LOCKED = true;
    static inline float VOLUME = 1;
    static inline bool PANELS_RETRACT = true;

    // Seconds.
    static inline float FIRST_GIFT_WAITTIME = RELEASE_FIRST_GIFT_WAITTIME;
    static inline float GIFT_WAITTIME = RELEASE_GIFT_WAITTIME;
    static inline float DIAMONDBOX_WAITTIME = RELEASE_DIAMONDBOX_WAITTIME;

    /// (x min, x max, y min, y max)
    static inline Vec4 WORLD_BOUNDS = RELEASE_WORLD_BOUNDS;

    /// The house of a new player, in the format of the house file.
    static std::string DEFAULT_STRING;

    /// The animals in the order of the shop, and what each costs in diamonds.
    static inline std::array<std::string, 9> DEFAULT_CHARS{"Mossling", "Bunny",    "Raccoon", "Cat",    "Dog",
                                                           "Fox",      "Elephant", "Sheep",   "Unicorn"};
    static inline std::array<int, 9> DEFAULT_CHAR_PRICES{0, 5, 10, 15, 20, 25, 30, 35, 40};

    static Rect WorldRect() { return {{WORLD_BOUNDS.x, WORLD_BOUNDS.z}, {WORLD_BOUNDS.y, WORLD_BOUNDS.w}}; }

    /// Nothing for a name that is no animal's.
    static std::optional<int> PriceOf(std::string_view animal);

private:
    void OnCreate() override;
};

}  // namespace game
