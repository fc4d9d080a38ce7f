/// The fixture of the catalogue's tests: catalogues made up of released and coming-soon games.
#pragma once

#include "platform/base/Workers.h"
#include "platform/scene/Template.h"
#include "sdk/club/catalogue/CatalogueSections.h"
#include "sdk/club/catalogue/ReleasedGames.h"
#include "sdk/club/kit/Frames.h"
#include "tests/support/sdk/SdkTest.h"

namespace ombrelo {

// Ties the helpers into one order of calls: a test feeds Games to
// SubscriptionGameDataManager::Init, builds the page or opens a screen, then runs frames or Finish
// before it looks at the result.
class ClubCatalogueTest : public test::SdkTest {
protected:
    // Animations have to take time here, because tests look at states in the middle of one, such
    // as ten cards still active 0.1 s into a collapse.
    ClubCatalogueTest() { services.tweens = engine::Tweens::Step; }

    /// Until every download, read and write has ended.
    void Finish() {
        // What ends in one round can start more work in the next, so frames, settling and waiting
        // for the workers are repeated instead of being done once.
        for (int round = 0; round < 3; ++round) {
            RunFrames(3);
            Settle();
            engine::Workers::WaitForAll();
        }
    }

    /// Released games are "R1", "R2" ..., coming-soon ones "C1", ...; with pictures from the services if they run.
    static std::vector<SubscriptionScreenRawGameData> Games(const std::string& pattern,
                                                            const std::string& services = {}) {
        std::vector<SubscriptionScreenRawGameData> games;
        int released = 0, coming = 0;
        for (const char kind : pattern) {
            SubscriptionScreenRawGameData game;
            game.coming_soon = kind == 'C';
            // Each kind has its own count, so numbers follow the kind and not the position:
            // "RCRRC" gives R1, C1, R2, R3, C2.
            const int number = game.coming_soon ? ++coming : ++released;
            game.card_title = game.popup_title = std::string(1, kind) + std::to_string(number);
            game.card_color_light = "#dff4ec";
            game.card_color_dark = "not a colour";
            // Coming-soon games stay without addresses even when services run, so requests that
            // tests count come from released games.
            if (!services.empty() && !game.coming_soon) {
                game.card_icon_url = services + "/club/catalogue/icon_" + std::to_string(number) + ".png";
                game.main_image_url = services + "/club/catalogue/main_" + std::to_string(number) + ".png";
                game.thumbnail_url = services + "/club/catalogue/thumb_" + std::to_string(number) + ".png";
            }
            games.push_back(std::move(game));
        }
        return games;
    }

    static std::vector<std::string> Titles(const SubscriptionGames& games) {
        std::vector<std::string> titles;
        for (const auto& game : games) titles.push_back(game->entry.card_title);
        return titles;
    }

    /// The club page with only the catalogue's sections, in landscape.
    engine::Object& BuildPage() {
        return engine::Template::Build({}, [](engine::Object& root) {
            const club::Page page = club::AddPage(club::AddClubCanvas(root, false), engine::Stretch(), false);
            club::AddReleasedGamesSection(page);
            club::AddUpcomingGamesSection(page);
        });
    }

    // Counts cards that are active, not cards that exist: a collapsed grid of ten games has ten
    // button views but six active ones.
    static int ActiveCards(const ReleasedSubscriptionGameButtonController& grid) {
        return int(
            std::ranges::count_if(grid.buttonViews, [](const auto& card) { return card->GetObject().IsActive(); }));
    }
};

}  // namespace ombrelo
