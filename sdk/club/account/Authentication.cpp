/*
 * Runs the club's sign-in state: a request goes to the one provider that the build's store
 * selects, and the answer comes back through the public callbacks. A success writes the account to
 * AuthenticationData, sets the attribution user and the current provider, and then raises an
 * event. A stored account takes another path: SignInSilently asks the backend, and OnSilentAnswer
 * keeps, refreshes or clears it without raising a sign-in event.
 */
#include "sdk/club/account/Authentication.h"

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/outside/singular/SingularSDK.h"
#include "sdk/club/account/AmazonLogin.h"
#include "sdk/club/account/AuthenticationData.h"
#include "sdk/club/account/DatabaseConnector.h"
#include "sdk/club/account/GoogleSignInWrapper.h"
#include "sdk/club/account/SignInWithAppleWrapper.h"
#include "sdk/club/analytics/SubscriptionFirebaseAnalytics.h"
#include "sdk/club/config/Store.h"
#include "sdk/club/config/SubscriptionDataConfig.h"
#include "sdk/club/util/Singletons.h"
#include "sdk/core/native/VexaTools.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr const char* SIGNED_IN_LOG = "Authentication_UserSignedInSuccessfully 2";

/// What a provider does, by the store that the build is for.
struct PlatformActions {
    // Filled by position in the calls below, so the order google, amazon, apple matters.
    std::function<void()> google;
    std::function<void()> amazon;
    std::function<void()> apple;
};

void ExcecuteOnPlatform(const PlatformActions& actions) {
    const auto& action = BuildStore::Choose(actions.google, actions.amazon, actions.apple);
    if (action) action();
}

/// The attribution records of this device belong to the club account while one is signed in.
void SetAttributionUser(const std::string& pseudoId) {
    // While the SDK has no instance the id is dropped here; a later sign-in or silent answer
    // passes it again.
    if (SingularSDK::instance) SingularSDK::instance->SetCustomUserId(pseudoId);
}

void UnsetAttributionUser() {
    if (SingularSDK::instance) SingularSDK::instance->UnsetCustomUserId();
}

}  // namespace

void Authentication::OnCreate() {
    KeepAsOnly(instance, *this);
}

void Authentication::RequestDeviceId() {
    static bool requested = false;
    if (std::exchange(requested, true)) return;
    // Set before the request, so that an answer given at once is not lost.
    VexaTools::onReceivedDeviceAppSetId = [](const std::string& id) {
        Log::Info("Device ID: " + id);
        device_id = id;
    };
    VexaTools::RequestDeviceId();
}

void Authentication::OnFrame() {
    // The configuration may come long after OnStart, so Init is tried each frame until it goes
    // through.
    if (!isInit) Init();
}

void Authentication::Init() {
    if (isInit || !SubscriptionDataConfig::isLoadedFromServer) return;
    Log::Info("Init Authentication");
    // Set before the provider's Init, so that a call leading back here stops at the check above.
    isInit = true;
    ExcecuteOnPlatform({GoogleSignInWrapper::Init, LoginWithAmazonWrapper::Init, SignInWithAppleWrapper::Init});
}

void Authentication::SignIn() {
    ExcecuteOnPlatform({[] { GoogleSignInWrapper::SignIn(false); }, [] { LoginWithAmazonWrapper::SignIn(false); },
                        [] {
                            Log::Info("Try sign in");
                            SignInWithAppleWrapper::SignIn(false);
                        }});
}

void Authentication::SignOut(bool called_from_init) {
    if (!called_from_init) {
        // Forgotten before the provider answers, so a failed sign-out does not bring the account
        // back. The id goes first, since SetSignedIn raises an event whose listeners can then read
        // the empty id.
        AuthenticationData::SetPseudoId("");
        AuthenticationData::SetSignedIn(false);
        authentication_provider = AUTHENTICATED_NONE;
    }
    ExcecuteOnPlatform(
        {GoogleSignInWrapper::SignOut, LoginWithAmazonWrapper::SignOut, SignInWithAppleWrapper::SignOut});
}

bool Authentication::IsAllDataSet() {
    const bool signedIn = AuthenticationData::signed_in();
    const bool noId = AuthenticationData::pseudo_id().empty();
    Log::Info(fmt::format("Subscription Data: \nSigned in: '{}',\nPseudo ID null or empty: '{}'\n", signedIn, noId));
    return signedIn && !noId;
}

void Authentication::SignInSilently() {
    if (!IsAllDataSet()) return;
    // Set before the request, which sends it as `auth_provider`; SignOut(true) leaves it and the
    // stored account as they are.
    UpdateAuthenticationProvider();
    SignOut(true);
    DatabaseConnector::SignInSilently(AuthenticationData::pseudo_id(), AuthenticationData::device_id, OnSilentAnswer);
}

void Authentication::OnSilentAnswer(const std::optional<SilentSignInData>& answer) {
    // No answer says nothing about the account: it stays stored, and the next silent sign-in asks
    // again.
    if (!answer) {
        authentication_provider = AUTHENTICATED_NONE;
    } else if (!answer->canLogin) {
        answer->print();
        // The backend refused the account, so all four stored values of it are reset.
        UnsetAttributionUser();
        AuthenticationData::SetPseudoId("");
        AuthenticationData::SetSignedIn(false);
        AuthenticationData::SetAnonymousUser(false);
        AuthenticationData::SetEmailAdded(false);
        authentication_provider = AUTHENTICATED_NONE;
        Log::Info(SIGNED_IN_LOG);
    } else if (AuthenticationData::signed_in()) {
        answer->print();
        SetAttributionUser(AuthenticationData::pseudo_id());
        UpdateAuthenticationProvider();
        AuthenticationData::SetAnonymousUser(answer->anonymousUser);
        AuthenticationData::SetEmailAdded(answer->emailAdded);
        Log::Info(SIGNED_IN_LOG);
    } else {
        // The account was signed out while the request was running, so the answer's values are not
        // stored.
        authentication_provider = AUTHENTICATED_NONE;
    }
}

void Authentication::SignedInSuccessfullyCallback(const std::string& message, const std::optional<UserData>& user) {
    SubscriptionFirebaseAnalytics::SignInSuccess();
    if (user) {
        user->print();
        SetAttributionUser(user->pseudoId);
        // Written before SetSignedIn, so that listeners of its event find the new id and flags.
        AuthenticationData::SetPseudoId(user->pseudoId);
        AuthenticationData::SetAnonymousUser(user->anonymousUser);
        AuthenticationData::SetEmailAdded(user->emailAdded);
    }
    AuthenticationData::SetSignedIn(true);
    UpdateAuthenticationProvider();
    // Raised last, when the account is stored. Without a user record the listeners get an empty
    // one and the stored id stays.
    UserSignedInSuccessfully.Raise(message, user.value_or(UserData{}));
    Log::Info(SIGNED_IN_LOG);
}

void Authentication::SignedInFailedCallback(int provider, const std::string& message) {
    // Another number, such as 3 for a local sign-in, returns with no event and no change of state.
    if (provider != AUTHENTICATED_WITH_GOOGLE && provider != AUTHENTICATED_WITH_APPLE &&
        provider != AUTHENTICATED_WITH_AMAZON) {
        return;
    }
    SubscriptionFirebaseAnalytics::SignInFailed();
    authentication_provider = AUTHENTICATED_NONE;
    UserSignedInFailed.Raise(message);
    Log::Info(message);
}

void Authentication::SignedOutSuccessfullyCallback(const std::string& message) {
    UnsetAttributionUser();
    UserSignedOutSuccessfully.Raise(message);
}

void Authentication::SignedOutFailedCallback(const std::string& message) {
    UserSignedOutFailed.Raise(message);
}

std::string Authentication::ProviderText(int provider) {
    constexpr const char* NAMES[] = {"None", "Google", "Apple", "Local Google Play", "Local Apple"};
    // Five names give the range 0 to 4: 1 becomes Google, -1 becomes Error.
    const bool known = provider >= 0 && provider < int(std::size(NAMES));
    return std::string("Authentication provider: ") + (known ? NAMES[provider] : "Error");
}

void UserData::print() const {
    Log::Info(fmt::format("UserData::Status: {} Pseudo ID: {}", status, pseudoId));
}

void SilentSignInData::print() const {
    Log::Info("SilentSignInData\nStatus: " + status + fmt::format("\ncanLogin: {}", canLogin));
}

}  // namespace ombrelo
