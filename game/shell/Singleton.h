/// The base of the components that exist once in the process.
#pragma once

#include "game/shell/Engine.h"
#include "platform/scene/Scenes.h"

namespace game {

/// The first `T` to be created outlives every scene; a later one stays an ordinary component. `T::TYPE_NAME` names the
/// object that is made when no scene has brought one.
template <class T>
class Singleton : public Component {
public:
    static bool Exists() { return instance != nullptr; }

    static T& Instance() {
        if (!instance) instance = Scenes::FindComponent<T>();
        if (!instance) Object::Create(T::TYPE_NAME).template Add<T>();
        return *instance;
    }

protected:
    void OnCreate() override {
        // A component of the same scene that woke earlier may have found this one already.
        if (instance && !IsTheInstance()) return;
        instance = static_cast<T*>(this);
        GetObject().KeepAcrossScenes();
    }

    bool IsTheInstance() const { return instance == this; }

private:
    static inline Ref<T> instance;
};

}  // namespace game
