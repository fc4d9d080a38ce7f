/// Pieces that the catalogue's screens share.
#pragma once

#include "sdk/club/kit/Widgets.h"

namespace ombrelo::club {

/// An icon of the sheet "club/media".
engine::Image& AddMediaIcon(UiNode parent, const std::string& icon, float size, engine::Color color);

/// A round button with such an icon.
engine::Button& AddMediaButton(UiNode parent, std::string name, float size, const std::string& icon,
                               engine::Color color, engine::Color ink);

}  // namespace ombrelo::club
