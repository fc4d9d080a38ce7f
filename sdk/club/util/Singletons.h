/// How the club's components that live as long as the process stay the only ones of their kind.
#pragma once

#include "platform/scene/Object.h"

namespace ombrelo {

/// The first becomes `instance` and outlives the scenes. A later one loses its object, and the answer is false.
template <class T>
bool KeepAsOnly(engine::Ref<T>& instance, T& component) {
    if (instance) {
        component.GetObject().DestroyNow();
        return false;
    }
    instance = component;
    component.GetObject().KeepAcrossScenes();
    return true;
}

}  // namespace ombrelo
