/*
 * Start() waits for the configuration, then either finds that no notice is to be made or creates
 * one, which the SDK's ready callback shows. The callback may run on another thread and may come
 * before the notice is stored, so a mutex guards the pointer and the flags are atomic.
 * MarkInitialized() is where these paths meet.
 */
#include "sdk/consent/SFBXWrapper.h"

#include "platform/base/Strings.h"
#include "sdk/core/config/AppConfig.h"

namespace ombrelo::sfbx {

using namespace engine;

namespace {

constexpr float CONFIG_POLL_SECONDS = 0.1f;
constexpr bool FORCE_APPLY_GDPR = true;
constexpr bool FORCE_ATT = false;

}  // namespace

SFBXWrapper& SFBXWrapper::Instance() {
    // Never freed: the outside SDK keeps it as its listener.
    static auto& instance = *new SFBXWrapper;
    return instance;
}

void SFBXWrapper::Init() {
    if (!std::exchange(m_initCalled, true)) Routines::Start(Start());
}

bool SFBXWrapper::ConsentCollected() const {
    const auto notice = Notice();
    return notice && notice->consentGiven();
}

// Without a configuration the answer is no. "ALL" must match exactly; anything else is a list
// compared without regard to case, so "DE;FR" with the country "fr" gives true.
bool SFBXWrapper::CanRequestInCurrentCountry() {
    if (!AppConfig::settings || AppConfig::settings->ump_enabled_countries.empty()) return false;
    const std::string& countries = AppConfig::settings->ump_enabled_countries;
    if (countries == "ALL") return true;
    return AppConfig::info && std::ranges::count(Split(ToLower(countries), ';'), ToLower(AppConfig::info->country)) > 0;
}

bool SFBXWrapper::TryShowConsentPopup() const {
    const auto notice = Notice();
    if (notice) notice->showNotice();
    return notice != nullptr;
}

bool SFBXWrapper::TryShowSettingsPopup() const {
    if (!CanShowSettingsPopup()) return false;
    // Not null here: the check above passes only with a notice, and once set it is not taken away.
    Notice()->showSettings();
    return true;
}

Routine SFBXWrapper::Start() {
    while (!AppConfig::settings) co_await RealSeconds(CONFIG_POLL_SECONDS);

    ACNotice::SetNoticeCallback(*this);
    m_countryNotRequested = CanRequestInCurrentCountry();
    const std::string& appKey = AppConfig::settings->sfbx_app_key;
    if (!m_countryNotRequested || appKey.empty()) {
        MarkInitialized();
        co_return;
    }

    // Created before the lock is taken, since a callback during creation asks for the mutex too.
    auto notice = ACNotice::create(appKey, FORCE_APPLY_GDPR, FORCE_ATT);
    {
        const std::lock_guard lock(m_noticeMutex);
        m_notice = std::move(notice);
    }
    // A ready callback that came meanwhile found no notice to show or to ask.
    if (m_noticeInitialized) {
        MarkInitialized();
        TryShowConsentPopup();
    }
}

void SFBXWrapper::MarkInitialized() {
    m_noticeInitialized = true;
    // By the country as it was noted at the start, since the configuration belongs to the main thread.
    const bool canShow = ConsentCollected() && m_countryNotRequested;
    // The exchange lets one caller raise the event, once, even if two threads arrive together.
    // While canShow is false the flag stays untouched, so a later call can still raise it.
    if (canShow && !m_lastCanShowValue.exchange(true)) OnCanShowSettingsValueChanged.Raise(true);
}

std::shared_ptr<ACNotice> SFBXWrapper::Notice() const {
    // Callers get their own reference and use the notice after the lock is released.
    const std::lock_guard lock(m_noticeMutex);
    return m_notice;
}

void SFBXWrapper::onReadyOnSuccess() {
    Log::Info("SFBXWrapper OnReadyOnSuccess");
    MarkInitialized();
    TryShowConsentPopup();
}

void SFBXWrapper::onReadyOnError(const std::string&) {
    Log::Info("SFBXWrapper OnReadyOnError");
}

}  // namespace ombrelo::sfbx
