/// The little theatre of the dress-up scene: its camera, and the flats that are painted around the ring.
#pragma once

#include "content/kit/Palette.h"
#include "platform/scene/Scene.h"

namespace content {

/// The camera's rotation. What is turned alike faces it.
constexpr Vec3 THEATRE_TILT{10.6f, 0, 0};

/// A long lens that looks down on the world's origin, so that the far animals stay in sight and none is distorted.
void AddTheatreCamera(Scene& scene);

/// The pattern on the turntable turns as `ring` does.
void AddTheatre(Scene& scene, Object& ring);

}  // namespace content
