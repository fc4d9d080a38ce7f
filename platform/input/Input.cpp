/*
 * Turns events that come at any moment into a steady picture of touches, keys and wheel for one
 * frame. InputFeed's methods only collect; Step, called once a frame, makes the collected input
 * current, updates the contacts and drives their gestures. Input then reads the result until the
 * next Step. Each contact remembers whether it began during a pause, because a gesture that
 * crosses into or out of one is abandoned.
 */
#include "platform/input/Input.h"

#include <deque>
#include <list>
#include <utility>

#include "platform/input/InputFeed.h"
#include "platform/scene/World.h"

namespace engine {

namespace {

struct FingerEvent {
    TouchPhase phase;
    int finger;
    Vec2 position;
};

struct Contact {
    Gesture gesture;
    bool beganPaused;
    TouchPhase phase = TouchPhase::Began;
    // An abandoned contact ends without a click.
    bool abandoned = false;

    /// The application cannot hear of its gesture's end while it is paused, so the end waits for it.
    bool IsOnHold() const { return !beganPaused && World::IsPaused(); }
};

struct Keyboard {
    float wheel = 0;
    std::vector<Key> keys;
    std::string text;
};

std::deque<FingerEvent> s_queue;
std::list<Contact> s_contacts;
std::vector<Touch> s_touches;
Vec2 s_primaryPosition;
// Keys, text and wheel gather here between frames and move to s_current in Step, so what a handler
// adds during a frame is seen in the next.
Keyboard s_coming;
Keyboard s_current;

// Abandoned contacts are passed over, so the same finger can start a new one while the old one
// still waits for its end.
Contact* FindContact(int finger) {
    for (Contact& contact : s_contacts) {
        if (!contact.abandoned && contact.gesture.State().finger == finger) return &contact;
    }
    return nullptr;
}

/// False if the event has to wait for the next frame: a press, a move and a release are each seen for a frame.
bool Apply(const FingerEvent& event) {
    Contact* contact = FindContact(event.finger);
    if (!contact) {
        if (event.phase == TouchPhase::Began) s_contacts.push_back({{event.finger, event.position}, World::IsPaused()});
        // With no contact, a move, such as the mouse with no button down, merely shifts the
        // primary position.
        s_primaryPosition = event.position;
        return true;
    }
    // A quick tap, with press and release in one frame's queue, thus shows Began in the first
    // frame and Ended in the second, and its contact is removed in the third.
    if (contact->phase == TouchPhase::Began || contact->phase == TouchPhase::Ended) return false;
    // A second press of a finger that is already down is dropped.
    if (event.phase == TouchPhase::Began) return true;
    if (event.phase == TouchPhase::Ended && contact->phase == TouchPhase::Moved) return false;

    PointerState& state = contact->gesture.State();
    // A move to the same place leaves the contact Stationary. Several moves in a frame add up:
    // from 100 to 104 to 110 along an axis gives one Moved with a delta of 10.
    if (event.phase == TouchPhase::Ended || event.position != state.position) contact->phase = event.phase;
    state.delta += event.position - state.position;
    state.position = event.position;
    return true;
}

// Events are applied in order until one has to wait. That one holds back those behind it, even
// from other fingers, so the order in which things happened is kept.
void UpdateContacts() {
    // Ended contacts are removed a frame late, so that their end is seen for a whole frame.
    std::erase_if(s_contacts, [](const Contact& contact) { return contact.phase == TouchPhase::Ended; });
    for (Contact& contact : s_contacts) {
        contact.abandoned |= contact.beganPaused != World::IsPaused();
        // A contact from before the pause stays Stationary while the pause lasts and ends in the
        // first update after it. One that began during the pause ends as soon as the pause is
        // over.
        contact.phase = contact.abandoned && !contact.IsOnHold() ? TouchPhase::Ended : TouchPhase::Stationary;
        contact.gesture.State().delta = {};
    }
    while (!s_queue.empty() && Apply(s_queue.front())) s_queue.pop_front();

    s_touches.clear();
    for (const Contact& contact : s_contacts) {
        const PointerState& state = contact.gesture.State();
        if (!contact.IsOnHold()) s_touches.push_back({state.finger, state.position, state.delta, contact.phase});
    }
    // The oldest contact that is not on hold is the primary one. Without any, the last position
    // stays.
    if (!s_touches.empty()) s_primaryPosition = s_touches.front().position;
}

bool PrimaryIs(TouchPhase phase) {
    return !s_touches.empty() && s_touches.front().phase == phase;
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return s_touches;
}

bool Input::PrimaryPressed() {
    return PrimaryIs(TouchPhase::Began);
}

// True from the frame of the press on, but no longer in the frame of the release.
bool Input::PrimaryHeld() {
    return !s_touches.empty() && !PrimaryReleased();
}

bool Input::PrimaryReleased() {
    return PrimaryIs(TouchPhase::Ended);
}

Vec2 Input::PrimaryPosition() {
    return s_primaryPosition;
}

float Input::WheelDelta() {
    return s_current.wheel;
}

const std::vector<Key>& Input::KeysPressed() {
    return s_current.keys;
}

bool Input::KeyPressed(Key key) {
    return std::ranges::count(s_current.keys, key) > 0;
}

const std::string& Input::TypedText() {
    return s_current.text;
}

void InputFeed::Press(int finger, Vec2 position) {
    s_queue.push_back({TouchPhase::Began, finger, position});
}

void InputFeed::Move(int finger, Vec2 position) {
    s_queue.push_back({TouchPhase::Moved, finger, position});
}

void InputFeed::Release(int finger, Vec2 position) {
    s_queue.push_back({TouchPhase::Ended, finger, position});
}

void InputFeed::TurnWheel(float notches) {
    s_coming.wheel += notches * PIXELS_PER_NOTCH;
}

void InputFeed::PressKey(Key key) {
    s_coming.keys.push_back(key);
}

void InputFeed::Type(std::string_view text) {
    s_coming.text += text;
}

// Drops events not yet applied and marks the contacts; their gestures end in a later Step, once
// they are not on hold.
void InputFeed::AbandonGestures() {
    s_queue.clear();
    for (Contact& contact : s_contacts) contact.abandoned = true;
}

void InputFeed::Step(const Picker& pick) {
    s_current = std::exchange(s_coming, {});
    UpdateContacts();

    const auto under = [&pick](Vec2 position) {
        Object* object = pick(position);
        // A frozen object on top counts as nothing under the finger; what lies behind it is not
        // tried.
        return object && !World::IsFrozen(*object) ? object : nullptr;
    };
    for (Contact& contact : s_contacts) {
        // A gesture that another one's handler has just put on hold still gets the press or release that it showed.
        if (contact.IsOnHold() && contact.phase == TouchPhase::Stationary) continue;
        Object* object = contact.abandoned ? nullptr : under(contact.gesture.State().position);
        if (contact.phase == TouchPhase::Began) {
            contact.gesture.Begin(object);
        } else {
            // Comes before End, so that a release at a new position still hovers and drags there
            // first.
            contact.gesture.Continue(object);
            if (contact.phase == TouchPhase::Ended) contact.gesture.End(!contact.abandoned);
        }
    }

    if (s_current.wheel == 0) return;
    if (Object* target = FindHandler<WheelHandler>(under(s_primaryPosition))) {
        // A handler that takes the wheel uses it up: WheelDelta then gives 0, and the application
        // does not react to the same turn as well. Without a handler the value stays for it to
        // read.
        SendTo(target, &WheelHandler::OnWheel, std::exchange(s_current.wheel, 0));
    }
}

}  // namespace engine
