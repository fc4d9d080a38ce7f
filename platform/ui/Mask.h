/// Shows its object's children only within the object. Outside its rectangle they take no touches either.
#pragma once

#include "platform/scene/Component.h"

namespace engine {

enum class MaskShape {
    Rectangle,  // upright on the screen, and cheap
    Graphic,    // wherever the object's own graphic is opaque
};

class Mask final : public Component {
public:
    MaskShape shape;
    bool showsGraphic;

    explicit Mask(MaskShape maskShape = MaskShape::Rectangle, bool showGraphic = true)
        : shape(maskShape), showsGraphic(showGraphic) {}
};

}  // namespace engine
