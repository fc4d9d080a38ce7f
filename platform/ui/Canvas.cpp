/*
 * Fits root canvases to the window or to a camera's view, and finds what lies under a screen
 * point. `Fit` works out the scale factor on the root, and the conversions between screen and
 * world read it from there, so they are as current as the last `Fit`. `Viewer` settles which
 * camera counts; without one, a canvas is an overlay and its world positions are pixels. Picking
 * goes through a list in which the canvases enter and remove themselves, front to back.
 */
#include "platform/ui/Canvas.h"

#include <tuple>

#include "platform/base/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/layout/Layout.h"

namespace engine {

namespace {

std::vector<Canvas*> s_canvases;  // each takes itself off

// Searches the active roots in their order and takes the first camera found at or below one.
Camera* CameraOf(const Scene& scene) {
    for (const Object* root : scene.Roots()) {
        if (Camera* camera = root->IsActive() ? root->InChildren<Camera>() : nullptr) return camera;
    }
    return nullptr;
}

}  // namespace

Canvas::Canvas(const CanvasDef& def)
    : mode(def.mode),
      planeDistance(def.planeDistance),
      referenceSize(def.referenceSize),
      turnsWithScreen(def.turnsWithScreen) {
    sortingLayer = def.layer;
    sortingOrder = def.order;
    s_canvases.push_back(this);
}

Canvas::~Canvas() {
    std::erase(s_canvases, this);
}

Object* Canvas::Pick(Vec2 screenPoint) {
    std::vector<const Canvas*> shown;
    std::ranges::copy_if(s_canvases, std::back_inserter(shown), &Canvas::IsShown);
    // Sorts the frontmost first: overlays, then higher layer, higher order, nearer plane, later
    // creation. The distance is negated because larger values lead: a plane at 5 gives -5 and
    // comes before one at 10 with -10.
    std::ranges::sort(shown, std::greater(), [](const Canvas* canvas) {
        const float distance = canvas->IsOverlay() ? 0 : canvas->Root().planeDistance;
        return std::tuple(canvas->IsOverlay(), canvas->sortingLayer.rank, canvas->sortingOrder, -distance,
                          canvas->CreationOrder());
    });
    for (const Canvas* canvas : shown) {
        if (Object* hit = PickOnCanvas(canvas->GetObject(), canvas->ScreenToWorld(screenPoint))) return hit;
    }
    return nullptr;
}

const Canvas& Canvas::Root() const {
    const Object* parent = GetObject().Parent();
    const Canvas* above = parent ? parent->InParents<Canvas>() : nullptr;
    return above ? above->Root() : *this;
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) const {
    if (IsOverlay()) return worldPoint;
    const Canvas& root = Root();
    // The canvas's origin lies at the middle of the screen. With a factor of 1.5 in a window of
    // 1920 x 1080, the local point (100, 50) lands on (1110, 615).
    return Vec2(root.GetObject().ToLocal(worldPoint)) * root.m_scaleFactor + Screen::Size() / 2.0f;
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    if (IsOverlay()) return {screenPoint, 0};
    const Canvas& root = Root();
    return root.GetObject().ToWorld({(screenPoint - Screen::Size() / 2.0f) / root.m_scaleFactor, 0});
}

void Canvas::Fit() {
    // A canvas below another keeps its own factor at 1, which goes unread: `ScaleFactor` and the
    // conversions ask the root.
    if (!IsRoot()) return;
    const Vec2 screen = Screen::Size();
    const bool turned = turnsWithScreen && (screen.x < screen.y) != (referenceSize.x < referenceSize.y);
    const Vec2 room = screen / (turned ? Vec2(referenceSize.y, referenceSize.x) : referenceSize);
    // The tighter side decides, so the whole reference size fits. For 1280 x 720 in a window of
    // 1920 x 1200 the sides allow 1.5 and 1.67; at 1.5 the canvas measures 1280 x 800.
    m_scaleFactor = std::min(room.x, room.y);

    Object& object = GetObject();
    RectTransform& rect = GetRect();
    // Anchors that lie apart stretch with the parent, so the default definition replaces them
    // before the size is set.
    if (rect.AnchorMin() != rect.AnchorMax()) RectTransform::On(object, {});
    if (rect.SizeDelta() != screen / m_scaleFactor) rect.SetSizeDelta(screen / m_scaleFactor);

    float scale = m_scaleFactor;
    if (const Camera* camera = Viewer()) {
        // Twice the half extent is the height of the view at the plane, in world units. If that is
        // 10 in a window 1080 high, a factor of 1.5 makes a canvas pixel 0.0139 units.
        scale *= 2 * camera->HalfExtentAt(planeDistance).y / screen.y;
        object.SetRotation(camera->GetObject().Rotation());
        object.SetPosition(camera->GetObject().ToWorld({0, 0, planeDistance}));
    } else {
        object.SetRotation({});
        object.SetPosition({screen / 2.0f, 0});
    }
    // Dividing by the parent's scale cancels it out: below a parent scaled by 2, the local scale
    // is half as large.
    object.SetLocalScale(Vec3(scale) / (object.Parent() ? object.Parent()->WorldScale() : Vec3(1)));
}

void Canvas::Draw(Painter& painter) {
    if (IsShown()) DrawCanvas(GetObject(), painter);
}

void Canvas::OnCreate() {
    if (mode == CanvasMode::Camera) m_camera = CameraOf(GetObject().GetScene());
    Scenes::OnLoaded.Subscribe(this, [](Scene&) { Layout::Flush(); });
}

void Canvas::OnEnable() {
    Fit();
}

void Canvas::OnLayout() {
    // The size has to be right before the layouts that depend on it are worked out.
    Fit();
    Layout::Flush();
}

const Camera* Canvas::Viewer() const {
    if (mode == CanvasMode::Overlay) return nullptr;
    // A camera that is gone, disabled or on an inactive object is replaced by the main one for as
    // long as that lasts.
    return m_camera && m_camera->IsEnabled() && m_camera->GetObject().IsActive() ? m_camera.Get() : Camera::Main();
}

bool Canvas::IsShown() const {
    if (!IsRunning() || !Root().IsRunning()) return false;
    // A scene whose camera has given way to another's is out of sight, and so are its buttons.
    const Camera* camera = Root().Viewer();
    // The mask has one bit for each object layer: for layer 5, bit 5 has to be set. An overlay has
    // no camera to ask and passes.
    return !camera || (camera == Camera::Main() && (camera->cullingMask >> GetObject().layer & 1) != 0);
}

}  // namespace engine
