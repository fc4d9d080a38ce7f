/// The base of all that is drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/scene/Object.h"

namespace engine {

class SpriteMask;

/// A band of the drawing order: a higher rank is drawn later. An application names its own, as constants.
struct SortingLayer {
    std::string_view name;
    int rank = 0;

    bool operator==(const SortingLayer&) const = default;
};

constexpr SortingLayer DEFAULT_LAYER{"Default", 0};
constexpr SortingLayer UI_LAYER{"UI", 1000};

/// Renderers are drawn by sorting layer, then order, then from far to near, then in the order of their creation.
/// A disabled one is not drawn.
class Renderer : public Component {
public:
    SortingLayer sortingLayer = DEFAULT_LAYER;
    int sortingOrder = 0;

    /// If set, it shows only inside that.
    Ref<SpriteMask> mask;

    Renderer();
    ~Renderer() override;

    /// All that exist, running or not, in no order.
    static const std::vector<Renderer*>& All();

    virtual void Draw(Painter& painter) = 0;

    /// What it covers in its object's plane; it is not drawn while that is out of view. Nothing means always.
    virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }

    /// An overlay is drawn after all else, without a camera, in pixels of the screen.
    virtual bool IsOverlay() const { return false; }

    /// A renderer that others can stand inside has a second part, which `DrawFront` draws at this order.
    virtual std::optional<int> FrontOrder() const { return std::nullopt; }
    virtual void DrawFront(Painter&) {}

    /// What the drawing last found of this renderer's place in the camera's view. Kept by the drawing alone, so that
    /// a renderer that has neither moved nor changed its bounds under a still camera is not measured again.
    struct ViewRecord {
        std::uint64_t view = 0;  // the drawing's count of the camera's views; 0 is none
        std::uint32_t moves = 0;
        std::optional<Rect> bounds;
        std::optional<float> distance;
    };
    mutable ViewRecord lastView;

private:
    std::size_t m_index;  // in `All`
};

}  // namespace engine
