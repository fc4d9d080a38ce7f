/*
 * Shows web pages as plain rich text in a system sheet. The bridge's methods post their work to
 * the main thread, where one `View` loads a URL, an asset or given HTML, puts it on the sheet and
 * reports each stage to the delegate on the Java thread. Every load passes through `Begin`, which
 * drops the one before it, and ends in `Finish` or `Fail` unless another load or a close comes
 * first.
 */
#include "platform/java/browser/BrowserLibrary.h"

#include <atomic>

#include "platform/base/MainThread.h"
#include "platform/base/Strings.h"
#include "platform/host/sheet/SystemSheet.h"
#include "platform/java/browser/HtmlText.h"
#include "platform/net/WebRequest.h"
#include "platform/scene/Resources.h"

namespace engine {

namespace {

using Text = const std::string&;

constexpr std::string_view ASSET_PREFIX = "file:///android_asset/";
constexpr const char* BLANK_URL = "about:blank";
constexpr const char* UNTITLED = "Web page";
constexpr float LOAD_TIMEOUT = 15;  // seconds

const char* ErrorText(const WebResponse& response) {
    // Comes first because the fault is consulted only for the other failures.
    if (response.result == WebResult::ProtocolError) return "net::ERR_HTTP_RESPONSE_CODE_FAILURE";
    switch (response.fault) {
        case ConnectionFault::NameNotResolved: return "net::ERR_NAME_NOT_RESOLVED";
        case ConnectionFault::TimedOut: return "net::ERR_CONNECTION_TIMED_OUT";
        case ConnectionFault::Broken: return "net::ERR_CONNECTION_ABORTED";
        default: return "net::ERR_FAILED";
    }
}

/// Lives on the main thread, to which the library's methods post.
class View {
public:
    JavaObject delegate;
    // Atomic because `isInAppBrowserOpened` reads it on the caller's thread, without a post.
    std::atomic<bool> isOpen = false;

    void OpenUrl(Text url) {
        Begin(url);
        if (url.starts_with(ASSET_PREFIX)) return OpenAsset(url);
        if (!Network::reachable) return Fail(url, "net::ERR_INTERNET_DISCONNECTED");

        m_request = WebRequest::Send({.url = url, .timeout = LOAD_TIMEOUT});
        m_request->Completion().Then([this, url, load = m_loadCount](const WebResponse& response) {
            // A newer load or a close has raised the count. If load 1 is still under way when load
            // 2 begins, its completion finds 1 against 2 and leaves the new page alone.
            if (load != m_loadCount) return;
            // Status 0 counts as no HTTP answer, so only the failure is reported then.
            if (response.status != 0) Report("onBrowserHttpResponse", {url, std::to_string(response.status)});
            response.Succeeded() ? Finish(url, response.body) : Fail(url, ErrorText(response));
        });
    }

    void LoadHtml(Text html) {
        Begin(BLANK_URL);
        Finish(BLANK_URL, html);
    }

    void Close() {
        // Only the call that finds the view open goes on, so `onBrowserClosed` is reported once,
        // even if closing the sheet calls back into here.
        if (!isOpen.exchange(false)) return;
        DropLoad();
        m_sheet.Close();
        Report("onBrowserClosed", {});
    }

private:
    void Begin(Text url) {
        DropLoad();
        // An open sheet is reused for the next page.
        if (!isOpen.exchange(true)) {
            // The number ties the callback to its own sheet: a late one from sheet 1 does not
            // close sheet 2.
            const auto closed = [this, view = ++m_viewCount](SheetAnswer) {
                if (view == m_viewCount) Close();
            };
            m_sheet = SystemSheet::Show({.onClosed = closed});
        }
        Display({.richText = "Loading…"});
        Report("onBrowserStartedLoading", {url});
    }

    void OpenAsset(Text url) {
        const std::string name = url.substr(ASSET_PREFIX.size());
        // A name with ".." is not looked up at all and fails like a missing file.
        const auto html = Contains(name, "..") ? std::nullopt : Resources::LoadText(name);
        html ? Finish(url, *html) : Fail(url, "net::ERR_FILE_NOT_FOUND");
    }

    void Finish(Text url, Text html) {
        Display(HtmlText::Parse(html));
        Report("onBrowserFinishedLoading", {url});
    }

    void Fail(Text url, Text error) {
        Display({.richText = "<b>This page could not be loaded.</b>\n\n" + error});
        Report("onBrowserFinishedLoadingWithError", {url, error});
    }

    void DropLoad() {
        ++m_loadCount;
        if (m_request) m_request->Abort();
    }

    void Display(HtmlText page) const {
        m_sheet.Change([page = std::move(page)](SheetDef& sheet) {
            sheet.title = page.title.empty() ? UNTITLED : page.title;
            sheet.text = page.richText;
        });
    }

    void Report(const char* method, JavaArguments arguments) const {
        if (!delegate) return;
        // The delegate is copied now, so a report already queued still goes to the old one after
        // `setDelegate`.
        Java::RunOnJavaThread([to = delegate, method, arguments] { to.Invoke(method, arguments, false); });
    }

    SystemSheet m_sheet;
    std::optional<WebRequest> m_request;
    int m_viewCount = 0;
    int m_loadCount = 0;
};

View s_view;

}  // namespace

std::vector<JavaClassDef> BrowserLibrary() {
    const JavaClassDef options{.name = "com.ombrelo.inappbrowser.data.DisplayOptions",
                               .fields = {{"navigation_enabled", false}, {"input_html_tags_enabled", false}}};
    // `openURL` returns before the view has begun, so `isInAppBrowserOpened` may still be false
    // right after it. The last three methods accept their calls and do nothing.
    const JavaClassDef bridge{
        "com.ombrelo.inappbrowser.stagio.StagioBridge",
        {
            {"setDelegate", [](JavaObject proxy) { MainThread::Post([proxy] { s_view.delegate = proxy; }); }},
            {"openURL", [](Text url, JavaObject) { MainThread::Post([url] { s_view.OpenUrl(url); }); }},
            {"loadHTML", [](Text html, JavaObject) { MainThread::Post([html] { s_view.LoadHtml(html); }); }},
            {"closeBrowser", [] { MainThread::Post([] { s_view.Close(); }); }},
            {"isInAppBrowserOpened", [] { return s_view.isOpen.load(); }},
            {"setDisplayOptions", [](JavaObject) {}},
            {"executeJS", [](Text) {}},
            {"clearCache", [] {}},
        }};
    return {options, bridge};
}

}  // namespace engine
