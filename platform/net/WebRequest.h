/// Requests over `http` and `https`, which run beside the frames. Main thread only.
///
///     const WebResponse response = co_await WebRequest::Get(url).Completion();
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Future.h"
#include "platform/net/Url.h"

namespace engine {

class Network {
public:
    /// Whether the device has a connection, as far as the host can tell without trying it.
    static inline bool reachable = true;

    /// Certificates to trust besides the system's; empty for none.
    static inline std::string caFile;
};

struct FormFile {
    std::string field;
    std::string fileName;
    std::string bytes;
    std::string contentType = "application/octet-stream";
};

struct WebRequestDef {
    std::string url;
    NamedValues headers;

    /// Any of these three makes it a POST: of a multipart form with files, else of the form, else of the body.
    std::vector<FormFile> files;
    std::optional<NamedValues> form;
    std::optional<std::string> body;

    /// Real seconds for the whole request. With 0 only a connection that stays silent for a minute is given up.
    float timeout = 0;

    /// If not, a redirect is the answer. For requests whose headers must reach nobody else.
    bool followRedirects = true;
};

enum class WebResult {
    Success,
    ConnectionError,  // no whole answer: a bad address, no connection, a certificate, a time-out, an abort
    ProtocolError,    // an answer with a status from 400 up
};

/// What kind of connection error it was, where that is known.
enum class ConnectionFault { Unknown, NameNotResolved, TimedOut, Broken };

struct WebResponse {
    WebResult result = WebResult::ConnectionError;
    int status = 0;
    std::string error;  // empty on success
    NamedValues headers;
    std::string body;
    ConnectionFault fault = ConnectionFault::Unknown;

    bool Succeeded() const { return result == WebResult::Success; }

    /// Whatever the letter case of its name; empty if there is none.
    std::string Header(std::string_view name) const;
};

/// Copies name the same request, and dropping them leaves it running. One whose address is no web address is done as
/// soon as it is made.
class WebRequest {
public:
    static WebRequest Send(WebRequestDef def);
    static WebRequest Get(std::string url);
    static WebRequest PostForm(std::string url, NamedValues form, std::vector<FormFile> files = {});
    static WebRequest PostJson(std::string url, std::string json);

    bool IsDone() const { return m_completion.IsDone(); }

    /// Once it is done.
    const WebResponse& Response() const { return m_completion.Get(); }

    /// To await, or to give a callback. A failure is a response like any other.
    Future<WebResponse> Completion() const { return m_completion; }

    /// Ends it now as a connection error, unless it is done.
    void Abort() const;

private:
    WebRequest() = default;

    std::uint64_t m_id = 0;
    Future<WebResponse> m_completion;
};

}  // namespace engine
