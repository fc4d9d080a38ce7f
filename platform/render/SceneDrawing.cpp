/*
 * Gathers the renderers that the camera can see, sorts them back to front and has each paint
 * itself into one draw list. The view asks a record kept on the renderer first, and measures again
 * only if the camera's number, the object's move count or the bounds differ from it. The sorted
 * pieces then go through a single painter, so their order in the list is their order on the
 * screen. Overlays skip the view and are painted even when there is no camera.
 */
#include "platform/render/SceneDrawing.h"

#include <tuple>

#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

namespace {

constexpr std::size_t PREFETCH_AHEAD = 8;

struct Piece {
    Renderer* renderer;
    bool isOverlay;
    int order;
    float distance;
    bool isFront;

    // Tuples compare from the left and false comes before true, so overlays sort last, and a front
    // part follows its own renderer's main part when both have the same order. The distance is
    // negated to put the farther piece first: 9 and 4 become -9 and -4.
    auto Key() const {
        return std::tuple(isOverlay, renderer->sortingLayer.rank, order, -distance, renderer->CreationOrder(), isFront);
    }
};

/// A camera's view, ready to be asked about thousands of renderers.
class View {
public:
    explicit View(const Camera& camera)
        : m_worldToView(camera.WorldToView()),
          m_slope(camera.HalfExtentAt(1)),
          m_cullingMask(camera.cullingMask),
          m_number(Number(m_worldToView, m_slope)) {}

    /// How far before the camera the renderer stands; nothing if it cannot be seen.
    std::optional<float> DistanceOf(const Renderer& renderer) const {
        const Object& object = renderer.GetObject();
        // The shift binds tighter than the `&`: an object in layer 3 is seen if bit 3 of the mask
        // is set.
        if ((m_cullingMask >> object.layer & 1) == 0) return std::nullopt;

        Renderer::ViewRecord& last = renderer.lastView;
        const std::uint32_t moves = object.MoveCount();
        const std::optional<Rect> bounds = renderer.LocalBounds();
        // A renderer found to be out of view is remembered too, as an empty distance.
        if (last.view == m_number && last.moves == moves && last.bounds == bounds) return last.distance;
        last = {m_number, moves, bounds, Measure(object.LocalToWorld(), bounds)};
        return last.distance;
    }

private:
    /// The same number as the last view's while the camera stands where it stood.
    static std::uint64_t Number(const Mat4& worldToView, Vec2 slope) {
        static Mat4 s_worldToView{0};
        static Vec2 s_slope{};
        static std::uint64_t s_number = 0;
        // Counting starts at 1, because a fresh record holds 0 and must not match.
        if (s_number == 0 || worldToView != s_worldToView || slope != s_slope) {
            s_worldToView = worldToView;
            s_slope = slope;
            ++s_number;
        }
        return s_number;
    }

    std::optional<float> Measure(const Mat4& toWorld, const std::optional<Rect>& bounds) const {
        if (bounds) {
            const Vec4 center = m_worldToView * (toWorld * Vec4(bounds->Center(), 0, 1));
            // The columns are the object's x and y axes. Their absolute values, scaled by half the
            // size, add up to a box around the bounds however they are turned.
            const Vec4 reach = glm::abs(m_worldToView * toWorld[0]) * (bounds->Width() / 2) +
                               glm::abs(m_worldToView * toWorld[1]) * (bounds->Height() / 2);
            // The view widens with depth, so the far side of the box sets the limit. With a slope
            // of 0.5, a depth of 10 and a reach of 1 across and 0 in depth, the limit is 6: a
            // centre at 5.8 stays, one at 6.2 goes.
            const Vec2 limit = m_slope * (center.z + reach.z) + Vec2(reach);
            // Written as a negated `<=` so that a NaN is dropped as well.
            if (!(std::abs(center.x) <= limit.x && std::abs(center.y) <= limit.y)) return std::nullopt;
        }
        // Sorting goes by the object's own origin, not by the centre of its bounds. A NaN must not
        // get through, since it would break the ordering that the sort relies on.
        const float distance = (m_worldToView * toWorld[3]).z;
        return std::isfinite(distance) ? std::optional(distance) : std::nullopt;
    }

    Mat4 m_worldToView;
    Vec2 m_slope;
    int m_cullingMask;
    std::uint64_t m_number;
};

std::vector<Piece> VisiblePieces(const Camera* camera) {
    const std::optional<View> view = camera ? std::optional(View(*camera)) : std::nullopt;
    std::vector<Piece> pieces;
    const std::vector<Renderer*>& all = Renderer::All();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Thousands of renderers lie apart in memory: asking for those a few steps ahead keeps the loop from waiting.
        if (i + PREFETCH_AHEAD < all.size()) __builtin_prefetch(all[i + PREFETCH_AHEAD]);
        // The object is asked for at half the distance, because finding it reads the renderer,
        // which should have arrived by then.
        if (i + PREFETCH_AHEAD / 2 < all.size()) __builtin_prefetch(&all[i + PREFETCH_AHEAD / 2]->GetObject());
        Renderer* renderer = all[i];
        if (!renderer->IsRunning()) continue;
        if (renderer->IsOverlay()) {
            pieces.push_back({renderer, true, renderer->sortingOrder, 0, false});
        } else if (const auto distance = view ? view->DistanceOf(*renderer) : std::nullopt) {
            pieces.push_back({renderer, false, renderer->sortingOrder, *distance, false});
            if (const auto order = renderer->FrontOrder()) pieces.push_back({renderer, false, *order, *distance, true});
        }
    }
    std::ranges::sort(pieces, {}, &Piece::Key);
    return pieces;
}

void DrawPiece(Painter& painter, const Piece& piece) {
    const auto draw = [&] { piece.isFront ? piece.renderer->DrawFront(painter) : piece.renderer->Draw(painter); };
    const SpriteMask* mask = piece.renderer->mask;
    if (!mask) return draw();
    const Sprite* shape = mask->sprite.Get();
    // A mask without a sprite, or one that is not running, hides the renderer altogether.
    if (!shape || !mask->IsRunning()) return;
    painter.Masked([&] { painter.DrawSprite(*shape, mask->GetObject().LocalToWorld()); }, draw);
}

}  // namespace

DrawList PaintScenes() {
    const Camera* camera = Camera::Main();
    // The identity is only a filler: without a camera the pieces are all overlays.
    const Mat4 cameraView = camera ? camera->WorldToClip() : Mat4(1);
    const Mat4 overlayView = Painter::OverlayView();

    DrawList list;
    if (camera) list.background = camera->background;
    Painter painter(list);
    for (const Piece& piece : VisiblePieces(camera)) {
        painter.SetView(piece.isOverlay ? overlayView : cameraView);
        Guarded([&] { DrawPiece(painter, piece); });
    }
    return list;
}

}  // namespace engine
