#include "platform/audio/AudioListener.h"
#include "sdk/core/selftest/IntegrationTestController.h"
#include "tests/sdk/ads/networks/NetworksFixture.h"

namespace ombrelo {

using namespace engine;
using namespace testing;

class EveryNetworkTest : public NetworksFixture, public WithParamInterface<int> {
protected:
    const int id = GetParam();
};

// These are the ids behind the constants VEXA, IRON, AWESOME and KIDOZ of the fixture, written as
// plain numbers because those constants are protected there.
INSTANTIATE_TEST_SUITE_P(Ads, EveryNetworkTest, Values(17, 7, 3, 4), PrintToStringParamName());

TEST_P(EveryNetworkTest, RewardsOnlyAVideoThatWasWatched) {
    Start();
    ASSERT_EQ(Show(id), id);
    EXPECT_TRUE(World::IsPaused());
    EXPECT_EQ(WatchToTheEnd(), true);
    EXPECT_FALSE(World::IsPaused());
    EXPECT_EQ(AudioListener::volume, 1);

    ASSERT_EQ(Show(id), id);
    RunSeconds(2);
    Tap("SheetClose");
    // Two seconds are too few to earn the reward.
    EXPECT_EQ(Outcome(), false);

    ASSERT_EQ(Show(id, AdLocation::KEYWORD_BRANCH_START_END), id);
    Tap("SheetClose");
    // An interstitial promises no reward, so closing it at once still lets the game go on with
    // true.
    EXPECT_EQ(Outcome(), true);
    RunSeconds(1);
    // The count of rewarded videos covers both shows, also the one closed early.
    EXPECT_EQ(AdServices::rewarded_videos_shown, 2);
    EXPECT_EQ(AdServices::interstitials_shown, 1);
}

TEST_P(EveryNetworkTest, BacksOffFromFailedLoadsWhileTheOthersServe) {
    Behave(id, "no_fill");
    Start();
    const AdData& unit = Unit(id);
    // Waits for the unit to start another load and returns the seconds between the two starts: the
    // time the running load takes to fail plus the back-off after it.
    const auto secondsToTheNextLoad = [&] {
        const double last = unit.load_start;
        EXPECT_TRUE(RunUntil([&] { return unit.load_start != last; }, 60));
        return unit.load_start - last;
    };
    EXPECT_NEAR(secondsToTheNextLoad(), 0.4 + 3, 0.1);

    // The own ads leave an error to the ten-second time-out.
    Behave(id, "load_error");
    // Behave comes just after a load has begun and decides how that same load ends. The second
    // back-off is 6, so the gap is 6.4 seconds, or 16 where the error is left to the time-out.
    EXPECT_NEAR(secondsToTheNextLoad(), (id == VEXA ? 10 : 0.4) + 6, 0.1);
    Behave(id, "silent");
    EXPECT_NEAR(secondsToTheNextLoad(), 10 + 12, 0.1);

    // The unit has nothing loaded, so another network must take the show.
    EXPECT_THAT(Show(id), Not(AnyOf(0, id)));
    EXPECT_EQ(WatchToTheEnd(), true);

    Behave(id, "fill");
    // The load still under way may first run into its time-out and a back-off of 24 seconds, 34 in
    // all, which the limit of 60 covers.
    ASSERT_TRUE(RunUntil([&] { return unit.state == AdData::STATE_LOADED; }, 60));
    EXPECT_EQ(Show(id), id);
}

TEST_P(EveryNetworkTest, AShowThatFailsEarnsNothingAndOneThatNeverAnswersTimesOut) {
    Start();
    ASSERT_EQ(Show(id), id);
    ASSERT_EQ(WatchToTheEnd(), true);

    Behave(id, "show_error");
    // The network still takes the show, as the error comes only afterwards; that is why the answer
    // is false and no other network steps in.
    ASSERT_EQ(Show(id), id);
    EXPECT_EQ(Outcome(), false);

    Behave(id, "silent_show");
    if (id == AWESOME) {
        // It learns only now that the failed show has used its ad up.
        EXPECT_THAT(Show(id), Not(AnyOf(0, id)));
        WatchToTheEnd();
    }
    ASSERT_EQ(Show(id), id);
    RunSeconds(4.5f);
    // After 4.5 seconds the facade is still waiting. Outcome then sees it give up, and the game
    // gets true although no ad appeared.
    EXPECT_FALSE(answer);
    EXPECT_EQ(Outcome(), true);
    EXPECT_EQ(AdServices::State(), AdServices::STATE_ENABLED);
}

TEST_P(EveryNetworkTest, TracksAShowWithAnEscapedQueryAndLogsNoKey) {
    // The services must run before the configuration is completed, since the tracking link is
    // built from their address.
    const tools::Services& web = StartServices();
    config.settings.ad_tracker_enabled = true;
    config.settings.ad_tracker_link = web.Url() + "/ad-tracking";
    // The title holds characters with a meaning in a query. If they were not escaped, the decoded
    // value below would be cut off at the ampersand.
    Network(id).title = "Net & co=?";
    Start();
    ASSERT_EQ(Show(id), id);
    Tap("AdLink");
    WatchToTheEnd();
    Settle();

    std::vector<std::string> actions;
    for (const Json& request : web.Requests("/ad-tracking")) {
        auto query = FromJson<std::map<std::string, std::string>>(request["params"].Dump());
        // Units load on their own schedule, so the number of these events is not fixed.
        if (query["action"] == "load") continue;
        actions.push_back(query["action"]);
        EXPECT_THAT(query, IsSupersetOf({Pair("ad_network", "Net & co=?"), Pair("ad_type", "video")}));
        EXPECT_EQ(query["ad_network_id"], std::to_string(id));
        EXPECT_EQ(query["ad_key"], "101;102");
        EXPECT_EQ(query["ad_location"], "tool_unlock");
        // Only the show event carries a count.
        EXPECT_EQ(query["ad_count"], query["action"] == "show" ? "1" : "");
        EXPECT_EQ(query["ad_source"] == "Sample & Friends", id == IRON);
    }
    std::vector<std::string> expected{"show", "finished"};
    if (id != KIDOZ) expected.emplace_back("click");  // which it does not report
    EXPECT_THAT(actions, UnorderedElementsAreArray(expected));
    // The sample keys all contain this piece of text, so finding it in the log or in a recorded
    // request would mean that a key got out.
    EXPECT_EQ(TimesLogged("-key"), 0);
    EXPECT_THAT(Read("services/requests.jsonl").value(), Not(HasSubstr("-key")));
}

class AllNetworksTest : public NetworksFixture {
protected:
    static std::vector<std::string> PassingSelfTests() {
        std::vector<std::string> names;
        for (const auto& test : IntegrationTestController::GetTests()) {
            // Looks at the first result of each test only, and takes any result other than Failed
            // as a pass.
            if (test->TestIntegration().front().result != IntegrationTest::Result::Failed) names.push_back(test->name);
        }
        return names;
    }
};

TEST_F(AllNetworksTest, BadEntriesLeaveTheOtherNetworksWorking) {
    Network(IRON).settings = {};
    Network(KIDOZ).settings.key2.clear();
    // Three bad ids in one key: a word, an empty entry and a number beyond the range of a 32-bit
    // int.
    ChangeAds(AWESOME, [](AppConfigAd& ad) { ad.key = "twelve;;99999999999"; });
    config.ad_networks.push_back({.ad_network_id = 999, .title = "Unknown", .settings = {.enabled = true}});
    Write(SampleAd::BEHAVIOUR_FILE, "[oops");
    Start();

    EXPECT_GT(TimesLogged("Video ad failed to load with placement id: 0"), 0);
    EXPECT_EQ(TimesLogged("Kidoz: "), 0);
    for (const int wanted : {IRON, KIDOZ, AWESOME}) {
        // Show puts the broken network first, and the request must still fall through to the one
        // that works.
        ASSERT_EQ(Show(wanted), VEXA);
        EXPECT_EQ(WatchToTheEnd(), true);
    }
    EXPECT_THAT(PassingSelfTests(),
                AllOf(testing::Contains("Vexa Ads"), Not(testing::Contains(AnyOf("Kidoz", "Iron Source")))));
}

TEST_F(AllNetworksTest, SelfTestsPassOnceTheConfigurationIsRead) {
    const std::vector<std::string> names{"Vexa Ads", "Iron Source", "Super Awesome", "Kidoz", "Soomla"};
    EXPECT_THAT(PassingSelfTests(), Not(testing::Contains(AnyOfArray(names))));
    // The fixture clears this key, so the Soomla test can pass only after it is set here and Start
    // has read it.
    config.settings.soomla_app_key = "quality";
    Start();
    EXPECT_THAT(PassingSelfTests(), IsSupersetOf(names));

    const auto mediation = IntegrationTest::Create("Ombrelo.IronSourceTest");
    mediation->integration_data.data = {{.argument = "ironsource_mediation_pangle", .enabled = true}};
    EXPECT_EQ(mediation->CheckIfScriptingSymbolsWereAdded(), IntegrationTest::Result::Failed);
}

}  // namespace ombrelo
