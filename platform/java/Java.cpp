/*
 * Keeps the definitions of Java classes by name and moves work between the two sides. Handles look
 * a class up through `Definition`; the table behind it fills itself from the libraries on first
 * use and has a mutex of its own. Messages from Java are posted to the main thread, while jobs for
 * the Java side go to a separate worker queue.
 */
#include "platform/java/Java.h"

#include <mutex>

#include "platform/base/Workers.h"
#include "platform/java/Libraries.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"

namespace engine {

namespace {

// Definitions are shared and const. Replacing one swaps the pointer, so an object made earlier
// keeps the definition it was built from.
struct ClassTable {
    ClassTable() {
        for (JavaClassDef& definition : LibraryClasses()) Add(std::move(definition));
    }

    void Add(JavaClassDef definition) {
        const auto shared = std::make_shared<const JavaClassDef>(std::move(definition));
        const std::lock_guard lock(mutex);
        classes[shared->name] = shared;
    }

    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const JavaClassDef>> classes;
};

/// Never freed: the Java thread may still call while the statics are being destroyed.
ClassTable& Table() {
    // The constructor asks the libraries while this static is still being initialized, so a lookup
    // made from there would come back here before the table exists.
    static auto& table = *new ClassTable;
    return table;
}

bool Deliver(const Object& object, std::string_view method, const std::string& text) {
    bool taken = false;
    // By index: a receiver may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        auto* receiver = dynamic_cast<JavaMessageReceiver*>(object.Components()[i].get());
        // There is no early exit: the other receivers on the object get the message too.
        if (receiver && receiver->OnJavaMessage(method, text)) taken = true;
    }
    return taken;
}

}  // namespace

JavaObject Java::CurrentActivity() {
    return JavaObject::Class(PLAYER_CLASS).Get<JavaObject>("currentActivity");
}

JavaObject Java::ApplicationContext(const JavaObject& activity) {
    return activity.Call<JavaObject>("getApplicationContext");
}

void Java::SendMessage(std::string objectName, std::string method, std::string text) {
    MainThread::Post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        const Object* object = Object::Find(objectName);
        if (!object && Scenes::Loaded().empty()) return;  // the application has quit while it was under way
        if (!object || !Deliver(*object, method, text)) {
            Log::Warning("The message {} from Java finds no receiver on \"{}\"", method, objectName);
        }
    });
}

void Java::RunOnJavaThread(std::function<void()> job) {
    static Workers thread;
    thread.Queue(std::move(job));
}

std::shared_ptr<const JavaClassDef> Java::Definition(const std::string& className) {
    const std::lock_guard lock(Table().mutex);
    const auto found = Table().classes.find(className);
    if (!available || found == Table().classes.end()) throw JavaError("There is no Java class " + className);
    // The shared pointer keeps the definition alive for the caller after the lock is released,
    // even if `Define` then replaces it.
    return found->second;
}

void Java::Define(JavaClassDef definition) {
    Table().Add(std::move(definition));
}

void Java::Redefine(const std::string& className, const std::string& method, JavaMethod body) {
    JavaClassDef definition = *Definition(className);
    definition.staticMethods.insert_or_assign(method, std::move(body));
    Define(std::move(definition));
}

}  // namespace engine
