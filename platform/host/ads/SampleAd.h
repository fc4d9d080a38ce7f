/// The one ad that the stand-ins for all ad networks serve, and the one way to make them fail. Main thread only.
///
/// The file "sample_ads.json" in the data folder, which may be replaced at any time, says how each network behaves:
///
///     {"VexaAds": "no_fill", "IronSource": "load_error", "SuperAwesome": "show_error", "Kidoz": "silent"}
///
/// A "silent" network never answers a load; a "silent_show" one loads, but never answers a show. The default is "fill".
#pragma once

#include <functional>
#include <string>

#include "platform/scene/Routine.h"

namespace engine {

enum class SampleAdKind { Still, Video, RewardedVideo };

/// A load ends in one of the first three. A show fails, or opens and closes; one that ran to its end completes first.
enum class SampleAdEvent { Loaded, NoFill, LoadFailed, ShowFailed, Opened, Clicked, Completed, Closed };

struct SampleAdShow {
    SampleAdKind kind = SampleAdKind::Still;
    bool skippable = true;  // the cross is there before the ad has run to its end
    bool cached = false;    // shows the last ad that was loaded, again if need be, and does not use it up
};

/// A network's place for one ad. It must last for as long as the process does.
class SampleAd {
public:
    static constexpr const char* BEHAVIOUR_FILE = "sample_ads.json";

    /// Never called from within `Load` or `Show`.
    using Listener = std::function<void(SampleAdEvent)>;

    explicit SampleAd(std::string network) : m_network(std::move(network)) {}

    bool IsLoaded() const { return m_loaded; }
    void Load(Listener listener) { Routines::Start(Fetch(std::move(listener))); }
    void Show(const SampleAdShow& show, const Listener& listener);

private:
    Routine Fetch(Listener listener);

    std::string m_network;
    bool m_loaded = false;
    bool m_cached = false;
};

}  // namespace engine
