/// The club's texts by key: the built-in English ones, and over them those of the club configuration.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/Json.h"

namespace ombrelo {

/// An object of texts by key, as it was sent.
struct Translations {
    engine::Json texts;

    /// Its own text, without the fallback; empty if it has none.
    std::string operator[](std::string_view key) const { return texts[key].IsString() ? texts[key].AsString() : ""; }
};

struct SubscriptionLocalizationSettings {
    /// It has a text for every key, and so also says which keys there are.
    Translations default_translations;

    /// Throws if the resource is missing.
    static const SubscriptionLocalizationSettings& Instance();
};

class SubscriptionLocalizationManager {
public:
    Translations current_translations;

    static SubscriptionLocalizationManager& Instance();
    static std::vector<std::string> GetUIBindingKeys();

    void SetUIBindings(Translations translations);

    /// With its escapes as they were written; empty for what is no key.
    std::string GetUIValue(const std::string& key) const;

private:
    SubscriptionLocalizationManager();

    std::map<std::string, std::string> m_elementBindings;
};

inline std::string ClubText(const std::string& key) {
    return SubscriptionLocalizationManager::Instance().GetUIValue(key);
}

}  // namespace ombrelo
