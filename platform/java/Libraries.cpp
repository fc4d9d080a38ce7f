/*
 * Gathers the class definitions of the player and of each library into one list, from which the
 * class table is filled.
 */
#include "platform/java/Libraries.h"

#include "platform/java/ads/AdsLibrary.h"
#include "platform/java/browser/BrowserLibrary.h"
#include "platform/java/signin/AmazonLibrary.h"
#include "platform/java/tools/ToolsLibrary.h"

namespace engine {

namespace {

// Built from proxies because they need no lookup in the class table, which is still being filled
// when this runs.
std::vector<JavaClassDef> PlayerClasses() {
    const JavaObject context = JavaObject::Proxy("android.content.Context", {});
    const JavaObject activity =
        JavaObject::Proxy("android.app.Activity", {{"getApplicationContext", [context] { return context; }}});
    return {{.name = Java::PLAYER_CLASS, .staticFields = {{"currentActivity", activity}}}};
}

// Order matters if two libraries define the same class name: the later one replaces the earlier.
constexpr std::vector<JavaClassDef> (*LIBRARIES[])() = {
    PlayerClasses, AdsLibrary, ToolsLibrary, BrowserLibrary, AmazonLibrary,
};

}  // namespace

std::vector<JavaClassDef> LibraryClasses() {
    std::vector<JavaClassDef> all;
    for (const auto library : LIBRARIES) {
        for (JavaClassDef& definition : library()) all.push_back(std::move(definition));
    }
    return all;
}

}  // namespace engine
