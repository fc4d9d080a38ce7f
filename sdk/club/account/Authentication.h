/// The club's one way to sign in and out: it picks the provider of the build's store, turns the providers' results
/// into the stored account and four events, and renews a stored sign-in against the backend. Main thread only.
#pragma once

#include <optional>

#include "platform/base/Event.h"
#include "platform/scene/Routine.h"
#include "sdk/club/account/AccountRecords.h"

namespace ombrelo {

class Authentication : public engine::Component {
public:
    static constexpr int AUTHENTICATED_NONE = 0;
    static constexpr int AUTHENTICATED_WITH_GOOGLE = 1;
    static constexpr int AUTHENTICATED_WITH_APPLE = 2;
    static constexpr int AUTHENTICATED_WITH_LOCAL_GOOGLE_PLAY = 3;
    static constexpr int AUTHENTICATED_WITH_LOCAL_APPLE = 4;
    static constexpr int AUTHENTICATED_WITH_AMAZON = 5;
    static constexpr int AUTHENTICATED_WITH_LOCAL_AMAZON = 6;
    static constexpr int AUTHENTICATED_WITH_ANONYMOUS = 8;

    static inline engine::Ref<Authentication> instance;

    static inline int authentication_provider = AUTHENTICATED_NONE;

    /// Of the last provider sign-in. A secret: it is never logged.
    static inline std::optional<std::string> access_token;

    /// The device's own identifier, once the tools bridge has told it.
    static inline std::optional<std::string> device_id;

    /// Only the backend needs the identifier, and so the first request that waits for it asks. The tools bridge may
    /// make one up with the game's chances, which would change what the game does otherwise.
    static void RequestDeviceId();

    /// For a request: asks if need be, and waits.
    static engine::Wait WaitForDeviceId() {
        RequestDeviceId();
        return engine::Until([] { return device_id.has_value(); });
    }

    static inline bool isInit = false;

    static inline engine::Event<const std::string&, const UserData&> UserSignedInSuccessfully;
    static inline engine::Event<const std::string&> UserSignedInFailed;
    static inline engine::Event<const std::string&> UserSignedOutSuccessfully;
    static inline engine::Event<const std::string&> UserSignedOutFailed;

    /// Only once the club configuration has come from its service in this run.
    static void Init();

    /// The outcome arrives through the events.
    static void SignIn();

    /// Unless `called_from_init`, the account is forgotten first.
    static void SignOut(bool called_from_init);

    /// Asks the backend whether the stored account still holds, after each download of the club configuration.
    static void SignInSilently();

    static bool IsAllDataSet();
    static void UpdateAuthenticationProvider() { authentication_provider = AUTHENTICATED_WITH_LOCAL_GOOGLE_PLAY; }
    static void SetAccessToken(const std::string& token) { access_token = token; }

    // For the providers.
    static void SignedInSuccessfullyCallback(const std::string& message, const std::optional<UserData>& user);
    static void SignedInFailedCallback(int provider, const std::string& message);
    static void SignedOutSuccessfullyCallback(const std::string& message);
    static void SignedOutFailedCallback(const std::string& message);

    /// "Authentication provider: Google" and the like, for the console.
    static std::string ProviderText(int provider);

private:
    void OnCreate() override;
    void OnStart() override { Init(); }
    void OnFrame() override;

    static void OnSilentAnswer(const std::optional<SilentSignInData>& answer);
};

}  // namespace ombrelo
