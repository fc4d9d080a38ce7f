/*
 * Runs the local services inside the test and talks to their club functions over the network, as
 * an app would. Post sends a form and waits for the answer; GoogleToken and SignInWithGoogle build
 * on it to get from a code to a token and from a token to an account. The fixture starts the
 * services before each test, and Restart replaces them on the same folder, so accounts can be
 * followed through sign-in, deletion and a new start.
 */
#include <fmt/format.h>

#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "platform/base/ReadFile.h"
#include "platform/base/Strings.h"
#include "platform/net/WebRequest.h"
#include "tests/support/EngineTest.h"
#include "tools/services/Services.h"

namespace tools {
namespace {

using namespace engine;

constexpr const char* NONCE = "0123456789abcdef0123456789abcdef";
constexpr const char* PROJECT = "sample-project";

class ClubBackendTest : public test::EngineTest {
protected:
    ClubBackendTest() { Restart(); }

    void Restart() {
        // The old server ends before the new one opens the same folder, so the two never share its
        // files.
        web.reset();
        web.emplace(Application::DataPath("services"));
        // Requests take the certificate file from this static setting, so it has to follow each
        // new server before the first request.
        Network::caFile = web->Settings()["ca_file"].AsString();
    }

    // Runs the test's loop until the request is done and returns the answer whatever its status,
    // so that a test can also look at a refusal.
    WebResponse Post(const std::string& function, NamedValues form) {
        const WebRequest request = WebRequest::PostForm(web->Url() + "/club/" + function, std::move(form));
        EXPECT_TRUE(RunUntil([&] { return request.IsDone(); }));
        return request.Response();
    }

    /// An access token for the sample Google account, from a fresh code.
    std::string GoogleToken(const std::string& subject = "sample-parent") {
        const WebResponse answer = Post("refreshGoogleToken", {{"code", Code(subject)}, {"project_id", PROJECT}});
        EXPECT_TRUE(answer.Succeeded());
        return answer.body;
    }

    static std::string Code(const std::string& subject) {
        // The counter is written as 32 hex digits, so the first code ends in 31 zeros and a 1.
        // Since it rises before each use, no two calls give the same code, which matters because a
        // code serves once.
        return fmt::format("sample-google-code.{}.{:032x}", subject, ++s_codes);
    }

    Json SignInWithGoogle(const std::string& token, const std::string& device = "device-1") {
        const WebResponse answer =
            Post("signInWithGoogle", {{"device_id_singular", device}, {"token", token}, {"project_id", PROJECT}});
        // An answer that is not JSON becomes an empty value, so a caller can look up a field after
        // a refusal without an exception.
        return Json::TryParse(answer.body).value_or(Json());
    }

    // Optional, so that Restart can end the server and build another in its place.
    std::optional<Services> web;
    static inline int s_codes = 0;
};

TEST_F(ClubBackendTest, ACodeServesOnceAndOnlyTokensItIssuedSignIn) {
    const std::string code = "sample-google-code.sample-parent." + std::string(NONCE);
    EXPECT_TRUE(Post("refreshGoogleToken", {{"code", code}, {"project_id", PROJECT}}).Succeeded());
    EXPECT_EQ(Post("refreshGoogleToken", {{"code", code}, {"project_id", PROJECT}}).status, 401);
    // The code is fresh here, so the foreign project is what gets it refused.
    EXPECT_EQ(Post("refreshGoogleToken", {{"code", Code("a")}, {"project_id", "other"}}).status, 401);
    // One has a short last part, one no such form at all, one is empty, and one lacks the subject
    // between its dots.
    for (const char* forged : {"sample-google-code.x.short", "anything", "", "sample-google-code..0123"}) {
        EXPECT_EQ(Post("refreshGoogleToken", {{"code", forged}, {"project_id", PROJECT}}).status, 401) << forged;
    }

    EXPECT_EQ(SignInWithGoogle("sample-access-made-up")["status"].AsString().find("OK"), std::string::npos);
    const Json user = SignInWithGoogle(GoogleToken());
    EXPECT_EQ(user["status"], "OK");
    EXPECT_TRUE(user["pseudoId"].AsString().starts_with("club-"));

    // The same provider's account is the same club account, from any device.
    EXPECT_EQ(SignInWithGoogle(GoogleToken(), "device-2")["pseudoId"], user["pseudoId"]);
    // The device is "device-1" again, so the account must follow the subject of the token and not
    // the device.
    EXPECT_NE(SignInWithGoogle(GoogleToken("someone-else"))["pseudoId"], user["pseudoId"]);
}

TEST_F(ClubBackendTest, SilentSignInFeedbackAndDeletionFollowTheAccount) {
    const std::string token = GoogleToken();
    // This sign-in ties "device-1" to the account, and the silent sign-ins below rely on it.
    // "device-9" is never signed in.
    const std::string id = SignInWithGoogle(token)["pseudoId"].AsString();
    const auto silent = [&](NamedValues fields) { return Json::Parse(Post("silentSignIn", std::move(fields)).body); };
    EXPECT_TRUE(silent({{"auth_provider", "3"}, {"device_id_singular", "device-1"}})["canLogin"].AsBool());
    EXPECT_FALSE(silent({{"auth_provider", "3"}, {"device_id_singular", "device-9"}})["canLogin"].AsBool());
    EXPECT_TRUE(silent({{"auth_provider", "1"}, {"token", token}, {"project_id", PROJECT}})["canLogin"].AsBool());
    // The user id is shown on the device: alone, it does not stand for an account that has a provider.
    EXPECT_FALSE(silent({{"auth_provider", "8"}, {"pseudoId", id}})["canLogin"].AsBool());
    EXPECT_FALSE(
        silent({{"auth_provider", "4"}, {"publicKey", "sample-app-key"}, {"pseudoId", id}})["canLogin"].AsBool());

    // The address has 250 + 5 = 255 characters. The same device adds a shorter one right after, so
    // the refusal is due to the address.
    EXPECT_EQ(Post("addFeedbackEmail", {{"emailToAdd", std::string(250, 'a') + "@x.de"},
                                        {"auth_provider", "3"},
                                        {"device_id_singular", "device-1"}})
                  .status,
              401);
    EXPECT_TRUE(Post("addFeedbackEmail",
                     {{"emailToAdd", "parent@example.com"}, {"auth_provider", "3"}, {"device_id_singular", "device-1"}})
                    .Succeeded());
    EXPECT_TRUE(silent({{"auth_provider", "3"}, {"device_id_singular", "device-1"}})["emailAdded"].AsBool());

    // A Google token means nothing to the other providers' deletions.
    EXPECT_FALSE(Json::Parse(Post("deleteAppleUser", {{"token", token}}).body)["successfullyDeleted"].AsBool());
    // The deletions that must fail come before the one that succeeds, while there is still an
    // account they could wrongly remove.
    EXPECT_FALSE(
        Json::Parse(
            Post("deleteGoogleUser", {{"token", "made-up"}, {"project_id", PROJECT}}).body)["successfullyDeleted"]
            .AsBool());
    EXPECT_TRUE(
        Json::Parse(Post("deleteGoogleUser", {{"token", token}, {"project_id", PROJECT}}).body)["successfullyDeleted"]
            .AsBool());
    EXPECT_FALSE(silent({{"auth_provider", "3"}, {"device_id_singular", "device-1"}})["canLogin"].AsBool());
    // Being unable to sign in is not enough: the id must also be gone from the file on disk.
    EXPECT_FALSE(Contains(*ReadFile(Application::DataPath("services/club_accounts.json")), id));
}

// These two providers need no exchange of a code, so the tokens are written out directly in the
// form that the services accept.
TEST_F(ClubBackendTest, AppleAndAmazonTokensOfTheSampleFormSignInAndNoSecretIsLogged) {
    const std::string apple = "sample-apple-token.sample-parent." + std::string(NONCE);
    const Json user = Json::Parse(Post("signInWithApple", {{"token", apple}, {"device_id_singular", "d"}}).body);
    EXPECT_EQ(user["status"], "OK");
    // The token is well formed but of the other provider's kind, so it must not pass here.
    EXPECT_EQ(Post("signInWithAmazon", {{"token", "sample-apple-token.x." + std::string(NONCE)}}).status, 401);
    const std::string amazon = "sample-amazon-token.sample-parent." + std::string(NONCE);
    const Json other = Json::Parse(Post("signInWithAmazon", {{"token", amazon}}).body);
    // Both tokens name the subject "sample-parent", yet accounts of different providers stay
    // apart.
    EXPECT_NE(other["pseudoId"], user["pseudoId"]);
    EXPECT_TRUE(Json::Parse(Post("deleteAppleUser", {{"token", apple}}).body)["successfullyDeleted"].AsBool());

    // Comes last, so that the log already holds the sign-ins, the refused token and the deletion.
    for (const Json& request : web->Requests("/club/")) {
        EXPECT_FALSE(Contains(request.Dump(), "sample-apple-token")) << request.Dump();
        EXPECT_FALSE(Contains(request.Dump(), "sample-amazon-token")) << request.Dump();
    }
}

TEST_F(ClubBackendTest, AccountsOutliveARestart) {
    const std::string id = SignInWithGoogle(GoogleToken())["pseudoId"].AsString();
    Restart();
    // Nobody has signed in since the restart, so the new server can know "device-1" only from what
    // the old one stored.
    const Json answer =
        Json::Parse(Post("silentSignIn", {{"auth_provider", "3"}, {"device_id_singular", "device-1"}}).body);
    EXPECT_TRUE(answer["canLogin"].AsBool());
    EXPECT_TRUE(Contains(*ReadFile(Application::DataPath("services/club_accounts.json")), id));
}

}  // namespace
}  // namespace tools
