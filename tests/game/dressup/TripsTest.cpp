/*
 * Measures what visits to the dress-up stage leave behind in heap, textures, scene objects and
 * event listeners. A trip is one fixed round of dressing, turning and cancelling that ends in the
 * house again. One test takes a census after the first trip and compares it with that after the
 * twentieth. The other passes through the remaining scenes, loads the house and the outfits
 * together, and holds the textures to a budget.
 */
#include <malloc.h>

#include "StageTest.h"
#include "game/screens/dressup/Categories.h"
#include "game/screens/economy/Wallet.h"
#include "game/screens/popups/UIPopup.h"
#include "game/world/rewards/Reward.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scenes.h"

namespace {

using namespace game;

constexpr std::size_t MIB = 1 << 20;

// Large blocks that malloc maps directly are missing from uordblks, so hblkhd is added to cover
// them.
std::size_t HeapBytes() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// Switched off or not.
std::size_t CountParts(const Object& object) {
    std::size_t count = 1 + object.Components().size();
    for (const Object* child : object.Children()) count += CountParts(*child);
    return count;
}

// The trip has to be repeatable: the purchase is cancelled, so Bunny is still locked next time,
// and the left key undoes the right one.
class TripsTest : public test::StageTest {
protected:
    /// Leaves the saved data as the last trip did.
    void Trip() {
        Enter();
        Play("tap Category_hats; tap Dressup_hat_0; key right; wait 0.4; tap Carousel/Bunny; wait 0.5");
        Host().Draw();
        Play("tap CancelButton; wait 0.5; key left");
        Leave();
        Host().Draw();
    }

    // Roots of the same name in a scene are added together. As the maps are compared whole, a root
    // that is new or missing shows up even if the totals balance.
    static std::map<std::string, std::size_t> Census() {
        std::map<std::string, std::size_t> census{{"textures", Texture::BytesOnDevice()}};
        Refs<Scene> scenes = Scenes::Loaded();
        scenes.emplace_back(Scenes::Kept());
        for (const Scene* scene : scenes) {
            for (const Object* root : scene->Roots()) {
                // Between the trips, the animals go on earning stars.
                if (!root->Get<Reward>()) census[scene->Name() + "/" + root->Name()] += CountParts(*root);
            }
        }
        // The type is spelled out because the events are of different types, and the list could
        // not be deduced from their addresses.
        for (const EventBase* event : std::initializer_list<const EventBase*>{
                 &Scenes::OnLoaded, &Carousel::OnSwipe, &DressupItem::OnItemChosen, &Category::OnCategoryActivate,
                 &Wallet::OnDiamondAdded, &Wallet::OnDiamondsSpent, &UIItem::OnItemUnlocked, &UIPopup::OnPopupShow,
                 &SpendChannel::dressUp.OnEnoughDiamonds, &SpendChannel::dressUp.OnNotEnoughDiamonds,
                 &SpendChannel::dressUp.OnConfirmButtonClicked, &SpendChannel::dressUp.OnDismissed})
            census["listeners"] += event->ListenerCount();
        return census;
    }
};

// The baseline is taken after a first trip, so that what is loaded once and kept does not count as
// growth. A leak is then repeated 19 times: with a slack of 256 KiB, about 13.5 KiB per trip is
// enough to fail.
TEST_F(TripsTest, TwentyLeaveNoMoreBehindThanOne) {
    // Less than one stage takes; lists that have found their size, and the fixture's own records, stay below it.
    constexpr std::size_t HEAP_SLACK = 256 << 10;
    Start();
    Host().Draw();
    Trip();
    const auto afterOne = Census();
    const std::size_t heapAfterOne = HeapBytes();

    for (int trip = 1; trip < 20; ++trip) Trip();
    EXPECT_EQ(Census(), afterOne);
    EXPECT_LE(HeapBytes(), heapAfterOne + HEAP_SLACK);
    // If the heap has shrunk, the unsigned difference wraps, and the cast brings it back as a
    // small negative number.
    RecordProperty("heap_growth", int(HeapBytes() - heapAfterOne));
}

TEST_F(TripsTest, TheHouseWithEveryOutfitFitsItsTextureBudget) {
    // By way of every other scene, whose art must be gone again.
    Start();
    Host().Draw();
    for (const auto& warmUp : Sheets::WarmUps({"logo", "intro"})) warmUp();
    Scenes::Load("2_Loading");
    Play("until scene 2_Loading; until scene 3_Map; wait 1; tap IntroButton; until scene 1_Intro; wait 1");
    Host().Draw();
    Play("tap PlayButton; until scene 3_Map; wait 1");
    Trip();
    // Loads the house's art and that of all outfits and particles together, so the measurement is
    // taken with the most in use that this test asks for.
    for (const auto& warmUp : Scenes::Definition("3_Map")->warmUps) warmUp();
    for (const auto& warmUp : Sheets::WarmUps({"outfits", "particles"})) warmUp();
    Host().Draw();

    RecordProperty("texture_bytes", int(Texture::BytesOnDevice()));
    // A counter stuck at 0 would pass any budget.
    EXPECT_GT(Texture::BytesOnDevice(), 0u);
    EXPECT_LE(Texture::BytesOnDevice(), 96 * MIB);
}

}  // namespace
