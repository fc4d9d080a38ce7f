/// Sizes its own rectangle, about its pivot, to what the object's group, text or image would like.
#pragma once

#include "platform/ui/layout/Layout.h"

namespace engine {

enum class FitAxes { Width, Height, Both };

class ContentSizeFitter final : public Component {
public:
    explicit ContentSizeFitter(FitAxes axes = FitAxes::Height) : m_axes(axes) {}

    bool Fits(Axis axis) const { return m_axes != (axis == Horizontal ? FitAxes::Height : FitAxes::Width); }

    void Fit(Axis axis) const {
        RectTransform& rect = RectTransform::Of(GetObject());
        if (Fits(axis)) rect.SetSize(axis, Layout::Measure(rect, axis).preferred);
    }

private:
    void OnEnable() override { Layout::MarkForRebuild(*this); }

    FitAxes m_axes;
};

}  // namespace engine
