/// The club backend's account calls: silent sign-in, deletion and the feedback address, each a form POST. The
/// sign-in calls themselves belong to the providers. Main thread only; callbacks come on later frames.
#pragma once

#include "platform/base/Event.h"
#include "platform/net/Url.h"
#include "platform/scene/Routine.h"
#include "sdk/club/account/AccountRecords.h"

namespace ombrelo {

class DatabaseConnector : public engine::Component {
public:
    using OnSignInSilentlyResponse = std::function<void(const std::optional<SilentSignInData>&)>;
    using OnResult = std::function<void(bool)>;

    static inline engine::Ref<DatabaseConnector> instance;

    static inline bool delete_account_is_being_executed = false;
    static inline bool add_email_is_being_executed = false;
    static inline engine::Event<bool> OnSilentSignInRunningValueChanged;

    static bool SilentSignInRunning() { return sign_in_silently_is_being_executed; }
    static void SetSilentSignInRunning(bool running);

    /// The two texts are not sent: the request carries the authentication fields.
    static void SignInSilently(const std::string& pseudo_id, const std::string& device_id,
                               OnSignInSilentlyResponse callback);

    static void DeleteGoogleAccount(const std::string& token, OnResult callback);
    static void DeleteAppleAccount(const std::string& token, OnResult callback);
    static void DeleteAmazonAccount(const std::string& token, OnResult callback);

    /// Dropped, without a callback, while another is being sent.
    static void AddFeedbackEmail(const std::string& email, OnResult callback);

    /// Waits for the country and the device's id, then adds what tells the backend who asks.
    static engine::Routine AddAuthenticationParams(engine::NamedValues& form);

    /// On the instance if there is one, since it outlives the scenes; else on the process.
    static void Run(engine::Routine routine);

private:
    void OnCreate() override;

    static engine::Routine SignInSilentlyRoutine(OnSignInSilentlyResponse callback);
    static engine::Routine DeleteRoutine(std::string url, engine::NamedValues form, OnResult callback);
    static engine::Routine AddFeedbackEmailRoutine(std::string email, OnResult callback);

    static inline bool sign_in_silently_is_being_executed = false;
};

}  // namespace ombrelo
