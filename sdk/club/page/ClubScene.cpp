/*
 * Builds the club screen from an empty root object and registers it together with the scenes and
 * popups that belong to it. `RegisterClubScenes` hands over `Build` as a function, which gets its
 * root and orientation when it is called. `Build` then nests a canvas, a sheet, a safe area and,
 * inside that, the scrolling page with its sections.
 */
#include "sdk/club/page/ClubScene.h"

#include "sdk/club/adapters/SafeAreaHelper.h"
#include "sdk/club/catalogue/CatalogueSections.h"
#include "sdk/club/catalogue/GamesScene.h"
#include "sdk/club/catalogue/SpecialContent.h"
#include "sdk/club/kit/Frames.h"
#include "sdk/club/navigation/SubscriptionManager.h"
#include "sdk/club/page/AccountSections.h"
#include "sdk/club/video/VideoTemplates.h"

namespace ombrelo::club {

using namespace engine;

namespace {

constexpr int SCREEN_ORDER = 100;  // under all the club's popups
constexpr float HEADER_HEIGHT = 92;

/// From the top down.
void AddSections(const Page& page) {
    AddHeroSection(page);
    AddSignInSection(page);  // the account's sections come from their own file
    AddVideoSection(page);
    AddReleasedGamesSection(page);
    AddUpcomingGamesSection(page);
    AddFeedbackSection(page);
    AddFaqSection(page);
    AddFooter(page);
}

void Build(Object& root, bool portrait) {
    const Canvas& canvas = AddClubCanvas(root, portrait, SCREEN_ORDER);
    root.Add<SubscriptionScreenRoot>();
    const Image& sheet = AddImage(canvas, "Sheet", Stretch(), {.color = PAPER});
    root.Add<SubscriptionManager>().rootRectTransform = sheet.GetRect();

    const RectTransform& safeArea = AddSafeArea(sheet);
    safeArea.GetObject().Require<SafeAreaHelper>().callScreenOrientationChangeEvent = true;
    AddSections(AddPage(safeArea, Stretch({0, HEADER_HEIGHT, 0, 0}), portrait));
    // The page above is inset at the top by this same height, so a change to `HEADER_HEIGHT` moves
    // both and the header does not cover the first section.
    AddHeader(safeArea, HEADER_HEIGHT, portrait);
}

}  // namespace

void RegisterClubScenes() {
    RegisterScenePair(SubscriptionManager::CLUB_SCENE, "SubscriptionScreen", Build);
    RegisterGamesScenes();
    RegisterVideoPopups();
    RegisterSpecialContentPopup();
}

}  // namespace ombrelo::club
