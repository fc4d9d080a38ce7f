/// Recipes for objects, found by their resource path.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/Object.h"

namespace engine {

/// Where a new instance goes. What is not set stays as the template has it.
struct Placement {
    Object* parent = nullptr;      // null: the root of the active scene
    std::optional<Vec3> position;  // in the world
    std::string name;              // in place of the template's
};

/// Names a registered template: `Template star = "Rewards/XPStar"`. The path is only ever a key, never a file.
class Template {
public:
    /// Adds components and children to an object. None of them wakes before it returns.
    using Builder = std::function<void(Object&)>;

    static void Register(std::string path, Builder builder);

    /// Builds and wakes an object that has no registered template.
    static Object& Build(const Placement& placement, const Builder& builder);

    Template() = default;
    Template(std::string path) : m_path(std::move(path)) {}
    Template(const char* path) : m_path(path) {}

    /// Whether something is registered under the path.
    explicit operator bool() const;

    const std::string& Path() const { return m_path; }

    /// The last part of the path, which is also the name of each instance.
    std::string Name() const { return m_path.substr(m_path.rfind('/') + 1); }

    /// The instance has woken when this returns, unless its parent is inactive. Throws for an unknown template.
    Object& Instantiate(Placement placement = {}) const;

    template <class T>
    T& Instantiate(Placement placement = {}) const {
        return Instantiate(std::move(placement)).Require<T>();
    }

private:
    std::string m_path;
};

}  // namespace engine
