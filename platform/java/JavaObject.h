/// Calls into Java by class and method name. Any thread may make them.
///
///     const JavaObject bridge = JavaObject::Class("com.example.Bridge").CallStatic<JavaObject>("getInstance",
///     activity); bridge.CallStatic("setDebugMode", true);
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// No such class, method or field, arguments of the wrong types, or what a Java method threw.
struct JavaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class JavaMethod;
class JavaValue;
using JavaArguments = std::vector<JavaValue>;
using JavaMethods = std::map<std::string, JavaMethod>;

/// A handle to an object or a class; copies name the same one. Whatever is done through a null one throws.
class JavaObject {
public:
    /// These two throw for a class that the application does not carry.
    static JavaObject Class(const std::string& name);
    static JavaObject New(const std::string& className);

    /// Implements a Java interface. Its methods run on whichever thread the Java side calls them from.
    static JavaObject Proxy(const std::string& interfaceName, JavaMethods methods);

    explicit operator bool() const { return m_state != nullptr; }
    bool operator==(const JavaObject&) const = default;
    const std::string& ClassName() const;

    template <class Result = void, class... Args>
    Result Call(const std::string& method, const Args&... args) const;

    /// Through the class, or through any of its objects.
    template <class Result = void, class... Args>
    Result CallStatic(const std::string& method, const Args&... args) const;

    /// A field of an object, or a static one of a class.
    template <class Result>
    Result Get(const std::string& field) const;
    void Set(const std::string& field, const JavaValue& value) const;

    /// For arguments that are known only at run time.
    JavaValue Invoke(const std::string& method, const JavaArguments& arguments, bool isStatic) const;

private:
    struct State;

    State& Require() const;
    JavaValue Field(const std::string& name) const;

    std::shared_ptr<State> m_state;
};

/// What passes: null, a boolean, an int, a string, an array of strings or an object.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(bool value) : m_value(value) {}
    JavaValue(int value) : m_value(value) {}
    JavaValue(std::string value) : m_value(std::move(value)) {}
    JavaValue(std::string_view value) : m_value(std::string(value)) {}
    JavaValue(const char* value) : m_value(std::string(value)) {}
    JavaValue(std::vector<std::string> value) : m_value(std::move(value)) {}
    JavaValue(JavaObject value) : m_value(std::move(value)) {}

    /// Null reads as an empty string, array or handle. Throws for a value of another type.
    template <class T>
    T As() const {
        if constexpr (!std::is_void_v<T>) {
            if (const T* value = std::get_if<T>(&m_value)) return *value;
            if (std::is_arithmetic_v<T> || m_value.index() != 0) throw JavaError("A Java value is of another type");
            return T();
        }
    }

    bool operator==(const JavaValue&) const = default;

private:
    std::variant<std::monostate, bool, int, std::string, std::vector<std::string>, JavaObject> m_value;
};

/// Any function of the types above. It is called only with arguments that fit it, or with all of them as they are if
/// its one parameter is `const JavaArguments&`.
class JavaMethod {
public:
    template <class Function>
        requires requires(Function function) { std::function(function); }
    JavaMethod(Function function) : m_call(Adapt(std::function(std::move(function)))) {}

    JavaValue operator()(const JavaArguments& arguments) const { return m_call(arguments); }

private:
    using Untyped = std::function<JavaValue(const JavaArguments&)>;

    template <class Result, class... Params>
    static Untyped Adapt(std::function<Result(Params...)> function) {
        const auto call = [function = std::move(function)](const auto&... values) -> JavaValue {
            if constexpr (std::is_void_v<Result>) {
                function(values...);
                return {};
            } else {
                return function(values...);
            }
        };
        if constexpr (std::is_same_v<void(Params...), void(const JavaArguments&)>) {
            return call;
        } else {
            return [call](const JavaArguments& arguments) {
                if (arguments.size() != sizeof...(Params)) throw JavaError("The number of arguments is wrong");
                return [&]<std::size_t... I>(std::index_sequence<I...>) {
                    return call(arguments[I].template As<std::decay_t<Params>>()...);
                }(std::index_sequence_for<Params...>());
            };
        }
    }

    Untyped m_call;
};

template <class Result, class... Args>
Result JavaObject::Call(const std::string& method, const Args&... args) const {
    return Invoke(method, {JavaValue(args)...}, false).template As<Result>();
}

template <class Result, class... Args>
Result JavaObject::CallStatic(const std::string& method, const Args&... args) const {
    return Invoke(method, {JavaValue(args)...}, true).template As<Result>();
}

template <class Result>
Result JavaObject::Get(const std::string& field) const {
    return Field(field).As<Result>();
}

}  // namespace engine
