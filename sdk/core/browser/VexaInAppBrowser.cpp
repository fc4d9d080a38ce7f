#include "sdk/core/browser/VexaInAppBrowser.h"

#include "platform/java/Java.h"
#include "sdk/core/browser/VexaInAppBrowserAndroid.h"

namespace ombrelo {

VexaInAppBrowser& VexaInAppBrowser::Instance() {
    // Never freed: the Java side keeps it as its listener.
    static auto& instance = *new VexaInAppBrowser;
    return instance;
}

VexaInAppBrowser::VexaInAppBrowser() {
    IVexaInAppBrowserListener& listener = *this;
    if (engine::Java::available) {
        m_browser = std::make_unique<VexaInAppBrowserAndroid>(listener);
    } else {
        m_browser = std::make_unique<VexaInAppBrowserDummy>();
    }
}

}  // namespace ombrelo
