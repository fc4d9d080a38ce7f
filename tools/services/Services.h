/// Stands in for the studio's web services, on the loopback interface and over TLS. Its folder holds:
///
///     settings.json    points the game at it; there only once it answers
///     certificate.pem  what the game must trust
///     credentials.json the debug console's phrase, and the login of the saved-data manager
///     snapshots/       what has been uploaded to that
///     requests.jsonl   a line for each request: "method", "path", "params", "body" and "status"
///     app_config.json  the app configuration, which may be replaced at any time
///     club_config.json the club's, likewise
///     analytics_config.json  the analytics client's, likewise
#pragma once

#include <mutex>

#include "tools/services/Site.h"
#include "tools/services/server/Certificate.h"

namespace tools {

class Services {
public:
    /// Answers from now until it is destroyed. Throws if the folder cannot be written.
    explicit Services(const std::string& folder);
    ~Services();

    const std::string& Url() const { return m_site.url; }
    const engine::Json& Settings() const { return m_site.settings; }
    const engine::Json& Credentials() const { return m_site.credentials; }

    /// The logged requests whose path begins so, oldest first.
    std::vector<engine::Json> Requests(std::string_view path = {}) const;

private:
    Response Answer(const Request& request);

    Site m_site;
    Certificate m_certificate;
    mutable std::mutex m_logMutex;
    Server m_server;
};

}  // namespace tools
