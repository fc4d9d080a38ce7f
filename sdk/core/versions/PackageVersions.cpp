/*
 * Formats package versions for display and collects them by broadcast. Init creates each
 * registered provider, whose OnPackageVersionAdd passes a list to AddSDKVersion, which raises the
 * event, so nothing is stored here but the provider functions.
 */
#include "sdk/core/versions/PackageVersions.h"

#include <array>
#include <cctype>

#include <fmt/core.h>

#include "platform/base/Strings.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr std::array MONTHS{"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};

}  // namespace

std::string PackageVersion::ToString() const {
    return fmt::format("{}: {} {}", name, version, GetFormattedDate());
}

std::string PackageVersion::GetFormattedDate() const {
    // The `at` makes a month outside 1 to 12 throw instead of reading past the table.
    return date ? fmt::format("{} {:02}, {}", MONTHS.at(std::size_t(date->month - 1)), date->day, date->year) : "";
}

std::string PackageVersion::GetFormattedName() const {
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char letter = name[i];
        const unsigned char next = name[i + 1];
        // A capital starts a word only before a small letter, so "SDKCore" gives "SDK Core
        // Package". For the last letter, `next` is the string's closing null, which is not a small
        // letter.
        if (std::isupper(letter) && std::islower(next)) words += ' ';
        words += name[i];
    }
    return std::string(Trim(ReplaceAll(words, "Package", "") + " Package"));
}

void PackageVersions::Init() {
    for (const auto create : s_providers) create()->OnPackageVersionAdd();
}

void OmbreloBasePackageVersions::OnPackageVersionAdd() {
    PackageVersions::AddSDKVersion({{"Ombrelo Base", "2.0.74", DateTime{2024, 1, 2}}});
}

void OmbreloIntroPackageVersions::OnPackageVersionAdd() {
    PackageVersions::AddSDKVersion({{PACKAGE_NAME, "2.0.5", DateTime{2023, 9, 1}}});
}

}  // namespace ombrelo
