/// Shows a game's picture on an image as soon as the game has it, and asks the game to load it otherwise.
#pragma once

#include <functional>

#include "platform/ui/Image.h"
#include "sdk/club/catalogue/SubscriptionGameData.h"

namespace ombrelo {

/// The picture in the image's stead, in white so that it shows as it is; nothing if there is none.
void ShowGameImage(engine::Image& image, const engine::TexturePtr& picture);

/// Listens to the game's event once, on behalf of `owner`, until the picture has come. A picture that comes when
/// `wanted` says no more is not shown.
void ShowWhenLoaded(const engine::Tracked* owner, engine::Image& image, SubscriptionGameData& game, GameImage kind,
                    std::function<bool()> wanted = {});

}  // namespace ombrelo
