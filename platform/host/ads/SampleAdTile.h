/// A small sample ad over the running game, which it does not pause: a panel or a banner.
#pragma once

#include "platform/ui/Elements.h"

namespace engine {

struct SampleAdTileDef {
    std::string name;  // of the button that it is
    std::string network;
    Vec2 corner;  // of the safe area: from 0 to 1 along each axis
    Vec2 size;
    Vec2 offset{};
    bool animated = false;
    std::function<void()> onClick;
};

class SampleAdTile final : public Component {
public:
    static SampleAdTile& Show(const SampleAdTileDef& def);

    /// Destroys it.
    void Hide(bool animated);

private:
    void OnFrame() override;
    void Place() const;

    SampleAdTileDef m_def;
    Ref<RectTransform> m_tile;
    float m_presence = 0;  // from 0 to 1
    bool m_leaving = false;
};

}  // namespace engine
