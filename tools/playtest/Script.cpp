/*
 * Plays a script against the headless game, one command per line. The first word of a line picks
 * an entry of one table, and that entry's function takes its arguments from the remaining words,
 * acting on the `Player` or on the shared input, screen and host state. Whatever cannot be done is
 * thrown as `Failure`, which passes up through `RunLine` and is reported with its line number by
 * `RunScript`. The frames that a command needs afterwards run last, once its whole line has proved
 * well formed.
 */
#include "tools/playtest/Script.h"

#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "platform/base/Screen.h"
#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Camera.h"
#include "platform/ui/controls/ScrollView.h"
#include "tools/playtest/Conditions.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/Sight.h"

namespace tools {

using namespace engine;

namespace {

constexpr float MOVE_SECONDS = 0.3f;
constexpr float UNTIL_SECONDS = 30;

constexpr std::pair<std::string_view, Key> KEYS[] = {
    {"left", Key::Left}, {"right", Key::Right}, {"enter", Key::Enter}, {"backspace", Key::Backspace}};

Object& TakeObject(Words& words) {
    const std::string name = words.Take();
    const std::vector<Object*> objects = FindObjects(name);
    if (objects.empty()) throw Failure("there is no active " + name);
    return *objects.front();
}

// Reads ahead on a copy, so that a word which turns out not to be a pair is still there for
// `TakeObject`. "screen:10,20" splits into "screen" and "10,20", then into two numbers; whatever
// does not split that way is looked up as an object's name.
Vec2 TakeTarget(Words& words, const Player& player) {
    Words ahead = words;
    const std::vector<std::string> parts = Split(ahead.Take(), ':');
    const std::vector<std::string> numbers = Split(parts.back(), ',');
    if (parts.size() != 2 || numbers.size() != 2) {
        const Object& object = TakeObject(words);
        const Vec2 point = ScreenPointOf(object);
        // Only named objects are held to the screen's area; a pair of coordinates is used wherever
        // it leads.
        if (!Screen::Area().Contains(point)) throw Failure(object.Path() + " is not on the screen");
        return point;
    }

    words = ahead;
    const Vec2 pair(ToNumber(numbers[0]), ToNumber(numbers[1]));
    // Scripts count y downwards from the top while the engine counts upwards: on a screen 720
    // high, "screen:10,20" is the point (10, 700). "by" turns its y for the same reason, whereas
    // "world" keeps the engine's direction.
    if (parts[0] == "screen") return {pair.x, Screen::Size().y - pair.y};
    if (parts[0] == "by") return player.PointerPosition() + Vec2(pair.x, -pair.y);
    if (parts[0] != "world") throw Failure("a target is a name, or begins with world:, screen: or by:");
    if (!Camera::Main()) throw Failure("there is no camera");
    return Camera::Main()->WorldToScreen({pair, 0});
}

void Move(Player& player, Words& words) {
    const Vec2 target = TakeTarget(words, player);
    player.Move(target, words.TakeNumberOr(MOVE_SECONDS));
}

void ScrollTo(Player&, Words& words) {
    const Object& object = TakeObject(words);
    ScrollView* list = object.InParents<ScrollView>();
    if (!list) throw Failure(object.Path() + " is in no list");
    // Each further search starts at the parent of the list just scrolled, so nested lists are
    // handled from the innermost outwards until no list is left above.
    for (; list; list = list->GetObject().Parent() ? list->GetObject().Parent()->InParents<ScrollView>() : nullptr) {
        list->BringIntoView(object.Require<RectTransform>());
    }
}

void PressKey(Player&, Words& words) {
    const std::string name = words.Take();
    const auto* key = std::ranges::find(KEYS, name, &std::pair<std::string_view, Key>::first);
    if (key == std::end(KEYS)) throw Failure("there is no key \"" + name + '"');
    InputFeed::PressKey(key->second);
}

void Resize(Player&, Words& words) {
    const auto [width, height] = app::ParseWindowSize(words.Take());
    Screen::Resize(width, height);
}

void OpenLink(Player&, Words& words) {
    // Stored before the event is raised, so that a listener which reads `Application::link` finds
    // the new one.
    Application::link = words.Take();
    Application::OnLinkOpened.Raise(Application::link);
}

void Expect(Player& player, Words& words) {
    // A condition returns nothing when it holds, and otherwise a text of what was found instead,
    // so a value here means failure.
    if (const auto found = ParseCondition(words, player)()) throw Failure(*found);
}

// The condition takes its words first; a number left after them replaces the default limit. It is
// tested before the first frame, so one that already holds costs no frame, and a limit of 0 still
// gets one test.
void Until(Player& player, Words& words) {
    const Condition condition = ParseCondition(words, player);
    const double end = Time::Realtime() + words.TakeNumberOr(UNTIL_SECONDS);
    while (const auto found = condition()) {
        if (Time::Realtime() >= end || Host::ShouldClose()) throw Failure(*found);
        player.Frames(1);
    }
}

void Shoot(Player& player, Words& words) {
    const std::string path = words.Take();
    std::ofstream file(path, std::ios::binary);
    // Flushed inside the test, because a write error that only showed when the file closes would
    // go unnoticed. A file that could not be opened fails here too.
    if (!(file << player.Host().Screenshot().EncodePng() << std::flush)) throw Failure("cannot write " + path);
}

struct Command {
    std::string_view name;
    void (*run)(Player&, Words&);
    int framesAfter = 0;  // for what the game only notices in its next frame
};

// The functions take their words from left to right and leave any surplus to `RunLine`. A new
// command needs only a row here, with `framesAfter` set if its effect waits for a frame.
const Command COMMANDS[] = {
    {"wait", [](Player& p, Words& w) { p.Wait(w.TakeNumber()); }},
    {"tap", [](Player& p, Words& w) { p.Tap(TakeTarget(w, p)); }, 1},
    {"press", [](Player& p, Words& w) { p.Press(TakeTarget(w, p)); }},
    {"move", Move},
    {"release", [](Player& p, Words&) { p.Release(); }},
    {"scrollto", ScrollTo, 1},
    {"pinch", [](Player& p, Words& w) { p.Pinch(w.TakeNumber()); }},
    {"wheel", [](Player&, Words& w) { InputFeed::TurnWheel(w.TakeNumber()); }, 1},
    {"key", PressKey, 1},
    {"type", [](Player&, Words& w) { InputFeed::Type(w.Take()); }, 1},
    {"pause", [](Player&, Words&) { Host::SetMinimised(true); }},
    {"resume", [](Player&, Words&) { Host::SetMinimised(false); }, 1},
    {"resize", Resize, 2},
    {"link", OpenLink, 1},
    {"monkey", [](Player& p, Words& w) { PlayLikeAMonkey(p, w.TakeNumber()); }},
    {"expect", Expect},
    {"until", Until},
    {"shot", Shoot},
    {"dump", [](Player&, Words&) { std::cout << Dump().Dump() << std::endl; }},
    {"stats", [](Player& p, Words&) { std::cout << p.TakeStats().Dump() << std::endl; }},
};

}  // namespace

void RunLine(Player& player, std::string_view line) {
    Words words(line);
    if (words.Empty()) return;
    const std::string name = words.Take();
    const Command* command = std::ranges::find(COMMANDS, name, &Command::name);
    if (command == std::end(COMMANDS)) throw Failure("there is no command \"" + name + '"');
    command->run(player, words);
    // How many words a command uses is known only once it has run, so a surplus word fails the
    // line after the command has acted, but before its closing frames.
    words.ExpectEnd();
    player.Frames(command->framesAfter);
}

bool RunScript(Player& player, std::istream& script) {
    int number = 1;
    // Closing is checked before reading, so that a closed game does not wait for another line.
    // Ending this way counts as success. Blank and comment lines are counted too, which keeps
    // `number` equal to the line's place in the script.
    for (std::string line; !Host::ShouldClose() && std::getline(script, line); ++number) {
        try {
            RunLine(player, line);
        } catch (const std::exception& failure) {
            std::cerr << fmt::format("line {}: {}: {}\n", number, Trim(line), failure.what());
            return false;
        }
    }
    return true;
}

}  // namespace tools
