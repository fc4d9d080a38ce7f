/*
 * Builds houses by dropping planks, ladders and furniture or by restoring saved trees, then checks
 * how the pieces are joined. Two kinds of connection are told apart: links between the ends of
 * platforms, and edges of the graph, along which paths are found. Tests read the links from the
 * ends and the edges from the house, mostly as lists of names. Further tests cover refused drops,
 * free planks, the borrowed graph used for finding the nearest pair of ends, and a decorative
 * house that must stay out of the real one.
 */
#include "HouseTest.h"
#include "game/shell/Config.h"
#include "game/world/house/BorrowedGraph.h"
#include "game/world/house/Decoration.h"
#include "platform/base/JsonRecord.h"
#include "tools/bench/SampleHouse.h"

namespace test {
namespace {

using HouseGraph = HouseTest;

void ExpectAt(const Item& item, Vec2 place) {
    EXPECT_LT(glm::distance(item.Position(), Vec3(place, 0)), 1e-4f) << item.Name();
}

TEST_F(HouseGraph, APlatformJoinsTheNearestEndThatAcceptsIt) {
    Open(ROOT_ALONE);
    // The drop point only selects an end, and the piece then snaps into place: planks lie 3.9
    // apart, and storeys 3.4, twice the 1.7 at which the ladder's middle sits.
    ExpectAt(*Drop(PLANK, "H_1", {5, 3}), {3.9f, 0});
    ExpectAt(*Drop(PLANK, "H_2", {3.6f, 0}), {7.8f, 0});  // not on top of the first
    ExpectAt(*Drop(LADDER, "V_1", {2.2f, 2}), {1.92f, 1.7f});
    ExpectAt(*Drop(PLANK, "H_3", {0, 3}), {0, 3.4f});

    EXPECT_EQ(Names(House().FindConnectedVertices(*Find("V_1"))), "H_1 H_0 H_3");
    // The ladder's lower end stands where two planks meet and is linked to both.
    EXPECT_EQ(Names(Find("V_1")->snapPos2->Connections()), "H_0_R H_1_L");
    EXPECT_EQ(Find("H_3")->GetObject().Path(), "Tree/Platforms/H_3");
}

TEST_F(HouseGraph, AnEndTakesFourLinksAtMostAndNoTwoFromOneSide) {
    Open(ROOT_ALONE);
    Object& ends = Scenes::Active().Add("Ends");
    // These ends have nothing but a name, so its last letter is what tells their side.
    const auto end = [&ends](std::string name) -> SnapPos& { return ends.AddChild(std::move(name)).Add<SnapPos>(); };
    SnapPos& right = end("A_1_R");
    SnapPos& left = end("B_1_L");

    // Refused because both are right ends.
    EXPECT_FALSE(right.AcceptsConnection(end("C_1_R")));
    EXPECT_TRUE(right.AcceptsConnection(left));
    right.MakeConnection(left);
    left.MakeConnection(right);
    EXPECT_EQ(Names(right.Connections()), "B_1_L");
    EXPECT_EQ(Names(left.Connections()), "A_1_R");
    // A left end is linked already, so a second one is refused although there is still room.
    EXPECT_FALSE(right.AcceptsConnection(end("D_1_L")));

    // Proximity links after a restore ask nothing of the sides, and only the count closes an end.
    for (const char* name : {"E_1_T", "F_1_B", "G_1_B"}) {
        EXPECT_TRUE(right.IsOpen()) << name;
        right.MakeConnection(end(name));
    }
    // One link from above and three from the loop.
    EXPECT_EQ(right.Connections().size(), 4u);
    EXPECT_FALSE(right.IsOpen());
    EXPECT_FALSE(right.AcceptsConnection(end("H_1_T")));
}

TEST_F(HouseGraph, EndsThatTouchAfterARestoreAreLinkedWithoutAnEdge) {
    Open(R"({"treeData":[{"name":"H_0"},{"name":"H_1","pos":{"x":3.9}},{"name":"H_2","pos":{"x":3.9,"y":0.005}},
        {"name":"H_3","pos":{"x":3.9,"y":-0.005}},{"name":"H_4","pos":{"x":3.9,"y":0.002}},
        {"name":"H_5","pos":{"x":3.9,"y":-0.002}},{"name":"H_6","pos":{"x":-3.92}}]})");
    // H_1 to H_5 all lie within 0.005 of the root's right end, but four links fill it and H_5 goes
    // without. H_6 is 0.02 away from the left end, which is too far to be linked.
    EXPECT_EQ(Names(House().Root().snapPos2->Connections()), "H_1_L H_2_L H_3_L H_4_L");
    EXPECT_EQ(std::ranges::count(Find("H_5")->snapPos1->Connections(), House().Root().snapPos2), 0);
    EXPECT_EQ(Names(House().Root().snapPos1->Connections()), "");
    // Links made by touch add no edge, so the graph still sees the root as unconnected.
    EXPECT_EQ(House().VertexDegree(House().Root()), 0);
}

TEST_F(HouseGraph, ALadderBetweenTwoStoreysIsLinkedToAllThatItTouches) {
    Open();
    const Ref<Platform> ladder = Drop(LADDER, "V_3", {5.8f, 1.5f});
    EXPECT_EQ(Names(House().FindConnectedVertices(*ladder)), "H_4 H_1");

    // Removing a plank must also clear it from the ends of its neighbours: the new ladder's top is
    // left with nothing, V_1's with H_3 alone.
    House().RemoveVertex(*Find("H_4"));
    EXPECT_EQ(Names(ladder->snapPos1->Connections()), "");
    EXPECT_EQ(Names(Find("V_1")->snapPos1->Connections()), "H_3_R");
}

TEST_F(HouseGraph, WhatFindsNoPlaceIsDiscardedAndNothingIsSaved) {
    Open(R"({"treeData":[{"name":"H_0","treeObjectData":{"name":"Bed"}}]})");
    const std::string before = HouseFile();
    // Narrowed after the house is open. The plank would snap to x = 3.9 and the ladder to y = 1.7,
    // both outside; the sofa fails because the one plank already holds a bed.
    Config::WORLD_BOUNDS = {-3, 3, -1, 1};
    EXPECT_FALSE(Drop(PLANK, "H_1", {4, 0}));
    EXPECT_FALSE(Drop(LADDER, "V_1", {2, 1}));
    EXPECT_FALSE(Drop<TreeObject>(SOFA, "Sofa", {0, 0}));
    // Gives a delayed save the time to happen, so that the unchanged file means something.
    player.Wait(2);
    EXPECT_EQ(TimesLogged("NOTHING WAS FOUND"), 2);
    EXPECT_EQ(HouseFile(), before);
}

TEST_F(HouseGraph, GiftsAndFurnitureTakeOnlyFreePlanks) {
    Open();
    for (const char* name : {"H_1", "H_2", "H_4"}) Find(name)->Reserve();
    EXPECT_EQ(Tree::instance->TryGetFreePlatform(), Find("H_5"));
    EXPECT_EQ(Drop<TreeObject>(SOFA, "Sofa", {-3.9f, 3})->platform, Find("H_5"));
    // The root is still empty, yet it is not offered as a free platform; the sofa dropped next may
    // take it all the same.
    EXPECT_EQ(Tree::instance->TryGetFreePlatform(), nullptr);
    EXPECT_EQ(Drop<TreeObject>(SOFA, "Sofa", {3.9f, 3})->platform, Find("H_0"));

    Tree::instance->ResetTree();
    player.Frames(1);
    EXPECT_EQ(Names(Tree::instance->platformsParent->Children()), "H_0");
    EXPECT_EQ(House().GetObjectCount(), 1);
}

TEST_F(HouseGraph, PathsAreShortestAndEmptyWhereThereIsNoWay) {
    Open();
    const TreeObject& wheel = *Find("H_3")->treeObject;
    Platform& start = *Find("H_2");
    // A path leaves out the plank it starts from and ends with the one that holds the piece, so it
    // is empty for an animal that is already there.
    EXPECT_EQ(Names(House().GetPathToObject(wheel, start)), "V_2 H_3");
    EXPECT_EQ(Names(House().GetPathToObject(wheel, *Find("H_3"))), "");

    Platform& left = *Find("V_2");
    // With the left ladder gone, the way leads round by the root and the other ladder. The removed
    // ladder itself has no way to anywhere.
    House().RemoveVertex(left);
    EXPECT_EQ(Names(House().GetPathToRandomObject(start)), "H_0 V_1 H_3");
    EXPECT_EQ(Names(House().GetPathToRandomObject(left)), "");
    House().RemoveVertex(*Find("V_1"));
    EXPECT_EQ(Names(House().GetPathToRandomObject(start)), "");
}

TEST_F(HouseGraph, EveryPlankOfALargeRestoredHouseCanBeReached) {
    Open(ToJson(tools::SampleHouse(100)));
    ASSERT_EQ(House().GetObjectCount(), 100);
    for (Platform* platform : House().GetPlatforms()) {
        // Planks without a piece give no target, and the path from the root to itself would be
        // empty by design.
        if (!platform->treeObject || platform == &House().Root()) continue;
        const PlatformPath path = House().GetPathToObject(*platform->treeObject, House().Root());
        // Has to stop the test, because back() on an empty path is undefined.
        ASSERT_FALSE(path.empty()) << platform->Name();
        EXPECT_EQ(path.back(), platform);
    }
}

TEST_F(HouseGraph, ABorrowedGraphFindsTheNearestPairApartFromItsRoot) {
    Open();
    BorrowedGraph<SnapPos> graph(*Find("H_4")->snapPos1);
    // With nothing but its root in it, the graph has no end to offer: the root itself is never
    // half of a pair.
    EXPECT_FALSE(graph.FindClosest(Find("H_3")->Snaps()).first);
    graph.AddEdge(*Find("H_4")->snapPos1, *Find("H_1")->snapPos1);
    graph.AddEdge(*Find("H_4")->snapPos1, *Find("H_1")->snapPos2);
    const auto [own, incoming] = graph.FindClosest(Find("H_3")->Snaps());
    // The two names run together, H_1_L from the graph and H_3_R from the ends passed in.
    EXPECT_EQ(own->Name() + incoming->Name(), "H_1_LH_3_R");
    // An edge may only start from an end that is already in the graph, and H_3_R is not.
    EXPECT_THROW(graph.AddEdge(*incoming, *own), std::invalid_argument);
}

TEST_F(HouseGraph, TheDecorativeHouseIsScaledAsAWholeAndTakesNoPart) {
    Open();
    Object& scenery = Scenes::Active().Add("Scenery", {-20, 1, 5});
    scenery.SetLocalScale(Vec3(0.5f));
    scenery.Add<Decoration>().treeParent = scenery;
    player.Frames(1);

    EXPECT_EQ(scenery.AllInChildren<Platform>().size(), 17u);
    EXPECT_EQ(scenery.AllInChildren<TreeObject>().size(), 11u);
    // Scaled by 0.5 and moved by (-20, 1), the chair's own place of (19.5, 3.4) becomes -20 + 9.75
    // = -10.25 and 1 + 1.7 = 2.7. Scaling each piece about itself would leave the distances too
    // large.
    EXPECT_LT(glm::distance(scenery.FindChild("H_10/SwingChair")->Position(), Vec3(-10.25f, 2.7f, 5)), 1e-4f);
    for (const Collider* collider : scenery.AllInChildren<Collider>()) EXPECT_FALSE(collider->IsRunning());
    // The 17 platforms of the scenery must not be counted in with the 8 of the real house.
    EXPECT_EQ(Tree::instance->GetTreeSize(), 8);
}

}  // namespace
}  // namespace test
