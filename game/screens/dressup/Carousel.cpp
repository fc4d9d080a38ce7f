/*
 * Stands the animals on a circle and turns it until the chosen one is in front. Swipes, arrow keys
 * and clicks all come to RotateToChar, which moves the spotlight, saves the index and notes the
 * start and target of the turn; OnFrame then has Turn carry it out over time. A press takes the
 * state from ENABLED to TOUCHED, and its release becomes a swipe or, if no turn is under way, a
 * tap on the animal in front.
 */
#include "game/screens/dressup/Carousel.h"

#include "game/screens/dressup/DressupItem.h"
#include "game/screens/economy/Purchases.h"
#include "game/shell/Config.h"
#include "game/shell/Sound.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "sdk/core/storage/SavedData.h"

namespace game {

using ombrelo::SavedData;

namespace {

constexpr const char* KEY_ACTIVE_CHAR = "active_dressup_char";
constexpr const char* FREE_ANIMAL = "Mossling";
constexpr float STANDING_SHARE = 0.8f;  // of the radius
constexpr float FULL_CIRCLE = 360;
constexpr float QUARTER_CIRCLE = 90;  // from +x, where the first animal stands, to the front
constexpr float OPENING_TURN_SECONDS = 1;
constexpr float ARRIVED_DEGREES = 0.01f;

bool IsLocked(const std::string& animal) {
    return Config::LOCKED && animal != FREE_ANIMAL && !Purchases::IsBought(Purchases::AnimalButton(animal));
}

SwipeDir DirectionOf(Vec2 way) {
    if (std::abs(way.y) > std::abs(way.x)) return way.y > 0 ? SwipeDir::Up : SwipeDir::Down;
    return way.x > 0 ? SwipeDir::Right : SwipeDir::Left;
}

}  // namespace

void Carousel::OnCreate() {
    if (!SavedData::initialized) SavedData::Init();
    // The order matters: RotateToChar needs the animals and their angles from LayOut, and the
    // handler for chosen items needs the current animal that RotateToChar sets.
    LayOut();
    m_audioSource = SetUpSource(GetObject().Require<AudioSource>());

    const int stored = SavedData::GetInt(KEY_ACTIVE_CHAR);
    // With 5 animals, a stored 5 or -1 falls back to the first.
    RotateToChar(stored >= 0 && stored < std::ssize(m_carouselCharacters) ? stored : 0, OPENING_TURN_SECONDS);

    OnSwipe.Subscribe(this, &Carousel::FollowSwipe);
    DressupItem::OnItemChosen.Subscribe(this, [this](int categoryId, int itemId, auto&&...) {
        if (categoryId >= 0 && categoryId < std::ssize(APPAREL_CATEGORIES))
            m_currentChar->Choose(CategoryIds(categoryId), itemId);
    });
}

void Carousel::LayOut() {
    m_carouselCharacters = GetObject().AllInChildren<CarouselCharacter>();
    const float radius = STANDING_SHARE * circleRadius;
    for (std::size_t i = 0; i < m_carouselCharacters.size(); ++i) {
        CarouselCharacter& animal = *m_carouselCharacters[i];
        const float angle = FULL_CIRCLE / float(m_carouselCharacters.size()) * float(i);
        // With 4 animals, the third stands at 180 degrees and is in front when the ring is turned
        // to 270. The fourth stands at 270, and 270 + 90 wraps to 0: it is in front of the
        // unturned ring.
        animal.Initialize({radius * std::cos(Radians(angle)), 0, radius * std::sin(Radians(angle))},
                          Repeat(angle + QUARTER_CIRCLE, FULL_CIRCLE), IsLocked(animal.Name()), lockTemplate);
    }
}

void Carousel::OnFrame() {
    if (Input::KeyPressed(Key::Left)) {
        LeftClicked();
    } else if (Input::KeyPressed(Key::Right)) {
        RightClicked();
    }

    if (m_state == CarouselState::STATE_ROTATING) {
        Turn();
    } else if (m_state == CarouselState::STATE_TOUCHED && !detectSwipeDirectionOnlyAfterRelease) {
        DetectSwipe();
    }
}

// Turning

void Carousel::Step(int animals) {
    const int count = int(m_carouselCharacters.size());
    m_audioSource->Play(m_swipeSound);
    // Adding the count keeps the remainder from going negative: from 0 a step of -1 among 5 gives
    // 4.
    RotateToChar((m_currentCharacterIndex + animals + count) % count, -1);
}

void Carousel::RotateToChar(int charId, float duration) {
    // Removing comes before adding, so an animal chosen again while in front ends up in the
    // spotlight.
    if (m_currentChar) m_currentChar->RemoveFromSpotlight();
    m_currentChar = m_carouselCharacters.at(std::size_t(charId));
    m_currentCharacterIndex = charId;
    m_currentChar->AddToSpotlight();
    SaveActiveChar();

    // Measured from where the ring is now, so a turn begun during another goes on without a jump.
    m_currentAngle = GetObject().LocalRotation().y;
    m_targetAngle = m_currentChar->Angle();
    m_startTime = Time::Now();
    m_singleSpinDuration = duration < 0 ? singleSpinDuration : duration;
    m_state = CarouselState::STATE_ROTATING;
}

void Carousel::Turn() {
    const float progress = animationCurve.Evaluate(Clamp01(float(Time::Now() - m_startTime) / m_singleSpinDuration));
    // From 350 to 10 the difference is +20, so halfway the angle is 360, which wraps to 0.
    float angle = Repeat(m_currentAngle + DeltaAngle(m_currentAngle, m_targetAngle) * progress, FULL_CIRCLE);
    // The angle ends the turn, not the time, so the curve has to finish at 1 for the state to
    // return to ENABLED.
    if (std::abs(DeltaAngle(angle, m_targetAngle)) < ARRIVED_DEGREES) {
        angle = m_targetAngle;
        m_state = CarouselState::STATE_ENABLED;
    }
    GetObject().SetLocalRotation({0, angle, 0});
}

void Carousel::SaveActiveChar() const {
    SavedData::SetInt(KEY_ACTIVE_CHAR, m_currentCharacterIndex);
    SavedData::Save();
}

// Touches. None of them stops a turn, so the ring never comes to rest between two animals.

void Carousel::OnPointerDown(const Pointer& pointer) {
    m_pointer = pointer;
    m_swipeStart = pointer->position;
    if (m_state == CarouselState::STATE_ENABLED) m_state = CarouselState::STATE_TOUCHED;
}

void Carousel::OnPointerUp(const Pointer& pointer) {
    if (pointer != m_pointer) return;
    // Done before DetectSwipe, since a swipe may start a turn and set ROTATING, which the tap
    // check below relies on.
    if (m_state == CarouselState::STATE_TOUCHED) m_state = CarouselState::STATE_ENABLED;
    DetectSwipe();
    if (m_state != CarouselState::STATE_ROTATING) m_currentChar->OnTap();
}

void Carousel::DetectSwipe() {
    const Vec2 way = m_pointer->position - m_swipeStart;
    if (std::max(std::abs(way.x), std::abs(way.y)) <= minDistanceForSwipe) return;
    OnSwipe.Raise({m_swipeStart, m_pointer->position, DirectionOf(way)});
    // The way already reported is not counted again, neither in a later frame of the same press
    // nor on release.
    m_swipeStart = m_pointer->position;
}

void Carousel::FollowSwipe(const SwipeData& swipe) {
    if (swipe.Direction == SwipeDir::Right) LeftClicked();
    if (swipe.Direction == SwipeDir::Left) RightClicked();
}

}  // namespace game
