/// Stands in for the Google sign-in SDK with the sample account chooser. It remembers the chosen account until
/// sign-out, for the process only.
#include "platform/java/signin/AccountChooser.h"
#include "platform/outside/google/GoogleSignIn.h"

namespace engine {

namespace {

constexpr const char* CODE_KIND = "sample-google-code";

using Status = GoogleSignInResult::Status;

// `SignIn` stores the chosen account and `SignInSilently` reuses it. Failures arrive as a result
// with a status, so the task is resolved in each case and never failed.
class GoogleStandIn final : public GoogleSignIn {
public:
    Future<GoogleSignInResult> SignIn() override {
        Future<GoogleSignInResult> task;
        // Checked before the chooser opens, so a missing client id faults without asking the user.
        if (!Configuration || Configuration->WebClientId.empty()) {
            task.Resolve({.status = Status::Faulted, .error = "DEVELOPER_ERROR: no web client id"});
            return task;
        }
        // The handler holds a plain pointer to this object, which must therefore live until the
        // chooser answers.
        ChooseAccount("Google", [this, task](const std::optional<SampleAccount>& account) {
            // Returns before `m_account` is touched, so canceling keeps an account chosen earlier.
            if (!account) return task.Resolve({.status = Status::Canceled, .error = "The user canceled."});
            m_account = account;
            task.Resolve(Succeeded(*account));
        });
        return task;
    }

    Future<GoogleSignInResult> SignInSilently() override {
        Future<GoogleSignInResult> task;
        if (!Configuration || !m_account) {
            task.Resolve({.status = Status::Faulted, .error = "SIGN_IN_REQUIRED"});
        } else {
            task.Resolve(Succeeded(*m_account));
        }
        return task;
    }

    // From here on `SignInSilently` faults with SIGN_IN_REQUIRED until an account is chosen again.
    void SignOut() override { m_account.reset(); }

private:
    static GoogleSignInResult Succeeded(const SampleAccount& account) {
        // The user's fields are filled by position: id, display name, email, code. Swapped strings
        // would still compile.
        return {
            .status = Status::Succeeded,
            .user = GoogleSignInUser{account.id, account.name, account.email, SampleCredential(CODE_KIND, account.id)}};
    }

    std::optional<SampleAccount> m_account;
};

}  // namespace

std::shared_ptr<GoogleSignIn> GoogleSignIn::DefaultInstance = std::make_shared<GoogleStandIn>();

}  // namespace engine
