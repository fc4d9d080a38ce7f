/// The ring that the animals of the dress-up scene stand on. A swipe or an arrow key brings the next one to the front.
#pragma once

#include "game/screens/dressup/CarouselCharacter.h"
#include "platform/animation/Curve.h"
#include "platform/input/Pointer.h"

namespace game {

enum class SwipeDir { Up, Down, Right, Left };

struct SwipeData {
    Vec2 StartPosition;
    Vec2 EndPosition;
    SwipeDir Direction;
};

/// It lays the `CarouselCharacter`s below it out around the world's origin, and turns the one in front towards -z.
/// Its object needs an audio source.
class Carousel : public Component, public PressHandler {
public:
    enum class CarouselState { STATE_ENABLED, STATE_TOUCHED, STATE_ROTATING };

    static inline Event<const SwipeData&> OnSwipe;

    float circleRadius = 5;
    float singleSpinDuration = 0.2f;  // seconds
    /// From the share of a turn's time to the share of its way.
    Curve animationCurve;
    /// With a `CarouselDiamondLock`; every locked animal gets one.
    Template lockTemplate;
    bool detectSwipeDirectionOnlyAfterRelease = true;
    float minDistanceForSwipe = 20;  // screen pixels
    AudioClip m_swipeSound;

    CarouselState State() const { return m_state; }
    CarouselCharacter& CurrentChar() const { return *m_currentChar; }

    /// The previous and the next animal.
    void LeftClicked() { Step(-1); }
    void RightClicked() { Step(1); }

    /// Brings that animal to the front, the shorter way round. A duration of -1 means `singleSpinDuration`.
    void RotateToChar(int charId, float duration);

    void SaveActiveChar() const;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    void LayOut();
    void Step(int animals);
    void Turn();
    void DetectSwipe();
    void FollowSwipe(const SwipeData& swipe);

    CarouselState m_state = CarouselState::STATE_ENABLED;
    Refs<CarouselCharacter> m_carouselCharacters;
    Ref<CarouselCharacter> m_currentChar;
    int m_currentCharacterIndex = 0;
    Ref<AudioSource> m_audioSource;

    // The turn under way, in degrees and seconds.
    float m_currentAngle = 0;
    float m_targetAngle = 0;
    double m_startTime = 0;
    float m_singleSpinDuration = 0;

    /// The finger that came down last, and where its swipe is measured from.
    Pointer m_pointer;
    Vec2 m_swipeStart{};
};

}  // namespace game
