/*
 * Settles the outcome of an initialization when the call is made, then reports it from a worker
 * thread. The queued job holds only copies, so later changes to the recorded key or config cannot
 * alter the answer. A repeated call fails as such even if its key is malformed too.
 */
#include "platform/outside/adquality/AdQualityStandIn.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string_view NameOf(ISAdQualityInitError error) {
    return error == ISAdQualityInitError::BAD_APP_KEY ? "BAD_APP_KEY" : "ALREADY_STARTED";
}

std::shared_ptr<IronSourceAdQuality> IronSourceAdQuality::instance = std::make_shared<AdQualityStandIn>();

void AdQualityStandIn::Initialize(const std::string& key, const ISAdQualityConfig& given) {
    // Read before `config` is overwritten below, or the first call would look like a repeat.
    const bool again = config.has_value();
    const bool wellFormed =
        std::ranges::all_of(key, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
    appKey = key;
    config = given;
    if (!answers || !given.adQualityInitCallback) return;

    m_thread.Queue([callback = given.adQualityInitCallback, again, wellFormed] {
        if (again) {
            callback->adQualitySdkInitFailed(ISAdQualityInitError::ALREADY_STARTED, "It starts only once");
        } else if (!wellFormed) {
            callback->adQualitySdkInitFailed(ISAdQualityInitError::BAD_APP_KEY, "The app key is malformed");
        } else {
            callback->adQualitySdkInitSuccess();
        }
    });
}

}  // namespace engine
