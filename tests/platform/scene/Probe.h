/// A component that writes down what is done to it.
#pragma once

#include <functional>
#include <map>
#include <utility>

#include "platform/scene/Object.h"

namespace test {

class Probe : public engine::Component {
public:
    /// What to do at a moment, by the word that it is written down with.
    std::map<std::string, std::function<void()>> at;

    /// All moments of all probes since the last call: "a.create a.enable ".
    static std::string Take() { return std::exchange(s_record, {}); }

private:
    void Note(const std::string& moment) {
        s_record += Name() + '.' + moment + ' ';
        if (at.contains(moment)) at[moment]();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    static inline std::string s_record;
};

}  // namespace test
