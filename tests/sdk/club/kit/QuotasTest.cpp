#include <gtest/gtest.h>

#include "platform/base/JsonRecord.h"
#include "sdk/club/analytics/SubscriptionEventsConfig.h"

namespace ombrelo {
namespace {

using namespace engine;

std::string Sends(std::string_view quotas, const std::vector<std::pair<std::string, std::string>>& events) {
    auto config = FromJson<SubscriptionEventsConfig>(quotas);
    std::string sent;
    for (const auto& [name, subEvent] : events) sent += config.CanSendEvent(name, subEvent) ? 'y' : 'n';
    return sent;
}

TEST(ClubQuotasTest, EachEventIsSentAsOftenAsItsQuotaAllows) {
    const std::pair<std::string, std::string> open{"opened_subscription_panel", ""};
    const std::pair<std::string, std::string> click{"sub", "sign_out_click"};
    const std::pair<std::string, std::string> gate{"sub", "parental_gate_failed"};
    EXPECT_EQ(Sends(R"({})", {open}), "n");
    EXPECT_EQ(Sends(R"({"trackedEvents":[{"ev":"other","mev":5,"en":true}]})", {open}), "n");
    EXPECT_EQ(Sends(R"({"trackedEvents":[{"ev":"opened_subscription_panel","mev":2,"en":true}]})", {open, open, open}),
              "yyn");
    EXPECT_EQ(Sends(R"({"trackedEvents":[{"ev":"opened_subscription_panel","mev":2}]})", {open}), "n");
    // The second entry of a name serves once the first is spent.
    EXPECT_EQ(Sends(R"({"trackedEvents":[{"ev":"opened_subscription_panel","mev":1,"en":true},
                                         {"ev":"opened_subscription_panel","mev":1,"en":true}]})",
                    {open, open, open}),
              "yyn");
    // A sub-event needs a quota of its own as well as its parent's; a parent without it gives way to the next.
    EXPECT_EQ(Sends(R"({"trackedEvents":[
                  {"ev":"sub","mev":9,"en":true,"sev":[{"ev":"sign_out_click","mev":1,"en":true}]},
                  {"ev":"sub","mev":1,"en":true,"sev":[{"ev":"parental_gate_failed","mev":5,"en":true}]}]})",
                    {click, click, gate, gate}),
              "ynyn");
    // A spent parent leaves its sub-event's quota alone.
    EXPECT_EQ(
        Sends(R"({"trackedEvents":[{"ev":"sub","mev":0,"en":true,"sev":[{"ev":"sign_out_click","mev":1,"en":true}]},
                  {"ev":"sub","mev":1,"en":true,"sev":[{"ev":"sign_out_click","mev":1,"en":true}]}]})",
              {click, click}),
        "yn");
}

}  // namespace
}  // namespace ombrelo
