/*
 * Steps through the states of a machine and poses a set of objects from the state that plays. A
 * frame's time is cut into steps that stop at events, transition times and clip ends, so that none
 * is jumped over. Looks are built in layers: the resting looks, the clip's tracks over them, then
 * a blend from the looks held when the last state was left. The clocks, the event cursor and the
 * fade are set together whenever a state is entered.
 */
#include "platform/animation/Animator.h"

#include <limits>
#include <utility>

#include "platform/animation/BakedFile.h"
#include "platform/animation/data/Reading.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"

namespace engine {

namespace {

/// States that lead to each other in no time must not hold up the frame.
constexpr int MAX_INSTANT_TRANSITIONS = 32;

}  // namespace

Animator::Animator(std::string_view path) : Animator(LoadBaked<StateMachine>("animators", path, StateMachine::Read)) {}

Animator::Animator(const StateMachine& machine) : m_machine(machine) {
    // Events exist from construction on, so listeners can subscribe before the objects are found.
    // States that name the same event share one entry.
    for (const State& state : machine.states) {
        for (const Keyframe<std::string>& event : state.events) m_events.try_emplace(event.value);
    }
    Reset();
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const auto parameter = FindParameter(name)) m_parameters[*parameter] = value;
}

bool Animator::GetBool(std::string_view name) const {
    const auto parameter = FindParameter(name);
    return parameter && m_parameters[*parameter];
}

void Animator::Play(std::string_view state) {
    Leave(m_machine.states[reading::IndexOf(m_machine.states, state, "state")], 0);
}

Event<>& Animator::EventNamed(std::string_view name) {
    const auto found = m_events.find(name);
    if (found == m_events.end()) reading::ThrowUnknown("animation event", name);
    return found->second;
}

std::optional<std::size_t> Animator::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(m_machine.parameters, name, &StateMachine::Parameter::name);
    if (found != m_machine.parameters.end()) return found - m_machine.parameters.begin();
    Log::Warning("The animator of {} has no parameter \"{}\"", GetObject().Path(), name);
    return std::nullopt;
}

void Animator::OnCreate() {
    // Both lists get one entry per path, in the same order, because a track's target indexes them
    // alike.
    for (const std::string& path : m_machine.paths) {
        Object* object = GetObject().FindChild(path);
        if (!object)
            Log::Write(LogType::Exception, fmt::format("{} has no \"{}\" to animate", GetObject().Path(), path));
        m_restingLooks.push_back(m_objects.emplace_back(object).Built());
    }
}

void Animator::OnDisable() {
    if (!keepStateWhenDisabled) Reset();
}

void Animator::OnAnimate() {
    // Take a looping clip of 1 second at 0.75, with an event at 0.25 and a frame of 0.5: the clip
    // steps to 1, wraps to 0, steps to 0.25 and raises the event, although no time is left by
    // then.
    double left = Time::Delta();
    // Time goes from one moment at which something happens to the next. What is called then may disable the animator.
    for (int transitions = 0; IsRunning() && transitions < MAX_INSTANT_TRANSITIONS;) {
        // Events come before transitions, so one at the very end of a clip is raised before the
        // state is left.
        if (RaiseDueEvent()) continue;
        if (TakeDueTransition()) {
            ++transitions;
        } else if (m_state->loop && m_clipTime >= m_state->duration) {
            m_clipTime = 0;
            m_nextEvent = 0;
        } else if (left > 0) {
            const double step = std::min(left, SecondsToNextStop());
            left -= step;
            m_stateTime += step;
            m_clipTime = std::min(m_clipTime + step, double(m_state->duration));
            // Only transitions with no time between them count toward the limit.
            transitions = 0;
        } else {
            break;
        }
    }
    Show();
}

/// What is made or enabled after the animation step must not be drawn for a frame as it was built.
void Animator::OnLayout() {
    if (!m_stateIsShown) Show();
}

void Animator::Reset() {
    m_parameters.clear();
    for (const StateMachine::Parameter& parameter : m_machine.parameters) m_parameters.push_back(parameter.initial);
    std::ranges::transform(m_objects, m_restingLooks.begin(), &AnimatedObject::Built);
    Enter(m_machine.states.front(), 0);
}

void Animator::Enter(const State& state, float fade) {
    m_state = &state;
    m_stateTime = m_clipTime = 0;
    m_nextEvent = 0;
    m_fade = fade;
    m_stateIsShown = false;
}

void Animator::Leave(const State& next, float fade) {
    // These looks depend on the state, its clock and its fade, so they are taken before `Enter`
    // replaces them. Leaving in the middle of a fade starts the next one from the present mix,
    // without a jump.
    m_fadeFrom = FadedLooks();
    if (m_machine.hold) m_restingLooks = ClipLooks();
    Enter(next, fade);
}

bool Animator::RaiseDueEvent() {
    if (m_nextEvent == m_state->events.size() || m_state->events[m_nextEvent].time > m_clipTime) return false;
    // The cursor moves on before the call, since a listener may play another state, which sets it
    // to 0 for that state's events.
    Event<>& event = EventNamed(m_state->events[m_nextEvent++].value);
    Show();
    event.Raise();
    return true;
}

bool Animator::TakeDueTransition() {
    const auto holds = [this](const auto& condition) { return m_parameters[condition.parameter] == condition.value; };
    const auto due = std::ranges::find_if(m_state->next, [&](const Transition& transition) {
        const bool isTime = transition.atEnd ? m_clipTime >= m_state->duration : m_stateTime >= transition.after;
        return isTime && std::ranges::all_of(transition.conditions, holds);
    });
    if (due == m_state->next.end()) return false;

    // The first due transition in the list wins, and only its own triggers are used up.
    for (const StateMachine::Condition& condition : due->conditions) {
        if (m_machine.parameters[condition.parameter].isTrigger) m_parameters[condition.parameter] = false;
    }
    Leave(m_machine.states[due->to], due->fade);
    return true;
}

// Moments already reached are left out, since a step of 0 would not move the clocks. Infinity
// means that nothing lies ahead, so the caller's remaining time decides.
double Animator::SecondsToNextStop() const {
    double soonest = std::numeric_limits<double>::infinity();
    const auto consider = [&soonest](double seconds) {
        if (seconds > 0) soonest = std::min(soonest, seconds);
    };
    consider(m_state->duration - m_clipTime);
    if (m_nextEvent < m_state->events.size()) consider(m_state->events[m_nextEvent].time - m_clipTime);
    for (const Transition& transition : m_state->next) consider(transition.after - m_stateTime);
    return soonest;
}

std::vector<Animator::Look> Animator::ClipLooks() const {
    std::vector<Look> looks = m_restingLooks;
    if (looks.empty()) return looks;
    const auto time = float(m_clipTime);
    for (const StateMachine::Track& track : m_state->tracks) {
        Look& look = looks[track.target];
        track.motion.Apply(time, look.offset);
        look.alpha = Clamp01(Interpolate(track.alpha, time, look.alpha));
        // Before the first key the resting value holds: with a first key at 0.5, a clip time of
        // 0.2 changes nothing.
        if (!track.active.empty() && track.active.front().time <= time) look.active = Latest(track.active, time, false);
    }
    return looks;
}

std::vector<Animator::Look> Animator::FadedLooks() const {
    std::vector<Look> looks = ClipLooks();
    // This also keeps a fade of 0 from dividing and from reading `m_fadeFrom`, which may be empty.
    // Only offset and alpha blend; `active` switches at once.
    if (m_stateTime >= m_fade) return looks;
    const float weight = Eased(Ease::SineInOut, float(m_stateTime / m_fade));
    for (std::size_t i = 0; i < looks.size(); ++i) {
        looks[i].offset = Blend(m_fadeFrom[i].offset, looks[i].offset, weight);
        looks[i].alpha = Lerp(m_fadeFrom[i].alpha, looks[i].alpha, weight);
    }
    return looks;
}

void Animator::Show() {
    if (!IsRunning()) return;
    if (!std::exchange(m_stateIsShown, true)) {
        for (const StateMachine::Track& track : m_state->tracks) m_objects[track.target].Reclaim(track);
    }
    const std::vector<Look> looks = FadedLooks();
    for (std::size_t i = 0; i < looks.size(); ++i) m_objects[i].Show(looks[i]);
}

}  // namespace engine
