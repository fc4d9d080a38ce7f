/*
 * Turns sprites, sliced sprites and quads into triangles, moves them to clip space and appends
 * them to the `DrawList`. Every drawing call ends in `DrawTriangles`, which files the triangles
 * under `m_state` and extends the last batch while that state is unchanged. `Masked` and `Clipped`
 * change the state around their callbacks and restore it afterwards, so they nest.
 */
#include "platform/render/Painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/base/Log.h"
#include "platform/base/Screen.h"

namespace engine {

namespace {

constexpr float OVERLAY_DEPTH = 10'000;  // pixels, for elements that are turned out of the screen's plane

std::array<std::uint8_t, 4> ToBytes(const Vec4& color) {
    // The added half rounds, and 1 becomes 255.5, which still truncates to 255.
    const Vec4 scaled = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {std::uint8_t(scaled.r), std::uint8_t(scaled.g), std::uint8_t(scaled.b), std::uint8_t(scaled.a)};
}

}  // namespace

Mat4 Painter::OverlayView() {
    return glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y, -OVERLAY_DEPTH, OVERLAY_DEPTH);
}

void Painter::DrawSprite(const Sprite& sprite, const Mat4& toWorld, const Paint& paint) {
    DrawQuad(sprite.texture, toWorld, sprite.area, sprite.uv, paint);
}

void Painter::DrawSliced(const Sprite& sprite, const Mat4& toWorld, const Rect& area, float borderScale,
                         const Paint& paint) {
    // The borders shrink alike on both axes, so that round corners stay round.
    const Vec2 borders = sprite.sliceMin + sprite.sliceMax;
    for (int axis = 0; axis < 2; ++axis) {
        // With borders of 20 and 20 in a width of 20, the scale drops from 1 to 0.5 and the middle
        // column vanishes.
        if (borders[axis] > 0) borderScale = std::min(borderScale, area.Size()[axis] / borders[axis]);
    }
    const std::array edges{area.min, area.min + sprite.sliceMin * borderScale, area.max - sprite.sliceMax * borderScale,
                           area.max};
    // The cuts in the texture don't depend on `borderScale`; only the places that they are
    // stretched over do.
    const std::array uvs{sprite.uv.min, sprite.uv.At(sprite.sliceMin / sprite.area.Size()),
                         sprite.uv.At(1.0f - sprite.sliceMax / sprite.area.Size()), sprite.uv.max};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const Rect cell{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            if (cell.Width() <= 0 || cell.Height() <= 0) continue;
            DrawQuad(sprite.texture, toWorld, cell, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, paint);
        }
    }
}

void Painter::DrawQuad(const TexturePtr& texture, const Mat4& toWorld, const Rect& area, const Rect& uv,
                       const Paint& paint) {
    const Vertex bottomLeft{area.min, uv.min};
    const Vertex topLeft{{area.min.x, area.max.y}, {uv.min.x, uv.max.y}};
    const Vertex topRight{area.max, uv.max};
    const Vertex bottomRight{{area.max.x, area.min.y}, {uv.max.x, uv.min.y}};
    DrawTriangles(texture, toWorld, std::array{bottomLeft, topLeft, topRight, topRight, bottomRight, bottomLeft},
                  paint);
}

void Painter::DrawTriangles(const TexturePtr& texture, const Mat4& toWorld, std::span<const Vertex> vertices,
                            const Paint& paint) {
    if (paint.tint.a <= 0) return;
    m_state.texture = texture ? texture : Texture::White();
    if (m_list.batches.empty() || m_list.batches.back().state != m_state) {
        // The batch starts at the vertices about to be appended, so this must come before they
        // are.
        m_list.batches.push_back({m_state, m_list.vertices.size(), 0});
    }
    m_list.batches.back().vertexCount += vertices.size();

    const Mat4 toClip = m_worldToClip * toWorld;
    const auto fill = ToBytes(paint.fill);
    for (const Vertex& vertex : vertices) {
        const Color color = vertex.color * paint.tint;
        // Premultiplied colour without alpha adds to what is below it.
        const Vec4 tint(Vec3(color) * color.a, paint.additive ? 0 : color.a);
        // z is 0 for flat vertices, so the matrix's third column drops out.
        const Vec4 position = toClip[0] * vertex.position.x + toClip[1] * vertex.position.y + toClip[3];
        m_list.vertices.push_back({position, vertex.uv, ToBytes(tint), fill});
    }
}

// At depth 0, the shape raises its pixels to 1, the content is drawn where the depth is 1, and the
// shape drawn again at depth 1 lowers them to 0. `shape` therefore runs twice and must draw the
// same both times, or some pixels would stay raised.
void Painter::Masked(const std::function<void()>& shape, const std::function<void()>& content) {
    const auto drawAs = [this](DrawList::Mode mode, const std::function<void()>& draw) {
        m_state.mode = mode;
        Guarded(draw);
        m_state.mode = DrawList::Mode::Paint;
    };
    drawAs(DrawList::Mode::PushMask, shape);
    ++m_state.maskDepth;
    drawAs(DrawList::Mode::Paint, content);
    drawAs(DrawList::Mode::PopMask, shape);
    --m_state.maskDepth;
}

void Painter::Clipped(const Rect& screenArea, const std::function<void()>& content) {
    const std::optional<Rect> outer = m_state.clip;
    const Rect inner{glm::max(Clip().min, screenArea.min), glm::min(Clip().max, screenArea.max)};
    // Written so that a NaN size also counts as empty. The content isn't called at all then.
    if (!(inner.Width() > 0 && inner.Height() > 0)) return;
    m_state.clip = inner;
    Guarded(content);
    m_state.clip = outer;
}

Rect Painter::Clip() const {
    return m_state.clip.value_or(Screen::Area());
}

Rect Painter::ScreenBounds(const Mat4& toWorld, const Rect& area) const {
    const Mat4 toClip = m_worldToClip * toWorld;
    const auto corner = [&](float x, float y) {
        const Vec4 clip = toClip * Vec4(area.At({x, y}), 0, 1);
        // Dividing by w takes the corner to the range -1 to 1, and the rest to pixels: 0 on a
        // screen 1000 wide lands at 500. This holds for corners in front of the camera, where w is
        // positive.
        const Vec2 pixel = (Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size();
        return Rect{pixel, pixel};
    };
    return corner(0, 0).Joined(corner(0, 1)).Joined(corner(1, 0)).Joined(corner(1, 1));
}

}  // namespace engine
