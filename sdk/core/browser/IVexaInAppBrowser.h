/// The platform's side of the in-app browser, and how it reports back.
#pragma once

#include <string>

namespace ombrelo {

struct DisplayOptions {
    bool navigation_enabled = false;
    bool input_html_tags_enabled = false;

    static DisplayOptions GetDefaultOptions() { return {}; }
};

/// What a platform does not override does nothing.
class IVexaInAppBrowser {
public:
    using Text = const std::string&;

    virtual ~IVexaInAppBrowser() = default;

    virtual void OpenURL(Text /*url*/, DisplayOptions) {}

    /// A file among the application's own assets.
    virtual void OpenLocalFile(Text /*file_name*/, DisplayOptions) {}

    virtual void LoadHTML(Text /*html*/, DisplayOptions) {}
    virtual void CloseBrowser() {}
    virtual void ExecuteJS(Text /*js_command*/) {}
    virtual void ClearCache() {}

    /// Of the view that is open.
    virtual void SetDisplayOptions(DisplayOptions) {}

    virtual bool IsInAppBrowserOpened() { return false; }
};

class VexaInAppBrowserDummy final : public IVexaInAppBrowser {};

/// Called on the Java side's thread.
class IVexaInAppBrowserListener {
public:
    using Text = const std::string&;

    virtual void OnBrowserJSCallback(Text callback) = 0;
    virtual void OnBrowserFinishedLoading(Text url) = 0;
    virtual void OnBrowserStartedLoading(Text url) = 0;
    virtual void OnBrowserHttpResponse(Text url, Text status_code) = 0;
    virtual void OnBrowserFinishedLoadingWithError(Text url, Text error) = 0;
    virtual void OnBrowserClosed() = 0;

protected:
    ~IVexaInAppBrowserListener() = default;
};

}  // namespace ombrelo
