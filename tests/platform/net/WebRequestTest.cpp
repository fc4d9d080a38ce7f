/*
 * Sends real requests to a small server started inside the test and checks what arrives on either
 * side. For most paths the server answers with a JSON description of the request it saw, so tests
 * can look at the method, parameters, headers and body; a few special paths give errors,
 * redirects, raw bytes or silence. Requests finish while frames run, so helpers run frames until
 * one is done. The address functions at the end need no server.
 */
#include <filesystem>
#include <future>

#include "platform/base/Application.h"
#include "platform/base/JsonRecord.h"
#include "platform/net/WebRequest.h"
#include "platform/scene/Routine.h"
#include "platform/storage/Files.h"
#include "tests/support/EngineTest.h"
#include "tools/services/server/Certificate.h"
#include "tools/services/server/Server.h"

namespace engine {
namespace {

using namespace std::string_literals;

class WebRequestTest : public test::EngineTest {
protected:
    // Lets handlers still stuck in "/silent" return before the server goes down. The server is
    // declared last and so destroyed first, while the future is still there.
    ~WebRequestTest() override { m_release.set_value(); }

    // Replaces any earlier server of the test. The handler takes its own copy of the shared
    // future, so it does not depend on the fixture's member.
    std::string Serve(const tools::Certificate* certificate = nullptr) {
        m_server.emplace(certificate).Start([released = m_released](tools::Request request) -> tools::Response {
            if (request.path == "/silent") released.wait();
            if (request.path == "/bytes") return {request.params["file"]};
            if (request.path == "/missing") return {.body = "gone", .status = 404};
            if (request.path == "/redirect") return {.status = 302, .headers = {{"Location", request.params["to"]}}};
            const Json seen = Json::Object({{"method", request.method},
                                            {"params", ToJsonValue(request.params)},
                                            {"headers", ToJsonValue(request.headers)},
                                            {"body", request.body}});
            return {.body = seen.Dump(), .headers = {{"X-Answer", "42"}}};
        });
        return m_server->Url();
    }

    WebResponse Finish(const WebRequest& request) {
        // A request that is already done returns at once, so the same one can be asked repeatedly.
        EXPECT_TRUE(RunUntil([&] { return request.IsDone(); }));
        return request.Response();
    }

    Json Seen(const WebRequest& request) { return Json::Parse(Finish(request).body); }

private:
    std::promise<void> m_release;
    std::shared_future<void> m_released = m_release.get_future();
    std::optional<tools::Server> m_server;
};

// The url is taken by value because the coroutine outlives the call that made it; a reference to a
// temporary string would dangle. What response points to must live until the routine ends.
Routine Fetch(std::string url, std::optional<WebResponse>* response) {
    *response = co_await WebRequest::Get(url).Completion();
}

TEST_F(WebRequestTest, CarriesQueriesHeadersAndEveryKindOfBody) {
    const std::string url = Serve();
    const WebRequest get = WebRequest::Send({.url = url + "/?title=Test Ads", .headers = {{"X-Token", "abc"}}});
    EXPECT_EQ(Seen(get)["method"], "GET");
    EXPECT_EQ(Seen(get)["params"]["title"], "Test Ads");
    // Names arrive in lower case at the server, and the answer's headers are found whatever their
    // case.
    EXPECT_EQ(Seen(get)["headers"]["x-token"], "abc");
    EXPECT_EQ(get.Response().Header("x-answer"), "42");

    // Plus, ampersand and equals sign have a meaning in forms, so they arrive intact only if they
    // were escaped.
    EXPECT_EQ(Seen(WebRequest::PostForm(url, {{"mail", "a+b&c=ü"}}))["params"]["mail"], "a+b&c=ü");
    EXPECT_EQ(Seen(WebRequest::PostForm(url, {}))["method"], "POST");

    const Json json = Seen(WebRequest::PostJson(url, R"({"a":1})"));
    EXPECT_EQ(json["body"], R"({"a":1})");
    EXPECT_EQ(json["headers"]["content-type"], "application/json");

    // Begins with a zero byte, a byte that is not UTF-8, and a line break with two dashes, which
    // is how a multipart boundary starts. The s suffix keeps the text from ending at the zero.
    const std::string bytes = "\0\xff\r\n--"s + std::string(100'000, 'z');
    EXPECT_EQ(Seen(WebRequest::PostForm(url, {{"id", "7"}}, {{"file", "a.zip", "x"}}))["params"]["id"], "7");
    EXPECT_EQ(Finish(WebRequest::PostForm(url + "/bytes", {}, {{"file", "a.zip", bytes}})).body, bytes);
}

TEST_F(WebRequestTest, AnErrorAnswerReachesTheRoutineThatAwaitsIt) {
    const std::string url = Serve();
    std::optional<WebResponse> response;
    Routines::Start(Fetch(url + "/redirect?to=/missing", &response));
    ASSERT_TRUE(RunUntil([&] { return response.has_value(); }));
    EXPECT_EQ(response->result, WebResult::ProtocolError);
    EXPECT_EQ(response->status, 404);
    EXPECT_EQ(response->body, "gone");
    // The headers are those of the last answer, not of the redirect that led there.
    EXPECT_EQ(response->Header("Location"), "");
}

TEST_F(WebRequestTest, ASilentServerHoldsUpNeitherTheFramesNorOtherRequests) {
    const std::string url = Serve();
    const WebRequest waiting = WebRequest::Get(url + "/silent");
    int callbacks = 0;
    waiting.Completion().Then([&](const WebResponse&) { ++callbacks; });

    // Gives up after its own 0.1 s, while the first request, which has the same silent path, keeps
    // waiting.
    EXPECT_EQ(Finish(WebRequest::Send({.url = url + "/silent", .timeout = 0.1f})).result, WebResult::ConnectionError);
    EXPECT_TRUE(Finish(WebRequest::Get(url)).Succeeded());
    EXPECT_FALSE(waiting.IsDone());
    EXPECT_TRUE(MainThread::ExpectsMessages());

    waiting.Abort();
    // Aborting settles the response at once; the callback follows in a later frame, and only one
    // time.
    EXPECT_EQ(waiting.Response().result, WebResult::ConnectionError);
    RunFrames(5);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(MainThread::ExpectsMessages());
}

TEST_F(WebRequestTest, WhatIsNoWebAddressFailsAtOnceAndStartsNothing) {
    // Linux lists one entry per thread here, so an equal count afterwards shows that the refused
    // requests left no thread behind.
    const auto countThreads = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
    const auto threads = countThreads();
    for (const char* url : {"", "/v3/insert?a=1", "game.android.json?lang=en", "http://", "file:///etc/passwd",
                            "ftp://127.0.0.1/a", "http://[bad"}) {
        const WebRequest request = WebRequest::Get(url);
        ASSERT_TRUE(request.IsDone()) << url;
        EXPECT_EQ(request.Response().result, WebResult::ConnectionError);
    }
    // A line break in a value would smuggle in a second header, so the request is refused before
    // it is sent.
    EXPECT_TRUE(WebRequest::Send({.url = "http://127.0.0.1/", .headers = {{"A", "b\r\nEvil: 1"}}}).IsDone());
    EXPECT_EQ(countThreads(), threads);
}

TEST_F(WebRequestTest, ARedirectCannotLeaveTheWeb) {
    // The file has to exist: otherwise a redirect that was followed would fail anyway and prove
    // nothing. ReplaceFile gives a false value on success.
    ASSERT_FALSE(ReplaceFile(Application::DataPath("secret"), "secret"));
    const WebResponse response =
        Finish(WebRequest::Get(Serve() + "/redirect?to=file://" + Application::DataPath("secret")));
    EXPECT_EQ(response.result, WebResult::ConnectionError);
    EXPECT_EQ(response.body, "");
}

TEST_F(WebRequestTest, ACertificateMustBeTrustedAndNameTheHost) {
    const tools::Certificate certificate;
    const std::string url = Serve(&certificate);
    EXPECT_EQ(Finish(WebRequest::Get(url)).result, WebResult::ConnectionError);

    // Now the server's own certificate counts as an authority, and the same address that was
    // refused above works.
    Network::caFile = Application::DataPath("trusted.pem");
    ASSERT_FALSE(ReplaceFile(Network::caFile, certificate.ToPem()));
    EXPECT_EQ(Finish(WebRequest::Get(url)).error, "");
    // Same server, port and trusted file; only the host name differs from what the certificate
    // names.
    EXPECT_EQ(Finish(WebRequest::Get("https://localhost:" + Url::Parse(url)->port)).result, WebResult::ConnectionError);
}

TEST(UrlTest, TakesAnAddressApartAndEscapes) {
    const Url url = Url::Parse("Game://Open:81/a b/c?x=1&y#top").value();
    // Scheme and host are put in lower case. The path is not, but its space is escaped.
    EXPECT_EQ((std::vector{url.scheme, url.host, url.port, url.path, *url.query, url.fragment}),
              (std::vector<std::string>{"game", "open", "81", "/a%20b/c", "x=1&y", "top"}));
    EXPECT_EQ(Url::Parse("http://a/b")->query, std::nullopt);
    // An empty query is not the same as none, so that the question mark is not lost.
    EXPECT_EQ(Url::Parse("http://a/b?")->query, "");

    EXPECT_EQ(EscapeUrl("a-._~ /ü\0z"s), "a-._~%20%2F%C3%BC%00z");
    // What is no valid escape, such as %zz, stays as it stands.
    EXPECT_EQ(UnescapeUrl("a%20%C3%BC%zz"), "a ü%zz");
}

}  // namespace
}  // namespace engine
