/// A component that places its object on a canvas, so that an animation can move it without knowing what it is.
#pragma once

#include "platform/base/Math.h"

namespace engine {

class Anchored {
public:
    /// In pixels of the canvas.
    virtual Vec2 AnchoredPosition() const = 0;
    virtual void SetAnchoredPosition(Vec2 position) = 0;

protected:
    ~Anchored() = default;
};

}  // namespace engine
