/*
 * Tests the services both as a program of their own and as an object within the test. The first
 * test starts the program, waits for its settings file, sends requests to the addresses in it and
 * ends it with a signal. The second builds the object repeatedly on one folder to see which port
 * it takes.
 */
#include <csignal>
#include <thread>

#include <unistd.h>

#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "platform/base/ReadFile.h"
#include "platform/base/Strings.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/Files.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Mishaps.h"
#include "tools/services/Services.h"

namespace tools {
namespace {

using namespace engine;

using ServicesTest = test::EngineTest;

TEST_F(ServicesTest, TheProgramAnswersOnceItsSettingsAreThereAndEndsCleanly) {
    const std::string folder = Application::DataPath("services");
    test::ChildProcess program([&] {
        // Replaces the child process and returns only if that fails, so the line after it is
        // reached only then.
        execl(test::ProgramPath("boughstead-services").c_str(), "services", "--dir", folder.c_str(), nullptr);
        FAIL();
    });
    ASSERT_TRUE(RunUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return FileExists(folder + "/settings.json");
    }));
    const Json settings = Json::Parse(*ReadFile(folder + "/settings.json"));
    // Must be set before the first request, as the certificate to trust comes with the settings.
    Network::caFile = settings["ca_file"].AsString();
    const auto get = [this](const std::string& url) {
        const WebRequest request = WebRequest::Get(url);
        EXPECT_TRUE(RunUntil([&] { return request.IsDone(); }));
        return request.Response();
    };

    const Json config = Json::Parse(get(settings["config_url_1"].AsString() + "game.android.json").body);
    EXPECT_TRUE(get(config["settings"]["ad_tracker_link"].AsString() + "?action=show").Succeeded());
    // The program keeps running, so the next answer shows that the file is read anew and that the
    // second address serves it too.
    ASSERT_FALSE(ReplaceFile(folder + "/app_config.json", "replaced"));
    EXPECT_EQ(get(settings["config_url_2"].AsString() + "game.android.json").body, "replaced");
    EXPECT_EQ(get(settings["web_api_url"].AsString() + "/settings.json").status, 404);

    const std::vector<std::string> lines = Split(Trim(*ReadFile(folder + "/requests.jsonl")), '\n');
    // One line for each request in the order sent, the 404 included. The tracker's request came
    // second, hence lines[1].
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(Json::Parse(lines[1])["params"]["action"], "show");

    program.Signal(SIGTERM);
    EXPECT_TRUE(program.Succeeded());
    EXPECT_FALSE(FileExists(folder + "/settings.json"));
}

TEST_F(ServicesTest, ARestartInTheSameFolderKeepsTheAddressWhileItIsFree) {
    const std::string folder = Application::DataPath("services");
    std::optional<Services> services(std::in_place, folder);
    const std::string first = services->Url();
    services.reset();
    // The temporary object ends with the statement, which frees the port again for whoever comes
    // next.
    EXPECT_EQ(Services(folder).Url(), first);

    // Held by somebody else, the port gives way to a free one.
    const Services holder(Application::DataPath("other"));
    // Puts the port of the running holder, the part after the last colon, where the folder keeps
    // its own.
    ASSERT_FALSE(ReplaceFile(folder + "/port", Split(holder.Url(), ':').back()));
    EXPECT_NE(Services(folder).Url(), holder.Url());
}

}  // namespace
}  // namespace tools
