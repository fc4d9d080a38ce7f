/// Stands in for the Sign in with Apple plugin with the sample account chooser. A user id that it has given out
/// stays authorised for the process.
#include <set>

#include "platform/java/signin/AccountChooser.h"
#include "platform/outside/apple/SignInWithApple.h"

namespace engine {

namespace {

constexpr const char* TOKEN_KIND = "sample-apple-token";

class AppleStandIn final : public SignInWithApple {
public:
    void Login(Callback callback) override {
        ChooseAccount("Apple", [this, callback](const std::optional<SampleAccount>& account) {
            if (!account) return callback({.error = "The user canceled the authorization."});
            m_authorised.insert(account->id);
            callback({.credentialState = AppleCredentialState::Authorized, .userInfo = InfoOf(*account)});
        });
    }

    void GetCredentialState(const std::string& userId, Callback callback) override {
        const SampleAccount account = SampleParent();
        if (!m_authorised.contains(userId) || userId != account.id) {
            return callback({.credentialState = AppleCredentialState::NotFound});
        }
        callback({.credentialState = AppleCredentialState::Authorized, .userInfo = InfoOf(account)});
    }

private:
    static AppleUserInfo InfoOf(const SampleAccount& account) {
        return {account.id, account.email, account.name, SampleCredential(TOKEN_KIND, account.id)};
    }

    std::set<std::string> m_authorised;
};

}  // namespace

std::shared_ptr<SignInWithApple> SignInWithApple::instance = std::make_shared<AppleStandIn>();

}  // namespace engine
