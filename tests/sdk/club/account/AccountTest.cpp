/*
 * Tests the club account from sign-in to deletion, mostly by playing scripts against the running
 * title and a local backend. A sign-in passes from the screen or Authentication to the wrapper of
 * the store's provider, then to the backend, and ends in AuthenticationData, which the screens
 * follow. Much of this state is static, so tests set the store, the provider or the timers
 * directly and then read the flags, the saved data and the list of backend requests. The last
 * tests check the reading of answers and the account texts without a running game.
 */
#include "platform/base/Strings.h"
#include "platform/input/Clipboard.h"
#include "platform/outside/google/GoogleSignIn.h"
#include "platform/outside/singular/SingularStandIn.h"
#include "sdk/club/account/AccountRecords.h"
#include "sdk/club/account/AccountText.h"
#include "sdk/club/account/AmazonLogin.h"
#include "sdk/club/account/Authentication.h"
#include "sdk/club/account/AuthenticationConfig.h"
#include "sdk/club/account/AuthenticationData.h"
#include "sdk/club/account/DatabaseConnector.h"
#include "sdk/club/account/GoogleSignInWrapper.h"
#include "sdk/club/account/SignInWithAppleWrapper.h"
#include "sdk/club/config/Store.h"
#include "sdk/club/debug/SubscriptionSelfTest.h"
#include "sdk/club/signin/AccountPopups.h"
#include "sdk/club/signin/SubscriptionSignInScreen.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/storage/SavedData.h"
#include "tests/support/play/OnlinePlayTest.h"

namespace ombrelo {
namespace {

using namespace engine;

// Leads from the first screen to the sign-in screen, entering 1980 on the digit keys, and stops
// with the privacy toggle tapped. The provider button is left to the caller, who decides how the
// attempt goes on.
constexpr const char* OPEN_SIGN_IN =
    "until shown SubscriptionButton; wait 1; tap SubscriptionButton; until shown SignInButton; wait 1;"
    "tap SignInButton; until shown Digit1; wait 1; tap Digit1; tap Digit9; tap Digit8; tap Digit0;"
    "until shown PrivacyToggle; wait 1; tap PrivacyToggle";
constexpr const char* ACCEPT = "until shown SheetAccept; tap SheetAccept";

/// Starts the title on an account that only the saved data holds, which the native store does not know, and checks
/// that reading it back forgets it.
template <class Base>
class ReadBackTest : public Base {
protected:
    void StartOnAnAccountOnlySaved() {
        // Subscribed before the start, because the change to false happens while the title is
        // starting.
        AuthenticationData::OnSignedInStateChanged.Subscribe(this, [this](bool value) { heard.push_back(value); });
        // Base is a template parameter, so Start is found only through this.
        this->Start(
            {{AuthenticationData::SUBSCRIPTION_SIGNED_IN, "1"}, {AuthenticationData::SUBSCRIPTION_PSEUDO_ID, "held"}},
            "1_Intro");
        EXPECT_FALSE(AuthenticationData::signed_in());
        EXPECT_EQ(AuthenticationData::pseudo_id(), "");
        EXPECT_EQ(heard, std::vector<bool>{false});
    }

    std::vector<bool> heard;
};

class AccountTest : public ReadBackTest<test::OnlinePlayTest> {
protected:
    void SignIn() {
        Play(OPEN_SIGN_IN);
        Play("tap ProviderButton");
        Play(ACCEPT);
        // The sign-out button appears once the sign-in has gone through, so callers can rely on a
        // signed-in account from here on.
        Play("until shown SignOutButton");
    }

    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const Json& request : web.Requests("/club/")) {
            // Keeps only POST requests, in the order in which they came, so tests can compare the
            // whole course of a sign-in and not just its result.
            if (request["method"] == "POST") paths.push_back(request["path"].AsString());
        }
        return paths;
    }

    /// Whatever any credential of the sample providers or of the backend would begin with.
    bool LogsHoldNoSecret() const {
        // The beginnings are enough, since the rest of a credential may differ from run to run.
        // Both the log and the recorded requests are searched.
        for (const char* secret :
             {"sample-google-code", "sample-access-", "sample-apple-token", "sample-amazon-token"}) {
            if (TimesLogged(secret) > 0) return false;
            for (const Json& request : web.Requests("/club/")) {
                if (Contains(request.Dump(), secret)) return false;
            }
        }
        return true;
    }
};

TEST_F(AccountTest, ANativeStoreWithoutTheAccountClearsWhatTheSavedDataHeld) {
    StartOnAnAccountOnlySaved();
    EXPECT_EQ(AuthenticationData::device_id, std::string("00000"));

    // Only "1" is true, and every write is heard, also of the same value.
    AuthenticationData::SetSignedIn(true);
    AuthenticationData::SetSignedIn(true);
    EXPECT_EQ(heard, (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(AuthenticationData::signed_in());
}

using OfflineAccountTest = ReadBackTest<test::PlayTest>;

TEST_F(OfflineAccountTest, TheAccountIsReadBackAtStartWithoutTheClubsService) {
    StartOnAnAccountOnlySaved();
    // The reset also reaches the saved data, so the next start does not find the old "1" again.
    EXPECT_EQ(SavedData::GetString(AuthenticationData::SUBSCRIPTION_SIGNED_IN), "0");
}

TEST_F(AccountTest, SignInStoresTheAccountComesBackSilentlyAndLogsNoSecret) {
    Start({}, "1_Intro");
    Play(OPEN_SIGN_IN);
    Play("tap ProviderButton");
    // A second start while one runs changes nothing.
    Named<SubscriptionSignInScreen>("SignInScreen").SignIn();
    Play(ACCEPT);
    Play("until shown SignOutButton");
    EXPECT_TRUE(AuthenticationData::signed_in());
    EXPECT_TRUE(AuthenticationData::pseudo_id().starts_with("club-"));
    EXPECT_EQ(Authentication::authentication_provider, Authentication::AUTHENTICATED_WITH_LOCAL_GOOGLE_PLAY);
    // The code is exchanged for a token first, and the sign-in follows with it. A second attempt
    // running beside the first would show up here as repeated paths.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/club/refreshGoogleToken", "/club/signInWithGoogle"}));
    // Held by reference, so the later checks see the value as it is then, also after the sign-out
    // has cleared it.
    const std::optional<std::string>& attributed = SingularStandIn::Installed().customUserId;
    EXPECT_EQ(attributed, AuthenticationData::pseudo_id());
    Play("until gone LoadingPopup*; until gone BlockerPopup*");

    // No provider button and no sheet this time: the stored account is enough, and the same
    // identifier must come back.
    Authentication::SignInSilently();
    Play("until log \"canLogin: true\"");
    EXPECT_TRUE(AuthenticationData::signed_in());
    EXPECT_EQ(Paths().back(), "/club/silentSignIn");
    EXPECT_EQ(attributed, AuthenticationData::pseudo_id());

    Play("tap SignOutButton; until shown SignInGroup");
    EXPECT_FALSE(AuthenticationData::signed_in());
    EXPECT_EQ(attributed, std::nullopt);
    EXPECT_TRUE(LogsHoldNoSecret());
}

TEST_F(AccountTest, AnAccountDeletedElsewhereIsForgottenAtTheNextSilentSignIn) {
    Start({}, "1_Intro");
    SignIn();
    AuthenticationData::SetEmailAdded(true);
    std::optional<bool> deleted;
    // Calls the backend directly and not through the popup, so the account is gone there while the
    // title still believes it is signed in.
    DatabaseConnector::DeleteGoogleAccount(Authentication::access_token.value(),
                                           [&](bool result) { deleted = result; });
    ASSERT_TRUE(RunUntil([&] { return deleted.has_value(); }));
    EXPECT_TRUE(*deleted);

    // Sets the identifier again, so that finding it empty afterwards shows that the failed silent
    // sign-in cleared it.
    SingularStandIn::Installed().SetCustomUserId(AuthenticationData::pseudo_id());
    Authentication::SignInSilently();
    Play("until log \"canLogin: false\"");
    EXPECT_EQ(SingularStandIn::Installed().customUserId, std::nullopt);
    EXPECT_FALSE(AuthenticationData::signed_in());
    EXPECT_EQ(AuthenticationData::pseudo_id(), "");
    EXPECT_FALSE(AuthenticationData::email_added());
    EXPECT_EQ(Authentication::authentication_provider, Authentication::AUTHENTICATED_NONE);

    // Nothing is stored now, so nothing is asked.
    const std::size_t asked = Paths().size();
    Authentication::SignInSilently();
    Play("wait 1");
    EXPECT_EQ(Paths().size(), asked);
}

TEST_F(AccountTest, ARefusedOrCancelledSignInShowsItsBannerAndCanBeTriedAgain) {
    // The backend knows no such project, and so refuses the code.
    ChangeServed("club_config.json", [](Json& config) {
        // Replaces the quoted name in the whole text of the configuration, so it changes at
        // whatever depth it stands.
        config = Json::Parse(ReplaceAll(config.Dump(), "\"sample-project\"", "\"another-project\""));
    });
    std::vector<std::string> failures;
    Authentication::UserSignedInFailed.Subscribe(this,
                                                 [&](const std::string& message) { failures.push_back(message); });
    Start({}, "1_Intro");
    Play(OPEN_SIGN_IN);
    Play("tap ProviderButton");
    Play(ACCEPT);
    // The loading popup has to close after a failure too, or the second attempt below could not
    // start.
    Play("until text WarningHeaderPopup* \"We could not sign you in\"; until gone LoadingPopup*");
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0], "Error: GoogleSignInWrapper - failed to acquire access token.");
    EXPECT_FALSE(AuthenticationData::signed_in());

    Play("tap ProviderButton; until shown SheetClose; tap SheetClose; until gone SystemSheet");
    Play("wait 0.5; expect shown PrivacyToggle");
    EXPECT_EQ(failures.size(), 2);
    // The refused exchange ends the first attempt before signInWithGoogle, and the cancelled
    // second one never reaches the backend, so a single request remains.
    EXPECT_EQ(Paths(), std::vector<std::string>{"/club/refreshGoogleToken"});
}

/// Each store's flow signs in at its own endpoint, and deletes the account at the endpoint of the same provider.
TEST_F(AccountTest, EachStoreSignsInAndDeletesThroughItsOwnProvider) {
    struct Case {
        Store store;
        std::vector<std::string> signIn;
        const char* deletion;
    };
    const Case cases[] = {
        {Store::Amazon, {"/club/signInWithAmazon"}, "/club/deleteAmazonUser"},
        {Store::Apple, {"/club/signInWithApple"}, "/club/deleteAppleUser"},
    };
    Start({}, "1_Intro");
    for (const Case& one : cases) {
        SCOPED_TRACE(int(one.store));
        // The store is read when the sign-in begins, so one running title can go through both
        // flows in turn.
        BuildStore::current = one.store;
        // Paths() holds everything since the start. Remembering its length lets the check below
        // look at this round's requests alone.
        const std::size_t before = Paths().size();
        Authentication::SignIn();
        Play(ACCEPT);
        ASSERT_TRUE(RunUntil([] { return AuthenticationData::signed_in(); }));
        const std::vector<std::string> paths = Paths();
        EXPECT_EQ(std::vector(paths.begin() + std::ptrdiff_t(before), paths.end()), one.signIn);

        // Starts the deletion directly, without playing through the settings. The provider's sheet
        // has to be accepted again before the account is deleted.
        DeleteAccountPopup::DeleteAfterGate(true);
        Play(ACCEPT);
        Play("until text WarningHeaderPopup* \"Your account has been deleted.\"");
        EXPECT_EQ(Paths().back(), one.deletion);
        EXPECT_FALSE(AuthenticationData::signed_in());
        Play("wait 4");
    }
    EXPECT_TRUE(LogsHoldNoSecret());
}

TEST_F(AccountTest, AnAnonymousAccountKeepsTheSignInPanelAndCannotBeDeleted) {
    Start({}, "1_Intro");
    SignIn();
    Play("expect gone SignInGroup");
    // The flag is changed on an account that is already signed in, and the screen must follow
    // without a new sign-in.
    AuthenticationData::SetAnonymousUser(true);
    Play("wait 0.5; expect shown SignInGroup; expect gone SignOutButton");
    Play("tap SettingsButton; until shown UserIdButton; wait 1");
    // An anonymous account still shows its identifier, which a tap copies to the clipboard; only
    // the button for deleting is missing.
    Play("expect text UserIdButton " + AuthenticationData::pseudo_id() + "; expect gone DeleteAccountButton");
    Play("tap UserIdButton");
    EXPECT_EQ(Clipboard::Text(), AuthenticationData::pseudo_id());
}

TEST_F(AccountTest, AnAppleIdWhoseCredentialIsGoneLogsInAgainAndAFailureForgetsIt) {
    BuildStore::current = Store::Apple;
    Start({}, "1_Intro");
    // An identifier is stored, but the provider has no valid credential for it. The sign-in must
    // therefore open the sheet and not go on with the stored value.
    SavedData::SetString(SignInWithAppleWrapper::APPLE_UUID_KEY, "someone-revoked");
    std::vector<std::string> failures;
    Authentication::UserSignedInFailed.Subscribe(this,
                                                 [&](const std::string& message) { failures.push_back(message); });
    Authentication::SignIn();
    Play("until shown SheetClose; tap SheetClose; until gone SystemSheet");
    EXPECT_EQ(failures, std::vector<std::string>{"Error: SignInWithAppleWrapper - failed to sign in."});
    // The identifier is removed after the failure, so the next attempt does not begin with it
    // again. The backend has not been asked at all.
    EXPECT_EQ(SavedData::GetString(SignInWithAppleWrapper::APPLE_UUID_KEY), "");
    EXPECT_TRUE(Paths().empty());
}

TEST_F(AccountTest, SilentSignInsQueueAndTheirFieldsFollowTheProvider) {
    Start({}, "1_Intro");
    Play("until log \"Init Authentication\"");
    std::vector<int> answered;
    Authentication::authentication_provider = Authentication::AUTHENTICATED_WITH_LOCAL_APPLE;
    // An empty key is only logged. The request still goes out and is answered, and it is the first
    // of the three examined below.
    AppConfig::settings->app_key = "";
    // The number names the call and its sign the outcome: positive when the answer holds an
    // account, negative when it is empty.
    DatabaseConnector::SignInSilently("", "", [&](const auto& answer) { answered.push_back(answer ? 1 : -1); });
    ASSERT_TRUE(RunUntil([&] { return answered.size() == 1; }));
    EXPECT_EQ(TimesLogged("Public key is null"), 1);

    Authentication::authentication_provider = Authentication::AUTHENTICATED_WITH_ANONYMOUS;
    AuthenticationData::SetPseudoId("club-none");
    DatabaseConnector::SignInSilently("", "", [&](const auto& answer) { answered.push_back(answer ? 2 : -2); });
    // Sent while the previous one is still running. It has to wait its turn and must not be
    // dropped, so the answers arrive as 2 and then 3.
    DatabaseConnector::SignInSilently("", "", [&](const auto& answer) { answered.push_back(answer ? 3 : -3); });
    ASSERT_TRUE(RunUntil([&] { return answered.size() == 3; }));
    EXPECT_EQ(answered, (std::vector<int>{1, 2, 3}));

    const std::vector<Json> requests = web.Requests("/club/silentSignIn");
    ASSERT_EQ(requests.size(), 3);
    // The field carries the provider's number at the time of each call, 4 for the local Apple
    // sign-in and 8 for an anonymous account.
    EXPECT_EQ(requests[0]["params"]["auth_provider"], "4");
    EXPECT_EQ(requests[2]["params"]["auth_provider"], "8");
}

/// The access token is renewed only while Google is the provider, and a renewal that fails holds no request back.
TEST_F(AccountTest, TheGoogleTokenIsRenewedWhileGoogleIsTheProvider) {
    Start({}, "1_Intro");
    SignIn();
    const auto exchanges = [&] { return std::ranges::count(Paths(), "/club/refreshGoogleToken"); };
    // The timer is past its limit, but the sign-in left the local Google Play provider in place.
    // Nothing is renewed, and the timer is not set back either.
    GoogleSignInWrapper::renew_access_token_timer = AuthenticationConfig::renew_access_token_timeout + 1;
    Play("wait 1");
    EXPECT_EQ(exchanges(), 1);
    EXPECT_GT(GoogleSignInWrapper::renew_access_token_timer, AuthenticationConfig::renew_access_token_timeout);

    Authentication::authentication_provider = Authentication::AUTHENTICATED_WITH_GOOGLE;
    const std::string before = Authentication::access_token.value();
    // The exchange is recorded by the server before the client has taken in the answer, so the
    // wait also covers the end of the renewal. Otherwise the old token might still be there.
    ASSERT_TRUE(RunUntil([&] { return exchanges() == 2 && !GoogleSignInWrapper::IsRenewingAccessToken(); }));
    EXPECT_NE(Authentication::access_token, before);
    EXPECT_LT(GoogleSignInWrapper::renew_access_token_timer, 1);

    // The SDK has forgotten the user: the silent sign-in fails, and the flags are down again.
    GoogleSignIn::DefaultInstance->SignOut();
    GoogleSignInWrapper::renew_access_token_timer = AuthenticationConfig::renew_access_token_timeout + 1;
    Play("wait 0.5");
    EXPECT_FALSE(GoogleSignInWrapper::IsRenewingAccessToken());
    EXPECT_FALSE(GoogleSignInWrapper::is_generating_token);
    // A failed renewal restarts the timer as well, so the next attempt comes after a full interval
    // and not in the very next frame.
    EXPECT_LT(GoogleSignInWrapper::renew_access_token_timer, 1);
    EXPECT_EQ(exchanges(), 2);

    std::optional<bool> stored;
    // A request made after the failed renewal still goes out and is answered.
    DatabaseConnector::AddFeedbackEmail("parent@example.com", [&](bool result) { stored = result; });
    ASSERT_TRUE(RunUntil([&] { return stored.has_value(); }));
    EXPECT_TRUE(*stored);
    EXPECT_TRUE(LogsHoldNoSecret());
}

TEST_F(AccountTest, AFeedbackAddressIsSentOnceAtATime) {
    Start({}, "1_Intro");
    SignIn();
    int answers = 0;
    bool stored = false;
    DatabaseConnector::AddFeedbackEmail("parent@example.com", [&](bool result) {
        ++answers;
        stored = result;
    });
    // The first address is still on its way, so this call is dropped: its callback is not called
    // and no second request is sent.
    DatabaseConnector::AddFeedbackEmail("other@example.com", [&](bool) { ++answers; });
    Play("wait 2");
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(stored);
    EXPECT_EQ(std::ranges::count(Paths(), "/club/addFeedbackEmail"), 1);

    // Signing in silently fetches the account again, and the flag for the address is set
    // afterwards.
    Authentication::SignInSilently();
    Play("until log \"canLogin: true\"");
    EXPECT_TRUE(AuthenticationData::email_added());
}

TEST_F(AccountTest, AnAmazonLoginErrorReachesTheScreenWithItsText) {
    BuildStore::current = Store::Amazon;
    Start({}, "1_Intro");
    std::vector<std::string> failures;
    Authentication::UserSignedInFailed.Subscribe(this,
                                                 [&](const std::string& message) { failures.push_back(message); });
    // Opens the login, whose answer would normally come from the sheet. The test hands the bridge
    // its Java messages by hand instead.
    LoginWithAmazonWrapper::SignIn(false);
    AmazonLoginBridge& bridge = AmazonLoginBridge::Instance();
    bridge.OnJavaMessage("OnAmazonLoginError", R"({"error_type": "ERROR_NETWORK", "error_category": "NETWORK"})");
    // The answer cleared the callbacks: a late one changes nothing.
    bridge.OnJavaMessage("OnAmazonLoginCancel", R"({"description": "late"})");
    // Type and category are taken from the message and put into the text. The late cancellation
    // would have added a second entry.
    EXPECT_EQ(failures,
              std::vector<std::string>{"Error: LoginWithAmazonWrapper - Type: ERROR_NETWORK, Category: NETWORK"});
    // The messages did not close the sheet, so it is still open and is closed at the end.
    Play("until shown SheetClose; tap SheetClose");
}

TEST_F(AccountTest, TheConsoleTabFlipsTheSavedSwitches) {
    Start();
    // A value that is neither 0 nor 1 counts as disabled, so the first tap must switch to 1 and
    // not to some other number.
    SavedData::SetInt("subscription_local_enabled", 2);
    Play("until shown ConsoleTapArea; wait 1");
    // Seven taps bring up the input field, and the phrase typed there opens the way to the console
    // menu.
    for (int i = 0; i < 7; ++i) Play("tap ConsoleTapArea");
    Play("until shown ConsoleInput 1; type " + web.Credentials()["console_phrase"].AsString() + "; key enter");
    Play("until shown ConsoleMenuButton 1; tap ConsoleMenuButton; wait 0.5; scrollto Button-Subscription");
    Play("tap Button-Subscription; until shown Switch-local_enabled");
    Play("expect text Switch-local_enabled/Button Disabled");
    Play("tap Switch-local_enabled/Button; expect text Switch-local_enabled/Button Enabled");
    EXPECT_EQ(SavedData::GetInt("subscription_local_enabled"), 1);
}

TEST(AccountRecordsTest, AnAnswerCountsOnlyWhenItReadsAndNamesTheAccount) {
    // Rejected in turn are an empty text, a page that is not JSON, an array, an object without the
    // identifier and one whose identifier is a number. An OK status alone is not enough.
    EXPECT_FALSE(ReadUserData(""));
    EXPECT_FALSE(ReadUserData("<html>Bad gateway</html>"));
    EXPECT_FALSE(ReadUserData("[1, 2]"));
    EXPECT_FALSE(ReadUserData(R"({"status": "OK", "anonymousUser": false})"));
    EXPECT_FALSE(ReadUserData(R"({"status": "OK", "pseudoId": 7})"));
    const std::optional<UserData> user = ReadUserData(R"({"status": "OK", "pseudoId": "p", "emailAdded": true})");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->pseudoId, "p");
    EXPECT_TRUE(user->emailAdded);
    EXPECT_FALSE(ReadAnswer<DeleteUserData>("deleted"));
}

TEST(AccountTextTest, AddressesAndTheUserIdText) {
    // An address may have at most 254 characters: 242 letters and the 12 of the ending just fit,
    // one more does not. Spaces are accepted only within quotes, and a plain host name needs a
    // dot. The last entry, of 200001 characters, must be refused without trouble.
    const std::pair<std::string, bool> addresses[] = {
        {"parent@example.com", true},
        {"first.last@mail.example.org", true},
        {"\"two words\"@example.com", true},
        {"parent@[192.168.0.1]", true},
        {"parent@localhost", false},
        {"parent@example", false},
        {"two words@example.com", false},
        {"parent.@example.com", false},
        {"", false},
        {std::string(243, 'a') + "@example.com", false},  // 255 characters
        {std::string(242, 'a') + "@example.com", true},
        {std::string(100000, 'a') + "@" + std::string(100000, 'a'), false},
    };
    // The address is shortened in the failure message, as some of them are very long.
    for (const auto& [address, valid] : addresses) EXPECT_EQ(IsEmailAddress(address), valid) << address.substr(0, 40);

    // The colour is written in capital hex digits with its opacity at the end, so 7d59cc becomes
    // 7D59CCFF.
    EXPECT_EQ(PseudoIdText("User ID:", Rgb(0x7d59cc), "club-1"), "<b>User ID:</b> <color=#7D59CCFF>club-1</color>");
    EXPECT_EQ(ColorToHex(WHITE), "FFFFFFFF");
}

TEST(AccountTextTest, ProviderTextsAndSceneCheck) {
    // 0 to 4 have names, and other numbers give the error text. That includes 8, although it is
    // the number sent for an anonymous account.
    const std::pair<int, const char*> texts[] = {
        {0, "Authentication provider: None"},        {1, "Authentication provider: Google"},
        {2, "Authentication provider: Apple"},       {3, "Authentication provider: Local Google Play"},
        {4, "Authentication provider: Local Apple"}, {5, "Authentication provider: Error"},
        {8, "Authentication provider: Error"},       {-1, "Authentication provider: Error"},
    };
    for (const auto& [provider, text] : texts) EXPECT_EQ(Authentication::ProviderText(provider), text);

    using Test = OmbreloSubscriptionTest;
    // The first list lacks the intro and the sign-in screen and fails, while the second has all
    // four scenes and passes.
    EXPECT_EQ(Test::CheckScenes({"Subscription_Screen", "Parental_Gate_Screen"}), Test::Result::Failed);
    EXPECT_EQ(Test::CheckScenes({"1_Intro", "Signin_Screen", "Subscription_Screen", "Parental_Gate_Screen"}),
              Test::Result::Succeeded);
    EXPECT_EQ(OmbreloSubscriptionPackageVersions::GetPackageVersion(), "2.0.21");
}

}  // namespace
}  // namespace ombrelo
