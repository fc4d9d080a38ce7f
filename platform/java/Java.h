/// The Java side as a whole: its classes, its thread, and its messages to the application. On the desktop each library
/// is a stand-in in a subfolder, which has its line in Libraries.cpp.
#pragma once

#include <string_view>

#include "platform/java/JavaObject.h"

namespace engine {

/// For a component that the Java side addresses by the name of its object.
class JavaMessageReceiver {
public:
    /// False if it has no method of that name.
    virtual bool OnJavaMessage(std::string_view method, const std::string& text) = 0;

protected:
    ~JavaMessageReceiver() = default;
};

struct JavaClassDef {
    std::string name;
    JavaMethods staticMethods;
    JavaMethods methods;
    std::map<std::string, JavaValue> staticFields;  // constants
    std::map<std::string, JavaValue> fields;        // as a new object has them
};

struct JavaCall {
    std::string className;
    std::string method;
    JavaArguments arguments;
};

class Java {
public:
    /// The engine's player class. Its static field "currentActivity" holds the running activity.
    static constexpr const char* PLAYER_CLASS = "com.stagio.player.StagioPlayer";

    /// Whether the platform has a Java side; without one there are no classes. Set before the first scene.
    static inline bool available = true;

    /// Told of every call, on the caller's thread. Set before the first call.
    static inline std::function<void(const JavaCall&)> onCall;

    static JavaObject CurrentActivity();
    static JavaObject ApplicationContext(const JavaObject& activity);

    // For the libraries. Any thread.

    /// Reaches the receivers on the active object of that name, on the main thread at the start of a coming frame.
    static void SendMessage(std::string objectName, std::string method, std::string text);

    /// Runs `job` on the Java side's own thread, after those queued before it.
    static void RunOnJavaThread(std::function<void()> job);

    /// Throws `JavaError` for a class that is not there.
    static std::shared_ptr<const JavaClassDef> Definition(const std::string& className);

    /// Adds a class, or takes the place of the one of that name.
    static void Define(JavaClassDef definition);

    /// Puts another body in the place of one static method.
    static void Redefine(const std::string& className, const std::string& method, JavaMethod body);
};

}  // namespace engine
