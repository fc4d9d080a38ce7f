#include "sdk/club/catalogue/SubscriptionGameData.h"

#include "platform/base/Strings.h"
#include "platform/render/text/ColorText.h"

namespace ombrelo {

using namespace engine;

SubscriptionGameData::SubscriptionGameData(SubscriptionScreenRawGameData configured)
    : entry(std::move(configured)),
      card_color_light(ParseColor(entry.card_color_light).value_or(WHITE)),
      card_color_dark(ParseColor(entry.card_color_dark).value_or(WHITE)),
      popup_color(ParseColor(entry.popup_color).value_or(WHITE)) {}

bool SubscriptionGameData::HasSpecialContent() const {
    return !Trim(entry.special_image_url).empty();
}

void SubscriptionGameDataManager::Init(const std::vector<SubscriptionScreenRawGameData>& entries) {
    Data.clear();
    for (const auto& entry : entries) Data.push_back(std::make_shared<SubscriptionGameData>(entry));
}

SubscriptionGames SubscriptionGameDataManager::Select(bool comingSoon) {
    SubscriptionGames games = Data;
    std::erase_if(games, [comingSoon](const auto& game) { return game->entry.coming_soon != comingSoon; });
    return games;
}

}  // namespace ombrelo
