/*
 * Checks how the house is written to disk, read back and rescued when something interrupts. A test
 * usually puts a text at the serializer's file path, opens the scene, lets game time pass and then
 * compares the file on disk with the live tree. The scene, the tree and the serializer are reached
 * through static instances, so Open() has to finish before a test reads them. The parameterised
 * tests at the end run the same two carrying cases through five ways of being interrupted.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "HouseTest.h"
#include "game/shell/Config.h"
#include "platform/base/JsonRecord.h"
#include "platform/outside/engineanalytics/EngineAnalyticsStandIn.h"
#include "platform/scene/World.h"
#include "tests/support/Mishaps.h"
#include "tools/bench/SampleHouse.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::Not;

using HouseSaving = HouseTest;

// The delay counts from the first change and is not restarted by later ones. The second change
// comes at 0.9 s and the file is there at 1.05 s, only 0.15 s after it.
TEST_F(HouseSaving, TheDefaultHouseIsWrittenAsItWasReadASecondAfterTheFirstChange) {
    Open();
    player.Wait(2);
    // HouseFile() gives an empty text for a missing file, so this says that building the default
    // house does not count as a change.
    EXPECT_EQ(HouseFile(), "");
    EXPECT_EQ(BoughsteadSerializer::Instance->MaxHID(), 5u);
    EXPECT_EQ(BoughsteadSerializer::Instance->MaxVID(), 2u);

    Tree::instance->SetModified();
    player.Wait(0.9f);
    Tree::instance->SetModified();
    EXPECT_EQ(HouseFile(), "");
    player.Wait(0.15f);
    // Positions are floats written as doubles: 3.9f widens to 3.90000009536743 at fifteen digits.
    EXPECT_THAT(HouseFile(), HasSubstr(R"({"name":"H_1","isHorizontal":true,"pos":{"x":3.90000009536743)"));

    // The order of a point's links is that of the restore.
    const auto sorted = [](std::string_view text) {
        // Both sides go through Parse and ToJson, so spacing and number format cannot make them
        // differ, and what is left to compare is the content.
        BoughsteadData house = BoughsteadData::Parse(text);
        for (PlatformData& platform : house.treeData) {
            for (AdjacentPlatformData& edge : platform.edgeData) std::ranges::sort(edge.connections);
        }
        return ToJson(house);
    };
    EXPECT_EQ(sorted(HouseFile()), sorted(Config::DEFAULT_STRING));
}

TEST_F(HouseSaving, AFileThatIsNoHouseIsKeptAsideAndTheDefaultIsBuilt) {
    int errors = 0;
    for (const char* text :
         {"", R"({"treeData":[{"name":"H_0")", "[]", "{}", R"({"treeData":[]})", R"({"treeData":[7]})"}) {
        Open(text);
        EXPECT_EQ(Tree::instance->GetTreeSize(), 8) << text;
        // ReadFile returns an optional, so for the empty text this also demands that the file kept
        // aside exists. Each round replaces the one before.
        EXPECT_EQ(ReadFile(BoughsteadSerializer::FilePath() + ".corrupt"), text);
        // The log is counted over the whole test, so the expected number climbs from 1 to 6.
        EXPECT_EQ(TimesLogged("cannot be restored"), ++errors);
    }
}

TEST_F(HouseSaving, BadEntriesAreSkippedAndTheRestIsRestored) {
    int finished = 0;
    // Subscribed before Open() because the event is raised while the house is being restored.
    BoughsteadSerializer::OnFinalizeTreeDataInit.Subscribe(this, [&finished] { ++finished; });
    Open(R"({"treeData":[
        {"name":"H_0","treeObjectData":{"name":"Drums"}}, {"name":"H_0","treeObjectData":{"name":"Bed"}},
        {"name":"H_10","pos":{"x":3.9},"edgeData":[{"connections":["H_0_R","H_10_L","H_77_L","","_"]}]},
        {"name":"H_10"}, {"name":"H_x"}, {"name":""}, {"name":"H_-1"}, {"name":4}, {"name":"V_1","pos":{"x":1e39}},
        {"name":"H_9","pos":{"x":-3.9},"treeObjectData":{"name":"../Construction/PlatformH"}}]})");

    EXPECT_EQ(Names(House().GetPlatforms()), "H_0 H_10 H_9");
    // The seven are the second H_0, the second H_10, H_x, the empty name, H_-1, the name that is a
    // number, and V_1, whose 1e39 is beyond the range of a float.
    EXPECT_EQ(TimesLogged("Skipping entry"), 7);
    EXPECT_EQ(TimesLogged("could not have been loaded"), 1);
    EXPECT_EQ(House().Root().treeObject->Name(), "Drums");
    // Of the five connections listed, one remains: H_10_L is the plank's own end, H_77 does not
    // exist and the last two name nothing.
    EXPECT_EQ(Names(House().FindConnectedVertices(*Find("H_10"))), "H_0");
    // No entry in the text lists this link, so the restore has to find it for itself.
    EXPECT_EQ(Names(Find("H_9")->snapPos2->Connections()), "H_0_L");
    // The highest number among the restored planks counts, not how many there are. H_77 is merely
    // mentioned in a link and does not raise it.
    EXPECT_EQ(BoughsteadSerializer::Instance->MaxHID(), 10u);
    EXPECT_EQ(finished, 1);
}

TEST_F(HouseSaving, AHouseThatIsHalfRestoredIsNeverSaved) {
    const std::string whole = ToJson(tools::SampleHouse(400));
    WriteHouse(whole);
    // Open() would wait until the house is restored, so the scene is loaded by hand to stay in the
    // middle of it.
    Scenes::Load("House");
    player.Frames(1);
    Tree::instance->SetModified();
    player.Wait(1.1f);
    Play({"pause", "resume"});
    // If the restore were already over, the unchanged file below would prove nothing, so the test
    // stops here.
    ASSERT_FALSE(BoughsteadSerializer::Instance->IsRestored());
    EXPECT_EQ(HouseFile(), whole);

    player.Wait(2);
    EXPECT_NE(HouseFile(), whole);
    EXPECT_EQ(BoughsteadData::Parse(HouseFile()).treeData.size(), BoughsteadData::Parse(whole).treeData.size());
}

TEST_F(HouseSaving, AFailedWriteKeepsTheOldFileIsLoggedOnceAndIsTriedAgain) {
    Open(ROOT_ALONE);
    {
        // The scope ends the full disk before the last wait. No change is made after it, so the
        // write that succeeds must be a repeat of the failed one.
        const FullDisk full(100);
        Drop(PLANK, "H_1", {4, 0});
        player.Wait(10);
        EXPECT_EQ(HouseFile(), ROOT_ALONE);
        EXPECT_EQ(TimesLogged("The house cannot be saved"), 1);
    }
    player.Wait(1.1f);
    EXPECT_THAT(HouseFile(), HasSubstr("H_1"));
}

TEST_F(HouseSaving, ADeletedHouseStaysDeleted) {
    Open(ROOT_ALONE);
    // Leaves a change waiting to be saved. Neither that nor the unloading of the old scene in the
    // next Open() may bring the file back.
    Drop(PLANK, "H_1", {4, 0});
    EXPECT_TRUE(BoughsteadSerializer::DeleteHouse());
    Open();
    EXPECT_EQ(HouseFile(), "");
    EXPECT_EQ(Tree::instance->GetTreeSize(), 8);
    EXPECT_FALSE(BoughsteadSerializer::DeleteHouse());
}

TEST_F(HouseSaving, LosingFocusReportsTheHousesSize) {
    Open();
    Host::SetFocus(false);
    Host::SetFocus(true);
    const EngineAnalytics::Values size{{"platforms", 8}, {"objects", 1}};
    EXPECT_THAT(EngineAnalyticsStandIn::Installed().events,
                testing::ElementsAre(testing::Pair("gameOutOfFocus", size)));
}

struct Interruption {
    const char* name;
    // A plain function pointer, so lambdas without captures and functions such as World::Quit both
    // fit.
    void (*happen)();
};

class HouseInterrupted : public HouseTest, public testing::WithParamInterface<Interruption> {};

TEST_P(HouseInterrupted, ACarriedPlankIsSavedWithItsFurnitureEvenOverTheBin) {
    Open();
    PickUp("world:0,3.1");
    Play({"move TrashBin", "wait 1.5"});
    // While the plank is carried, the timed save leaves it and its wheel out. Without this check
    // the one after the interruption could pass on an older save.
    ASSERT_THAT(HouseFile(), Not(HasSubstr("OneWheel")));
    GetParam().happen();
    EXPECT_THAT(HouseFile(), HasSubstr("OneWheel"));
    EXPECT_EQ(BoughsteadData::Parse(HouseFile()).treeData.size(), 8u);
}

TEST_P(HouseInterrupted, CarriedFurnitureIsSaved) {
    Open();
    PickUp("OneWheel");
    Play({"move world:-3.9,1"});
    GetParam().happen();
    // The wheel began on H_3 and must be saved on the plank it was held over, the third entry, not
    // lost or sent home.
    EXPECT_EQ(BoughsteadData::Parse(HouseFile()).treeData.at(2).treeObjectData.name, "OneWheel");
}

INSTANTIATE_TEST_SUITE_P(, HouseInterrupted,
                         testing::Values(Interruption{"Unfocused", [] { Host::SetFocus(false); }},
                                         Interruption{"Paused",
                                                      [] { World::SetPaused(PauseReason::SystemSheet, true); }},
                                         Interruption{"Quit", World::Quit},
                                         Interruption{"Hidden", [] { Tree::instance->GetObject().SetActive(false); }},
                                         Interruption{"Unloaded", Scenes::DestroyAll}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace test
