/*
 * Sends links to the running game and checks which method of a registered controller they reach
 * and with what arguments. Shop declares its routes and writes each call into s_opened, which is
 * cleared before every further link so that an empty text means nothing was called.
 */
#include <fmt/format.h>

#include "sdk/core/links/DeepLinkingManager.h"
#include "tests/support/play/PlayTest.h"

namespace ombrelo {
namespace {

using namespace engine;

std::string s_opened;

class Shop : public Component, public DLController {
    DLControllerAttribute Attribute() const override { return {"mylink"}; }
    std::vector<DLRouteAttribute> Routes() const override {
        // The names follow the order of Open's parameters, so the order in the link does not
        // matter.
        return {{"shop", &Shop::Open, {"item", "gift", "note", "sizes"}}, {"secret", &Shop::Secret}};
    }

    void Open(int item, bool gift, std::string note, std::vector<int> sizes) {
        s_opened += fmt::format("{} {} '{}' [{}]", item, gift, note, fmt::join(sizes, " "));
    }
    void Secret() { s_opened += "secret"; }
};

using DeepLinkTest = test::PlayTest;

TEST_F(DeepLinkTest, ALinkReachesItsControllerWithConvertedArguments) {
    // Only "shop" is registered; "secret" stays out of reach although Shop declares it.
    DeepLinkingManager::Register<Shop>({{.authority = "mylink", .route = "shop"}});
    // Set before Start, so this is the link the game is launched with.
    Application::link = "stagiodl://mylink/shop?item=5";
    Start();
    EXPECT_EQ(s_opened, "5 false '' []");

    // %3B is the semicolon between list items. Missing or unreadable values become defaults, but a
    // repeated name rejects the whole link.
    const std::pair<std::string, std::string> cases[] = {
        {"stagiodl://mylink/shop/?sizes=1%3B2&note=a%20b&gift=True&item=-3", "-3 true 'a b' [1 2]"},
        {"stagiodl://mylink/shop?item=five&bare&note=x", "0 false 'x' []"},
        {"stagiodl://mylink/shop?item=1&item=2", ""},
        {"stagiodl://mylink/secret", ""},
        {"stagiodl://elsewhere/shop", ""},
        {"https://mylink/shop", ""},
        {"%%%://[", ""},
    };
    for (const auto& [link, expected] : cases) {
        s_opened.clear();
        Play("link " + link);
        EXPECT_EQ(s_opened, expected) << link;
    }
}

}  // namespace
}  // namespace ombrelo
