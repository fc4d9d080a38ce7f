/*
 * Turns the words of a script into a condition that can be tested again and again. ParseCondition
 * finds the name in the KINDS table, takes as many arguments as the entry asks for and returns a
 * closure around the entry's test. Tests look at the game anew on each call. An empty Finding
 * means that the condition holds; otherwise it carries the text of what was found instead.
 */
#include "tools/playtest/Conditions.h"

#include "platform/animation/SkeletonAnimation.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/Scenes.h"
#include "sdk/core/storage/SavedData.h"
#include "tools/playtest/Sight.h"

namespace tools {

using namespace engine;

namespace {

using Finding = std::optional<std::string>;
using Arguments = std::vector<std::string>;

// The text is an argument, so callers build it even when the condition holds; it must be valid to
// build in both cases.
Finding Unless(bool holds, std::string found) {
    return holds ? Finding() : std::move(found);
}

Finding Shown(const std::string& name) {
    const std::vector<Object*> objects = FindObjects(name);
    if (objects.empty()) return "there is no active " + name;
    // Where several objects share the name, the first one found decides.
    return Unless(IsOnScreen(*objects.front()), objects.front()->Path() + " is not on the screen");
}

/// Asks the object of that name, and the active ones below it, for what `read` reads.
Finding AnyBelow(const std::string& name, Finding (*read)(const Object&),
                 const std::function<bool(const std::string&)>& matches) {
    const std::vector<Object*> objects = FindObjects(name);
    if (objects.empty()) return "there is no active " + name;

    std::vector<std::string> found;
    // An explicit stack walks the tree depth first, each object before its children.
    for (std::vector<const Object*> open{objects.front()}; !open.empty();) {
        const Object& object = *open.back();
        open.pop_back();
        // Skipping here also leaves out whatever lies below an inactive object.
        if (!object.IsActive()) continue;
        // Pushed in reverse, so that the first child is popped first and the findings keep the
        // order of the tree.
        open.insert(open.end(), object.Children().rbegin(), object.Children().rend());
        // Here a Finding is a value that was read, not a failure; an object that has none adds
        // nothing.
        if (const Finding value = read(object)) found.push_back(*value);
    }
    // One match is enough. With nothing found the condition fails and reports found "".
    return Unless(std::ranges::any_of(found, matches), fmt::format("found \"{}\"", Join(found, "\", \"")));
}

/// The names of the sheets that its own skeleton is drawn with, from the lowest: "fox hat_0".
Finding SkinOf(const Object& object) {
    const auto* skeleton = object.Get<SkeletonAnimation>();
    if (!skeleton) return std::nullopt;
    std::vector<std::string> names;
    // Keeps what follows the last slash: "a/b/fox" becomes "fox".
    for (const std::string& sheet : skeleton->GetSkin().sheets) names.push_back(Split(sheet, '/').back());
    return Join(names, " ");
}

// The test may index its arguments without a check, because ParseCondition takes exactly
// argumentCount words for it. An entry that reads a[1] therefore needs a count of 2.
struct Kind {
    std::string_view name;
    int argumentCount;
    Finding (*test)(const Arguments&, const Player&);
};

// The lambdas capture nothing, which lets them become plain function pointers. "gone" is the
// reverse of "shown", so it holds both for an object that is missing and for one that is off the
// screen.
const Kind KINDS[] = {
    {"scene", 1,
     [](const Arguments& a, const Player&) {
         return Unless(Scenes::Active().Name() == a[0], "the active scene is " + Scenes::Active().Name());
     }},
    {"shown", 1, [](const Arguments& a, const Player&) { return Shown(a[0]); }},
    {"gone", 1, [](const Arguments& a, const Player&) { return Unless(Shown(a[0]).has_value(), a[0] + " is shown"); }},
    {"text", 2,
     [](const Arguments& a, const Player&) {
         // A part of the text is enough here, whereas "animation" and "skin" compare the whole
         // string.
         return AnyBelow(a[0], TextOf, [&a](const std::string& text) { return Contains(text, a[1]); });
     }},
    {"animation", 2,
     [](const Arguments& a, const Player&) {
         return AnyBelow(a[0], AnimationOf, [&a](const std::string& clip) { return clip == a[1]; });
     }},
    {"skin", 2,
     [](const Arguments& a, const Player&) {
         return AnyBelow(a[0], SkinOf, [&a](const std::string& skin) { return skin == a[1]; });
     }},
    {"saved", 2,
     [](const Arguments& a, const Player&) -> Finding {
         // Asked first, so that a missing key is reported as such and not as some value.
         if (!ombrelo::SavedData::HasKey(a[0])) return "there is no such key";
         const std::string value = ombrelo::SavedData::GetJSON(a[0]);
         // Compares the JSON as text, so spacing and the order of keys count.
         return Unless(value == a[1], "the value is " + value);
     }},
    {"log", 1, [](const Arguments& a, const Player& p) { return Unless(p.HasLogged(a[0]), "no line contains it"); }},
};

}  // namespace

Condition ParseCondition(Words& words, const Player& player) {
    const std::string name = words.Take();
    const Kind* kind = std::ranges::find(KINDS, name, &Kind::name);
    // A misspelt name fails while the line is parsed, before the condition is tested even once.
    if (kind == std::end(KINDS)) throw Failure("there is no condition \"" + name + '"');

    Arguments arguments;
    for (int i = 0; i < kind->argumentCount; ++i) arguments.push_back(words.Take());
    // The entry lives in a static table and the arguments are copied, but the player is held by
    // reference and has to outlive the condition.
    return [kind, arguments, &player] { return kind->test(arguments, player); };
}

}  // namespace tools
