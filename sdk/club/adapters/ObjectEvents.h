/// What happens to an object, as events that a screen's builder can connect.
#pragma once

#include <utility>

#include "platform/base/Event.h"
#include "platform/ui/RectTransform.h"

namespace ombrelo {

class ActionOnEnable : public engine::Component {
public:
    engine::Event<> action;

private:
    void OnEnable() override { action.Raise(); }
};

class ActionOnDisable : public engine::Component {
public:
    engine::Event<> action;

private:
    void OnDisable() override { action.Raise(); }
};

/// Its first size counts as a change too.
class OnRectTransformDimensionsChanged : public engine::Component {
public:
    engine::Event<> onChanged;

private:
    void OnLateFrame() override {
        const engine::Vec2 size = engine::RectTransform::Of(GetObject()).Size();
        if (std::exchange(m_size, size) != size) onChanged.Raise();
    }

    engine::Vec2 m_size{-1};
};

}  // namespace ombrelo
