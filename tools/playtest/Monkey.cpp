/*
 * Plays at random for a given time. PlayLikeAMonkey picks a deed from a weighted list, lets it
 * drive the Player, rests a moment and starts again. Most deeds get their points from Aim, which
 * prefers objects that react to a press or a click. The choices come from Random, so they follow
 * its seed.
 */
#include "tools/playtest/Monkey.h"

#include "platform/base/Random.h"
#include "platform/base/Screen.h"
#include "platform/base/Time.h"
#include "platform/input/Gesture.h"
#include "platform/scene/Scenes.h"
#include "tools/playtest/Sight.h"

namespace tools {

using namespace engine;

namespace {

constexpr float SHARE_AIMED = 0.85f;
constexpr float LONGEST_REST = 0.5f;  // seconds between two deeds

Vec2 Anywhere() {
    return Screen::Area().At(Vec2{Random::Value(), Random::Value()});
}

Vec2 Aim() {
    std::vector<Vec2> points;
    for (Object* object : Scenes::ActiveObjects()) {
        const auto reacts = object->Get<PressHandler>() || object->Get<ClickHandler>();
        if (!reacts || !IsOnScreen(*object)) continue;
        const Vec2 point = ScreenPointOf(*object);
        // A point counts if the pick there lands on the object or on something within it; an
        // object covered by another at that point is left out.
        if (const Object* hit = Host::Pick(point); hit && hit->IsWithin(*object)) points.push_back(point);
    }
    // With nothing to aim at, the point falls anywhere on the screen.
    return !points.empty() && Random::Value() < SHARE_AIMED ? Random::Pick(points) : Anywhere();
}

void Drag(Player& player, float holdSeconds, float moveSeconds, float restSeconds) {
    player.Press(Aim());
    player.Wait(holdSeconds);
    // The target is chosen after the hold, from what is on the screen by then.
    player.Move(Random::Int(0, 2) == 0 ? Aim() : Anywhere(), moveSeconds);
    player.Wait(restSeconds);
    player.Release();
}

void Tap(Player& player) {
    player.Tap(Aim());
}

void Carry(Player& player) {
    Drag(player, Random::Range(0.6f, 1.6f), 0.5f, 0.2f);
}

void Swipe(Player& player) {
    Drag(player, 0, Random::Range(0.2f, 0.8f), 0.1f);
}

void Throw(Player& player) {
    // No rest before the release, so the finger lets go straight after its last move.
    Drag(player, 0.05f, 0.1f, 0);
}

void Pinch(Player& player) {
    player.Pinch(Random::Range(-300, 300));
}

/// Each as often as it is to be chosen.
constexpr std::array DEEDS{Tap, Tap, Tap, Tap, Tap, Swipe, Swipe, Swipe, Carry, Carry, Throw, Pinch};

}  // namespace

void PlayLikeAMonkey(Player& player, float seconds) {
    // Time is checked between deeds, so the last one may run past the end. The test for closing is
    // needed as well, because the Player plays no more frames once the host should close.
    for (const double end = Time::Realtime() + seconds; Time::Realtime() < end && !Host::ShouldClose();) {
        Random::Pick(DEEDS)(player);
        player.Wait(Random::Range(0, LONGEST_REST));
    }
}

}  // namespace tools
