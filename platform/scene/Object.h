/// A node of a scene: a name, a place in space, children, and the components that make it something.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace engine {

class Scene;

/// An object lives until it is destroyed or its scene is unloaded. A plain pointer or reference to it is good until
/// the end of the frame; whatever is kept longer is a `Ref`.
class Object final : public Tracked {
public:
    /// Which cameras see it: a bit number of their culling mask. Children start with their parent's.
    int layer = 0;

    /// An empty object at the root of the active scene.
    static Object& Create(std::string name);

    /// The first active object of that name in any scene.
    static Object* Find(std::string_view name);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    /// The names from its root down to it, joined by "/".
    std::string Path() const;

    // Components. A search finds a type, its descendants, or an interface. It begins at this object, and on the way
    // down passes over children that are switched off unless it is told to include them.

    /// On an active object the component wakes within this call; in a template, once the whole tree is built.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(component));
        return *component;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Throws when there is none.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }

    template <class T>
    T* InParents() const {
        T* found = Get<T>();
        return found || !m_parent ? found : m_parent->InParents<T>();
    }

    template <class T>
    T* InChildren(bool includeInactive = false) const {
        for (Component* component : ComponentsInTree(includeInactive)) {
            if (T* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }

    template <class T>
    Refs<T> AllInChildren(bool includeInactive = false) const {
        Refs<T> all;
        for (Component* component : ComponentsInTree(includeInactive)) {
            if (T* found = dynamic_cast<T*>(component)) all.emplace_back(found);
        }
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // Hierarchy

    Object& AddChild(std::string name, Vec3 localPosition = {});
    Object* Parent() const { return m_parent; }
    Scene& GetScene() const { return *m_scene; }

    /// The live list: copy it before moving or adding children in a loop.
    const std::vector<Object*>& Children() const { return m_children; }

    /// A child by name, or a descendant by a path such as "Panel/Items"; active or not. "" is the object itself.
    Object* FindChild(std::string_view path);

    /// Whether this is `ancestor` or stands below it.
    bool IsWithin(const Object& ancestor) const;

    /// Becomes the last child of `parent`, or with null a root of its scene. Without `keepWorld` it keeps its local
    /// position, rotation and scale instead of its place in the world.
    void SetParent(Object* parent, bool keepWorld = true);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Activity and life

    /// Its own switch. It is active when that and those of all its ancestors are on.
    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActive() const { return m_active; }
    void SetActive(bool active);

    /// Makes it a root that outlives every scene.
    void KeepAcrossScenes();

    /// At the end of this frame, or of the first one after `delay` seconds of game time; with its children.
    void Destroy(float delay = 0);
    void DestroyNow();

    // Space. Rotations are degrees about z, then x, then y; about z, positive is anticlockwise on the screen.

    Vec3 LocalPosition() const { return m_localPosition; }
    Vec3 LocalRotation() const { return m_localRotation; }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Vec3 degrees);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Vec3 Rotation() const;
    void SetPosition(Vec3 position);
    void SetRotation(Vec3 degrees);

    /// Its scale and those of its ancestors multiplied.
    Vec3 WorldScale() const;

    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(LocalToWorld(), localPoint); }

    /// Not finite while the object has a scale of zero.
    Vec3 ToLocal(Vec3 worldPoint) const;

    const Mat4& LocalToWorld() const {
        if (m_matrixStale) UpdateMatrix();
        return m_localToWorld;
    }

    /// Differs from its last reading if the object or an ancestor has moved since.
    std::uint32_t MoveCount() const {
        LocalToWorld();
        return m_moveCount;
    }

private:
    friend class Scene;
    friend class Template;
    friend class World;

    Object(std::string name, Scene& scene, Object* parent, bool held);

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void Attach(std::unique_ptr<Component> component);
    std::vector<Component*> ComponentsInTree(bool includeInactive) const;
    void CollectTree(std::vector<Object*>& objects, bool includeInactive) const;
    std::vector<Object*>& Siblings() const;
    void MoveTo(Scene& scene, Object* parent, bool keepWorld);

    /// Brings the activity of the trees up to date, then wakes, enables and disables their components.
    static void RefreshActivity(const std::vector<Object*>& roots);
    void PropagateActivity(std::vector<Component*>& affected);

    /// Ends the building of the trees, which lets them wake.
    static void Release(const std::vector<Object*>& roots);

    void SetLocal(Vec3& field, Vec3 value);
    void InvalidateMatrix();
    void UpdateMatrix() const;

    std::string m_name;
    Scene* m_scene;
    Object* m_parent;
    std::vector<Object*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec3 m_localPosition;
    Vec3 m_localRotation;
    Vec3 m_localScale{1};
    mutable Mat4 m_localToWorld{1};
    mutable std::uint32_t m_moveCount = 0;
    mutable bool m_matrixStale = true;

    bool m_activeSelf = true;
    bool m_active = false;
    bool m_held;  // still being built
    bool m_destroyed = false;
};

}  // namespace engine
