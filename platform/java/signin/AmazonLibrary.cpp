#include "platform/java/signin/AmazonLibrary.h"

#include <mutex>

#include "platform/base/Json.h"
#include "platform/java/signin/AccountChooser.h"

namespace engine {

namespace {

using Text = const std::string&;

constexpr const char* WRAPPER_CLASS = "com.ombrelo.amazon.AmazonLoginWrapper";
constexpr const char* TOKEN_KIND = "sample-amazon-token";

struct Names {
    std::string object;
    std::string loginSuccess, loginCancel, loginError;
    std::string logoutSuccess, logoutError;
};

struct Library {
    std::mutex mutex;
    Names names;
    bool initialised = false;
};

Library& s_library = *new Library;

Names CurrentNames() {
    const std::lock_guard lock(s_library.mutex);
    if (!s_library.initialised) throw JavaError("AmazonLoginWrapper: initWrapper was not called");
    return s_library.names;
}

std::string AuthorizationResult(const SampleAccount& account) {
    const Json user = Json::Object({{"email", account.email}, {"user_id", account.id}, {"user_name", account.name}});
    return Json::Object({{"access_token", SampleCredential(TOKEN_KIND, account.id)}, {"user", user}}).Dump();
}

void Login() {
    const Names names = CurrentNames();
    ChooseAccount("Amazon", [names](const std::optional<SampleAccount>& account) {
        if (account) return Java::SendMessage(names.object, names.loginSuccess, AuthorizationResult(*account));
        Java::SendMessage(names.object, names.loginCancel,
                          Json::Object({{"description", "The user closed the sign-in."}}).Dump());
    });
}

void Logout() {
    const Names names = CurrentNames();
    Java::SendMessage(names.object, names.logoutSuccess, "");
}

}  // namespace

std::vector<JavaClassDef> AmazonLibrary() {
    return {{WRAPPER_CLASS,
             {
                 {"initWrapper",
                  [](JavaObject, Text object) {
                      const std::lock_guard lock(s_library.mutex);
                      s_library.names.object = object;
                      s_library.initialised = true;
                  }},
                 {"setLoginCallbackNames",
                  [](Text success, Text cancel, Text error) {
                      const std::lock_guard lock(s_library.mutex);
                      s_library.names.loginSuccess = success;
                      s_library.names.loginCancel = cancel;
                      s_library.names.loginError = error;
                  }},
                 {"setLogoutCallbackNames",
                  [](Text success, Text error) {
                      const std::lock_guard lock(s_library.mutex);
                      s_library.names.logoutSuccess = success;
                      s_library.names.logoutError = error;
                  }},
                 {"login", Login},
                 {"logout", Logout},
             }}};
}

}  // namespace engine
