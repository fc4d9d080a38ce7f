/*
 * Runs one HTTP request as a curl easy handle inside a shared multi handle and gathers the answer
 * in memory. The constructor sets the connection options, then the content, and joins the multi
 * handle last, when the request is complete. While the multi handle is driven, curl hands body
 * chunks to `Receive`; once the transfer is reported as ended, `TakeResponse` builds the response.
 * It moves the body out, so it is called once. Curl holds a pointer to the object and to its
 * buffers, so the object must stay where it is until the destructor detaches it.
 */
#include "platform/net/curl/Transfer.h"

#include <cmath>

namespace engine {

namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 10;
constexpr long SILENCE_SECONDS = 60;
constexpr long FIRST_ERROR_STATUS = 400;

/// An answer is held in memory, so one that never ends must be cut off.
constexpr std::size_t MAX_BODY_BYTES = 256 << 20;

bool IsLoopback(const Url& url) {
    return url.host == "localhost" || url.host == "127.0.0.1" || url.host == "::1";
}

// Curl copies the name and the bytes, so the caller's strings need not outlive the call. The
// explicit size lets the bytes contain zeros.
curl_mimepart* AddPart(curl_mime* multipart, const std::string& name, const std::string& bytes) {
    curl_mimepart* part = curl_mime_addpart(multipart);
    curl_mime_name(part, name.c_str());
    curl_mime_data(part, bytes.data(), bytes.size());
    return part;
}

// `Unknown` takes in whatever is not listed, such as a failed certificate check, too many
// redirects, or the write error that `Receive` causes at the size limit.
ConnectionFault FaultOf(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return ConnectionFault::NameNotResolved;
        case CURLE_OPERATION_TIMEDOUT: return ConnectionFault::TimedOut;
        case CURLE_COULDNT_CONNECT:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE: return ConnectionFault::Broken;
        default: return ConnectionFault::Unknown;
    }
}

}  // namespace

Transfer::Transfer(CURLM* multi, TransferDef def) : m_multi(multi) {
    SetConnection(def);
    SetContent(def.request);
    curl_easy_setopt(m_handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(m_multi, m_handle);
}

Transfer::~Transfer() {
    // The order matters: the handle leaves the multi handle before it is freed, and the form and
    // header list go last because the handle refers to them. Both may still be null, which their
    // free functions accept.
    curl_multi_remove_handle(m_multi, m_handle);
    curl_easy_cleanup(m_handle);
    curl_mime_free(m_multipart);
    curl_slist_free_all(m_headers);
}

void Transfer::SetConnection(const TransferDef& def) {
    curl_easy_setopt(m_handle, CURLOPT_URL, def.url.text.c_str());
    curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    // Redirects have their own list, so an answer cannot lead the request on to another scheme
    // such as file.
    curl_easy_setopt(m_handle, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    // The option call is variadic and reads a long, so a bool or an int must be widened first.
    curl_easy_setopt(m_handle, CURLOPT_FOLLOWLOCATION, long(def.request.followRedirects));
    curl_easy_setopt(m_handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(m_handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // With 2 the certificate must also name the host; the check above alone would accept a valid
    // certificate of another host.
    curl_easy_setopt(m_handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!def.caFile.empty()) curl_easy_setopt(m_handle, CURLOPT_CAINFO, def.caFile.c_str());
    if (IsLoopback(def.url)) curl_easy_setopt(m_handle, CURLOPT_PROXY, "");

    curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
    // Without this, dropping a request waits for its name look-up, and quitting with it.
    curl_easy_setopt(m_handle, CURLOPT_QUICK_EXIT, 1L);
    // Rounded up because curl takes 0 as no limit: 0.0004 s becomes 1 ms, and just a timeout of 0
    // leaves the total time open.
    curl_easy_setopt(m_handle, CURLOPT_TIMEOUT_MS, long(std::ceil(def.request.timeout * 1000)));
    curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT, SILENCE_SECONDS);
    // Less than 1 byte a second for 60 seconds ends the transfer as timed out, so even one without
    // a total limit cannot hang in silence.
    curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_TIME, SILENCE_SECONDS);
}

// Files make a multipart form, and `body` is then ignored; without files a form wins over a body.
// With none of the three, no POST data is set.
void Transfer::SetContent(WebRequestDef& request) {
    for (const auto& [name, value] : request.headers) {
        m_headers = curl_slist_append(m_headers, (name + ": " + value).c_str());
    }
    // Curl keeps this pointer and does not copy the list, so the list is freed only in the
    // destructor.
    curl_easy_setopt(m_handle, CURLOPT_HTTPHEADER, m_headers);

    if (!request.files.empty()) {
        m_multipart = curl_mime_init(m_handle);
        for (const auto& [name, value] : request.form.value_or(NamedValues())) AddPart(m_multipart, name, value);
        for (const FormFile& file : request.files) {
            curl_mimepart* part = AddPart(m_multipart, file.field, file.bytes);
            curl_mime_filename(part, file.fileName.c_str());
            curl_mime_type(part, file.contentType.c_str());
        }
        curl_easy_setopt(m_handle, CURLOPT_MIMEPOST, m_multipart);
    } else if (request.form || request.body) {
        // Curl reads these bytes in place while it sends, hence a member and not a local.
        m_sent = request.form ? JoinQuery(*request.form) : std::move(*request.body);
        curl_easy_setopt(m_handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(m_sent.size()));
        curl_easy_setopt(m_handle, CURLOPT_POSTFIELDS, m_sent.data());
    }
}

std::size_t Transfer::Receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    std::string& received = static_cast<Transfer*>(transfer)->m_received;
    // Returning less than was offered makes curl abort the transfer. A body of exactly 268,435,456
    // bytes still passes; one byte more does not.
    if (received.size() + size * count > MAX_BODY_BYTES) return 0;
    received.append(bytes, size * count);
    return size * count;
}

WebResponse Transfer::TakeResponse(CURLcode code) {
    if (code != CURLE_OK) return {.error = curl_easy_strerror(code), .fault = FaultOf(code)};

    long status = 0;
    curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
    WebResponse response{.result = WebResult::Success, .status = int(status), .body = std::move(m_received)};
    // Chooses the last answer of a redirect chain, so headers of the hops before it are left out.
    constexpr int AFTER_REDIRECTS = -1;
    for (curl_header* header = nullptr;
         (header = curl_easy_nextheader(m_handle, CURLH_HEADER, AFTER_REDIRECTS, header));) {
        response.headers.emplace_back(header->name, header->value);
    }
    // A 404 gives `ProtocolError` with "HTTP 404" and keeps its headers and body. A 302 that was
    // not followed counts as a success.
    if (status >= FIRST_ERROR_STATUS) {
        response.result = WebResult::ProtocolError;
        response.error = fmt::format("HTTP {}", status);
    }
    return response;
}

}  // namespace engine
