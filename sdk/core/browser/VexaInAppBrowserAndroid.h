/// The calls to the studio's Java in-app browser library.
#pragma once

#include "platform/java/JavaObject.h"
#include "sdk/core/browser/IVexaInAppBrowser.h"

namespace ombrelo {

class VexaInAppBrowserAndroid final : public IVexaInAppBrowser {
public:
    static constexpr const char* ANDROID_BRIDGE_CLASS = "com.ombrelo.inappbrowser.stagio.StagioBridge";

    /// Needs a Java side. `listener` lives as long as the process.
    explicit VexaInAppBrowserAndroid(IVexaInAppBrowserListener& listener);

    void OpenURL(Text url, DisplayOptions options) override;
    void OpenLocalFile(Text file_name, DisplayOptions options) override;
    void LoadHTML(Text html, DisplayOptions options) override;
    void CloseBrowser() override { m_bridgeClass.CallStatic("closeBrowser"); }
    void ExecuteJS(Text js_command) override { m_bridgeClass.CallStatic("executeJS", js_command); }
    void ClearCache() override { m_bridgeClass.CallStatic("clearCache"); }
    void SetDisplayOptions(DisplayOptions options) override;
    bool IsInAppBrowserOpened() override { return m_bridgeClass.CallStatic<bool>("isInAppBrowserOpened"); }

private:
    engine::JavaObject m_bridgeClass;
};

}  // namespace ombrelo
