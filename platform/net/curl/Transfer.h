/// One request in the hands of libcurl.
#pragma once

#include <curl/curl.h>

#include "platform/net/WebRequest.h"

namespace engine {

struct TransferDef {
    Url url;
    WebRequestDef request;
    std::string caFile;
};

/// Takes part in `multi` for as long as it lives.
class Transfer {
public:
    Transfer(CURLM* multi, TransferDef def);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    CURL* Handle() const { return m_handle; }
    WebResponse TakeResponse(CURLcode code);

private:
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

    void SetConnection(const TransferDef& def);
    void SetContent(WebRequestDef& request);

    CURLM* m_multi;
    CURL* m_handle = curl_easy_init();
    curl_slist* m_headers = nullptr;
    curl_mime* m_multipart = nullptr;
    std::string m_sent;
    std::string m_received;
};

}  // namespace engine
