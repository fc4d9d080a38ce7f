/*
 * Sets the engine's clock, locale and settings by hand and checks what the SDK's static helpers
 * make of them and of good and bad texts. Time, Application::locale and AppConfig::settings are
 * shared state, so the order of assignments and calls matters within a test. The parsers do not
 * throw on bad text here: they give back -1 or the fallback they were handed.
 */
#include "platform/base/Time.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/util/MathUtils.h"
#include "sdk/core/util/SystemUtils.h"
#include "sdk/core/util/TimeUtils.h"
#include "tests/support/sdk/SdkTest.h"

namespace ombrelo {
namespace {

using namespace engine;

using UtilsTest = test::SdkTest;

TEST_F(UtilsTest, FrameTimeIsCappedAndNeverZero) {
    // Nine seconds exceed both limits. One helper stops at MAX_DELTA, the other at 5 until the
    // settings are filled in and then at their cap of 2.
    Time::Advance(9, false);
    EXPECT_EQ(TimeUtils::capped_unscaled_delta_time(), Time::MAX_DELTA);
    EXPECT_EQ(TimeUtils::unscaled_delta_time(), 5);
    AppConfig::settings.emplace().unscaled_delta_time_cap = 2;
    EXPECT_EQ(TimeUtils::unscaled_delta_time(), 2);
    // Even a frame without length yields a positive delta, so callers may divide by it.
    Time::Advance(0, false);
    EXPECT_GT(TimeUtils::capped_unscaled_delta_time(), 0);
}

TEST_F(UtilsTest, VersionCodes) {
    // Each dot shifts by a thousand: 2.0.74 becomes 2 * 1000000 + 0 * 1000 + 74. The four parts of
    // 3000.0.0.0 would need 3000 * 1000^3, more than a 32-bit code holds.
    for (const auto& [version, code] :
         {std::pair{"2.0.74", 2000074}, {"7", 7}, {"1.a", -1}, {"", -1}, {"3000.0.0.0", -1}}) {
        EXPECT_EQ(SystemUtils::ConvertVersionStringToCode(version), code) << version;
    }
    EXPECT_EQ(TimesLogged("CHECKED and CAUGHT"), 1);
    EXPECT_EQ(SystemUtils::ConvertVersionCodeToString(1002003), "1_2_3");
}

TEST_F(UtilsTest, SystemLanguages) {
    // Chinese keeps its code only without a region or script, and an unsupported language falls
    // back to English.
    for (const auto& [locale, code] : {std::pair{"", "en"},
                                       {"de_AT", "de"},
                                       {"nb_NO", "no"},
                                       {"hr_HR", "sr"},
                                       {"zh", "zh"},
                                       {"zh_CN", "en"},
                                       {"zh_TW", "en"},
                                       {"zh_HK", "en"},
                                       {"zh_SG", "en"},
                                       {"zh-Hans", "en"},
                                       {"tlh", "en"}}) {
        Application::locale = locale;
        EXPECT_EQ(SystemUtils::GetSystemLanguageISOCode(), code) << locale;
    }
}

TEST_F(UtilsTest, NumbersOfAnyCulture) {
    // A lone comma is the decimal sign, so "1,000" is 1. With both signs present the later one is
    // decimal and the other groups digits.
    for (const auto& [text, number] : {std::pair{"1,5", 1.5},
                                       {"1,000", 1},
                                       {" -2.5E+3 ", -2500},
                                       {"1,234.5", 1234.5},
                                       {"1.234,5", 1234.5},
                                       {"1.2,3x", -1},
                                       {"1.5 kg", -1},
                                       {"", -1}}) {
        EXPECT_EQ(MathUtils::ParseDouble(text, -1), number) << text;
    }
    EXPECT_EQ(MathUtils::ParseFloat("NaN", -1), -1);
}

TEST_F(UtilsTest, DatesOfAnyCultureThatDoNotLieFarAhead) {
    // Slashed dates are tried month first. Seen from 24 October, 11/3 would be ten days ahead and
    // is therefore read as 11 March, while 11/12 lies ahead either way and gives the fallback.
    Time::SetUnixTime(DateTime{2023, 10, 24, 12}.ToUnixTime());
    const DateTime fallback{2000};
    const std::pair<const char*, DateTime> cases[] = {
        {"10/3/2023 4:05:06 PM", {2023, 10, 3, 16, 5, 6}},
        {"25.12.2022 18:30:00", {2022, 12, 25, 18, 30}},
        {"2023-10-30T08:00:00", {2023, 10, 30, 8}},
        {"11/3/2023", {2023, 3, 11}},
        {"11/12/2023", fallback},
        {"11/20/2023", fallback},
        {"10/3/2023 or so", fallback},
        {"", fallback},
    };
    for (const auto& [text, date] : cases) EXPECT_EQ(SystemUtils::DateTimeParse(text, fallback), date) << text;

    // Both readings lie in the past here, so the British locale decides for day first.
    Application::locale = "en_GB";
    EXPECT_EQ(SystemUtils::DateTimeParse("10/03/2023", fallback), (DateTime{2023, 3, 10}));
}

}  // namespace
}  // namespace ombrelo
