/*
 * Sets up a folder and a TLS server so that a game can talk to local services, then answers and
 * logs its requests. The constructor fills one Site with routes, settings and credentials, starts
 * the server, and writes the settings file last. Each request then goes through Answer, which
 * finds its route, runs the handler and appends a line to the log that Requests reads back. One
 * mutex keeps the appending and the reading of that log apart.
 */
#include "tools/services/Services.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/JsonRecord.h"
#include "platform/base/ReadFile.h"
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"

namespace tools {

using namespace engine;

namespace {

constexpr const char* SETTINGS_FILE = "settings.json";
constexpr const char* CERTIFICATE_FILE = "certificate.pem";
constexpr const char* CREDENTIALS_FILE = "credentials.json";
constexpr const char* LOG_FILE = "requests.jsonl";
// The port of the last run, taken again if it is free, so that the addresses a game has kept from these services,
// such as those of the catalogue's pictures, still reach them.
constexpr const char* PORT_FILE = "port";
constexpr int INDENT = 2;

constexpr void (*SERVICES[])(Site&) = {
    AddConsoleKey,  AddSavedDataManager, AddAppConfig,  AddErrorReport, AddAdTracking,
    AddPrivacyPage, AddAnalytics,        AddClubConfig, AddClubBackend,
};

bool Takes(const Route& route, const Request& request) {
    // A path without a final slash must match in full: "/club/config" does not take
    // "/club/config/x", while "/club/store/" takes "/club/store/3".
    if (route.method != request.method) return false;
    return route.path.ends_with('/') ? request.path.starts_with(route.path) : request.path == route.path;
}

Request WithoutSecrets(Request request, const Route& route) {
    if (route.loggedParams.empty()) return request;
    // The request came by value, so this strips only the copy for the log; the handler has had the
    // full one.
    std::erase_if(request.params, [&](const auto& param) { return !route.loggedParams.contains(param.first); });
    request.body.clear();
    return request;
}

void DeleteSettings(const Site& site) {
    if (const auto error = DeleteFile(site.PathOf(SETTINGS_FILE))) {
        Log::Warning("Cannot delete {}: {}", site.PathOf(SETTINGS_FILE), error.message());
    }
}

int LastPort(const std::string& folder) {
    const auto text = ReadFile((std::filesystem::path(folder) / PORT_FILE).string());
    // A missing or unreadable file and text that is no number all end as 0, so a first run needs
    // no special case.
    return ParseNumber<int>(Trim(text.value_or(""))).value_or(0);
}

}  // namespace

Services::Services(const std::string& folder) : m_server(&m_certificate, LastPort(folder)) {
    // The folder is made before canonical, which throws for a path that does not exist.
    if (const auto error = CreateFolder(folder)) throw std::system_error(error, "Cannot make " + folder);
    m_site.folder = std::filesystem::canonical(folder);
    // Must be set before the services are added, since they copy the address into their handlers
    // and settings.
    m_site.url = m_server.Url();
    // A run that ended without its destructor may have left this file, which would point a game at
    // services that do not answer yet.
    DeleteSettings(m_site);

    m_site.Write(LOG_FILE, "");
    m_site.Write(PORT_FILE, std::to_string(m_server.Port()) + '\n');
    m_site.Write(CERTIFICATE_FILE, m_certificate.ToPem());
    m_site.settings.Set("ca_file", m_site.PathOf(CERTIFICATE_FILE));
    for (const auto add : SERVICES) add(m_site);
    m_site.Write(CREDENTIALS_FILE, m_site.credentials.Dump(INDENT) + '\n');

    // The routes are complete by now; Answer reads them without a lock, so none may be added
    // later.
    m_server.Start([this](const Request& request) { return Answer(request); });
    m_site.Write(SETTINGS_FILE, m_site.settings.Dump(INDENT) + '\n');
}

Services::~Services() {
    DeleteSettings(m_site);
}

Response Services::Answer(const Request& request) {
    const auto route = std::ranges::find_if(m_site.routes, [&](const Route& one) { return Takes(one, request); });
    // The handler runs outside m_logMutex, so handlers with state of their own need their own
    // lock.
    const Response response =
        route == m_site.routes.end() ? Response{"{}", Response::NOT_FOUND} : route->handler(request);

    // Before the answer leaves, so that whoever has it also finds the line.
    const Request logged = route == m_site.routes.end() ? request : WithoutSecrets(request, *route);
    const Json line = Json::Object({{"method", request.method},
                                    {"path", request.path},
                                    {"params", ToJsonValue(logged.params)},
                                    {"body", logged.body},
                                    {"status", response.status}});
    const std::lock_guard lock(m_logMutex);
    if (const auto error = AppendToFile(m_site.PathOf(LOG_FILE), line.Dump() + '\n')) {
        Log::Warning("Cannot log a request: {}", error.message());
    }
    return response;
}

std::vector<Json> Services::Requests(std::string_view path) const {
    const std::lock_guard lock(m_logMutex);
    std::vector<Json> requests;
    for (const std::string& line : Split(ReadFile(m_site.PathOf(LOG_FILE)).value_or(""), '\n')) {
        const std::optional<Json> request = Json::TryParse(line);
        // Lines that do not parse are skipped, and an empty path matches each of the others.
        if (request && (*request)["path"].AsString().starts_with(path)) requests.push_back(*request);
    }
    return requests;
}

}  // namespace tools
