/// The real map, with a house that each case furnishes as it likes.
#pragma once

#include <fstream>

#include "game/screens/animals/Character.h"
#include "game/screens/economy/Purchases.h"
#include "game/shell/Config.h"
#include "game/world/house/BoughsteadSerializer.h"
#include "game/world/house/Tree.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Time.h"
#include "sdk/core/storage/SavedData.h"
#include "tests/support/play/PlayTest.h"

namespace test {

using namespace game;
using enum CharacterState;

/// The new player's house has H_2, H_0 and H_1 below, H_5, H_3 and H_4 above, and the ladders V_2 and V_1 between.
class AnimalsTest : public PlayTest {
protected:
    using Keys = std::map<std::string, std::string>;

    static void WriteHouse(const BoughsteadData& house) {
        if (BoughsteadSerializer::Instance) BoughsteadSerializer::DeleteHouse();
        std::ofstream(BoughsteadSerializer::FilePath()) << ToJson(house);
    }

    /// The new player's house with only this furniture, by plank.
    static void Furnish(Keys furniture) {
        BoughsteadData house = BoughsteadData::Parse(Config::DEFAULT_STRING);
        for (PlatformData& platform : house.treeData) platform.treeObjectData.name = furniture[platform.name];
        WriteHouse(house);
    }

    /// The map anew, on these saved keys, up to the moment at which its house stands.
    void Reload(const Keys& saved = {}) {
        for (const auto& [key, value] : saved) ombrelo::SavedData::SetString(key, value);
        const Ref<Tree> old = Tree::instance;
        Scenes::Load("3_Map");
        ASSERT_TRUE(PlayUntil([old] { return !old && BoughsteadSerializer::Instance->IsRestored(); }));
    }

    static Keys AllNineBought() {
        Keys keys;
        for (const std::string& animal : Config::DEFAULT_CHARS)
            keys["Purchase_" + Purchases::AnimalButton(animal)] = "1";
        return keys;
    }

    static Refs<Character> Animals() { return Named("Animals").AllInChildren<Character>(); }
    static Character& Mossling() { return Named<Character>("Mossling"); }
    static Vec2 PlaceOf(const Component& component) { return component.GetObject().Position(); }

    static bool StandsOnAPlank(const Character& animal) {
        const Rect feet = Rect::Around(PlaceOf(animal), {0.3f, 0.12f});
        return std::ranges::any_of(Tree::instance->GetGraph().GetPlatforms(), [&feet](const Platform* plank) {
            return plank->IsHorizontal() && feet.Overlaps({plank->snapPos1->Position(), plank->snapPos2->Position()});
        });
    }

    /// Frame by frame, for at most `seconds`.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float seconds = 30) {
        for (const double end = Time::Now() + seconds; !condition() && Time::Now() < end;) Play("wait 0.017");
        return condition();
    }

    [[nodiscard]] bool MosslingReaches(CharacterState state) {
        return PlayUntil([state] { return Mossling().State() == state; });
    }

    /// As the bin does at the end of a long press, but at this very moment.
    static void ThrowAway(std::string_view platform) {
        Platform& removed = Named<Platform>(platform);
        Tree::instance->RemovePlatform(removed);
        removed.Die();
    }
};

}  // namespace test
