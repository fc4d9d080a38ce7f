/// Pictures by their resource path.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"

namespace engine {

/// How many pixels of a drawing, and of a canvas, make one unit.
constexpr float PIXELS_PER_UNIT = 100;

struct Sprite {
    TexturePtr texture;
    Rect area;      // in units from the pivot
    Rect uv;        // `uv.min` belongs to `area.min`, the bottom left, so v runs downwards from it
    Vec2 sliceMin;  // the left and bottom borders that keep their size, in units
    Vec2 sliceMax;  // the right and top ones
};

/// Names a sprite, "ui/hud/star", and is cheap to copy. It is looked up on first use, so it may stand in a table.
class SpriteId {
public:
    SpriteId() = default;
    SpriteId(std::string_view path);
    SpriteId(const std::string& path) : SpriteId(std::string_view(path)) {}
    SpriteId(const char* path) : SpriteId(std::string_view(path)) {}

    /// All of a texture, with the pivot in its middle. It keeps the texture alive.
    static SpriteId FromTexture(TexturePtr texture, float pixelsPerUnit = PIXELS_PER_UNIT);

    /// Whether it names anything.
    explicit operator bool() const { return m_entry != nullptr; }

    /// Null if it names nothing. A path that was not baked is a fault of ours: it is logged once, and gives null too.
    const Sprite* Get() const;

    const std::string& Path() const;

    bool operator==(const SpriteId&) const = default;

private:
    struct Entry;
    std::shared_ptr<Entry> m_entry;
};

/// The baked sheets, by their path below `art/`.
class Sheets {
public:
    /// The ids of a sheet's sprites; none if there is no such sheet.
    static std::vector<std::string> SpriteIds(std::string_view sheet);

    /// Every sheet in a folder, such as "furniture", and below it; "" for all. Sorted.
    static std::vector<std::string> In(std::string_view folder);

    /// For a scene's warm-ups: one step for each of these sheets, such as "cast/mossling", and for each sheet in these
    /// folders, such as "cast", which sends it to the device.
    static std::vector<std::function<void()>> WarmUps(const std::vector<std::string>& sheetsAndFolders);

    /// Takes the sheets in a folder off the device. One that is drawn again goes back by itself.
    static void Release(std::string_view folder);
};

}  // namespace engine
