/// What draws: the one interface between the renderers and a graphics library.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Bitmap.h"

namespace engine {

class Texture;

/// One frame's triangles, in the order of their drawing.
struct DrawList {
    struct Vertex {
        Vec4 clipPosition;
        Vec2 uv;
        std::array<std::uint8_t, 4> tint;  // premultiplied
        std::array<std::uint8_t, 4> fill;  // a colour, and how much of it replaces the texture's
    };

    /// Triangles are painted, or they raise or lower the mask depth of the pixels that they cover.
    enum class Mode { Paint, PushMask, PopMask };

    struct State {
        std::shared_ptr<Texture> texture;
        Mode mode = Mode::Paint;
        int maskDepth = 0;         // only pixels of this depth are touched
        std::optional<Rect> clip;  // in screen pixels

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
    };

    Color background = BLACK;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

class GraphicsDevice {
public:
    using TextureHandle = unsigned;

    /// Null until the host has made one; a headless host does so only when it first draws.
    static GraphicsDevice* Current() { return s_current; }

    virtual ~GraphicsDevice() { s_current = nullptr; }

    virtual TextureHandle CreateTexture(const Bitmap& bitmap, bool mipmaps) = 0;
    virtual void UpdateTexture(TextureHandle texture, int x, int y, const Bitmap& patch) = 0;
    virtual void DestroyTexture(TextureHandle texture) = 0;

    /// Draws a frame of the screen's size.
    virtual void Draw(const DrawList& list) = 0;

    /// Blocks until the last frame is really drawn.
    virtual void Finish() = 0;

    /// The last frame.
    virtual Bitmap ReadBack() = 0;

protected:
    GraphicsDevice() { s_current = this; }

private:
    static inline GraphicsDevice* s_current = nullptr;
};

}  // namespace engine
