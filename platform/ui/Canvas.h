/// Draws the graphics below it, parents before children and siblings in their order, and finds them under a finger.
#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"

namespace engine {

/// The `Object::layer` of canvases and of all that is added below them.
constexpr int UI_OBJECT_LAYER = 5;

enum class CanvasMode {
    Overlay,  // over everything; the world positions of its elements are screen pixels
    Camera,   // before its scene's camera, sorted among the sprites; its elements have true world positions
};

struct CanvasDef {
    static constexpr Vec2 LANDSCAPE{1280, 720};
    static constexpr Vec2 PORTRAIT{720, 1280};

    CanvasMode mode = CanvasMode::Overlay;
    int order = 0;
    SortingLayer layer = UI_LAYER;
    float planeDistance = 10;

    /// The canvas covers the window, and is scaled so that this much of it always fits inside.
    Vec2 referenceSize = LANDSCAPE;
    bool turnsWithScreen = false;  // the reference size swaps its sides when the window's shape does
};

/// A canvas below another takes only its layer and order from its definition. It sorts on its own and escapes the
/// masks above it, but not the groups.
class Canvas final : public Renderer {
public:
    CanvasMode mode;
    float planeDistance;
    Vec2 referenceSize;
    bool turnsWithScreen;

    explicit Canvas(const CanvasDef& def = {});
    ~Canvas() override;

    /// The object of the topmost raycast target at that point, of all canvases; null if there is none.
    static Object* Pick(Vec2 screenPoint);

    /// The outermost canvas above or at this one.
    const Canvas& Root() const;
    bool IsRoot() const { return &Root() == this; }

    RectTransform& GetRect() const { return RectTransform::Of(GetObject()); }

    /// Screen pixels for each pixel of the canvas.
    float ScaleFactor() const { return Root().m_scaleFactor; }

    /// Between the screen and the canvas's plane, as the canvas last stood.
    Vec2 WorldToScreen(Vec3 worldPoint) const;
    Vec3 ScreenToWorld(Vec2 screenPoint) const;

    /// Takes the window's size and the camera's place. It does so itself as it wakes and before each drawing.
    void Fit();

    void Draw(Painter& painter) override;
    bool IsOverlay() const override { return !Root().Viewer(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLayout() override;

    const Camera* Viewer() const;
    bool IsShown() const;

    Ref<Camera> m_camera;
    float m_scaleFactor = 1;
};

}  // namespace engine
