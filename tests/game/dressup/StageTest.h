/// The fixture of the dress-up scene's tests: the real game, with the stage open over the house.
#pragma once

#include "game/screens/dressup/Carousel.h"
#include "tests/support/play/PlayTest.h"

namespace test {

class StageTest : public PlayTest {
protected:
    void Open(const std::map<std::string, std::string>& saved = {}) {
        Start(saved);
        Enter();
    }

    /// Waits for the opening turn.
    void Enter() { Play("tap DressUpButton; until scene 4_DressUp; wait 1.2"); }
    void Leave() { Play("tap MapButton; until scene 3_Map; wait 0.5"); }

    static game::Carousel& Ring() { return Named<game::Carousel>("Carousel"); }
    static game::CarouselCharacter& Front() { return Ring().CurrentChar(); }
};

}  // namespace test
