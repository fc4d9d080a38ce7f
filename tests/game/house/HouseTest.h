/// The real house, camera, ring and bin in a scene of their own, where no animal gets in the way.
#pragma once

#include <fstream>

#include "content/house/House.h"
#include "game/world/house/BoughsteadSerializer.h"
#include "game/world/house/Tree.h"
#include "platform/base/ReadFile.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/Scenes.h"
#include "sdk/core/storage/SavedData.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/Script.h"

namespace test {

using namespace game;

class HouseTest : public EngineTest {
protected:
    HouseTest() {
        ombrelo::SavedData::Init();
        content::RegisterHouseTemplates();
        Scenes::Register({"House", 0, [](Scene& scene) {
                              content::AddHouse(scene, content::AddCamera(scene));
                              content::AddHouseControls(content::AddHud(scene));
                          }});
    }

    /// Loads the scene afresh and waits for its house.
    void Open() {
        Scenes::Load("House");
        do player.Frames(1);
        while (!BoughsteadSerializer::Instance->IsRestored());
    }

    void Open(std::string_view houseFile) {
        WriteHouse(houseFile);
        Open();
    }

    void Play(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) tools::RunLine(player, line);
    }

    /// Leaves the finger down, with the thing under it in hand.
    void PickUp(const std::string& target) { Play({"press " + target, "wait 1.2"}); }

    /// As a panel does, with a finger of its own, which lifts at once.
    template <class T = Platform>
    Ref<T> Drop(const Template& kind, std::string name, Vec2 position) {
        const auto finger = std::make_shared<PointerState>(PointerState{.position = ScreenPoint(position)});
        const Ref<T> item = kind.Instantiate<T>({.name = std::move(name)});
        item->Initialize(finger, false);
        finger->isDown = false;
        player.Frames(2);
        return item;
    }

    static Vec2 ScreenPoint(Vec2 world) { return Camera::Main()->WorldToScreen({world, 0}); }
    static BoughsteadGraph& House() { return Tree::instance->GetGraph(); }
    static Platform* Find(const std::string& name) { return House().FindVertexByName(name); }

    static std::string Names(const auto& components) {
        std::string names;
        for (const auto& component : components) names += (names.empty() ? "" : " ") + component->Name();
        return names;
    }

    static void WriteHouse(std::string_view text) { std::ofstream(BoughsteadSerializer::FilePath()) << text; }
    static std::string HouseFile() { return ReadFile(BoughsteadSerializer::FilePath()).value_or(""); }

    HeadlessHost host;
    tools::Player player{host};
};

inline const Template PLANK = Platform::HORIZONTAL_TEMPLATE;
inline const Template LADDER = Platform::VERTICAL_TEMPLATE;
inline const Template SOFA = "Items/TreeObjects/Sofa";
constexpr std::string_view ROOT_ALONE = R"({"treeData":[{"name":"H_0"}]})";

}  // namespace test
