/*
 * Holds the house that a new player gets, looks up the prices of animals and puts release values
 * in place when the component wakes. The settings are static, so other code reads them without an
 * instance.
 */
#include "game/shell/Config.h"

namespace game {

// A connection is a platform's name plus the letter of one of its ends, such as `H_2_R`. Each link
// stands on both sides: the first platform lists `V_1_B`, and `V_1` lists `H_0_R` in turn. Change
// both when editing. An end that joins nothing has no entry.
std::string Config::DEFAULT_STRING = R"({"treeData": [
  {"name": "H_0", "isHorizontal": true, "pos": {"x": 0, "y": 0}, "treeObjectData": {"name": ""},
   "edgeData": [{"connections": ["H_2_R", "V_2_B"]}, {"connections": ["H_1_L", "V_1_B"]}]},
  {"name": "H_1", "isHorizontal": true, "pos": {"x": 3.9, "y": 0}, "treeObjectData": {"name": ""},
   "edgeData": [{"connections": ["H_0_R", "V_1_B"]}]},
  {"name": "H_2", "isHorizontal": true, "pos": {"x": -3.9, "y": 0}, "treeObjectData": {"name": ""},
   "edgeData": [{"connections": ["H_0_L", "V_2_B"]}]},
  {"name": "V_1", "isHorizontal": false, "pos": {"x": 1.9200001, "y": 1.7}, "treeObjectData": {"name": ""},
   "edgeData": [{"connections": ["H_3_R", "H_4_L"]}, {"connections": ["H_0_R", "H_1_L"]}]},
  {"name": "V_2", "isHorizontal": false, "pos": {"x": -1.98, "y": 1.7}, "treeObjectData": {"name": ""},
   "edgeData": [{"connections": ["H_3_L", "H_5_R"]}, {"connections": ["H_0_L", "H_2_R"]}]},
  {"name": "H_3", "isHorizontal": true, "pos": {"x": 0, "y": 3.4}, "treeObjectData": {"name": "OneWheel"},
   "edgeData": [{"connections": ["V_2_T", "H_5_R"]}, {"connections": ["V_1_T", "H_4_L"]}]},
  {"name": "H_4", "isHorizontal": true, "pos": {"x": 3.9, "y": 3.4}, "treeObjectData": {"name": ""},
   "edgeData": [{"connections": ["V_1_T", "H_3_R"]}]},
  {"name": "H_5", "isHorizontal": true, "pos": {"x": -3.9, "y": 3.4}, "treeObjectData": {"name": ""},
   "edgeData": [{"connections": ["V_2_T", "H_3_L"]}]}
]})";

std::optional<int> Config::PriceOf(std::string_view animal) {
    const auto found = std::ranges::find(DEFAULT_CHARS, animal);
    if (found == DEFAULT_CHARS.end()) return std::nullopt;
    // The two arrays are matched by index, so they must be reordered together: "Cat" is at 3 and
    // costs 15.
    return DEFAULT_CHAR_PRICES.at(std::size_t(found - DEFAULT_CHARS.begin()));
}

void Config::OnCreate() {
    // The base only decides which instance is kept. A second `Config` still runs the lines below
    // and sets the values again.
    Singleton::OnCreate();
    // Outside a release build, the values keep whatever they were set to.
    if (!RELEASE_CONFIG) return;
    DEBUG = false;
    CHEAT = false;
    VOLUME = 1;
    WORLD_BOUNDS = RELEASE_WORLD_BOUNDS;
    PANELS_RETRACT = true;
    LOCKED = true;
    FIRST_GIFT_WAITTIME = RELEASE_FIRST_GIFT_WAITTIME;
    GIFT_WAITTIME = RELEASE_GIFT_WAITTIME;
    DIAMONDBOX_WAITTIME = RELEASE_DIAMONDBOX_WAITTIME;
}

}  // namespace game
