/*
 * Takes snapshots of the data folder, changes the data, loads them back and compares files, saved
 * values and the last message. Local snapshots are made and loaded within the call; online ones go
 * through servers that the tests start themselves. That work ends later, so Finish has to run
 * before its outcome is read. The session token, the settings and the certificate path are static
 * and shared with the controller.
 */
#include <filesystem>

#include "platform/archive/ZipArchive.h"
#include "platform/base/Strings.h"
#include "sdk/core/storage/SavedData.h"
#include "sdk/devtools/snapshots/GameSnapshotController.h"
#include "tests/support/Mishaps.h"
#include "tests/support/sdk/SdkTest.h"

namespace {

using namespace engine;
using namespace ombrelo;
using Controller = GameSnapshotController;
using enum SnapshotStorageType;
namespace fs = std::filesystem;

// The strings are taken by value because the coroutine outlives the call that starts it;
// references to temporaries would dangle after the first suspension.
Routine LogIn(std::string username, std::string password) {
    co_await Controller::Authenticate(username, password);
}

// Writes through the pointer only when the answer is there, so the target must live until Finish
// has returned.
Routine List(std::optional<Controller::Snapshots>* listed) {
    *listed = co_await Controller::GetSnapshots(Online);
}

class SnapshotTest : public test::SdkTest {
protected:
    // root keeps the folder from before the move. Certificates and service files stored there lie
    // outside the data and never enter a snapshot.
    SnapshotTest() : root(Application::dataFolder) {
        // An excluded text in the folder's own path must not count.
        Application::dataFolder += "/cache/data";
        fs::create_directories(Application::dataFolder);
        SavedData::Init();
        Write("house.json", "old");

        // Each message overwrites the one before, so told shows just the latest outcome.
        const auto keep = [this](const Controller::Message& message) { told = message.text; };
        Controller::MessageEvent.Subscribe(this, keep);
        Controller::NotAuthenticatedActionEvent.Subscribe(this, keep);
        Controller::FailedCommunicatingWithServerEvent.Subscribe(this, [this] { told = "no contact"; });
    }

    void Finish() {
        Settle();
        // Settle ends as soon as no message is expected for the main thread; the extra frames let
        // waiting routines carry on with what arrived.
        RunFrames(2);
    }

    const std::string root;
    std::string told;
};

TEST_F(SnapshotTest, ALoadBringsBackUnsavedValuesAndFilesAndLeavesTheExcludedAlone) {
    for (const char* folder : {"deep/er", "cache"}) fs::create_directories(Application::DataPath(folder));
    Write("deep/er/file", "deep");
    Write("cache/picture", "old");
    // Deliberately not saved: the snapshot has to pick up the 5 from memory.
    SavedData::SetInt("dia", 5);
    Controller::CreateSnapshot("one", Local);
    EXPECT_FALSE(fs::exists(Application::DataPath("game_snapshots/one/cache")));

    // "later" is unknown to the snapshot and must vanish on loading. The picture and
    // app_config.json are excluded, so they are neither restored nor removed.
    for (const char* name : {"house.json", "later", "cache/picture", "app_config.json"}) Write(name, "new");
    fs::remove_all(Application::DataPath("deep"));
    SavedData::SetInt("dia", 9);
    SavedData::SetInt("later", 1);
    // Now 9 is on disk as well, so the load must replace both the stored and the current value.
    SavedData::Save();
    Controller::Load(Controller::GetLocalSnapshot("one").value());

    EXPECT_EQ(told, "Loaded 'one'");
    EXPECT_EQ(SavedData::GetInt("dia"), 5);
    EXPECT_FALSE(SavedData::HasKey("later"));
    EXPECT_EQ(Read("house.json"), "old");
    EXPECT_EQ(Read("deep/er/file"), "deep");
    EXPECT_EQ(Read("later"), std::nullopt);
    EXPECT_EQ(Read("cache/picture"), "new");
    EXPECT_EQ(Read("app_config.json"), "new");
}

TEST_F(SnapshotTest, ACopyThatFailsCostsNeitherTheOldSnapshotNorTheData) {
    Write("large", std::string(20'000, 'x'));
    Controller::CreateSnapshot("one", Local);
    Write("house.json", "new");
    {
        // The large file alone takes 20,000 bytes, so neither copy can finish. Both must fail
        // before they replace anything, and the braces lift the limit before the files are read.
        const test::FullDisk full(10'000);
        EXPECT_ANY_THROW(Controller::CreateSnapshot("one", Local));
        EXPECT_ANY_THROW(Controller::Load(Controller::GetLocalSnapshot("one").value()));
    }
    EXPECT_EQ(Read("game_snapshots/one/house.json"), "old");
    EXPECT_EQ(Read("house.json"), "new");
}

TEST_F(SnapshotTest, ANameIsNeverAPath) {
    // With a token set, the online attempts cannot be turned away for a missing login and have to
    // fail on the name.
    Controller::session_token = "sid=1";
    for (const char* name : {"", ".", "..", "../out", "a\\b"}) {
        for (const auto type : {Local, Online}) Controller::CreateSnapshot(name, type);
    }
    // Five names, each tried with both types.
    EXPECT_EQ(TimesLogged("game snapshot name provided"), 10);
    EXPECT_FALSE(fs::exists(Application::DataPath("game_snapshots")));
    EXPECT_EQ(told, "");
}

TEST_F(SnapshotTest, TheManagerServesOnlyWhoHasLoggedInAndLogsNoSecret) {
    const tools::Services web(root + "/services");
    ReadJsonValue(web.Settings(), SdkSettings::current);
    Network::caFile = web.Settings()["ca_file"].AsString();
    const std::string password = web.Credentials()["password"].AsString();
    std::optional<Controller::Snapshots> listed;

    // The client cannot tell that this token is invented; the server has to refuse it.
    Controller::session_token = "sid=made-up";
    Routines::Start(List(&listed));
    Finish();
    EXPECT_EQ(told, "Not authenticated");
    Routines::Start(LogIn("somebody", password));
    Finish();
    // Neither the refused token nor the failed login may leave a token behind.
    EXPECT_FALSE(Controller::HasSessionToken());

    Routines::Start(LogIn("tester", password));
    Finish();
    Controller::CreateSnapshot("bundle_id", Online);
    Finish();
    EXPECT_EQ(told, "Successfully uploaded game snapshot to server.");
    // An upload leaves no local copy behind.
    EXPECT_TRUE(Controller::GetLocalSnapshots().empty());
    Routines::Start(List(&listed));
    Finish();
    ASSERT_EQ(listed.value().size(), 1u);
    Write("house.json", "new");
    Controller::Load(listed->front());
    Finish();
    EXPECT_EQ(Read("house.json"), "old");

    // The token has the form name=value, and only the value is secret. Both secrets are searched
    // for in the services' record of requests and in the log.
    for (const std::string& secret : {password, Split(Controller::session_token, '=').back()}) {
        EXPECT_FALSE(Contains(ReadFile(root + "/services/requests.jsonl").value(), secret));
        EXPECT_EQ(TimesLogged(secret), 0);
    }
}

TEST_F(SnapshotTest, ABadDownloadLeavesTheDataAsItWas) {
    // The harmless entry comes first, so unpacking straight into the data would already have
    // changed house.json when the second entry is refused.
    const std::string escaping = ZipArchive::Pack({{"house.json", "theirs"}, {"../out", "x"}});
    // The same archive is refused for its content once and for its content type once, as a type
    // with a parameter does not count as a zip. JSON and other texts are told apart by their own
    // messages.
    const std::pair<tools::Response, const char*> cases[] = {
        {{"no archive", 200, "application/zip"}, "Failed to load 'one'"},
        {{escaping, 200, "application/zip"}, "Failed to load 'one'"},
        {{"", 200, "application/zip"}, "Server returned an empty file"},
        {{escaping, 200, "application/zip; x=1"}, "Unknown content-type for received file."},
        {{R"({"status":"failed"})"}, "Server failed to return a snapshot."},
        {{R"({"status":"unauthenticated"})"}, "Not authenticated"},
        {{"<html>"}, "Unhandled response from server."},
        {{"", 500}, "no contact"},
    };
    const tools::Certificate certificate;
    // The client has to accept this certificate, or every case would end as a failed connection.
    Network::caFile = root + "/certificate.pem";
    ASSERT_FALSE(ReplaceFile(Network::caFile, certificate.ToPem()));
    tools::Server server(&certificate);
    // The number in the path picks the case; the loop below puts it into the address.
    server.Start([&](const tools::Request& request) { return cases[std::stoul(request.path.substr(1))].first; });

    Controller::session_token = "sid=1";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Controller::Load({Online, {}, "one", fmt::format("{}/{}", server.Url(), i)});
        Finish();
        EXPECT_EQ(told, cases[i].second);
        EXPECT_EQ(Read("house.json"), "old");
    }
}

TEST_F(SnapshotTest, ThePasswordNeverTravelsUnencrypted) {
    // Atomic because the server's handler need not run on the test's thread, and declared first so
    // that it outlives the server that counts into it.
    std::atomic<int> arrived = 0;
    tools::Server plain(nullptr);
    plain.Start([&](const tools::Request&) { return ++arrived, tools::Response(); });
    const tools::Certificate certificate;
    Network::caFile = root + "/certificate.pem";
    ASSERT_FALSE(ReplaceFile(Network::caFile, certificate.ToPem()));
    tools::Server redirecting(&certificate);
    redirecting.Start([&](const tools::Request&) {
        return tools::Response{.status = 302, .headers = {{"Location", plain.Url()}}};
    });

    // The first address is unencrypted itself, the second answers over TLS but redirects to the
    // first. Not even a request without the password may reach the plain server.
    for (const tools::Server* server : {&plain, &redirecting}) {
        SdkSettings::current.saved_data_manager_url = server->Url();
        Routines::Start(LogIn("tester", "secret"));
        Finish();
    }
    EXPECT_EQ(arrived, 0);
}

}  // namespace
