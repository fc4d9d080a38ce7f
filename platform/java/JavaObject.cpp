/*
 * Implements the handle through a shared state: a class definition and the current values of the
 * fields. Calls find their body by name in the definition and run it on the caller's thread; field
 * access goes through the state's mutex, which is not held during a call.
 */
#include "platform/java/JavaObject.h"

#include <mutex>

#include <fmt/core.h>

#include "platform/java/Java.h"

namespace engine {

struct JavaObject::State {
    std::shared_ptr<const JavaClassDef> type;
    std::map<std::string, JavaValue> fields;
    std::mutex fieldsMutex;

    // The caller holds `fieldsMutex`. An unknown name throws instead of adding a field.
    JavaValue& Field(const std::string& name) {
        const auto found = fields.find(name);
        if (found == fields.end()) throw JavaError(fmt::format("{} has no field {}", type->name, name));
        return found->second;
    }
};

JavaObject JavaObject::Class(const std::string& name) {
    JavaObject object = New(name);
    // The static fields are copied into this handle's state, so `Set` on it reaches its copies but
    // not the definition.
    object.m_state->fields = object.m_state->type->staticFields;
    return object;
}

JavaObject JavaObject::New(const std::string& className) {
    const auto type = Java::Definition(className);
    JavaObject object;
    object.m_state.reset(new State{type, type->fields});
    return object;
}

JavaObject JavaObject::Proxy(const std::string& interfaceName, JavaMethods methods) {
    JavaClassDef type{.name = interfaceName, .methods = std::move(methods)};
    JavaObject object;
    // The type stays out of the class table, so a proxy needs no registered class.
    object.m_state.reset(new State{std::make_shared<JavaClassDef>(std::move(type))});
    return object;
}

const std::string& JavaObject::ClassName() const {
    return Require().type->name;
}

void JavaObject::Set(const std::string& field, const JavaValue& value) const {
    const std::lock_guard lock(Require().fieldsMutex);
    m_state->Field(field) = value;
}

JavaValue JavaObject::Invoke(const std::string& method, const JavaArguments& arguments, bool isStatic) const {
    // A static call looks the class up anew, so `Redefine` also reaches handles made before it.
    // The local pointer keeps the body alive while it runs.
    const auto type = isStatic ? Java::Definition(ClassName()) : Require().type;
    const JavaMethods& methods = isStatic ? type->staticMethods : type->methods;
    const auto found = methods.find(method);
    if (found == methods.end()) throw JavaError(fmt::format("{} has no method {}", type->name, method));

    // Comes after the lookup but before the arguments are checked: an unknown method is not
    // reported here, a call with wrong arguments is.
    if (Java::onCall) Java::onCall({type->name, method, arguments});
    try {
        return found->second(arguments);
    } catch (const JavaError& error) {
        throw JavaError(fmt::format("{}.{}: {}", type->name, method, error.what()));
    }
}

JavaObject::State& JavaObject::Require() const {
    if (!m_state) throw JavaError("A null Java object was used");
    return *m_state;
}

JavaValue JavaObject::Field(const std::string& name) const {
    const std::lock_guard lock(Require().fieldsMutex);
    return m_state->Field(name);
}

}  // namespace engine
