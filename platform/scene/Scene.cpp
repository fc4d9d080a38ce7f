/*
 * Fills a scene with root objects, lists the active ones and destroys them all.
 */
#include "platform/scene/Scene.h"

#include "platform/base/Log.h"

namespace engine {

Object& Scene::Add(std::string name, Vec3 position) {
    Object& object = *new Object(std::move(name), *this, nullptr, m_building);
    object.SetLocalPosition(position);
    return object;
}

void Scene::Build(const SceneDef& def) {
    m_building = true;
    // Objects added before a builder throws are still released below.
    Guarded([&] { def.build(*this); });
    m_building = false;

    // The builder may have moved a root below another, where it is still held.
    std::vector<Object*> objects;
    for (const Object* root : m_roots) root->CollectTree(objects, true);
    Object::Release(objects);
}

// Relies on DestroyNow to take the root off m_roots, or the loop would not end.
void Scene::DestroyObjects() {
    while (!m_roots.empty()) m_roots.front()->DestroyNow();
}

void Scene::CollectActive(std::vector<Object*>& objects) const {
    for (const Object* root : m_roots) {
        if (root->IsActive()) root->CollectTree(objects, false);
    }
}

}  // namespace engine
