/// Stands in for the consent SDK. It asks on the system sheet and keeps a yes in the preference store; a notice that
/// is closed without one comes again at the next start.
#include <atomic>

#include "platform/host/sheet/SystemSheet.h"
#include "platform/java/Java.h"
#include "platform/outside/consent/ACNotice.h"
#include "platform/storage/Preferences.h"

namespace engine {

namespace {

// The key's presence is the consent; the value stored under it is not read here.
constexpr const char* CONSENT_KEY = "consent_notice_agreed";

constexpr const char* NOTICE_TEXT =
    "<b>Please ask a grown-up to read this.</b>\n\n"
    "Boughstead would like to show ads. Ad partners then learn which ads were shown on this device and whether they "
    "were watched or tapped.\n\n"
    "No ad is loaded until you agree. If you close this notice instead, the game goes on without ads and asks again "
    "the next time it starts.\n\n"
    "The shield on the title screen opens the privacy policy.";

constexpr const char* SETTINGS_TEXT =
    "You have agreed that Boughstead may show ads.\n\n"
    "If you take that back, no ad is loaded from the next start on, until you agree again.";

// `Ask` needs shared ownership of the notice, so it must be made with `make_shared`, as `create`
// does.
class ConsentStandIn final : public ACNotice, public std::enable_shared_from_this<ConsentStandIn> {
public:
    /// Takes any key without blanks.
    explicit ConsentStandIn(const std::string& appKey) : m_given(Preferences::HasKey(CONSENT_KEY)) {
        if (!s_listener) return;
        // Captures the listener and the verdict but not the notice, which no shared pointer owns
        // yet during construction.
        Java::RunOnJavaThread([listener = s_listener, wellFormed = appKey.find(' ') == std::string::npos] {
            wellFormed ? listener->onReadyOnSuccess() : listener->onReadyOnError("The app key is malformed");
        });
    }

    void showNotice() override {
        if (!m_given) Ask({.title = "May we show ads?", .text = NOTICE_TEXT, .acceptText = "I agree"}, true);
    }

    void showSettings() override {
        Ask({.title = "Your consent", .text = SETTINGS_TEXT, .acceptText = "Take it back"}, false);
    }

    bool consentGiven() const override { return m_given; }

private:
    // Shows one sheet at a time: `exchange` returns the old value, so a call made while a sheet is
    // open is dropped. `givenIfAccepted` is what acceptance stores, true from the notice and false
    // from the settings, where accepting takes the consent back.
    void Ask(SheetDef sheet, bool givenIfAccepted) {
        if (m_asking.exchange(true)) return;
        // The sheet's handler owns a share of the notice, which keeps it alive until the sheet
        // closes.
        sheet.onClosed = [self = shared_from_this(), givenIfAccepted](SheetAnswer answer) {
            // Another answer leaves the consent as it was, so closing the settings sheet revokes
            // nothing.
            if (answer == SheetAnswer::Accepted) self->Keep(givenIfAccepted);
            self->m_asking = false;
        };
        SystemSheet::Show(std::move(sheet));
    }

    void Keep(bool given) {
        m_given = given;
        given ? Preferences::SetString(CONSENT_KEY, "1") : Preferences::DeleteKey(CONSENT_KEY);
        Preferences::Save();
    }

    // Atomic because `consentGiven` may be called from other threads while a sheet's answer is
    // being stored.
    std::atomic<bool> m_given;
    std::atomic<bool> m_asking = false;
};

}  // namespace

ACNotice::Factory ACNotice::create = [](const std::string& appKey, bool, bool) {
    return std::make_shared<ConsentStandIn>(appKey);
};

}  // namespace engine
