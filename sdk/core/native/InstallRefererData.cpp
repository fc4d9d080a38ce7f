#include "sdk/core/native/InstallRefererData.h"

#include <map>

#include <fmt/core.h>

#include "platform/base/JsonRecord.h"
#include "platform/base/Strings.h"
#include "platform/net/Url.h"
#include "sdk/core/storage/SavedData.h"

namespace ombrelo {

using namespace engine;

InstallRefererData::InstallRefererData(std::string_view referrerData) {
    if (referrerData.empty()) return;
    std::map<std::string, std::string> parameters;
    for (const std::string& parameter : Split(UnescapeUrl(referrerData), '&')) {
        if (const auto parts = Split(parameter, '='); parts.size() > 1) parameters.emplace(parts[0], parts[1]);
    }
    name = parameters[NAME_KEY];
    medium = parameters[MEDIUM_KEY];
    source = parameters[SOURCE_KEY];
    SavedData::SetJSON(SAVED_DATA_KEY, ToJson(*this));
}

std::optional<InstallRefererData> InstallRefererData::TryGetFromSavedData() {
    if (!SavedData::HasKey(SAVED_DATA_KEY)) return std::nullopt;
    return TryFromJson<InstallRefererData>(SavedData::GetJSON(SAVED_DATA_KEY));
}

std::string InstallRefererData::ToString() const {
    return fmt::format("Name: '{}', medium: '{}', source: '{}'", name, medium, source);
}

}  // namespace ombrelo
