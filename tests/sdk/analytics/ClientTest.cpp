/*
 * Drives the VexaPulse client through a running game and reads what arrives at the tracking
 * endpoint of a local web server. Rules are changed in the served configuration before the client
 * starts, because the start is what loads them. Events then pass a gate that answers with a
 * SendResult, and accepted ones travel in batches that the helpers take apart into single records.
 * Further tests cover the other two trackers, the console tab and the reading of version codes.
 */
#include <set>
#include <thread>

#include "platform/base/MainThread.h"
#include "platform/base/Strings.h"
#include "platform/outside/firebase/FirebaseStandIn.h"
#include "platform/outside/singular/SingularStandIn.h"
#include "sdk/ads/AdServices.h"
#include "sdk/analytics/pulse/VexaPulseWrapper.h"
#include "sdk/core/reporting/AnalyticsHelper.h"
#include "sdk/core/storage/SavedData.h"
#include "sdk/devtools/DebugConsole.h"
#include "tests/support/play/OnlinePlayTest.h"

namespace ombrelo {
namespace {

using namespace engine;

class ClientTest : public test::OnlinePlayTest {
protected:
    /// Sets these keys of the analytics configuration.
    static void ServeRules(std::string_view members) {
        // The text is parsed when the change is applied, and only the keys it names are replaced;
        // the rest of the served file stays as it was.
        ChangeServed("analytics_config.json", [members](Json& config) {
            const Json changes = Json::Parse(members);
            for (const auto& [key, value] : changes.AsObject()) config.Set(key, value);
        });
    }

    void StartClient() {
        Start();
        Play("until log \"Package initialized\"");
    }

    /// What has reached the tracking endpoint. A batch that is not JSON throws.
    std::vector<Json> Records() {
        // Sending is asynchronous, so the game runs on for half a second before the requests are
        // read. A test that calls this therefore also moves game time forward.
        Play("wait 0.5");
        std::vector<Json> records;
        for (const Json& request : web.Requests("/api/v1/records")) {
            const Json batch = Json::Parse(request["body"].AsString());
            for (const Json& record : batch["records"].AsArray()) records.push_back(record["value"]);
        }
        return records;
    }

    Json Last(std::string_view event) {
        // Stays null when no such event has arrived, which tests use to show that an event was not
        // sent.
        Json last;
        for (const Json& record : Records()) {
            if (record["ev"] == event) last = record;
        }
        return last;
    }

    static SendResult Send(const std::string& name, const std::string& label = {}) {
        std::optional<SendResult> result;
        VexaPulseWrapper::TrackCustomEvent(name, "", "", label, {}, [&](SendResult given) { result = given; });
        // The gate has to answer before TrackCustomEvent returns; without an answer, value()
        // throws and the test fails here.
        return result.value();
    }
};

TEST_F(ClientTest, AFirstRunSendsItsEventsFromRealPlay) {
    StartClient();
    Play("tap screen:900,100; tap screen:900,100; tap screen:900,100; wait 62");
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_TIMED_GIFT));
    Play("until shown AdFinished 6; tap AdFinished; wait 1; pause; resume");

    std::set<std::string> names;
    for (const Json& record : Records()) names.insert(record["ev"].AsString());
    for (const char* name : {"first_open", "app_open", "app_config", "vexapulse_config", "vexaclub_config",
                             "session_start", "fps", "fps_location", "gameplay_time", "ad_load", "ad_impression"}) {
        EXPECT_TRUE(names.contains(name)) << name;
    }

    const Json fps = Last("fps_location");
    std::string keys;
    // Joins the keys in the order they are sent, each followed by a space, so an added, missing or
    // moved key fails the comparison.
    for (const auto& [key, value] : fps.AsObject()) keys += key + ' ';
    EXPECT_EQ(keys, "t uid sn aid av ev c p vpmaj vpmin istm ists ep ");
    EXPECT_EQ(fps["ep"].Dump(), R"({"n":"3_Map","f":"60"})");
}

class Staller : public Component {
    // Sleeps in real time inside a frame, so the game's main thread stands still for four seconds.
    void OnStart() override { std::this_thread::sleep_for(std::chrono::seconds(4)); }
};

TEST_F(ClientTest, AnExceptionArrivesAsACrashCutAtACharacterAndAStallAsAnr) {
    ServeRules(R"({"defaultEvents": [{"ev": "anr", "en": true, "mts": -1, "p": 1},
        {"ev": "crash", "en": true, "mts": -1, "mp": 2, "p": 1, "pr": [{"k": "stacktrace_size", "v": "4"}]}]})");
    StartClient();
    Log::Write(LogType::Exception, "\xff\"äöü");
    TakeExceptions();
    // The message has five characters: a stray byte, a quote and three umlauts. With a
    // stacktrace_size of 4 the last umlaut is dropped, and the stray byte becomes the replacement
    // character. Counting bytes instead would cut an umlaut in half.
    EXPECT_EQ(Last("crash")["ep"], Json::Object({{"e", "\uFFFD\"äö"}, {"s", "3_Map"}}));

    EXPECT_TRUE(Last("anr").IsNull());
    Object::Create("Staller").Add<Staller>();
    EXPECT_FALSE(Last("anr").IsNull());
}

TEST_F(ClientTest, EachResultOfTheGateComesFromItsRule) {
    // Each rule leaves out or limits one thing: "off" has no "en", "nobody" has no "p", "once" may
    // be sent a single time, and "bare" has no "mp" and so takes no label.
    ServeRules(R"({"maxSessionLength": 20, "eventThrottlingThreshold": 3, "customEvents": [
        {"ev": "off", "mts": -1, "p": 1}, {"ev": "nobody", "en": true, "mts": -1},
        {"ev": "once", "en": true, "mts": 1, "p": 1}, {"ev": "bare", "en": true, "mts": -1, "p": 1}]})");
    StartClient();
    using enum SendResult;
    // The order matters for "once": its first send uses up the limit that the second one runs
    // into.
    const std::pair<const char*, SendResult> cases[] = {
        {"unknown", FailedEventConfigDoesNotExist}, {"off", FailedEventDisabled},
        {"nobody", FailedEventPercentage},          {"once", Success},
        {"once", FailedEventTrackLimitsReached},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(Send(name), expected) << name;

    EXPECT_EQ(Send("bare", "a label"), FailedParameterCountExceeded);
    // With a threshold of 3, three sends pass and the fourth is throttled. The send refused for
    // its label just before does not take one of the three.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Send("bare"), Success);
    EXPECT_EQ(Send("bare"), FailedThrottleLimitsReached);

    // "off" was refused by its own rule above. Now the switch for the whole kind answers first,
    // and once the session has passed its 20 seconds, the session length answers before both.
    VexaPulseWrapper::Config()->customEventsEnabled = false;
    EXPECT_EQ(Send("off"), FailedEventTypeDisabled);
    Play("wait 21");
    EXPECT_EQ(Send("off"), FailedSessionTooLong);
}

TEST_F(ClientTest, AConfigurationThatSwitchesAKindOffRefusesItEvenWithARule) {
    ServeRules(R"({"defaultEventsEnabled": false, "customEventsEnabled": false,
        "customEvents": [{"ev": "e", "en": true, "mts": -1, "p": 1}]})");
    StartClient();
    EXPECT_EQ(Send("e"), SendResult::FailedEventTypeDisabled);

    std::optional<SendResult> result;
    // Default events have a switch of their own, so this one goes through the general call with
    // its type given.
    VexaPulseWrapper::TryTrackEvent("app_open", {}, EventType::defaultEvent, [&](SendResult given) { result = given; });
    EXPECT_EQ(result, SendResult::FailedEventTypeDisabled);
}

TEST_F(ClientTest, OfWhatWaitsForTheConfigurationTheNewestThousandAreSent) {
    ServeRules(R"({"eventThrottlingEnabled": false, "defaultEvents": [],
        "customEvents": [{"ev": "early", "en": true, "mts": -1, "mp": -1, "p": 1}]})");
    // Each event carries its index plus a half as its value, so the last record shows which end of
    // the queue was dropped. The newest is 1499.5.
    for (int i = 0; i < 1500; ++i) VexaPulseWrapper::TrackCustomEvent("early", "", "", "", i + 0.5);
    StartClient();

    // The start's own events have waited too, and pushed a few more out.
    const std::vector<Json> records = Records();
    // The start's events have no rule here, because defaultEvents is empty. They take up places in
    // the queue but leave no record, which is why the count stays a little under 1000.
    EXPECT_GT(records.size(), 950u);
    EXPECT_LT(records.size(), 1000u);
    EXPECT_EQ(records.back()["ep"]["v"], "1499.5");
}

TEST_F(ClientTest, ThePlayTimeOfThePauseThatClosesTheGameArrives) {
    StartClient();
    Play("wait 3");
    Host().Close();

    // Read at once: once the game has gone, nothing would deliver a late answer.
    int times = 0;
    // Records() would play on for half a second, which needs a running game, so the requests are
    // searched as plain text. This counts batches that hold the event.
    for (const Json& request : web.Requests("/api/v1/records")) {
        times += Contains(request["body"].AsString(), R"("ev":"gameplay_time")");
    }
    EXPECT_EQ(times, 1);
}

TEST_F(ClientTest, AnEndpointThatIsDownOrAnswersRubbishHoldsNothingUp) {
    ServeRules(R"({"eventThrottlingEnabled": false, "customEvents": [{"ev": "e", "en": true, "mts": -1, "p": 1}]})");
    StartClient();
    for (const std::string& endpoint : {std::string("https://127.0.0.1:1/"), web.Url() + "/privacy_policy/embeded"}) {
        VexaPulseWrapper::Config()->trackingEndpoint = endpoint;
        // Success means that the gate let the event through, not that it was delivered, so a
        // broken endpoint does not change the result.
        for (int i = 0; i < 20; ++i) EXPECT_EQ(Send("e"), SendResult::Success);
        Play("wait 1");
    }
    // Every outstanding request has to finish, also the failed ones, or the main thread would go
    // on waiting for messages.
    EXPECT_TRUE(RunUntil([] { return !MainThread::ExpectsMessages(); }));
}

TEST_F(ClientTest, AnImpressionReachesAllThreeTrackersWithItsRevenueAndMilestones) {
    StartClient();
    SavedData::SetInt(AnalyticsHelper::TOTAL_ADS_SHOWED_SAVE_KEY, 0);  // the first loads have been counted
    const ImpressionData earned{.ad_platform = "mediation", .ad_source = "source", .currency = "xyz", .value = 0.25};
    for (int i = 0; i < 10; ++i) {
        AnalyticsHelper::IncreaseAdImpressionCounter();
        AnalyticsHelper::TrackAdImpressions("Net", "show", "timed_gift", "video", earned,
                                            AnalyticsHelper::ALL_TRACKERS);
    }

    const SingularStandIn& singular = SingularStandIn::Installed();
    const auto& firebase = FirebaseStandIn::Installed().events;
    EXPECT_TRUE(singular.initializedForChildren);
    ASSERT_EQ(singular.revenues.size(), 10u);
    EXPECT_EQ(singular.revenues.back().revenue, 0.25);
    // Counting from 0, the tenth round alone reaches the mark of ten, while the plain ad_finished
    // goes out in each round. Both trackers must agree on the numbers.
    for (const auto& [name, times] : {std::pair("ad_finished_10", 1), {"ad_finished_24h_2", 1}, {"ad_finished", 10}}) {
        EXPECT_EQ(std::ranges::count_if(singular.events, [&](auto& event) { return event.first == name; }), times)
            << name;
        EXPECT_EQ(std::ranges::count(firebase, name, &FirebaseStandIn::LoggedEvent::name), times) << name;
    }
    EXPECT_EQ(std::ranges::count(firebase, "ad_impression", &FirebaseStandIn::LoggedEvent::name), 10);
    EXPECT_EQ(Last("ad_impression")["ep"]["r"], "0.25");
}

TEST_F(ClientTest, ItsConsoleTabShowsTheRules) {
    StartClient();
    DebugConsole::instance->Show();
    Play("tap ConsoleMenuButton; scrollto Button-VexaPulse; tap Button-VexaPulse; until text Tab-VexaPulse first_open");

    // The field holds the old value, which one backspace too many clears whatever its length.
    const std::string clear = "key backspace;" + Join(std::vector<std::string>(24, "key backspace"), ";");
    // Numbers are held between 0 and 1, and text that is no number gives 0. Since "many" follows
    // 0.25, a field that merely kept its old value would be noticed.
    for (const auto& [typed, kept] : {std::pair("2", 1.0), {"-1", 0.0}, {"0.25", 0.25}, {"many", 0.0}}) {
        Play("tap PercentageField;" + clear + "; type " + typed + "; key enter");
        EXPECT_EQ(VexaPulseWrapper::GetUserEventsPercentage(), kept) << typed;
    }
}

TEST(VersionCodeTest, ATextThatIsNoVersionOrTooLargeGivesZero) {
    // The parts weigh a million, a thousand and one, so 1.2.3 gives 1002003, while a single number
    // is taken as the code itself. 9999.0.0 would need 9999000000, which does not fit into an int.
    const std::pair<const char*, int> cases[] = {
        {"1.2.3", 1'002'003}, {"2000001", 2'000'001}, {"9999.0.0", 0}, {"x", 0}};
    for (const auto& [text, code] : cases) EXPECT_EQ(VexaPulseWrapper::GetVersionCode(text), code) << text;
}

}  // namespace
}  // namespace ombrelo
