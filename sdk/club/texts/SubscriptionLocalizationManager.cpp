/*
 * Keeps a table from key to text, filled from the default translations with the given ones laid
 * over them. The defaults are read from a resource at first use, and the manager's constructor
 * installs them, so texts can be had before SetUIBindings brings others.
 */
#include "sdk/club/texts/SubscriptionLocalizationManager.h"

#include "platform/base/Log.h"
#include "platform/scene/Resources.h"

namespace ombrelo {

using namespace engine;

namespace {

const Json& Defaults() {
    return SubscriptionLocalizationSettings::Instance().default_translations.texts;
}

}  // namespace

const SubscriptionLocalizationSettings& SubscriptionLocalizationSettings::Instance() {
    static const SubscriptionLocalizationSettings settings = [] {
        const std::optional<std::string> text = Resources::LoadText("SubscriptionLocalizationSettings");
        if (!text) throw std::runtime_error("Couldn't find Subscription Localization Settings file in Resources");
        return SubscriptionLocalizationSettings{{Json::Parse(*text)["default_translations"]}};
    }();
    return settings;
}

SubscriptionLocalizationManager::SubscriptionLocalizationManager() {
    SetUIBindings({Defaults()});
}

SubscriptionLocalizationManager& SubscriptionLocalizationManager::Instance() {
    static SubscriptionLocalizationManager manager;
    return manager;
}

std::vector<std::string> SubscriptionLocalizationManager::GetUIBindingKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, text] : Defaults().AsObject()) keys.push_back(key);
    return keys;
}

void SubscriptionLocalizationManager::SetUIBindings(Translations translations) {
    current_translations = std::move(translations);
    // Null translations leave the table as it was.
    if (current_translations.texts.IsNull()) return;
    for (const std::string& key : GetUIBindingKeys()) {
        // The fallback is the default and not the text set before: a key given once and absent
        // from the next set returns to its default.
        const Json& given = current_translations.texts[key];
        try {
            // A value that isn't a string is logged and skipped, so its key keeps the earlier text
            // and the loop goes on.
            m_elementBindings[key] = (given.IsNull() ? Defaults()[key] : given).AsString();
        } catch (const JsonError& error) {
            Log::Error("Failed setting value for '{}'. Make sure it's a string.\n{}", key, error.what());
        }
    }
}

std::string SubscriptionLocalizationManager::GetUIValue(const std::string& key) const {
    const auto found = m_elementBindings.find(key);
    return found == m_elementBindings.end() ? "" : found->second;
}

}  // namespace ombrelo
