/// Signs in with Google: the SDK's auth code is exchanged at the backend for an access token, which then signs in.
/// While Google is the provider, the token is renewed every `renew_access_token_timeout` seconds.
#pragma once

#include <optional>

#include "platform/scene/Routine.h"
#include "sdk/club/account/AccountRecords.h"

namespace ombrelo {

class GoogleSignInWrapper : public engine::Component {
public:
    using TokenCallback = std::function<void(const std::optional<std::string>&)>;

    static inline engine::Ref<GoogleSignInWrapper> instance;

    static inline bool initialized = false;
    static inline bool is_generating_token = false;
    static inline double renew_access_token_timer = 0;  // seconds since the last exchange

    static void Init();
    static void SignIn(bool);
    static void SignOut();

    /// Asks the user again; nothing if that fails.
    static void RequestToken(TokenCallback callback);

    static bool IsRenewingAccessToken() { return is_renewing_access_token; }

private:
    void OnCreate() override;
    void OnFrame() override;

    static void Run(engine::Routine routine);
    static engine::Async<std::optional<std::string>> RequestTokenAsync();
    static engine::Async<std::optional<std::string>> RenewAccessTokenFirebaseAsync(std::string code);
    static engine::Async<std::optional<UserData>> SignInAsync(std::string token);
    static engine::Routine SignInRoutine();
    static engine::Routine RenewAccessTokenAsync();
    static void EndRenewal();

    static inline bool is_renewing_access_token = false;
};

}  // namespace ombrelo
