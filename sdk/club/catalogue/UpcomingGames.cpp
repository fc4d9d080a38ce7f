/*
 * Builds a looping strip of game views once at the start and then slides it by one view at a time.
 * `OnStart` fills `gameData`, `gameViews` and the dots; the timer in `OnFrame` and the swipes both
 * end in `Move`, and `PlaceStrip` sets the strip to rest at `currentViewIndex`. With two or more
 * games that index stays within the real ones, so a step either way has a view to slide to. With
 * one game nothing moves, and with none the object hides itself.
 */
#include "sdk/club/catalogue/UpcomingGames.h"

#include "platform/base/Time.h"
#include "sdk/club/catalogue/GameViews.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr int COPIES = 2;  // on each side of the real games

}  // namespace

void UpcomingSubscriptionGameView::Setup(std::shared_ptr<SubscriptionGameData> game) {
    // `game` must not be null when there is a title or an image, since both read through it. A
    // copy in the strip shares this object with the real view.
    GameData = std::move(game);
    if (titleText) titleText->SetText(GameData->entry.card_title);
    if (rawImage) ShowWhenLoaded(this, *rawImage, *GameData, GameImage::Promo);
}

void UpcomingSubscriptionGameView::OnDestroy() {
    // Without a call to `Setup` there is nothing to release.
    if (!GameData) return;
    GameData->OnImageLoaded(GameImage::Promo).Unsubscribe(this);
    GameData->Unload(GameImage::Promo);
}

void UpcomingSubscriptionGameController::OnStart() {
    const SubscriptionGames games = SubscriptionGameDataManager::GetComingSoonGamesData();
    if (games.empty()) {
        if (section) section->SetActive(false);
        return GetObject().SetActive(false);
    }
    const int n = int(games.size());
    if (pointHolder) pointHolder->GetObject().SetActive(n >= 2);
    if (n >= 2) {
        for (int k = 0; k < n && dotTemplate && pointHolder; ++k) {
            club::OnOffPointView& dot = dotTemplate(pointHolder->GetObject());
            dot.SetState(false);
            onOffPointViews.emplace_back(dot);
        }
        // Adding `n * COPIES` keeps the left side of `%` from being negative. With games A, B and
        // C, `k` runs from -2 to 4 and gives B C A B C A B.
        for (int k = -COPIES; k < n + COPIES; ++k) gameData.push_back(games[std::size_t((k + n * COPIES) % n)]);
    } else {
        gameData = games;
    }

    float x = 0;
    for (const auto& game : gameData) {
        if (!viewTemplate || !viewHolder) break;
        UpcomingSubscriptionGameView& view = viewTemplate(viewHolder->GetObject());
        view.Setup(game);
        RectTransform& rect = RectTransform::Of(view.GetObject());
        rect.SetAnchoredPosition({x, 0});
        // With a width of 600 and the default spacing the views stand at 0, 750, 1500 and so on.
        x += rect.Width() + spacing;
        gameViews.emplace_back(view);
    }
    if (gameViews.size() > 1) {
        currentViewIndex = COPIES;
        if (!onOffPointViews.empty()) onOffPointViews.front()->SetState(true);
    }
    PlaceStrip();
}

void UpcomingSubscriptionGameController::OnEnable() {
    if (swipeDetector) {
        swipeDetector->OnSwipeDetected.Subscribe(this, [this](SubscriptionSwipeDirection direction) {
            if (direction == SubscriptionSwipeDirection::Right) MoveRight(true);
            if (direction == SubscriptionSwipeDirection::Left) MoveLeft(true);
        });
    }
}

void UpcomingSubscriptionGameController::OnDisable() {
    if (swipeDetector) swipeDetector->OnSwipeDetected.Unsubscribe(this);
}

void UpcomingSubscriptionGameController::OnFrame() {
    if (gameViews.size() < 2) return;
    waitedTime += Time::Delta();
    if (!autoScrollActive) {
        if (waitedTime < resetTime) return;
        autoScrollActive = true;
    }
    // When the rest after a swipe ends, `waitedTime` is already past the default `waitTime`, so
    // the first move follows in the same frame.
    if (waitedTime >= waitTime && !IsMoving()) {
        MoveRight(false);
        waitedTime = 0;
    }
}

void UpcomingSubscriptionGameController::MoveRight(bool manual) {
    Move(+1, manual);
}

void UpcomingSubscriptionGameController::MoveLeft(bool manual) {
    Move(-1, manual);
}

float UpcomingSubscriptionGameController::ViewX(int index) const {
    const auto& view = gameViews[std::size_t(index)];
    return view ? RectTransform::Of(view->GetObject()).AnchoredPosition().x : 0;
}

void UpcomingSubscriptionGameController::Move(int step, bool manual) {
    // A swipe during a move is dropped here, before it can restart the rest.
    if (IsMoving() || gameViews.size() < 2 || !viewHolder) return;
    if (manual) {
        waitedTime = 0;
        autoScrollActive = false;
    }
    RectTransform& strip = *viewHolder;
    // The strip moves against the views: to show the one at x 1500 it goes to -1500. The target is
    // taken before the index wraps, so the slide ends on the neighbour, and `PlaceStrip` then
    // jumps to its twin.
    m_switchAnimationID =
        Tweens::Value<float>(strip.GetObject(), strip.AnchoredPosition().x, -ViewX(currentViewIndex + step),
                             manual ? manualAnimationTime : autoAnimationTime,
                             [&strip](float x) {
                                 strip.SetAnchoredPosition({x, strip.AnchoredPosition().y});
                             },
                             {.ease = Ease::QuadInOut, .onComplete = [this] { PlaceStrip(); }});

    // Past the real games the index jumps to the copy's twin, which shows the same game.
    const int count = int(gameViews.size());
    currentViewIndex += step;
    // Three games make seven views: a step from 4 slides to 5, a copy of A, and the index becomes
    // 2, the real A.
    if (step > 0 && currentViewIndex >= count - COPIES) currentViewIndex = COPIES;
    // A step back from 2 slides to 1, a copy of C, and the index becomes 7 - 2 - 1 = 4, the real
    // C.
    if (step < 0 && currentViewIndex < COPIES) currentViewIndex = count - COPIES - 1;
    for (int k = 0; k < int(onOffPointViews.size()); ++k) {
        if (onOffPointViews[k]) onOffPointViews[k]->TransitionToState(currentViewIndex == k + COPIES);
    }
}

void UpcomingSubscriptionGameController::PlaceStrip() {
    if (!viewHolder) return;
    viewHolder->SetAnchoredPosition(gameViews.size() > 1 ? Vec2(-ViewX(currentViewIndex), 0) : Vec2(0));
}

}  // namespace ombrelo
