/*
 * Runs the detail screen from its loading to its unloading, around one shared current game.
 * OpenScreen asks for the scene and sets the game, OnStart fills the screen from it, and Browse
 * changes the game, fades the content out, fills it again and fades it in. Each filling also loads
 * the pictures of the neighbouring games and frees those two steps away, so memory stays bounded
 * in a long catalogue. Close brings the club screen back before it fades this one out.
 */
#include "sdk/club/catalogue/SubscriptionGamesScreenManager.h"

#include "platform/base/Application.h"
#include "platform/base/Strings.h"
#include "platform/net/Url.h"
#include "platform/scene/Scenes.h"
#include "sdk/club/catalogue/GameViews.h"
#include "sdk/club/catalogue/SpecialContent.h"
#include "sdk/club/kit/Motion.h"
#include "sdk/club/navigation/SubscriptionManager.h"
#include "sdk/club/popups/WarningHeaderPopup.h"
#include "sdk/club/texts/SubscriptionLocalizationManager.h"
#include "sdk/club/video/FullscreenVideoPopup.h"
#include "sdk/core/browser/VexaInAppBrowser.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr float BROWSE_FADE = 0.2f;  // seconds each way
constexpr float COLOUR_FADE = 0.4f;  // of the background, to the next game's colour
// The kinds that this screen loads and may free; card icons and promo pictures are left alone, as
// they are not its own.
constexpr std::array DETAIL_IMAGES{GameImage::Main, GameImage::VideoThumbnail, GameImage::Special};

}  // namespace

void SubscriptionGamesScreenManager::OpenScreen(std::shared_ptr<SubscriptionGameData> game) {
    // A second tap while the screen is still on its way would load it twice.
    if (s_loading || Scenes::FindLoaded(SubscriptionManager::SUBSCRIPTION_GAMES_SCENE_NAME())) return;
    // OnCreate clears this once the screen is there; from then on the search for the loaded scene
    // holds off a second load.
    s_loading = true;
    Scenes::LoadAsync(SubscriptionManager::SUBSCRIPTION_GAMES_SCENE_NAME(), LoadMode::Additive);
    SetCurrentGameData(std::move(game));
}

void SubscriptionGamesScreenManager::SetCurrentGameData(std::shared_ptr<SubscriptionGameData> game) {
    CurrentGameData = std::move(game);
    if (CurrentGameData) OnCurrentGameDataChanged.Raise(*CurrentGameData);
}

const SubscriptionGames& SubscriptionGamesScreenManager::GameData() {
    // Taken at the first call and then kept, so that positions stay valid while browsing, even if
    // Init replaces the catalogue.
    if (!m_gameData) m_gameData = SubscriptionGameDataManager::GetReleasedGamesData();
    return *m_gameData;
}

void SubscriptionGamesScreenManager::OnStart() {
    // The club screen is switched off only when the slide has ended, so it stays behind the holder
    // while that moves in.
    if (slidingHolder) club::SlideIn(*slidingHolder, [] { SubscriptionScreenRoot::SetEnabled(false); });
    if (roundedBackground) roundedBackground->color = WHITE;
    SetupCurrentGameDataUI();
}

void SubscriptionGamesScreenManager::SetupCurrentGameDataUI() {
    const auto game = CurrentGameData;
    if (!game) return;
    if (titleText) titleText->SetText(game->entry.popup_title);
    if (subtitleText) subtitleText->SetText(game->entry.popup_subtitle);
    if (descriptionText) descriptionText->SetText(game->entry.description);

    // Without this, the last game's pictures would stay until the new ones have come, or for good
    // if they fail.
    for (Image* image : {videoThumbnailImage.Get(), specialImage.Get(), heroImage.Get()}) {
        if (image) image->overrideSprite = {};
    }
    if (heroImage) {
        heroImage->color = CLEAR;
        ShowImage(*heroImage, GameImage::Main);
    }
    const bool special = game->HasSpecialContent();
    if (specialContentGroup) specialContentGroup->SetActive(special);
    if (videoThumbnailGroup) videoThumbnailGroup->SetActive(!special);
    if (special) {
        if (specialDescriptionText) specialDescriptionText->SetText(game->entry.special_description);
        if (specialSubtitleText && game->card_color_dark) specialSubtitleText->color = *game->card_color_dark;
        if (specialImage) ShowImage(*specialImage, GameImage::Special);
    } else if (videoThumbnailImage) {
        ShowImage(*videoThumbnailImage, GameImage::VideoThumbnail);
    }

    // Only the game on screen and its two neighbours keep their pictures while the parent browses.
    const SubscriptionGames& games = GameData();
    if (!games.empty()) {
        const int count = int(games.size());
        const int at = PositionOf(game.get());
        // Wraps round both ends; the second `+ count` is needed because % keeps the sign in C++.
        // With 5 games at position 0, offset -1 gives (-1 + 5) % 5 = 4, and offset +2 gives 2.
        const auto neighbour = [&](int offset) { return games[std::size_t(((at + offset) % count + count) % count)]; };
        for (const int offset : {-1, +1}) {
            neighbour(offset)->Load(GameImage::Main);
            neighbour(offset)->Load(neighbour(offset)->SideImage());
        }
        for (const int offset : {-2, +2}) {
            const auto far = neighbour(offset);
            // In a short list, two steps away may be a game that must keep its pictures. With 3
            // games at position 0, offset -2 wraps to 1, which is also the next game. With 4, both
            // offsets give position 2, and the second Unload finds nothing to do.
            if (far == game || far == neighbour(-1) || far == neighbour(+1)) continue;
            for (const GameImage kind : DETAIL_IMAGES) far->Unload(kind);
        }
    }
    FadeBackground(0);
}

void SubscriptionGamesScreenManager::ShowImage(Image& image, GameImage kind) {
    // The parent may have browsed on before the picture comes.
    const SubscriptionGameData* game = CurrentGameData.get();
    // The captured pointer is only compared, not followed. CurrentGameData must be set here, which
    // SetupCurrentGameDataUI has checked.
    ShowWhenLoaded(this, image, *CurrentGameData, kind, [game] { return CurrentGameData.get() == game; });
}

void SubscriptionGamesScreenManager::FadeBackground(float seconds) {
    if (!roundedBackground || !CurrentGameData || !CurrentGameData->popup_color) return;
    // A fade still running would go on writing its own colours over the one set here.
    Tweens::Cancel(m_backgroundFade);
    Image& background = *roundedBackground;
    const Color to = *CurrentGameData->popup_color;
    if (seconds <= 0) {
        background.color = to;
        return;
    }
    m_backgroundFade = Tweens::Value(background.GetObject(), background.color, to, seconds,
                                     [&background](Color color) { background.color = color; });
}

int SubscriptionGamesScreenManager::PositionOf(const SubscriptionGameData* game) {
    const SubscriptionGames& games = GameData();
    const auto found = std::ranges::find_if(games, [game](const auto& each) { return each.get() == game; });
    return found == games.end() ? -1 : int(found - games.begin());
}

void SubscriptionGamesScreenManager::Browse(int step) {
    const SubscriptionGames& games = GameData();
    if (games.empty() || !contentGroup) return;
    // A game that is not in the list stands before the first: next gives the first, previous the last.
    const int count = int(games.size());
    // With 5 games, next from 4 gives 5 and so 0, and previous from 0 gives -1 and so 4. An
    // unlisted game counts as -1: next gives 0, previous -2 and so 4.
    int at = PositionOf(CurrentGameData.get()) + step;
    if (at >= count) at = 0;
    if (at < 0) at = count - 1;
    // The game changes at once, while its texts wait for the fade-out to end. In between, the
    // button handlers would already act on the new game under the old texts, so the group takes no
    // input until it is fully back.
    SetCurrentGameData(games[std::size_t(at)]);
    CanvasGroup& content = *contentGroup;
    content.interactable = false;
    FadeBackground(COLOUR_FADE);
    club::FadeTo(
        content, 0,
        [this, &content] {
            SetupCurrentGameDataUI();
            club::FadeTo(
                content, 1, [&content] { content.interactable = true; }, BROWSE_FADE);
        },
        BROWSE_FADE);
}

void SubscriptionGamesScreenManager::Close() {
    if (!areaGroup) return;
    SubscriptionScreenRoot::SetEnabled(true);
    club::FadeOut(*areaGroup, [this] {
        GetObject().SetActive(false);
        Scenes::UnloadAsync(GetObject().GetScene());
    });
}

void SubscriptionGamesScreenManager::DownloadButtonClicked() {
    if (!CurrentGameData) return;
    const std::string& address = CurrentGameData->entry.store_url;
    // The address comes from the configuration: only a web page is opened, and never through a shell.
    const auto url = Url::Parse(address);
    if (!url || !url->IsWeb()) return Log::Warning("The store page {} is no web address", address);
    VexaInAppBrowser::Instance().OpenURL(address, {.navigation_enabled = true, .input_html_tags_enabled = false});
}

void SubscriptionGamesScreenManager::VideoThumbnailButtonClicked() {
    if (!CurrentGameData || Trim(CurrentGameData->entry.video_url).empty()) {
        return WarningHeaderPopup::Open(ClubText("failed_loading_video"));
    }
    FullscreenVideoPopup::Open(CurrentGameData->entry.video_url);
}

void SubscriptionGamesScreenManager::SpecialContentButtonClicked() {
    // Until the picture is in memory, a tap does nothing.
    if (CurrentGameData && CurrentGameData->Image(GameImage::Special)) SpecialContentImagePopup::Open(CurrentGameData);
}

void SubscriptionGamesScreenManager::OnDestroy() {
    if (!m_gameData) return;
    for (const auto& game : *m_gameData) {
        for (const GameImage kind : DETAIL_IMAGES) {
            // Unsubscribing comes first: Unload raises the same event with null, and would
            // otherwise call back into a screen that is being destroyed.
            game->OnImageLoaded(kind).Unsubscribe(this);
            game->Unload(kind);
        }
    }
}

}  // namespace ombrelo
