/*
 * Tests small helpers of the club: the wording of time spans, the sound manager with the mute
 * setting, and links inside a label's text. The time tests are plain function calls. The sound
 * tests go through the manager's shared `instance` and read the result off its audio source, and
 * the link test first searches the label for points to click.
 */
#include <map>

#include "platform/scene/Object.h"
#include "platform/ui/Elements.h"
#include "sdk/club/util/SubscriptionSoundManager.h"
#include "sdk/club/util/SubscriptionUtils.h"
#include "sdk/club/util/TextURLLink.h"
#include "sdk/club/util/TimeFormatter.h"
#include "tests/support/EngineTest.h"

namespace ombrelo {
namespace {

using namespace engine;
using namespace std::chrono_literals;

using Span = TimeFormatter::TimeSpan;

TEST(TimeFormatterTest, ShowsTheLargestPartAndTheNextUnlessItIsNothing) {
    // At most two neighbouring parts are shown and the rest is cut off, not rounded: 2d 5h 59min
    // loses its minutes. In 24h 30min the part after the days is zero hours, so "1d" stands alone
    // and the minutes are not shown in their place. Negative spans give only their seconds part,
    // which is 0 for -(1h 20min) and -5 for -5s.
    const std::pair<Span, const char*> cases[] = {{48h + 5h + 59min, "2d 5h"},
                                                  {24h + 30min, "1d"},
                                                  {3h + 15min + 59s, "3h 15m"},
                                                  {10h, "10h"},
                                                  {12min + 7s + 900ms, "12m 7s"},
                                                  {12min, "12m"},
                                                  {59s, "59s"},
                                                  {Span{0}, "0s"},
                                                  {999ms, "0s"},
                                                  {-(1h + 20min), "0s"},
                                                  {-5s, "-5s"}};
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(TimeFormatter::FormatTimespanToString(span), text) << span.count();
    }
}

TEST(TimeFormatterTest, OnlyMinutesAndSecondsCallForANewText) {
    // The hours differ, but both spans have 5 minutes and 30 seconds, so no new text is called
    // for.
    EXPECT_FALSE(TimeFormatter::ShouldUpdateTimeString(1h + 5min + 30s, 2h + 5min + 30s));
    // Both lie within second 30; fractions of a second do not count.
    EXPECT_FALSE(TimeFormatter::ShouldUpdateTimeString(30s + 200ms, 30s + 900ms));
    EXPECT_TRUE(TimeFormatter::ShouldUpdateTimeString(30s, 31s));
    EXPECT_TRUE(TimeFormatter::ShouldUpdateTimeString(5min + 30s, 6min + 30s));
}

class ClubSoundsTest : public test::EngineTest {
protected:
    /// A manager whose sounds are told apart by their pitch, which it hands to its source as it plays one.
    static SubscriptionSoundManager& AddManager(const char* name) {
        Object& object = Object::Create(name);
        auto& manager = object.Add<SubscriptionSoundManager>();
        manager.audioSource = object.Add<AudioSource>();
        // Two records share `Wrong` and differ in pitch, 2 against 3, which shows which of them is
        // picked.
        manager.sounds = {{SubscriptionSound::Wrong, {}, 1, 2},
                          {SubscriptionSound::Wrong, {}, 1, 3},
                          {SubscriptionSound::Cheer, {}, 1, 4}};
        return manager;
    }

    /// The pitch of what the manager played last, or 0.
    static float Played(SubscriptionSound sound) {
        AudioSource& source = *SubscriptionSoundManager::instance->audioSource;
        // No record has pitch 0, so a 0 left here means that nothing was played.
        source.pitch = 0;
        SubscriptionSoundManager::PlaySound(sound);
        return source.pitch;
    }
};

TEST_F(ClubSoundsTest, TheFirstRecordPlaysUnlessTheClubIsMuted) {
    // The mute setting is written to SavedData below, so the store is prepared first.
    SavedData::Init();
    SubscriptionSoundManager& first = AddManager("First");
    AddManager("Second");
    RunFrames();
    // The second manager does not displace the first.
    EXPECT_EQ(SubscriptionSoundManager::instance.Get(), &first);
    EXPECT_EQ(Played(SubscriptionSound::Wrong), 2);
    // No record exists for this sound, so the source is left alone.
    EXPECT_EQ(Played(SubscriptionSound::ButtonClick), 0);

    std::vector<bool> heard;
    SubscriptionUtils::OnSubscriptionMuteSoundsValueChanged.Subscribe(this,
                                                                      [&](bool muted) { heard.push_back(muted); });
    SubscriptionUtils::SetSubscriptionSoundsMuted(true);
    EXPECT_EQ(SavedData::GetInt("subscription_mute_sounds"), 1);
    EXPECT_EQ(Played(SubscriptionSound::Cheer), 0);
    SubscriptionUtils::SetSubscriptionSoundsMuted(false);
    SubscriptionUtils::SetSubscriptionSoundsMuted(false);
    // Listeners are told at each call, even when the value stays the same: the second `false` is
    // heard too.
    EXPECT_EQ(heard, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Played(SubscriptionSound::Cheer), 4);

    // Destroying the first manager empties `instance` at once, and the second one does not step
    // in.
    first.GetObject().DestroyNow();
    EXPECT_FALSE(SubscriptionSoundManager::instance);
    SubscriptionSoundManager::PlaySound(SubscriptionSound::Cheer);  // nobody to play it
}

using TextLinkTest = test::EngineTest;

TEST_F(TextLinkTest, ALinkIsTheOneWhereThePressBegan) {
    Label& label =
        AddLabel(AddCanvas(Object::Create("Canvas")), "Terms", {.size = {600, 60}},
                 R"(<link="terms">Terms</link> and some words <link="other">between</link>)", {.align = Align::Left});
    auto& links = label.GetObject().Add<TextURLLink>();
    std::string heard;
    links.links["terms"].Subscribe(this, [&heard] { heard += "terms "; });
    RunFrames();

    // Along the middle of the line, the first point on each link, and one between them.
    const Rect area = label.GetRect().ScreenRect();
    std::map<std::string, Vec2> points;
    for (float x = area.min.x; x < area.max.x; x += 2) {
        const Vec2 point{x, area.Center().y};
        const std::optional<std::string> link = label.LinkAt(point);
        // Points before the first link are skipped, so that "none" is a point between the links
        // and not one to their left. `try_emplace` keeps the first point found for each name.
        if (link || points.contains("terms")) points.try_emplace(link.value_or("none"), point);
    }
    // The clicks look points up with `[]`, which would quietly insert a zero point for a missing
    // name, so the test stops here unless "terms", "none" and "other" were all found.
    ASSERT_EQ(points.size(), 3u);
    const auto click = [&](const char* press, const char* release) {
        links.OnPointerClick(std::make_shared<PointerState>(
            PointerState{.position = points[release], .pressPosition = points[press], .isDown = false}));
    };
    // Pressed on the link and released beside it: the press decides, so the listener hears it.
    // `exchange` also empties `heard` for the clicks that follow.
    click("terms", "none");
    EXPECT_EQ(std::exchange(heard, ""), "terms ");
    // The reverse, pressed beside the link and released on it, counts for nothing.
    click("none", "terms");
    click("other", "other");  // nobody listed it
    EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace ombrelo
