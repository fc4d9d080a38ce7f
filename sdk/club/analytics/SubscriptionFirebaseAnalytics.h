/// What the club reports. Only the opening of its screen is sent; all else is a sub-event, for whoever listens.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "sdk/core/club/SubscriptionFacade.h"

namespace ombrelo {

// One key and value of an event, both as text. They are turned into Firebase's own parameters only
// when the event is sent.
struct EventParameter {
    std::string key;
    std::string value;
};

// Holds two separate routes. TrackEvent goes to Firebase under a quota, while a sub-event only
// raises TrackedEvent and touches neither the quota nor Firebase.
class SubscriptionFirebaseAnalytics {
public:
    using Parameters = std::vector<EventParameter>;

    /// Calling it reports it.
    struct SubEvent {
        // A plain pointer, so that the constants below can be constexpr. It must point to text
        // that lives as long as the program, as a literal does.
        const char* name;

        // Builds a temporary string from the name, which is gone when the call returns, so a
        // listener that keeps the name must copy it.
        void operator()() const { TrackSubscriptionSubEvent(name); }
    };

    // These are objects that are called like functions. Listeners see only the text, which can
    // differ from the C++ name: ClickedSignInFromFirstScene reports "clicked_sign_in_panel".
    static constexpr SubEvent SubscriptionPanelImpression{"subscription_panel_imp"};
    static constexpr SubEvent SubscriptionButtonImpression{"subscription_button_imp"};
    static constexpr SubEvent SubscriptionPanelClick{"subscription_panel_click"};
    static constexpr SubEvent SubscriptionButtonClick{"subscription_button_click"};
    static constexpr SubEvent LearnMoreClick{"learn_more_click"};
    static constexpr SubEvent SignOutClick{"sign_out_click"};
    static constexpr SubEvent ClickedSignInFromFirstScene{"clicked_sign_in_panel"};
    static constexpr SubEvent ClickedOnVideo{"clicked_video"};
    static constexpr SubEvent WatchedVideo25{"video_watched_25"};
    static constexpr SubEvent WatchedVideo50{"video_watched_50"};
    static constexpr SubEvent WatchedVideo75{"video_watched_75"};
    static constexpr SubEvent CompletedVideo{"video_completed"};
    static constexpr SubEvent ChangeBannerInCarousel{"changed_banner"};
    static constexpr SubEvent ClickedOnBanner{"clicked_banner"};
    static constexpr SubEvent ClosedSubscriptionPanel{"closed_subscription_panel"};
    static constexpr SubEvent ParentalGateSuccess{"parental_gate_success"};
    static constexpr SubEvent ParentalGateFailed{"parental_gate_failed"};
    static constexpr SubEvent SignedInCheckedPrivacy{"sign_in_privacy_checked"};
    static constexpr SubEvent SignedInCheckedEmailConsent{"sign_in_contact_check"};
    static constexpr SubEvent SignInSuccess{"sign_in_success"};
    static constexpr SubEvent SignInFailed{"sign_in_failed"};
    static constexpr SubEvent ChangedConsentContactViaEmail{"consent_changed_panel"};
    static constexpr SubEvent DeleteAccountPopUpOpened{"delete_account_popup_opened"};
    static constexpr SubEvent DeleteAccountPopUpClosed{"delete_account_popup_closed"};
    static constexpr SubEvent DeleteAccountPopUpAccountDeleted{"delete_account_popup_account_deleted"};
    static constexpr SubEvent FeedbackEmailPopUpOpened{"feedback_email_popup_opened"};
    static constexpr SubEvent ABTestingInit{"ab_testing_init"};

    /// With the name of the sub-event.
    static inline engine::Event<const std::string&> TrackedEvent;

    /// Where the last request for the club screen came from.
    static std::string Placement() { return s_placement == SubscriptionButtonPlacement::intro ? "intro" : "none"; }
    // Empty after ClearPlacements. The reference is to the shared string, so its text changes with
    // the next opening.
    static const std::string& SubPlacement() { return s_subPlacement; }
    static void ClearPlacements();

    // A placement of none is logged as a warning but still stored and reported.
    static void OnUserOpenSubscriptionPanel(SubscriptionButtonPlacement placement, std::string subPlacement);

    /// Waits for Firebase and for the club's settings, and then sends it if its quota allows.
    static void TrackEvent(std::string name, std::string subEvent, Parameters parameters);

    static void TrackSubscriptionSubEvent(const std::string& name) { TrackedEvent.Raise(name); }

private:
    // Written together with s_subPlacement, so that both describe the same request.
    static inline SubscriptionButtonPlacement s_placement = SubscriptionButtonPlacement::none;
    static inline std::string s_subPlacement;
};

}  // namespace ombrelo
