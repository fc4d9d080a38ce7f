/*
 * Answers questions about the app and device, and converts versions, dates and optional numbers so
 * that unusable input ends in a fallback: -1 for a version, the caller's default for a date, an
 * empty text for no number. A date goes from DateTimeParse through the cultures to
 * GetValidatedDate, which may swap its day and month. The only state here is the culture that is
 * handed to each date parse.
 */
#include "sdk/core/util/SystemUtils.h"

#include <algorithm>
#include <utility>

#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/util/CultureSearch.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr std::string_view LEGACY_BUNDLE_PREFIX = "air.";
constexpr int VERSION_PART_BASE = 1000;

constexpr std::string_view LANGUAGES[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                          "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                          "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
                                          "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

/// Devices tell apart what the services know as Norwegian and Serbo-Croatian.
constexpr std::pair<std::string_view, const char*> LANGUAGE_FAMILIES[] = {
    {"nb", "no"}, {"nn", "no"}, {"hr", "sr"}, {"bs", "sr"}};

/// Only Chinese that names neither a script nor a region, such as "zh_CN", is the Chinese the services know.
constexpr std::string_view CHINESE = "zh";
constexpr std::string_view FALLBACK_LANGUAGE = "en";

std::optional<Culture> s_currentCulture;

// Only the future is limited: a date of any past year passes, while one exactly 604800 seconds
// ahead does not.
bool IsPlausible(const DateTime& date) {
    return date.ToUnixTime() - Time::UnixTime() < SystemUtils::MAX_DATE_DIFF_SECONDS;
}

// On 2 January, "03/01" read as 1 March lies about two months ahead. Swapped it is 3 January, one
// day ahead, and that is returned. The swap is tried only after the date as read has failed, so a
// plausible reading is never changed.
DateTime GetValidatedDate(const DateTime& date, const DateTime& fallback) {
    if (IsPlausible(date)) return date;
    const DateTime swapped{date.year, date.day, date.month, date.hour, date.minute, date.second};
    // 15 March has no swapped form, as there is no month 15, so the fallback is the answer.
    if (!swapped.IsValidDate()) {
        Log::Info("GetValidatedDate failed to retrieve alternative date with error: there is no month {}", date.day);
        return fallback;
    }
    return IsPlausible(swapped) ? swapped : fallback;
}

int BadVersion(std::string_view reason) {
    Log::Error("SystemUtils.ConvertVersionStringToCode(string version) - {}", reason);
    return -1;
}

}  // namespace

std::string SystemUtils::GetBundleID(std::string_view bundle_id) {
    if (bundle_id.empty()) bundle_id = Application::identifier;
    // A bundle name passed in loses the prefix just as the application's own does, and only one
    // "air." is taken off.
    if (bundle_id.starts_with(LEGACY_BUNDLE_PREFIX)) bundle_id.remove_prefix(LEGACY_BUNDLE_PREFIX.size());
    return std::string(bundle_id);
}

std::string SystemUtils::GetSystemLanguageISOCode() {
    const Culture culture = Culture::Current();
    const std::string language = culture.Language();
    // The families come before the table: "nb" is not in LANGUAGES and would otherwise end as "en"
    // instead of "no".
    for (const auto& [member, family] : LANGUAGE_FAMILIES) {
        if (language == member) return family;
    }
    // A culture named just "zh" gives "zh", but "zh_CN" gives "en", although "zh" is in the table.
    const bool namesScriptOrRegion = culture.Name().find_first_of("_-@") != std::string::npos;
    if (language == CHINESE && namesScriptOrRegion) return std::string(FALLBACK_LANGUAGE);
    return std::ranges::count(LANGUAGES, language) > 0 ? language : std::string(FALLBACK_LANGUAGE);
}

int SystemUtils::ConvertVersionStringToCode(std::string_view version) {
    std::int64_t code = 0;
    for (const std::string& part : Split(version, '.')) {
        const std::optional<int> number = ParseNumber<int>(part);
        if (!number) return BadVersion("string parameter couldn't be converted into an int");
        // "1.2.3" runs through 1, 1002 and 1002003. The check after each part keeps the code
        // within an int before the next multiplication, so the 64-bit sum cannot overflow.
        // "2147.483.647" is the highest three-part version that fits.
        code = code * VERSION_PART_BASE + *number;
        if (!std::in_range<int>(code)) return BadVersion("CHECKED and CAUGHT: the code does not fit an int");
    }
    return int(code);
}

std::string SystemUtils::ConvertVersionCodeToString(int code) {
    return fmt::format("{}_{}_{}", code / VERSION_PART_BASE / VERSION_PART_BASE,
                       code / VERSION_PART_BASE % VERSION_PART_BASE, code % VERSION_PART_BASE);
}

DateTime SystemUtils::DateTimeParse(std::string_view date_string, const DateTime& default_date_time) {
    const auto date = ParseInAnyCulture(s_currentCulture, [date_string](const Culture& culture) {
        const std::optional<DateTime> parsed = culture.ParseDateTime(date_string);
        if (!parsed) Log::Info("DateTime parse failed with error: not a date in the culture {}", culture.Name());
        return parsed;
    });
    return date ? GetValidatedDate(*date, default_date_time) : default_date_time;
}

// The "{}" format writes the shortest text that reads back as the same number, so 0.1 gives "0.1",
// where std::to_string would give "0.100000".
std::string SystemUtils::ConvertDoubleNullableToString(std::optional<double> value) {
    return value ? fmt::format("{}", *value) : std::string();
}

std::string SystemUtils::ConvertIntegerNullableToString(std::optional<int> value) {
    return value ? std::to_string(*value) : std::string();
}

std::string PlatformUtils::GetCurrentPlatformName() {
    return AppConfig::PLATFORM_NAME_ANDROID;
}

}  // namespace ombrelo
