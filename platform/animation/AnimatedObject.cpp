/*
 * Puts the looks of an animator on one object. The constructor records how the object was built,
 * and Show applies each offset relative to that. Show remembers what it last set and writes only
 * changes; Reclaim forgets the values that a track keys, so that the next Show writes them again.
 */
#include "platform/animation/AnimatedObject.h"

#include <utility>

#include "platform/render/Anchored.h"
#include "platform/render/Fadable.h"

namespace engine {

namespace {

// Stores the new value and tells whether the old one differed. An empty optional differs from
// every actual value, so a reset forces a write; empty against empty, as the active state may have
// it, is no change.
template <class T, class Value>
bool Changes(std::optional<T>& shown, const Value& value) {
    return std::exchange(shown, value) != value;
}

/// A group goes before a picture on the same object, which it fades too.
Component* FadableOf(const Object& object) {
    Component* found = nullptr;
    for (const auto& component : object.Components()) {
        const auto* fadable = dynamic_cast<Fadable*>(component.get());
        if (fadable && (!found || fadable->FadesChildren())) found = component.get();
    }
    return found;
}

}  // namespace

AnimatedObject::AnimatedObject(Object* object) : m_object(object) {
    if (!object) return;
    const auto* anchored = object->Get<Anchored>();
    m_builtPosition = anchored ? anchored->AnchoredPosition() : Vec2(object->LocalPosition());
    m_builtRotation = object->LocalRotation().z;
    m_builtScale = object->LocalScale();
    m_builtActive = object->IsActiveSelf();

    FindFadables(*object);
    // The object's own fadable is found first, so it is at the front. Its alpha becomes the built
    // alpha and its share 1, which makes the look's alpha absolute for it. Descendants keep their
    // share: one built at 0.5 gets 0.25 from a look of 0.5.
    if (FadableOf(*object)) m_builtAlpha = std::exchange(m_faded.front().share, 1);
    m_shownAlpha = m_builtAlpha;
}

void AnimatedObject::FindFadables(const Object& object) {
    if (Component* component = FadableOf(object)) {
        const auto& fadable = dynamic_cast<Fadable&>(*component);
        m_faded.push_back({component, fadable.Alpha()});
        // A group fades what is below it, so going deeper would fade that twice. The object's own
        // picture also ends the search, and its children are left alone.
        if (fadable.FadesChildren() || &object == m_object) return;
    }
    for (const Object* child : object.Children()) FindFadables(*child);
}

void AnimatedObject::Show(const Look& look) {
    Object* object = m_object;
    if (!object) return;
    const auto& [move, rotation, scale] = look.offset;
    if (Changes(m_shownMove, move)) Move(move);
    if (Changes(m_shownRotation, rotation))
        object->SetLocalRotation({Vec2(object->LocalRotation()), m_builtRotation + rotation});
    if (Changes(m_shownScale, scale)) object->SetLocalScale(m_builtScale * Vec3(scale, 1));
    if (Changes(m_shownAlpha, look.alpha)) {
        for (const auto& [component, share] : m_faded) {
            if (auto* fadable = dynamic_cast<Fadable*>(component.Get())) fadable->SetAlpha(look.alpha * share);
        }
    }
    if (Changes(m_shownActive, look.active)) object->SetActive(look.active.value_or(m_builtActive));
}

void AnimatedObject::Move(Vec2 px) {
    if (auto* anchored = m_object->Get<Anchored>()) return anchored->SetAnchoredPosition(m_builtPosition + px);
    // Offsets are in pixels: an anchored position takes them as they are, a local one needs units.
    // The present depth is kept.
    m_object->SetLocalPosition({m_builtPosition + px / PX_PER_UNIT, m_object->LocalPosition().z});
}

void AnimatedObject::Reclaim(const StateMachine::Track& track) {
    if (!track.motion.move.empty()) m_shownMove.reset();
    if (!track.motion.rotate.empty()) m_shownRotation.reset();
    if (!track.motion.scale.empty()) m_shownScale.reset();
    if (!track.alpha.empty()) m_shownAlpha.reset();
    // A track whose first key comes later does not decide the active state at its start, so that
    // is not reclaimed.
    if (!track.active.empty() && track.active.front().time == 0) m_shownActive.reset();
}

}  // namespace engine
