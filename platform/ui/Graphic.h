/// The base of all that a canvas draws. An object has one at most; a disabled one is neither drawn nor touched.
#pragma once

#include "platform/render/Fadable.h"
#include "platform/render/Painter.h"
#include "platform/ui/RectTransform.h"

namespace engine {

/// As it stands it draws nothing, which makes it an unseen area that takes touches.
class Graphic : public Component, public Fadable {
public:
    Color color = WHITE;
    bool raycastTarget = true;
    float raycastMargin = 0;  // how far outside its rectangle a small finger still hits it

    RectTransform& GetRect() const { return RectTransform::Of(GetObject()); }

    /// Called for each frame that is drawn. `area` is the local rectangle, `tint` is `color` faded by the groups.
    virtual void Draw(Painter&, const Mat4& /*toWorld*/, const Rect& /*area*/, Color /*tint*/) {}

    float Alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }
};

}  // namespace engine
