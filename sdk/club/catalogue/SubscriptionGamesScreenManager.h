/// The detail screen of a released game, loaded over the club screen. From it the parent browses to the next or the
/// previous game, opens its store page, plays its video or looks at its special picture.
#pragma once

#include "platform/animation/Tweens.h"
#include "platform/ui/Elements.h"
#include "sdk/club/catalogue/SubscriptionGameData.h"

namespace ombrelo {

class SubscriptionGamesScreenManager : public engine::Component {
public:
    /// The game shown; it outlives the screen.
    static inline std::shared_ptr<SubscriptionGameData> CurrentGameData;
    static inline engine::Event<SubscriptionGameData&> OnCurrentGameDataChanged;

    engine::Ref<engine::CanvasGroup> areaGroup;     // all of it
    engine::Ref<engine::CanvasGroup> contentGroup;  // what changes with the game
    engine::Ref<engine::RectTransform> slidingHolder;
    engine::Ref<engine::Image> roundedBackground;
    engine::Ref<engine::Label> titleText, subtitleText, descriptionText;
    engine::Ref<engine::Image> heroImage;
    engine::Ref<engine::Image> videoThumbnailImage;
    engine::Ref<engine::Object> videoThumbnailGroup;
    engine::Ref<engine::Object> specialContentGroup;
    engine::Ref<engine::Image> specialImage;
    engine::Ref<engine::Label> specialDescriptionText, specialSubtitleText;

    /// Does nothing while the screen is there, not even change the game.
    static void OpenScreen(std::shared_ptr<SubscriptionGameData> game);
    static void SetCurrentGameData(std::shared_ptr<SubscriptionGameData> game);

    void Close();
    void DownloadButtonClicked();
    void VideoThumbnailButtonClicked();
    void SpecialContentButtonClicked();
    void NextGameButtonClicked() { Browse(+1); }
    void PreviousGameButtonClicked() { Browse(-1); }

    /// The released games, as they were when the screen opened.
    const SubscriptionGames& GameData();

private:
    void OnCreate() override { s_loading = false; }
    void OnStart() override;
    void OnDestroy() override;

    void SetupCurrentGameDataUI();
    void ShowImage(engine::Image& image, GameImage kind);
    void FadeBackground(float seconds);
    void Browse(int step);
    int PositionOf(const SubscriptionGameData* game);

    static inline bool s_loading = false;  // asked for, and not there yet

    std::optional<SubscriptionGames> m_gameData;
    engine::TweenId m_backgroundFade = 0;
};

}  // namespace ombrelo
