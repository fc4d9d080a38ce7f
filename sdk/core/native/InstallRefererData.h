/// The campaign that the store reported for this installation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ombrelo {

struct InstallRefererData {
    static constexpr const char* NAME_KEY = "utm_campaign";
    static constexpr const char* MEDIUM_KEY = "utm_medium";
    static constexpr const char* SOURCE_KEY = "utm_source";
    static constexpr const char* SAVED_DATA_KEY = "install_referrer_json";

    std::string name;
    std::string medium;
    std::string source;

    InstallRefererData() = default;

    /// Reads the store's text and, unless that is empty, saves the record. Of a repeated key the first counts.
    explicit InstallRefererData(std::string_view referrerData);

    /// Nothing if none was saved, or it is damaged.
    static std::optional<InstallRefererData> TryGetFromSavedData();

    std::string ToString() const;

    void Fields(auto& f) {
        f("name", name);
        f("medium", medium);
        f("source", source);
    }
};

}  // namespace ombrelo
