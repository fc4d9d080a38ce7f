/// Tells the objects under one finger what it does.
#pragma once

#include <functional>

#include "platform/base/Log.h"
#include "platform/input/Pointer.h"

namespace engine {

/// Finds the topmost object that reacts at a point of the screen, or null.
using Picker = std::function<Object*(Vec2)>;

/// The nearest object from `start` upwards that has a running `Handler`.
template <class Handler>
Object* FindHandler(Object* start) {
    for (Object* object = start; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) return object;
        }
    }
    return nullptr;
}

/// Calls `method` on each enabled `Handler` of the object, if that still exists.
template <class Handler, class Parameter, class Argument>
void SendTo(Ref<Object> target, void (Handler::*method)(Parameter), const Argument& argument) {
    for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
        Component* component = target->Components()[i].get();
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsEnabled()) Guarded([&] { (handler->*method)(argument); });
    }
}

class Gesture {
public:
    Gesture(int finger, Vec2 position);

    PointerState& State() const { return *m_state; }

    // `under` is what the finger is over in this frame.
    void Begin(Object* under);
    void Continue(Object* under);
    void End(bool mayClick);

private:
    void Hover(Object* under);

    std::shared_ptr<PointerState> m_state;
    Ref<Object> m_pressed;
    Ref<Object> m_clicked;
    Ref<Object> m_dragged;
    Ref<Object> m_hovered;
};

}  // namespace engine
