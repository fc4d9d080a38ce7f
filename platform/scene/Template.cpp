/*
 * Maps paths to builder functions and turns them into live objects; registering a path again
 * replaces its builder.
 */
#include "platform/scene/Template.h"

#include <map>
#include <stdexcept>

#include "platform/scene/Scenes.h"

namespace engine {

namespace {

std::map<std::string, Template::Builder> s_builders;

}  // namespace

void Template::Register(std::string path, Builder builder) {
    s_builders[std::move(path)] = std::move(builder);
}

Object& Template::Build(const Placement& placement, const Builder& builder) {
    Object& object = placement.parent ? placement.parent->AddChild(placement.name) : Object::Create(placement.name);
    // Holding the object keeps it from waking while the builder is still adding to it.
    object.m_held = true;
    object.m_active = false;
    try {
        builder(object);
    } catch (...) {
        // A half-built object does not stay behind when its builder throws.
        object.DestroyNow();
        throw;
    }
    // Placed before the release, so that components already find their position as they wake.
    if (placement.position) object.SetPosition(*placement.position);
    Object::Release({&object});
    return object;
}

Template::operator bool() const {
    return s_builders.contains(m_path);
}

Object& Template::Instantiate(Placement placement) const {
    const auto found = s_builders.find(m_path);
    if (found == s_builders.end()) throw std::logic_error("There is no template \"" + m_path + '"');
    if (placement.name.empty()) placement.name = Name();
    return Build(placement, found->second);
}

}  // namespace engine
