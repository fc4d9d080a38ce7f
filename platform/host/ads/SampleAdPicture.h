/// What every sample ad shows: an owl that floats over the hills under its umbrella.
#pragma once

#include "platform/ui/Elements.h"

namespace engine {

class SampleAdPicture final : public Component {
public:
    /// Fills `parent`, with round corners. The picture is drawn for a height of 470 at a `scale` of 1; `owlX` is where
    /// the owl is, from 0 at the left edge to 1 at the right.
    static SampleAdPicture& AddTo(UiNode parent, float scale, float owlX);

    /// The owl flaps its wings for a moment.
    void Cheer();

private:
    void OnFrame() override;

    void AddLandscape(UiNode stage, float scale);
    void AddOwl(UiNode stage, float scale, float x);

    Ref<Object> m_rays;
    Ref<Object> m_owl;
    Ref<Object> m_wing;
    Ref<RectTransform> m_clouds;
    float m_time = 0;
    float m_cheerLeft = 0;
};

}  // namespace engine
