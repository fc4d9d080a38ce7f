/// The two ways through the objects of one canvas. Both leave the canvases below it to themselves.
#pragma once

#include "platform/render/Painter.h"
#include "platform/scene/Object.h"

namespace engine {

void DrawCanvas(Object& canvas, Painter& painter);

/// The topmost raycast target at a point of the canvas's plane, or null.
Object* PickOnCanvas(Object& canvas, Vec3 worldPoint);

}  // namespace engine
