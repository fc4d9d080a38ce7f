/// A group of objects that are loaded and unloaded together.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Object.h"

namespace engine {

struct SceneDef {
    std::string name;
    int buildIndex = -1;  // -1: loaded by name only

    /// Adds the scene's objects. None of them wakes before it returns.
    std::function<void(Scene&)> build;

    /// Slow preparations, such as loading a texture. A load in the background spreads them over frames.
    std::vector<std::function<void()>> warmUps;
};

/// A `Ref<Scene>` reads as empty once the scene is unloaded.
class Scene final : public Tracked {
public:
    const std::string& Name() const { return m_name; }
    int BuildIndex() const { return m_buildIndex; }

    /// A new root object.
    Object& Add(std::string name, Vec3 position = {});

    Refs<Object> Roots() const { return {m_roots.begin(), m_roots.end()}; }

private:
    friend class Object;
    friend class Scenes;

    Scene(std::string name, int buildIndex) : m_name(std::move(name)), m_buildIndex(buildIndex) {}

    void Build(const SceneDef& def);
    void DestroyObjects();
    void CollectActive(std::vector<Object*>& objects) const;

    std::string m_name;
    int m_buildIndex;
    std::vector<Object*> m_roots;
    bool m_building = false;
};

}  // namespace engine
