/// Shows web pages, pages among the assets and HTML text in a view over the game.
#pragma once

#include <memory>

#include "platform/base/SharedEvent.h"
#include "sdk/core/browser/IVexaInAppBrowser.h"

namespace ombrelo {

/// Its events are raised on the Java side's thread, from where their handlers may call it in turn.
class VexaInAppBrowser final : private IVexaInAppBrowserListener {
public:
    using Text = const std::string&;

    engine::SharedEvent<Text> BrowserJSCallbackEvent;
    engine::SharedEvent<Text> BrowserFinishedLoadingEvent;                 // the URL
    engine::SharedEvent<Text> BrowserStartedLoadingEvent;                  // the URL
    engine::SharedEvent<Text, Text> BrowserHttpResponseEvent;              // the URL and the status code
    engine::SharedEvent<Text, Text> BrowserFinishedLoadingWithErrorEvent;  // the URL and the error
    engine::SharedEvent<> BrowserClosedEvent;

    static VexaInAppBrowser& Instance();

    void OpenURL(Text url, DisplayOptions options = {}) { m_browser->OpenURL(url, options); }
    void OpenLocalFile(Text file_name, DisplayOptions options = {}) { m_browser->OpenLocalFile(file_name, options); }
    void LoadHTML(Text html, DisplayOptions options = {}) { m_browser->LoadHTML(html, options); }
    void CloseBrowser() { m_browser->CloseBrowser(); }
    void ExecuteJS(Text js_command) { m_browser->ExecuteJS(js_command); }
    void ClearCache() { m_browser->ClearCache(); }
    void SetDisplayOptions(DisplayOptions options) { m_browser->SetDisplayOptions(options); }
    bool IsInAppBrowserOpened() { return m_browser->IsInAppBrowserOpened(); }

private:
    VexaInAppBrowser();

    void OnBrowserJSCallback(Text callback) override { BrowserJSCallbackEvent.Raise(callback); }
    void OnBrowserFinishedLoading(Text url) override { BrowserFinishedLoadingEvent.Raise(url); }
    void OnBrowserStartedLoading(Text url) override { BrowserStartedLoadingEvent.Raise(url); }
    void OnBrowserHttpResponse(Text url, Text status_code) override {
        BrowserHttpResponseEvent.Raise(url, status_code);
    }
    void OnBrowserFinishedLoadingWithError(Text url, Text error) override {
        BrowserFinishedLoadingWithErrorEvent.Raise(url, error);
    }
    void OnBrowserClosed() override { BrowserClosedEvent.Raise(); }

    std::unique_ptr<IVexaInAppBrowser> m_browser;
};

}  // namespace ombrelo
