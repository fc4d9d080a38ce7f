/// What an animator's file holds: parameters, states with their clips, and transitions. The format is told in
/// assets/README.md.
#pragma once

#include <optional>
#include <string>

#include "platform/animation/data/Motion.h"
#include "platform/base/Json.h"

namespace engine {

struct StateMachine {
    struct Parameter {
        std::string name;
        bool isTrigger = false;
        bool initial = false;
    };

    struct Condition {
        std::size_t parameter;
        bool value;
    };

    struct Transition {
        std::size_t to = 0;
        std::vector<Condition> conditions;
        bool atEnd = false;  // only at the end of the clip, or of a run of it if it loops
        float after = 0;     // seconds since the state began
        float fade = 0;      // seconds
    };

    struct Track {
        std::size_t target;  // in `paths`
        Motion motion;
        Keys<float> alpha;
        Keys<bool> active;
    };

    struct State {
        std::string name;
        float duration = 0;
        bool loop = false;
        std::vector<Track> tracks;
        Keys<std::string> events;
        std::vector<Transition> next;  // those from any state, then its own
    };

    std::vector<Parameter> parameters;
    std::vector<State> states;       // it begins in the first
    std::vector<std::string> paths;  // of the objects that it animates
    bool hold = false;               // what a state does not key stays as the states before it left it

    /// Throws `JsonError` with the place and the reason.
    static StateMachine Read(const Json& json);
};

}  // namespace engine
