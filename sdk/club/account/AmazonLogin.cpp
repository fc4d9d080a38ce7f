/*
 * Carries a login or logout to the Java wrapper and its answer back to whoever asked. A request
 * stores its callbacks in static fields and calls Java; the answer comes later as a named message,
 * which OnJavaMessage matches before it takes the callbacks out and runs the fitting one. For a
 * sign-in, the Amazon token then goes to the backend in a routine, and only a user record from
 * there makes Authentication report success.
 */
#include "sdk/club/account/AmazonLogin.h"

#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/net/WebRequest.h"
#include "sdk/club/account/Authentication.h"
#include "sdk/club/account/AuthenticationConfig.h"
#include "sdk/club/account/AuthenticationData.h"
#include "sdk/club/account/DatabaseConnector.h"
#include "sdk/club/util/Singletons.h"
#include "sdk/core/config/AppConfig.h"

namespace ombrelo {

using namespace engine;

namespace {

// InitBridge tells these names to Java and OnJavaMessage compares against them, so both sides stay
// in step through one constant.
constexpr const char* LOGIN_SUCCESS = "OnAmazonLoginSuccess";
constexpr const char* LOGIN_CANCEL = "OnAmazonLoginCancel";
constexpr const char* LOGIN_ERROR = "OnAmazonLoginError";
constexpr const char* LOGOUT_SUCCESS = "OnAmazonLogoutSuccess";
constexpr const char* LOGOUT_ERROR = "OnAmazonLogoutError";

/// A message that cannot be read gives an empty record, so that its callback still hears of the answer.
template <class Record>
Record Read(const std::string& text) {
    return TryFromJson<Record>(text).value_or(Record{});
}

}  // namespace

AmazonLoginBridge& AmazonLoginBridge::Instance() {
    // Add has to run OnCreate before it returns, because that is where `instance` gets its value
    // for the next line.
    if (!instance) Object::Create(OBJECT_NAME).Add<AmazonLoginBridge>();
    return *instance;
}

void AmazonLoginBridge::OnCreate() {
    // A second bridge removes itself before it touches `instance`, so the first one stays the
    // receiver.
    if (instance) return GetObject().DestroyNow();
    GetObject().SetParent(nullptr);
    KeepAsOnly(instance, *this);
}

void AmazonLoginBridge::Init() {
    // In the editor no Java object is made; Call then finds `nativeBridge` empty and does nothing,
    // so a login there gets no answer.
    if (Application::IS_EDITOR) return;
    Instance().InitBridge();
}

void AmazonLoginBridge::InitBridge() {
    if (!activity) activity = Java::CurrentActivity();
    // The context is taken from the activity, which must therefore be fetched first.
    if (!context) context = Java::ApplicationContext(activity);
    // The wrapper is told its receiver and callback names once; later calls of Init stop here.
    if (nativeBridge) return;
    nativeBridge = JavaObject::Class(WRAPPER_CLASS);
    nativeBridge.CallStatic("initWrapper", context, OBJECT_NAME);
    nativeBridge.CallStatic("setLoginCallbackNames", LOGIN_SUCCESS, LOGIN_CANCEL, LOGIN_ERROR);
    nativeBridge.CallStatic("setLogoutCallbackNames", LOGOUT_SUCCESS, LOGOUT_ERROR);
}

void AmazonLoginBridge::Call(const char* method) const {
    if (!nativeBridge) return;
    try {
        nativeBridge.CallStatic(method);
    } catch (const JavaError& error) {
        // A JavaError ends here, so Login and Logout return normally even when the Java call
        // fails.
        Log::Error(error.what());
    }
}

void AmazonLoginBridge::Login(Callback<AuthorizationResult> success, Callback<AuthCancellation> cancel,
                              Callback<AuthError> error) {
    Init();
    // Stored before Java is called, so that an early answer finds them. There is one set for all
    // callers: a new login replaces the callbacks of one still waiting.
    OnAmazonLoginSuccessCallback = std::move(success);
    OnAmazonLoginCancelCallback = std::move(cancel);
    OnAmazonLoginErrorCallback = std::move(error);
    Instance().Call("login");
}

void AmazonLoginBridge::Logout(std::function<void()> success, Callback<AuthError> error) {
    Init();
    OnAmazonLogoutSuccessCallback = std::move(success);
    OnAmazonLogoutErrorCallback = std::move(error);
    Instance().Call("logout");
}

bool AmazonLoginBridge::OnJavaMessage(std::string_view method, const std::string& text) {
    if (method == LOGIN_SUCCESS || method == LOGIN_CANCEL || method == LOGIN_ERROR) {
        // Taken before the call, which may well log in again.
        const auto success = std::exchange(OnAmazonLoginSuccessCallback, {});
        // All three go, whichever answer came, since one login has one outcome; what the callbacks
        // captured is released with them.
        const auto cancel = std::exchange(OnAmazonLoginCancelCallback, {});
        const auto error = std::exchange(OnAmazonLoginErrorCallback, {});
        if (method == LOGIN_SUCCESS && success) success(Read<AuthorizationResult>(text));
        if (method == LOGIN_CANCEL && cancel) cancel(Read<AuthCancellation>(text));
        if (method == LOGIN_ERROR && error) error(Read<AuthError>(text));
    } else if (method == LOGOUT_SUCCESS || method == LOGOUT_ERROR) {
        const auto loggedOut = std::exchange(OnAmazonLogoutSuccessCallback, {});
        const auto failed = std::exchange(OnAmazonLogoutErrorCallback, {});
        if (method == LOGOUT_SUCCESS && loggedOut) loggedOut();
        if (method == LOGOUT_ERROR && failed) failed(Read<AuthError>(text));
    } else {
        return false;
    }
    return true;
}

void LoginWithAmazonWrapper::SignIn(bool) {
    AmazonLoginBridge::Login([](const AuthorizationResult& result) { DatabaseConnector::Run(SignInRoutine(result)); },
                             [](const AuthCancellation&) {
                                 Authentication::SignedInFailedCallback(Authentication::AUTHENTICATED_WITH_AMAZON,
                                                                        "LoginWithAmazonWrapper - sign in canceled.");
                             },
                             [](const AuthError& error) {
                                 Log::Info("Amazon OnLoginError\n" + error.ToString());
                                 Authentication::SignedInFailedCallback(
                                     Authentication::AUTHENTICATED_WITH_AMAZON,
                                     "Error: LoginWithAmazonWrapper - " + error.ToString());
                             });
}

void LoginWithAmazonWrapper::SignOut() {
    AmazonLoginBridge::Logout([] { Authentication::SignedOutSuccessfullyCallback("Amazon successfully signed out."); },
                              [](const AuthError& error) {
                                  Authentication::SignedOutFailedCallback("Amazon sign out error: " + error.ToString());
                              });
}

void LoginWithAmazonWrapper::RequestToken(std::function<void(const std::optional<std::string>&)> callback) {
    // The token goes to the caller only; neither the backend nor the stored account is involved.
    AmazonLoginBridge::Login([callback](const AuthorizationResult& result) { callback(result.access_token); },
                             [callback](const AuthCancellation&) { callback(std::nullopt); },
                             [callback](const AuthError&) { callback(std::nullopt); });
}

// The result comes by value because the routine is still running after the callback that received
// it has returned.
Routine LoginWithAmazonWrapper::SignInRoutine(AuthorizationResult result) {
    const NamedValues form{{"token", result.access_token},
                           {"deviceId", AuthenticationData::device_id},
                           {"country", AppConfig::info ? AppConfig::info->country : ""}};
    const WebResponse response =
        co_await WebRequest::PostForm(AuthenticationConfig::amazon_sign_in_url(), form).Completion();
    // A failed request and an unreadable body both end as no user, and so in the same failure
    // report.
    const std::optional<UserData> user = response.Succeeded() ? ReadUserData(response.body) : std::nullopt;
    if (!user) {
        co_return Authentication::SignedInFailedCallback(Authentication::AUTHENTICATED_WITH_AMAZON,
                                                         "Error: LoginWithAmazonWrapper - failed to sign in.");
    }
    // Stored first, so that listeners of the success event already find the token.
    Authentication::SetAccessToken(result.access_token);
    Authentication::SignedInSuccessfullyCallback("LoginWithAmazonWrapper - signed in successfully.", user);
}

}  // namespace ombrelo
