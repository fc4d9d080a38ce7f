/*
 * Carries calls and events between the in-app browser and its Java library. Calls go out as static
 * methods of the bridge class, with the options copied into a new Java object each time. Events
 * come back through a proxy that the constructor hands over, which passes each one to the C++
 * listener.
 */
#include "sdk/core/browser/VexaInAppBrowserAndroid.h"

namespace ombrelo {

using namespace engine;

namespace {

using Text = const std::string&;

// The class and field names are looked up as text, so they must match the Java class; the C++
// compiler cannot check them.
JavaObject ToJavaObject(DisplayOptions options) {
    const JavaObject object = JavaObject::New("com.ombrelo.inappbrowser.data.DisplayOptions");
    object.Set("navigation_enabled", options.navigation_enabled);
    object.Set("input_html_tags_enabled", options.input_html_tags_enabled);
    return object;
}

// The handlers keep a reference to the listener, so it must outlive the proxy. Each key must be
// the name of a method of the Java interface.
JavaObject ListenerProxy(IVexaInAppBrowserListener& to) {
    return JavaObject::Proxy(
        "com.ombrelo.inappbrowser.stagio.IVexaBrowserEventListener",
        {
            {"onBrowserJSCallback", [&to](Text callback) { to.OnBrowserJSCallback(callback); }},
            {"onBrowserFinishedLoading", [&to](Text url) { to.OnBrowserFinishedLoading(url); }},
            {"onBrowserStartedLoading", [&to](Text url) { to.OnBrowserStartedLoading(url); }},
            {"onBrowserHttpResponse", [&to](Text url, Text status) { to.OnBrowserHttpResponse(url, status); }},
            {"onBrowserFinishedLoadingWithError",
             [&to](Text url, Text error) { to.OnBrowserFinishedLoadingWithError(url, error); }},
            {"onBrowserClosed", [&to] { to.OnBrowserClosed(); }},
        });
}

}  // namespace

VexaInAppBrowserAndroid::VexaInAppBrowserAndroid(IVexaInAppBrowserListener& listener)
    : m_bridgeClass(JavaObject::Class(ANDROID_BRIDGE_CLASS)) {
    m_bridgeClass.CallStatic("setDelegate", ListenerProxy(listener));
}

void VexaInAppBrowserAndroid::OpenURL(Text url, DisplayOptions options) {
    m_bridgeClass.CallStatic("openURL", url, ToJavaObject(options));
}

void VexaInAppBrowserAndroid::OpenLocalFile(Text file_name, DisplayOptions options) {
    OpenURL("file:///android_asset/" + file_name, options);
}

void VexaInAppBrowserAndroid::LoadHTML(Text html, DisplayOptions options) {
    m_bridgeClass.CallStatic("loadHTML", html, ToJavaObject(options));
}

void VexaInAppBrowserAndroid::SetDisplayOptions(DisplayOptions options) {
    m_bridgeClass.CallStatic("setDisplayOptions", ToJavaObject(options));
}

}  // namespace ombrelo
