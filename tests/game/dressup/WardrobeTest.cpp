/*
 * Dresses the animal in front through the wardrobe's tabs and buttons, and compares what is drawn
 * on it with what is stored for it. Worn reads the skin's sheets and Stored reads the saved
 * article of one category, so a change that reaches just one of the two is noticed. Sounds are
 * counted as well, which shows whether an action happened once, twice or not at all. Leaving and
 * entering the stage again checks what survives a visit.
 */
#include "StageTest.h"
#include "game/screens/dressup/DressupItem.h"
#include "sdk/core/storage/SavedData.h"
#include "tests/support/ads/TestAds.h"

namespace {

using namespace game;
using Names = std::vector<std::string>;

class WardrobeTest : public test::StageTest {
protected:
    /// The sheets that the animal in front is drawn with, over its own.
    static Names Worn() {
        // The first sheet is the animal's own and is left out, so an undressed animal gives an
        // empty list. The skin must have at least that one sheet.
        const Names& sheets = Front().GetObject().Require<SkeletonAnimation>().GetSkin().sheets;
        return {sheets.begin() + 1, sheets.end()};
    }

    static int Stored(std::string_view category) { return ApparelData::Load(Front().Name())->GetArticleId(category); }
};

TEST_F(WardrobeTest, EveryOutfitOfTheSkeletonHasAButtonThatPutsItOn) {
    Open();
    EXPECT_EQ(TimesHeard("TabSelect"), 0);
    for (const ApparelCategory& category : APPAREL_CATEGORIES) {
        // The second tap falls on a tab that is already open and must make no sound. The count can
        // then match the category's id, which has to grow by one from each entry of the table to
        // the next.
        Play(fmt::format("tap Category_{0}; wait 0.4; tap Category_{0}", category.name));
        EXPECT_EQ(TimesHeard("TabSelect"), int(category.id));

        const auto skins = CharacterApparel::ArticlesOf(SkeletonData::Load("animal"), category.id);
        ASSERT_FALSE(skins.empty());
        EXPECT_EQ(Named("Wardrobe/Items").AllInChildren<DressupItem>().size(), skins.size() + 1);
        for (const Skin* skin : skins) {
            // Takes the part after the slash, so a skin ending in /hat_0 belongs to Dressup_hat_0.
            // Without a slash, npos plus 1 wraps to 0 and the whole name is used.
            const std::string button = "Dressup_" + skin->name.substr(skin->name.find('/') + 1);
            Play(fmt::format("tap {0}; expect shown {0}/Worn", button));
            // An exact match, so the article tried on before must have come off.
            EXPECT_EQ(Worn(), skin->sheets);
        }
        Play("tap RemoveItemBtn; expect gone Worn");
        EXPECT_EQ(Worn(), Names{});
        EXPECT_EQ(Stored(category.name), NO_ARTICLE);
    }
    EXPECT_EQ(TimesHeard("DressUp/Remove"), int(APPAREL_CATEGORIES.size()));
}

TEST_F(WardrobeTest, AShirtAndADressReplaceEachOtherAndComeBackSilently) {
    Open();
    // The last tap removes from the shirts, where nothing is worn, and so must leave the dress
    // alone.
    Play("tap Category_dresses; tap Dressup_dress_1; tap Category_shirts; tap RemoveItemBtn");
    EXPECT_EQ(Worn(), Names{"outfits/dress_1"});

    Play("tap Dressup_shirt_2");
    EXPECT_EQ(Worn(), Names{"outfits/shirt_2"});
    EXPECT_EQ(Stored("dresses"), NO_ARTICLE);

    Play("tap Category_dresses; tap Dressup_dress_0");
    EXPECT_EQ(Stored("shirts"), NO_ARTICLE);

    // Counted before leaving, so that any sound made while the saved dress is put back on would
    // show.
    const int heard = TimesHeard("DressUp/");
    Leave();
    Enter();
    EXPECT_EQ(Worn(), Names{"outfits/dress_0"});
    EXPECT_EQ(TimesHeard("DressUp/"), heard);
}

TEST_F(WardrobeTest, WhatDoesNotExistIsNeitherWornNorStored) {
    Open();
    Play("tap Category_dresses; tap Dressup_dress_1");
    // Raised directly, as no button carries such numbers: articles 99 and -2 in categories 1 and
    // 3, then the categories 6 and -1. The first pair gives the list its type.
    for (const auto& [category, id] : {std::pair(1, 99), {3, 99}, {3, -2}, {6, 0}, {-1, 0}})
        DressupItem::OnItemChosen.Raise(category, id, "", "");
    Play("wait 0.1");
    EXPECT_EQ(Worn(), Names{"outfits/dress_1"});
    EXPECT_EQ(Stored("dresses"), 1);
    EXPECT_EQ(Stored("shirts"), NO_ARTICLE);
}

TEST_F(WardrobeTest, ALockedAnimalRefusesClothes) {
    Open({{"active_dressup_char", "8"}});
    Play("tap Dressup_suit_0; expect animation Unicorn_DressupDiamondLock Refusing");
    EXPECT_EQ(Worn(), Names{});
    EXPECT_FALSE(ombrelo::SavedData::HasKey("Unicorn_apparel"));
}

TEST_F(WardrobeTest, ADragOutChoosesOnceAndADragAwayChoosesNothing) {
    Open();
    // Pulled 150 to the left, the item is dropped without being chosen and must be ready for use
    // again.
    Play("press Dressup_suit_1; move by:-150,0; release; wait 0.5");
    EXPECT_EQ(Named<DressupItem>("Dressup_suit_1").State(), UIItem::UIItemState::Enabled);
    EXPECT_EQ(Worn(), Names{});

    // Pulled 52 to the right, it is chosen; so is one dropped on the animal itself. Two sounds for
    // these two drags mean that the release does not choose a second time.
    Play("press Dressup_suit_1; move by:52,0; release; wait 0.1");
    EXPECT_EQ(Worn(), Names{"outfits/suit_1"});
    Play("press Dressup_suit_0; move Carousel/Mossling; release; wait 0.1");
    EXPECT_EQ(Worn(), Names{"outfits/suit_0"});
    EXPECT_EQ(TimesHeard("DressUp/Wear"), 2);
}

TEST_F(WardrobeTest, TheThirdArticleWaitsForAWholeAd) {
    test::InstallTestAds(test::AdOutcome::Skipped);
    Open();
    Play("expect gone Dressup_suit_1LockAd; expect shown Dressup_suit_2LockAd; tap Dressup_suit_2; wait 2");
    EXPECT_FALSE(ombrelo::SavedData::HasKey("Purchase_Dressup_suit_2"));

    test::SetAdOutcome(test::AdOutcome::Completed);
    // The finished ad unlocks the suit but does not put it on; that takes another tap, which is
    // made after the stage has been entered anew.
    Play("tap Dressup_suit_2; until saved Purchase_Dressup_suit_2 1");
    EXPECT_EQ(Worn(), Names{});

    Leave();
    Enter();
    Play("expect gone Dressup_suit_2LockAd; tap Dressup_suit_2");
    EXPECT_EQ(Worn(), Names{"outfits/suit_2"});
}

}  // namespace
