/// What a renderer draws with. It gathers triangles into a `DrawList`, in the order of the calls.
#pragma once

#include <functional>
#include <span>

#include "platform/render/Sprite.h"

namespace engine {

struct Paint {
    Color tint = WHITE;  // multiplies the texture
    Color fill = CLEAR;  // replaces the texture's colour by the share of its alpha, and keeps the shape
    bool additive = false;
};

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color = WHITE;
};

/// Everything is flat: it lies in the xy plane of the matrix `toWorld` that comes with it. A null texture is white.
class Painter {
public:
    explicit Painter(DrawList& list) : m_list(list) {}

    /// `worldToClip` is a camera's matrix or `OverlayView()`.
    void SetView(const Mat4& worldToClip) { m_worldToClip = worldToClip; }

    /// The view in which a world unit is a pixel of the screen.
    static Mat4 OverlayView();

    void DrawSprite(const Sprite& sprite, const Mat4& toWorld, const Paint& paint = {});

    /// Stretches the sprite over `area`. Its borders keep their size, times `borderScale`, as far as they fit.
    void DrawSliced(const Sprite& sprite, const Mat4& toWorld, const Rect& area, float borderScale,
                    const Paint& paint = {});

    void DrawQuad(const TexturePtr& texture, const Mat4& toWorld, const Rect& area, const Rect& uv,
                  const Paint& paint = {});

    /// Three vertices for each triangle.
    void DrawTriangles(const TexturePtr& texture, const Mat4& toWorld, std::span<const Vertex> vertices,
                       const Paint& paint = {});

    /// What `content` draws shows only where `shape` draws something at least half opaque. Masks nest.
    void Masked(const std::function<void()>& shape, const std::function<void()>& content);

    /// The same for a rectangle of the screen, and much cheaper.
    void Clipped(const Rect& screenArea, const std::function<void()>& content);

    /// The part of the screen that can be drawn on at the moment.
    Rect Clip() const;

    /// The smallest rectangle of the screen that holds `area`.
    Rect ScreenBounds(const Mat4& toWorld, const Rect& area) const;

private:
    DrawList& m_list;
    Mat4 m_worldToClip{1};
    DrawList::State m_state;
};

}  // namespace engine
