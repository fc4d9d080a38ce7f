/// Sprites in the world, and the idle motion that keeps a picture from standing still.
#pragma once

#include "content/kit/Palette.h"
#include "platform/render/SpriteRenderer.h"

namespace content {

struct PropDef {
    Vec3 position;
    SortingLayer layer = DEFAULT_LAYER;
    int order = 0;
    float scale = 1;
    bool mirrored = false;
};

/// A child that shows a sprite, and is named after it.
SpriteRenderer& AddProp(Object& parent, SpriteId sprite, const PropDef& def = {});

/// How far each value swings to either side of where it starts.
struct SwayDef {
    float seconds = 4;  // there and back
    float angle = 0;    // degrees
    float scale = 0;    // a share of its size
    Vec2 offset;
    float spin = 0;  // degrees a second, on and on
};

/// Each begins at a moment of its own, so that neighbours do not move in step.
class Sway : public Component {
public:
    explicit Sway(const SwayDef& def) : m_def(def) {}

private:
    void OnStart() override;
    void OnFrame() override;

    SwayDef m_def;
    float m_phase = 0;
    Vec3 m_restRotation;
    Vec3 m_restScale;
    Vec2 m_appliedOffset;
};

}  // namespace content
