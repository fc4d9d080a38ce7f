/// The catalogue of the studio's games, and the pictures of each once they have been loaded.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/render/Texture.h"
#include "sdk/club/catalogue/SubscriptionScreenRawGameData.h"

namespace ombrelo {

/// The five pictures that a game can have, each with an address of its own.
enum class GameImage { CardIcon, Main, VideoThumbnail, Promo, Special };
constexpr std::size_t GAME_IMAGE_KINDS = 5;

class SubscriptionGameData : public engine::Tracked {
public:
    /// Where every picture of the catalogue is kept, below the data folder.
    static constexpr const char* FOLDER_NAME = "SubscriptionGameTextures";

    explicit SubscriptionGameData(SubscriptionScreenRawGameData configured);

    const SubscriptionScreenRawGameData entry;

    /// None where the configuration's text is no colour: the screen then keeps the colour that it was made with.
    const std::optional<engine::Color> card_color_light;
    const std::optional<engine::Color> card_color_dark;
    const std::optional<engine::Color> popup_color;

    bool HasSpecialContent() const;

    const std::string& Url(GameImage kind) const;

    /// Null until it has been loaded.
    const engine::TexturePtr& Image(GameImage kind) const { return m_images[Index(kind)]; }

    /// Raises the kind's event each time, also when the picture is cleared.
    void SetImage(GameImage kind, engine::TexturePtr image);

    /// Raised with the game.
    engine::Event<SubscriptionGameData&>& OnImageLoaded(GameImage kind) { return m_loaded[Index(kind)]; }

    /// Asks the cache for it, unless it is loaded or has no address. The answer, a picture or none, is set.
    void Load(GameImage kind);

    /// Has the cache download it to disk, unless it is there or loaded; keeps nothing in memory.
    void Preload(GameImage kind);

    /// Frees it, if it is loaded.
    void Unload(GameImage kind);

    /// What the detail screen shows beside the main picture: the special picture or the video's.
    GameImage SideImage() const { return HasSpecialContent() ? GameImage::Special : GameImage::VideoThumbnail; }

private:
    static std::size_t Index(GameImage kind) { return std::size_t(kind); }

    std::array<engine::TexturePtr, GAME_IMAGE_KINDS> m_images;
    std::array<engine::Event<SubscriptionGameData&>, GAME_IMAGE_KINDS> m_loaded;
};

/// A screen keeps the games that it shows, also when a new configuration has replaced them.
using SubscriptionGames = std::vector<std::shared_ptr<SubscriptionGameData>>;

class SubscriptionGameDataManager {
public:
    /// In the order of the configuration.
    static inline SubscriptionGames Data;

    /// Puts every card icon and promo picture on disk soon, whether or not the club is opened.
    static void Init(const std::vector<SubscriptionScreenRawGameData>& entries);
    static SubscriptionGames GetReleasedGamesData() { return Select(false); }
    static SubscriptionGames GetComingSoonGamesData() { return Select(true); }

    /// The pictures that the detail screens of the released games show first.
    static void PreloadSubscriptionGamesScreenImages();

private:
    static SubscriptionGames Select(bool comingSoon);
};

}  // namespace ombrelo
