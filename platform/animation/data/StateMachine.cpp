/*
 * Reads an animator's JSON in an order that lets references become positions. Parameters come
 * first, then the states with their clips, and transitions last, because a transition may name any
 * parameter and any state, even one further down. Those from "any" are added before each state's
 * own, which puts them at the front of its list. ReadTrack gathers the object paths in one list as
 * it goes, so tracks of different states that name the same path share a target.
 */
#include "platform/animation/data/StateMachine.h"

#include "platform/animation/data/Reading.h"
#include "platform/base/Strings.h"

namespace engine {

using namespace reading;

namespace {

using State = StateMachine::State;
using Transition = StateMachine::Transition;

StateMachine::Track ReadTrack(StateMachine& machine, const std::string& path, const Json& json, float duration) {
    AllowOnly(json, {"move", "rotate", "scale", "repeat", "alpha", "active"});
    // A new path gets the size of the list as its target, which becomes its position once it is
    // added below.
    StateMachine::Track track{.target = std::size_t(std::ranges::find(machine.paths, path) - machine.paths.begin()),
                              .motion = ReadMotion(json, duration),
                              .alpha = NumberKeys(json, "alpha", duration)};
    if (path.empty() && !json["active"].IsNull()) throw JsonError("an animator cannot switch its own object");
    if (track.target == machine.paths.size()) machine.paths.push_back(path);
    EachKey(json, "active", duration, 1, [&track](float time, const Json* value, Ease) {
        track.active.push_back({time, value->AsBool()});
    });
    return track;
}

State ReadClip(StateMachine& machine, const std::string& name, const Json& json) {
    // Here "next" is allowed but left unread, as the states it names may not exist yet.
    AllowOnly(json, {"duration", "loop", "objects", "events", "next"});
    State state{.name = name, .duration = Duration(json), .loop = Flag(json, "loop")};
    if (state.loop && state.duration == 0) throw JsonError("a loop needs a duration");
    EachMember(json, "objects", [&](const std::string& path, const Json& track) {
        state.tracks.push_back(ReadTrack(machine, path, track, state.duration));
    });
    EachKey(json, "events", state.duration, 1, [&state](float time, const Json* event, Ease) {
        state.events.push_back({time, event->AsString()});
    });
    return state;
}

StateMachine::Condition ReadCondition(const StateMachine& machine, std::string_view word) {
    const bool negated = word.starts_with('!');
    // As a number, negated is 1 or 0, so substr drops just the mark: "!open" looks up "open" and
    // wants it false.
    const std::size_t parameter = IndexOf(machine.parameters, word.substr(negated), "parameter");
    if (negated && machine.parameters[parameter].isTrigger) throw JsonError("a trigger cannot be negated");
    return {parameter, !negated};
}

Transition ReadTransition(const StateMachine& machine, const Json& json) {
    AllowOnly(json, {"to", "when", "after", "fade"});
    Transition transition{.to = IndexOf(machine.states, Text(json, "to"), "state"), .fade = Number(json, "fade", 0)};
    if (!json["when"].IsNull()) {
        for (const std::string& word : Split(Text(json, "when"), ' '))
            transition.conditions.push_back(ReadCondition(machine, word));
    }
    // With neither "after" nor "when", a transition waits for the end. With "when" alone, its
    // delay is 0 seconds and only the conditions hold it back.
    transition.atEnd = json["after"] == Json("end") || (json["after"].IsNull() && transition.conditions.empty());
    if (!transition.atEnd) transition.after = Number(json, "after", 0);
    return transition;
}

void AddToEveryState(StateMachine& machine, const Transition& transition) {
    const bool usesTrigger = std::ranges::any_of(transition.conditions, [&machine](const auto& condition) {
        return machine.parameters[condition.parameter].isTrigger;
    });
    // So only a transition with a trigger is also given to the state it leads to.
    for (State& state : machine.states) {
        // A bool stays set, and would begin its state anew for ever.
        if (usesTrigger || &state != &machine.states[transition.to]) state.next.push_back(transition);
    }
}

}  // namespace

StateMachine StateMachine::Read(const Json& json) {
    AllowOnly(json, {"bools", "triggers", "hold", "states", "any"});
    StateMachine machine{.hold = Flag(json, "hold")};
    EachMember(json, "bools", [&machine](const std::string& name, const Json& initial) {
        machine.parameters.push_back({.name = name, .initial = initial.AsBool()});
    });
    EachItem(json, "triggers", [&machine](const Json& name) {
        machine.parameters.push_back({.name = name.AsString(), .isTrigger = true});
    });
    EachMember(json, "states", [&machine](const std::string& name, const Json& state) {
        machine.states.push_back(ReadClip(machine, name, state));
    });
    // The machine begins in the first state, so there must be one.
    if (machine.states.empty()) throw JsonError("there are no states");

    EachItem(json, "any", [&machine](const Json& any) { AddToEveryState(machine, ReadTransition(machine, any)); });
    EachMember(json, "states", [&machine](const std::string& name, const Json& state) {
        // The list of states is complete by now, so this reference stays valid while transitions
        // are added.
        State& from = machine.states[IndexOf(machine.states, name, "state")];
        EachItem(state, "next", [&](const Json& next) { from.next.push_back(ReadTransition(machine, next)); });
    });
    return machine;
}

}  // namespace engine
