/*
 * Turns each configured entry into a game with parsed colours, and with a slot and an event for
 * each kind of picture. Init rebuilds the list and has the first pictures put on disk; Load later
 * brings one into memory, and SetImage stores it and tells the listeners. Unload goes the same way
 * with null, so listeners must cope with a picture that has gone.
 */
#include "sdk/club/catalogue/SubscriptionGameData.h"

#include <type_traits>

#include "platform/base/Strings.h"
#include "platform/render/text/ColorText.h"
#include "sdk/club/catalogue/SubscriptionImageLoader.h"

namespace ombrelo {

using namespace engine;

std::string SubscriptionScreenRawGameData::ToString() const {
    std::string text;
    // Fields cannot be called on a const object, so it runs on a copy.
    SubscriptionScreenRawGameData fields = *this;
    auto line = [&text](const char* key, const auto& value) {
        if (!text.empty()) text.push_back('\n');
        text.append(key).append(": ");
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, bool>) {
            text.append(value ? "True" : "False");
        } else {
            text.append(value);
        }
    };
    fields.Fields(line);
    return text;
}

// `entry` is declared before the colours and so is initialised first; they are parsed from it,
// because `configured` has been moved from by then.
SubscriptionGameData::SubscriptionGameData(SubscriptionScreenRawGameData configured)
    : entry(std::move(configured)),
      card_color_light(ParseColor(entry.card_color_light)),
      card_color_dark(ParseColor(entry.card_color_dark)),
      popup_color(ParseColor(entry.popup_color)) {}

bool SubscriptionGameData::HasSpecialContent() const {
    return !Trim(entry.special_image_url).empty();
}

const std::string& SubscriptionGameData::Url(GameImage kind) const {
    switch (kind) {
        case GameImage::CardIcon: return entry.card_icon_url;
        case GameImage::Main: return entry.main_image_url;
        case GameImage::VideoThumbnail: return entry.thumbnail_url;
        case GameImage::Promo: return entry.promo_image_url;
        case GameImage::Special: return entry.special_image_url;
    }
    return entry.card_icon_url;
}

void SubscriptionGameData::SetImage(GameImage kind, TexturePtr image) {
    m_images[Index(kind)] = std::move(image);
    m_loaded[Index(kind)].Raise(*this);
}

void SubscriptionGameData::Load(GameImage kind) {
    if (Image(kind) || Url(kind).empty()) return;
    SubscriptionImageLoader::GetTextureAsync(
        Url(kind),
        [alive = Ref(this), kind](TexturePtr image) {
            // The game may be gone before the answer comes, and the answer is then dropped. A
            // failed load sets null, which raises the event too.
            if (alive) alive->SetImage(kind, std::move(image));
        },
        FOLDER_NAME);
}

void SubscriptionGameData::Preload(GameImage kind) {
    if (Url(kind).empty() || Image(kind) || SubscriptionImageLoader::CachedTextureExists(Url(kind), FOLDER_NAME)) {
        return;
    }
    SubscriptionImageLoader::PreloadTexture(Url(kind), FOLDER_NAME);
}

void SubscriptionGameData::Unload(GameImage kind) {
    if (Image(kind)) SetImage(kind, nullptr);
}

void SubscriptionGameDataManager::Init(const std::vector<SubscriptionScreenRawGameData>& entries) {
    // This drops only the manager's share of the old games. Their pictures are not carried over:
    // the new games start with empty slots.
    Data.clear();
    for (const auto& entry : entries) {
        auto game = std::make_shared<SubscriptionGameData>(entry);
        game->Preload(game->entry.coming_soon ? GameImage::Promo : GameImage::CardIcon);
        Data.push_back(std::move(game));
    }
}

void SubscriptionGameDataManager::PreloadSubscriptionGamesScreenImages() {
    for (const auto& game : GetReleasedGamesData()) {
        game->Preload(GameImage::Main);
        game->Preload(game->SideImage());
    }
}

SubscriptionGames SubscriptionGameDataManager::Select(bool comingSoon) {
    // The copy shares the games and leaves Data whole; erase_if keeps their order.
    SubscriptionGames games = Data;
    std::erase_if(games, [comingSoon](const auto& game) { return game->entry.coming_soon != comingSoon; });
    return games;
}

}  // namespace ombrelo
