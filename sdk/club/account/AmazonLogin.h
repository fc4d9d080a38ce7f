/// Signs in through the studio's Java wrapper of the Amazon login, whose answers come as engine messages to the
/// object "AmazonLoginBridge", and then at the backend with the Amazon access token.
#pragma once

#include "platform/java/Java.h"
#include "platform/scene/Routine.h"
#include "sdk/club/account/AccountRecords.h"

namespace ombrelo {

// The account part of a login answer. Fields hands each key with its member to `f`, and the keys
// have to match the wrapper's JSON.
struct AmazonUser {
    std::string email;
    std::string user_id;
    std::string user_name;

    void Fields(auto& f) {
        f("email", email);
        f("user_id", user_id);
        f("user_name", user_name);
    }

    std::string ToString() const { return "email: " + email + " user_id:" + user_id + " user_name: " + user_name; }
};

// Made empty, with no token, when the success message cannot be read.
struct AuthorizationResult {
    std::string access_token;  // a secret: it is not part of the text form here
    AmazonUser user;

    void Fields(auto& f) {
        f("access_token", access_token);
        f("user", user);
    }
};

struct AuthError {
    std::string error_type;
    std::string error_category;

    void Fields(auto& f) {
        f("error_type", error_type);
        f("error_category", error_category);
    }

    std::string ToString() const { return "Type: " + error_type + ", Category: " + error_category; }
};

struct AuthCancellation {
    std::string description;

    void Fields(auto& f) { f("description", description); }

    std::string ToString() const { return "description: " + description; }
};

// One scene object stands between C++ and Java: requests go out by static calls, answers come in
// through OnJavaMessage. The callbacks are static, while the Java handles belong to the object.
class AmazonLoginBridge : public engine::Component, public engine::JavaMessageReceiver {
public:
    // Names the scene object and is also told to Java as the receiver; the two must agree.
    static constexpr const char* OBJECT_NAME = "AmazonLoginBridge";
    // Looked up by this text at run time, so a renamed Java class shows only when InitBridge runs.
    static constexpr const char* WRAPPER_CLASS = "com.ombrelo.amazon.AmazonLoginWrapper";

    template <class T>
    using Callback = std::function<void(const T&)>;

    // Empty until OnCreate of the first bridge has run.
    static inline engine::Ref<AmazonLoginBridge> instance;

    static inline Callback<AuthorizationResult> OnAmazonLoginSuccessCallback;
    static inline Callback<AuthCancellation> OnAmazonLoginCancelCallback;
    static inline Callback<AuthError> OnAmazonLoginErrorCallback;
    // Kept apart from the login's, so that a logout answer leaves a waiting login alone.
    static inline std::function<void()> OnAmazonLogoutSuccessCallback;
    static inline Callback<AuthError> OnAmazonLogoutErrorCallback;

    // Empty until InitBridge has run, and Call does nothing while it is.
    engine::JavaObject nativeBridge;
    engine::JavaObject activity;
    engine::JavaObject context;

    /// Made on first use.
    static AmazonLoginBridge& Instance();
    // Unlike Instance, this makes no bridge.
    static bool Initialized() { return bool(instance); }

    static void Init();
    static void Login(Callback<AuthorizationResult> success, Callback<AuthCancellation> cancel,
                      Callback<AuthError> error);
    static void Logout(std::function<void()> success, Callback<AuthError> error);

    // True for the five known names, even when no callback is waiting; false for others.
    bool OnJavaMessage(std::string_view method, const std::string& text) override;

private:
    void OnCreate() override;
    void InitBridge();
    void Call(const char* method) const;
};

// Turns the bridge's answers into reports to Authentication; it holds no state of its own.
class LoginWithAmazonWrapper {
public:
    static void Init() { AmazonLoginBridge::Init(); }
    static void SignIn(bool);
    static void SignOut();

    /// Nothing if the login does not succeed.
    static void RequestToken(std::function<void(const std::optional<std::string>&)> callback);

private:
    static engine::Routine SignInRoutine(AuthorizationResult result);
};

}  // namespace ombrelo
