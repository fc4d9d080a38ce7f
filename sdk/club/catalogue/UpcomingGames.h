/// The coming-soon games in a carousel: one promo picture at a time, moving on by itself every few seconds and
/// following swipes, round and round, with a dot for each game.
#pragma once

#include "platform/animation/Tweens.h"
#include "platform/ui/Elements.h"
#include "sdk/club/adapters/SwipeDetector.h"
#include "sdk/club/catalogue/SubscriptionGameData.h"
#include "sdk/club/kit/Toggles.h"

namespace ombrelo {

class UpcomingSubscriptionGameView : public engine::Component {
public:
    engine::Ref<engine::Image> rawImage;   // the promo picture
    engine::Ref<engine::Label> titleText;  // may be absent
    std::shared_ptr<SubscriptionGameData> GameData;

    void Setup(std::shared_ptr<SubscriptionGameData> game);

private:
    void OnDestroy() override;
};

class UpcomingSubscriptionGameController : public engine::Component {
public:
    engine::Ref<engine::RectTransform> viewHolder;  // the strip that moves
    engine::Ref<engine::RectTransform> pointHolder;
    std::function<UpcomingSubscriptionGameView&(engine::Object& holder)> viewTemplate;
    std::function<club::OnOffPointView&(engine::Object& holder)> dotTemplate;
    engine::Ref<SwipeDetector> swipeDetector;
    engine::Ref<engine::Object> section;  // hidden, with its headline, while there is no coming-soon game
    float spacing = 150;
    float autoAnimationTime = 1;       // seconds of a move by itself
    float manualAnimationTime = 0.5f;  // of a move after a swipe
    float waitTime = 4;                // between moves by itself
    float resetTime = 15;              // of rest after a swipe

    engine::Refs<UpcomingSubscriptionGameView> gameViews;
    engine::Refs<club::OnOffPointView> onOffPointViews;

    /// Two copies of the last two games before the real ones, and of the first two after them, so that it seems to
    /// go round without end. The real ones begin at 2.
    SubscriptionGames gameData;
    int currentViewIndex = 0;
    float waitedTime = 0;
    bool autoScrollActive = true;

    void MoveRight(bool manual);
    void MoveLeft(bool manual);
    bool IsMoving() const { return engine::Tweens::IsRunning(m_switchAnimationID); }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Move(int step, bool manual);
    void PlaceStrip();
    float ViewX(int index) const;

    engine::TweenId m_switchAnimationID = 0;
};

}  // namespace ombrelo
