/*
 * Puts a loaded picture on an image at once, or subscribes to the game's load event and starts the
 * load.
 */
#include "sdk/club/catalogue/GameViews.h"

namespace ombrelo {

using namespace engine;

void ShowGameImage(Image& image, const TexturePtr& picture) {
    if (!picture) return;
    image.overrideSprite = SpriteId::FromTexture(picture);
    image.color = WHITE;
}

void ShowWhenLoaded(const Tracked* owner, Image& image, SubscriptionGameData& game, GameImage kind,
                    std::function<bool()> wanted) {
    if (const TexturePtr& picture = game.Image(kind)) return ShowGameImage(image, picture);
    auto& loaded = game.OnImageLoaded(kind);
    // Keeps one subscription per owner, however often this is called before the picture comes.
    loaded.Unsubscribe(owner);
    loaded.Subscribe(owner, [owner, shown = Ref(&image), kind, wanted](SubscriptionGameData& source) {
        source.OnImageLoaded(kind).Unsubscribe(owner);
        if (wanted && !wanted()) return;
        if (shown && source.Image(kind)) ShowGameImage(*shown, source.Image(kind));
    });
    // Comes after the subscription, so that a load which finishes at once is not missed.
    game.Load(kind);
}

}  // namespace ombrelo
