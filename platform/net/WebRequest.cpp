#include "platform/net/WebRequest.h"

#include <algorithm>
#include <map>

#include "platform/base/MainThread.h"
#include "platform/base/Strings.h"
#include "platform/net/curl/TransferThread.h"

namespace engine {

namespace {

struct Running {
    Future<WebResponse> completion;
    PendingWork pending;
};

// Only the number of a request crosses to the other thread, so its callbacks never leave this one.
std::map<std::uint64_t, Running> s_running;
std::uint64_t s_lastId = 0;

void Finish(std::uint64_t id, WebResponse response) {
    if (const auto request = s_running.extract(id)) request.mapped().completion.Resolve(std::move(response));
}

TransferThread& Transfers() {
    static TransferThread thread([](std::uint64_t id, WebResponse response) {
        MainThread::Post([id, response = std::move(response)]() mutable { Finish(id, std::move(response)); });
    });
    return thread;
}

bool BreaksLine(const std::pair<std::string, std::string>& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

}  // namespace

std::string WebResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (ToLower(key) == ToLower(name)) return value;
    }
    return {};
}

WebRequest WebRequest::Send(WebRequestDef def) {
    WebRequest request;
    const std::optional<Url> url = Url::Parse(def.url);
    if (!url || !url->IsWeb()) {
        request.m_completion.Resolve({.error = "Not an http or https address with a host"});
    } else if (std::ranges::any_of(def.headers, BreaksLine)) {
        request.m_completion.Resolve({.error = "A request header holds a line break"});
    } else {
        request.m_id = ++s_lastId;
        s_running[request.m_id].completion = request.m_completion;
        Transfers().Start(request.m_id, {*url, std::move(def), Network::caFile});
    }
    return request;
}

WebRequest WebRequest::Get(std::string url) {
    return Send({.url = std::move(url)});
}

WebRequest WebRequest::PostForm(std::string url, NamedValues form, std::vector<FormFile> files) {
    return Send({.url = std::move(url), .files = std::move(files), .form = std::move(form)});
}

WebRequest WebRequest::PostJson(std::string url, std::string json) {
    return Send({.url = std::move(url), .headers = {{"Content-Type", "application/json"}}, .body = std::move(json)});
}

void WebRequest::Abort() const {
    if (IsDone()) return;
    Transfers().Cancel(m_id);
    Finish(m_id, {.error = "Request aborted"});
}

}  // namespace engine
