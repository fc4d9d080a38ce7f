/*
 * Builds, moves, switches and destroys the objects of a scene tree. Parents and scenes list
 * objects by plain pointer, while each object owns its components. Changes of activity go through
 * `RefreshActivity`, which first settles the flags of whole trees and then calls the components,
 * so callbacks meet a consistent tree. Destruction marks the tree, runs the callbacks, unlinks it
 * and hands its objects to `World`.
 */
#include "platform/scene/Object.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/base/TypeName.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"

namespace engine {

Object::Object(std::string name, Scene& scene, Object* parent, bool held)
    : layer(parent ? parent->layer : 0), m_name(std::move(name)), m_scene(&scene), m_parent(parent), m_held(held) {
    // Set directly, as there are no components yet to be told.
    m_active = !held && (!parent || parent->m_active);
    Siblings().push_back(this);
}

Object& Object::Create(std::string name) {
    return Scenes::Active().Add(std::move(name));
}

Object* Object::Find(std::string_view name) {
    for (Object* object : Scenes::ActiveObjects()) {
        if (object->m_name == name) return object;
    }
    return nullptr;
}

std::string Object::Path() const {
    return m_parent ? m_parent->Path() + '/' + m_name : m_name;
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

void Object::Attach(std::unique_ptr<Component> component) {
    static std::uint64_t created = 0;
    component->m_object = this;
    component->m_creationOrder = ++created;
    // The component is in the list before it wakes, so `OnCreate` can already find it with `Get`.
    // It may also add others: the list can grow, but the component itself stays where it is.
    m_components.emplace_back(std::move(component))->Refresh();
}

std::vector<Component*> Object::ComponentsInTree(bool includeInactive) const {
    std::vector<Object*> objects;
    CollectTree(objects, includeInactive);
    std::vector<Component*> components;
    for (const Object* object : objects) {
        for (const auto& component : object->m_components) components.push_back(component.get());
    }
    return components;
}

void Object::CollectTree(std::vector<Object*>& objects, bool includeInactive) const {
    // Parents come before their children, and the starting object is taken whatever its own switch
    // says.
    objects.push_back(const_cast<Object*>(this));
    for (const Object* child : m_children) {
        if (includeInactive || child->m_activeSelf) child->CollectTree(objects, includeInactive);
    }
}

Object& Object::AddChild(std::string name, Vec3 localPosition) {
    if (m_destroyed) throw std::logic_error(fmt::format("{} is destroyed and takes no child", m_name));
    Object& child = *new Object(std::move(name), *m_scene, this, false);
    child.m_localPosition = localPosition;
    return child;
}

Object* Object::FindChild(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    for (Object* child : m_children) {
        // The first child with a matching name decides. For "Panel/Items", a second "Panel" is not
        // searched when the first has no "Items".
        if (child->m_name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

std::vector<Object*>& Object::Siblings() const {
    return m_parent ? m_parent->m_children : m_scene->m_roots;
}

void Object::SetParent(Object* parent, bool keepWorld) {
    // `IsWithin` also holds for the object itself. A loop in the parents would make the recursions
    // along them endless.
    if (parent && parent->IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot stand below itself", Path()));
    MoveTo(parent ? *parent->m_scene : *m_scene, parent, keepWorld);
}

void Object::KeepAcrossScenes() {
    MoveTo(Scenes::Kept(), nullptr, true);
}

void Object::MoveTo(Scene& scene, Object* parent, bool keepWorld) {
    if (m_destroyed || (parent && parent->m_destroyed)) return;
    // Read before relinking, since the place in the world depends on the old parent.
    const Vec3 position = Position();
    const Vec3 rotation = Rotation();
    const Vec3 scale = WorldScale();

    // `Siblings` follows `m_parent` and `m_scene`, so the object leaves the old list before either
    // changes and joins the new one after both have.
    std::erase(Siblings(), this);
    std::vector<Object*> tree;
    CollectTree(tree, true);
    for (Object* object : tree) object->m_scene = &scene;
    m_parent = parent;
    Siblings().push_back(this);
    InvalidateMatrix();

    if (keepWorld) {
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        // A world scale of 2 under a parent of scale 4 becomes 0.5 locally. If the parent is flat
        // on some axis, the division is impossible and the local scale stays.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
        SetRotation(rotation);
        SetPosition(position);
    }
    RefreshActivity({this});
}

int Object::SiblingIndex() const {
    return m_destroyed ? 0 : int(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    if (m_destroyed) return;
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    // The size is taken after the removal: among three siblings, index 9 becomes 2, the last
    // place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(INT32_MAX);
}

void Object::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    RefreshActivity({this});
}

void Object::RefreshActivity(const std::vector<Object*>& roots) {
    std::vector<Component*> affected;
    for (Object* root : roots) root->PropagateActivity(affected);
    // Creation order holds across all the given trees, not tree by tree.
    std::ranges::sort(affected, {}, &Component::CreationOrder);
    for (Component* component : affected) component->Refresh();
}

void Object::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = m_activeSelf && !m_held && !m_destroyed && (!m_parent || m_parent->m_active);
    // Activity below depends on this object's, so if that is unchanged, the descendants need no
    // visit.
    if (active == m_active) return;
    m_active = active;
    for (const auto& component : m_components) affected.push_back(component.get());
    for (Object* child : m_children) child->PropagateActivity(affected);
}

void Object::Release(const std::vector<Object*>& roots) {
    // Every root is let go before any component wakes. Children need no flag of their own, because
    // an inactive parent holds them back.
    for (Object* root : roots) root->m_held = false;
    RefreshActivity(roots);
}

void Object::Destroy(float delay) {
    World::QueueDestruction(*this, delay);
}

void Object::DestroyNow() {
    if (m_destroyed) return;
    std::vector<Object*> tree;
    CollectTree(tree, true);
    // A descendant may be in the middle of its own destruction, whose callbacks have brought us here.
    std::erase_if(tree, [](const Object* object) { return object->m_destroyed; });
    // The whole tree is marked before any callback runs, so a nested `DestroyNow` on a part of it
    // returns at once and `AddChild` refuses.
    for (Object* object : tree) object->m_destroyed = true;

    // Everything that runs gets its `OnDisable` here, before the first `OnDestroy` below.
    RefreshActivity({this});
    for (const Object* object : tree) {
        // Goes by index because `OnDestroy` may add components, which would invalidate iterators.
        for (std::size_t i = 0; i < object->m_components.size(); ++i) object->m_components[i]->TearDown();
    }

    // Only the top is unlinked from its siblings; the objects below keep their parents and go with
    // it.
    std::erase(Siblings(), this);
    m_parent = nullptr;
    for (Object* object : tree) {
        for (const auto& component : object->m_components) component->Retire();
        object->Retire();
        World::Bury(std::unique_ptr<Object>(object));
    }
}

}  // namespace engine
