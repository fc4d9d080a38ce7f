/*
 * Lets nine animals loose in a simulated house and samples them as time passes, to see that the
 * crowd neither stalls nor leaves marks behind. The fixture furnishes the house and offers one
 * check that weighs marked planks and pieces against busy animals. Two tests repeat that check,
 * after each second of an hour and after each burst of random input. The last one gives the
 * animals no sample house and counts how many stand in one another's place.
 */
#include "AnimalsTest.h"
#include "tools/bench/SampleHouse.h"

namespace test {
namespace {

class HerdTest : public AnimalsTest {
protected:
    void StartFurnished() {
        WriteHouse(tools::SampleHouse(10));
        Start(AllNineBought());

        // Some animal saves its place nearly every second, and simulated time waits for the disk.
        ombrelo::SavedData::SetAutosaveState(false);
    }

    /// Every mark on a piece is that of an animal on its way there or at play.
    static void ExpectNoStaleMarks() {
        // A platform adds at most one, even when both it and its piece are marked, because the
        // whole condition is a single bool.
        int marked = 0;
        for (const Platform* platform : Tree::instance->GetGraph().GetPlatforms()) {
            const TreeObject* piece = platform->treeObject;
            marked += platform->Occupied() || (piece && (piece->Occupied() || piece->IsTargeted()));
        }
        // The comparison relies on the order of the state enum: everything from
        // STATE_START_INTERACTION up counts as busy.
        const auto busy = std::ranges::count_if(
            Animals(), [](const Character* animal) { return animal->State() >= STATE_START_INTERACTION; });
        // Not an equality, since a busy animal may hold no mark; a mark with no busy animal to
        // account for it is what fails.
        EXPECT_LE(marked, busy);
    }
};

TEST_F(HerdTest, NineLeftAloneForAnHourAllKeepPlaying) {
    constexpr int HOUR = 3600;
    constexpr int LONGEST_PAUSE = 180;
    StartFurnished();
    const Refs<Character> animals = Animals();
    ASSERT_EQ(animals.size(), 9u);

    // The first look-up of a name creates a 0, so an animal that has not played yet is measured
    // from the start. One that last played in second 100 fails in second 280.
    std::map<std::string, int> lastPlay;
    for (int second = 0; second < HOUR && !HasFailure(); ++second) {
        Play("wait 1");
        for (const Character* animal : animals) {
            SCOPED_TRACE(fmt::format("{} in second {}", animal->Name(), second));
            if (animal->State() == STATE_INTERACTING) lastPlay[animal->Name()] = second;
            EXPECT_LT(second - lastPlay[animal->Name()], LONGEST_PAUSE);
            EXPECT_GT(PlaceOf(*animal).y, -0.06);
            if (animal->State() == STATE_IDLE) {
                EXPECT_TRUE(StandsOnAPlank(*animal));
            }
        }
        ExpectNoStaleMarks();
    }
}

TEST_F(HerdTest, RoughHandsLeaveNoAnimalInTheAirAndNoPieceMarked) {
    StartFurnished();

    // These lead out of the map.
    for (const char* button : {"IntroButton", "DressUpButton"}) Named(button).SetActive(false);

    for (int round = 0; round < 30 && !HasFailure(); ++round) {
        Play("monkey 20; wait 0.1");
        ExpectNoStaleMarks();
        for (const Character* animal : Animals()) {
            const auto isSettled = [animal] {
                return StandsOnAPlank(*animal) &&
                       (animal->State() == STATE_IDLE || animal->State() == STATE_INTERACTING);
            };
            EXPECT_TRUE(PlayUntil(isSettled)) << animal->Name() << " in round " << round;
        }
    }
}

TEST_F(HerdTest, WithOnePieceForAllTheyStillDoNotHideEachOther) {
    Start(AllNineBought());
    Play("wait 100");
    int hidden = 0;
    for (const Character* one : Animals()) {
        // Comparing the pointers counts a pair once and never an animal with itself. Three animals
        // on one spot make 3 pairs, which still passes; four make 6.
        for (const Character* other : Animals())
            hidden += one < other && glm::distance(PlaceOf(*one), PlaceOf(*other)) < 0.3f;
    }
    EXPECT_LE(hidden, 3);
}

}  // namespace
}  // namespace test
