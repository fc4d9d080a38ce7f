/// Plays the states of a file in assets/animators/ on its object and the objects below it.
///
///     box.Add<Animator>("rewards/gift").On("PlayLandingClip", gift, &GiftBox::PlayLandingClip);
#pragma once

#include <map>

#include "platform/animation/AnimatedObject.h"
#include "platform/base/Event.h"

namespace engine {

/// Parameters take effect in the frame's animation step. All of it may be used before it wakes.
class Animator : public Component {
public:
    /// Otherwise it goes back to its first state and its first parameters whenever it stops running.
    bool keepStateWhenDisabled = false;

    /// By its path below `animators/`. Throws if there is none.
    explicit Animator(std::string_view path);

    /// `machine` must outlive it.
    explicit Animator(const StateMachine& machine);

    /// A trigger stays set until a transition uses it. A name that the file does not have is warned of.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    /// Begins a state without a transition. Throws if there is none of that name.
    void Play(std::string_view state);

    /// During a cross-fade, of the state that fades in.
    const std::string& StateName() const { return m_state->name; }
    float ClipLength() const { return m_state->duration; }

    /// Calls a method of `owner`, or a function, at an event of the clips for as long as `owner` lives. However long a
    /// frame is, each event is raised, in order and with the objects posed for its moment. Throws if no clip has it.
    template <std::derived_from<Tracked> Owner, class Call>
    Animator& On(std::string_view event, Owner& owner, Call call) {
        EventNamed(event).Subscribe(&owner, call);
        return *this;
    }

private:
    using Look = AnimatedObject::Look;
    using State = StateMachine::State;
    using Transition = StateMachine::Transition;

    void OnCreate() override;
    void OnDisable() override;
    void OnAnimate() override;
    void OnLayout() override;

    Event<>& EventNamed(std::string_view name);
    std::optional<std::size_t> FindParameter(std::string_view name) const;

    void Reset();
    void Enter(const State& state, float fade);
    void Leave(const State& next, float fade);
    bool RaiseDueEvent();
    bool TakeDueTransition();
    double SecondsToNextStop() const;

    std::vector<Look> ClipLooks() const;
    std::vector<Look> FadedLooks() const;
    void Show();

    const StateMachine& m_machine;
    std::map<std::string, Event<>, std::less<>> m_events;
    std::vector<bool> m_parameters;

    const State* m_state = nullptr;
    double m_stateTime = 0;
    double m_clipTime = 0;  // starts again with each loop, and rests at the end of any other clip
    std::size_t m_nextEvent = 0;

    std::vector<AnimatedObject> m_objects;  // these three follow the machine's paths
    std::vector<Look> m_restingLooks;
    std::vector<Look> m_fadeFrom;
    float m_fade = 0;
    bool m_stateIsShown = false;
};

}  // namespace engine
