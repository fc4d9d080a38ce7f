/*
 * Plays the part of an ad network, with answers chosen by a settings file. Load starts Fetch,
 * which waits, looks up the behaviour and marks an ad as loaded; Show uses that mark and opens a
 * system sheet with a SampleAdCard in it. The sheet reports opening and closing, the card clicks
 * and completion, all to the listener given to Show.
 */
#include "platform/host/ads/SampleAd.h"

#include <map>

#include "platform/base/Application.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"
#include "platform/base/MainThread.h"
#include "platform/base/ReadFile.h"
#include "platform/host/ads/SampleAdCard.h"

namespace engine {

namespace {

using enum SampleAdEvent;

constexpr float LOAD_SECONDS = 0.4f;

/// What answers a load and a show; without a value, nothing ever does.
struct Behaviour {
    std::string_view name;
    std::optional<SampleAdEvent> load;
    std::optional<SampleAdEvent> show;
};

constexpr Behaviour BEHAVIOURS[] = {
    {"fill", Loaded, Opened},           {"no_fill", NoFill, Opened},      {"load_error", LoadFailed, Opened},
    {"show_error", Loaded, ShowFailed}, {"silent", std::nullopt, Opened}, {"silent_show", Loaded, std::nullopt},
};

const Behaviour& BehaviourOf(const std::string& network) {
    // Read anew at each load and show, so an edit works at once. A missing file counts as an empty
    // object, and the network then fills without a warning.
    const std::string text = ReadFile(Application::DataPath(SampleAd::BEHAVIOUR_FILE)).value_or("{}");
    if (auto names = TryFromJson<std::map<std::string, std::string>>(text)) {
        const std::string& name = names->try_emplace(network, BEHAVIOURS[0].name).first->second;
        const auto found = std::ranges::find(BEHAVIOURS, name, &Behaviour::name);
        // Points into the constant table, not into the parsed names, so it outlives this call.
        if (found != std::end(BEHAVIOURS)) return *found;
    }
    Log::Warning("{} names no known behaviour for {}, which therefore fills", SampleAd::BEHAVIOUR_FILE, network);
    return BEHAVIOURS[0];
}

}  // namespace

Routine SampleAd::Fetch(Listener listener) {
    // The routine touches members after this wait, so the ad has to be still there.
    co_await RealSeconds(LOAD_SECONDS);
    const std::optional<SampleAdEvent> answer = BehaviourOf(m_network).load;
    // A load that fails leaves an ad from an earlier load in place.
    if (answer == Loaded) m_loaded = m_cached = true;
    if (answer) listener(*answer);
}

void SampleAd::Show(const SampleAdShow& show, const Listener& listener) {
    // An ordinary show uses up the loaded ad even if it then fails; m_cached is never cleared, so
    // cached shows can repeat.
    const bool atHand = show.cached ? m_cached : std::exchange(m_loaded, false);
    const std::optional<SampleAdEvent> answer = atHand ? BehaviourOf(m_network).show : ShowFailed;
    // Posted, so that the listener runs after Show has returned; it is copied because the
    // reference may be gone by then.
    if (answer == ShowFailed) MainThread::Post([listener] { listener(ShowFailed); });
    if (answer != Opened) return;

    const auto build = [kind = show.kind, listener](RectTransform& body, SystemSheet sheet) {
        body.GetObject().Add<SampleAdCard>(kind, sheet, listener);
    };
    SystemSheet::Show({.title = m_network + " sample ad",
                       .build = build,
                       .closable = show.skippable,
                       .onShown = [listener] { listener(Opened); },
                       .onClosed = [listener](SheetAnswer) { listener(Closed); }});
}

}  // namespace engine
