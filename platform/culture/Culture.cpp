/*
 * Reads numbers and dates as a given locale writes them, with ICU doing the parsing. ParseNumber
 * and ParseDateTime both trim the text, parse it from its start and let TookAll refuse a result
 * that stops short of the end. ParseDateTime tries the patterns from DatePatterns in turn, the ISO
 * ones first, until one fits. Both build their ICU objects anew for each call, so calls share no
 * parser state.
 */
#include "platform/culture/Culture.h"

#include <array>
#include <memory>

#include <unicode/dcfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>

#include "platform/base/Application.h"
#include "platform/base/Strings.h"

namespace engine {

namespace {

// The literals join into one string, so the blank at the end of a line keeps two names apart. The
// first name is what Current falls back on.
constexpr std::string_view COMMON_CULTURES =
    "en_US en_GB en_IN de_DE de_CH fr_FR es_ES es_MX it_IT pt_BR pt_PT nl_NL da_DK sv_SE nb_NO fi_FI is_IS et_EE lv_LV "
    "lt_LT pl_PL cs_CZ sk_SK sl_SI hr_HR sr_RS hu_HU ro_RO bg_BG el_GR ru_RU uk_UA be_BY tr_TR he_IL ar_EG fa_IR hi_IN "
    "th_TH vi_VN id_ID ja_JP ko_KR zh_CN zh_TW af_ZA ca_ES eu_ES fo_FO";

constexpr std::array ISO_PATTERNS{u"yyyy-MM-dd'T'HH:mm:ss.SSSXXX", u"yyyy-MM-dd'T'HH:mm:ssXXX",
                                  u"yyyy-MM-dd'T'HH:mm:ss.SSS",    u"yyyy-MM-dd'T'HH:mm:ss",
                                  u"yyyy-MM-dd HH:mm:ss",          u"yyyy-MM-dd"};

/// What may follow a date in any culture.
constexpr std::array TIME_PATTERNS{u"", u" H:mm:ss", u" h:mm:ss a", u" H:mm", u" h:mm a"};

icu::UnicodeString ToUnicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(Trim(text));
}

/// The library is content with a good beginning; we are not.
bool TookAll(const icu::ParsePosition& position, const icu::UnicodeString& text) {
    // A failed parse leaves the index at 0, which would equal the length of an empty text; hence
    // the first test.
    return position.getIndex() > 0 && position.getIndex() == text.length();
}

// Gives up to 21 patterns: the 6 ISO ones, then 3 date styles with 5 time endings each.
std::vector<icu::UnicodeString> DatePatterns(const icu::Locale& locale) {
    std::vector<icu::UnicodeString> patterns(ISO_PATTERNS.begin(), ISO_PATTERNS.end());
    for (const auto style : {icu::DateFormat::kShort, icu::DateFormat::kMedium, icu::DateFormat::kLong}) {
        const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(style, locale));
        const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format.get());
        if (!simple) continue;
        icu::UnicodeString date;
        simple->toPattern(date);
        for (const char16_t* time : TIME_PATTERNS) patterns.push_back(date + icu::UnicodeString(time));
    }
    return patterns;
}

}  // namespace

Culture Culture::Current() {
    return Application::locale.empty() ? All().front() : Culture(Application::locale);
}

const std::vector<Culture>& Culture::All() {
    static const std::vector<std::string> names = Split(COMMON_CULTURES, ' ');
    static const std::vector<Culture> all(names.begin(), names.end());
    return all;
}

std::string Culture::Language() const {
    // Without a separator the search gives npos and substr keeps the whole name, so "de_AT" and
    // "de" both give "de".
    return ToLower(m_name.substr(0, m_name.find_first_of("_-.@")));
}

bool Culture::HasDecimalComma() const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu::Locale(m_name.c_str()), status);
    return U_SUCCESS(status) && symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol) == u",";
}

std::optional<double> Culture::ParseNumber(std::string_view text) const {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(m_name.c_str(), status));
    if (U_FAILURE(status)) return std::nullopt;

    const icu::UnicodeString unicode = ToUnicode(text);
    icu::Formattable number;
    icu::ParsePosition position;
    format->parse(unicode, number, position);
    if (!TookAll(position, unicode)) return std::nullopt;
    return number.getDouble(status);
}

std::optional<DateTime> Culture::ParseDateTime(std::string_view text) const {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale(m_name.c_str());
    // Thai and Persian locales default to calendars of their own, which would take the year 2024
    // of an ISO date for one of theirs.
    locale.setKeywordValue("calendar", "gregorian", status);
    icu::SimpleDateFormat format(ISO_PATTERNS.front(), locale, status);
    if (U_FAILURE(status)) return std::nullopt;
    // Strict, so that 31 February is refused instead of rolling over into March.
    format.setLenient(false);
    // Has to follow setLenient, which switches this attribute off as well.
    format.setBooleanAttribute(UDAT_PARSE_ALLOW_WHITESPACE, true, status);

    const icu::UnicodeString unicode = ToUnicode(text);
    for (const icu::UnicodeString& pattern : DatePatterns(locale)) {
        format.applyPattern(pattern);
        icu::ParsePosition position;
        const UDate milliseconds = format.parse(unicode, position);
        // UDate is a double, so the division keeps the fraction: 1500 becomes 1.5 seconds.
        if (TookAll(position, unicode)) return DateTime::FromUnixTime(milliseconds / 1000);
    }
    return std::nullopt;
}

}  // namespace engine
