/// The list of scenes, and loading and unloading them. Scenes change only at the start of a frame.
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/Event.h"
#include "platform/scene/Scene.h"

namespace engine {

enum class LoadMode { Single, Additive };

/// A load or an unload that is under way.
struct SceneOperation {
    /// Where a load stands when all is ready but its activation.
    static constexpr float HOLD_PROGRESS = 0.9f;

    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
    Event<> OnCompleted;
};

using SceneOperationPtr = std::shared_ptr<SceneOperation>;

class Scenes {
public:
    /// After the scene's objects have woken, before they start.
    static inline Event<Scene&> OnLoaded;

    /// After its objects are gone.
    static inline Event<Scene&> OnUnloaded;

    static void Register(SceneDef def);

    /// Null for a scene that is not registered.
    static const SceneDef* Definition(std::string_view name);
    static const SceneDef* Definition(int buildIndex);

    /// Loads at the start of the next frame. These four throw for a scene that is not registered. A load that
    /// replaces all scenes also ends the loads that are held back at that moment.
    static void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    static void Load(int buildIndex, LoadMode mode = LoadMode::Single);

    /// Loads over the coming frames.
    static SceneOperationPtr LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    static SceneOperationPtr LoadAsync(int buildIndex, LoadMode mode = LoadMode::Single);

    static SceneOperationPtr UnloadAsync(Scene& scene);

    /// Where new objects go. Before the first scene, that is the scene of the kept objects.
    static Scene& Active();
    static void SetActive(Scene& scene);

    /// In the order of their loading, without `Kept` and `System`.
    static Refs<Scene> Loaded();
    static Scene* FindLoaded(std::string_view name);

    /// Holds the objects that outlive every scene.
    static Scene& Kept();

    /// Holds what the host shows over the application. Its objects run on while the application is paused.
    static Scene& System();

    /// Every active object of every scene, parents before their children.
    static std::vector<Object*> ActiveObjects();

    /// The first component of that type on an active object.
    template <class T>
    static T* FindComponent() {
        for (const Object* object : ActiveObjects()) {
            if (T* found = object->Get<T>()) return found;
        }
        return nullptr;
    }

    /// For the host: carries the loads and unloads on by one frame.
    static void Step();

    /// For the host: destroys every object, the kept ones last.
    static void DestroyAll();

private:
    struct Job;

    static SceneOperationPtr QueueLoad(const SceneDef* def, std::string_view asked, LoadMode mode, bool spread);
    static bool Advance(Job& job);
    static void Activate(const SceneDef& def, LoadMode mode);
    static void Unload(Scene& scene);

    static std::vector<std::shared_ptr<Job>> s_jobs;
};

}  // namespace engine
