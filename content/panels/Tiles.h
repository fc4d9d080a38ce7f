/// The square buttons that lists are made of.
#pragma once

#include "content/kit/Palette.h"
#include "platform/ui/Elements.h"

namespace content {

struct TileDef {
    SpriteId icon;
    SpriteId background = "ui/panels/tile";
    float size = 146;

    /// Whether it rests behind a shade after giving out its item.
    bool coolsDown = false;

    /// How far the icon stands above the middle, to keep clear of a lock's sign.
    float iconLift = 0;
};

/// Makes `object` look and squash like a tile, with the child "Icon". The caller adds its kind of `UIItem`.
void MakeTile(Object& object, const TileDef& def);

template <class Item>
Item& ItemTile(UiNode list, std::string name, const TileDef& def) {
    Object& tile = list.object.AddChild(std::move(name));
    MakeTile(tile, def);
    return tile.Add<Item>();
}

}  // namespace content
