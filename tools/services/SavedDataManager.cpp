// Keeps testers' snapshots in "snapshots" of the services' folder, for whoever has logged in.
#include <filesystem>
#include <mutex>
#include <set>

#include <fmt/chrono.h>

#include "platform/base/ReadFile.h"
#include "platform/crypto/Digest.h"
#include "platform/net/Url.h"
#include "platform/storage/Files.h"
#include "tools/services/Site.h"

namespace tools {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* ROOT = "/saved_data_manager/";
constexpr const char* USERNAME = "tester";
constexpr const char* TOKEN_PARAM = "sid";
constexpr int UNAUTHORIZED = 401;

// A missing value and an empty one look the same to the callers.
std::string ValueOf(const std::map<std::string, std::string>& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
}

Json Status(const char* status) {
    return Json::Object({{"status", status}});
}

// Success and failure differ only in the body's "status"; no status code is set here.
Response Outcome(bool succeeded) {
    return {Status(succeeded ? "success" : "failed").Dump()};
}

/// Secrets are compared by their digests, so the time that an answer takes tells nothing about them.
class SavedDataManager {
public:
    SavedDataManager(const Site& site, const std::string& password)
        : m_folder(site.PathOf("snapshots")), m_url(site.url + ROOT), m_passwordDigest(Sha256(password)) {}

    Response Login(const Request& request) {
        // The name and password arrive escaped as in a URL, and have to be unescaped before they
        // are compared.
        const auto header = [&](const char* name) { return UnescapeUrl(ValueOf(request.headers, name)); };
        if (header("login-username") != USERNAME || Sha256(header("login-password")) != m_passwordDigest) {
            return {Status("failed").Dump(), UNAUTHORIZED};
        }
        const std::string token = MakeUpSecret();
        const std::lock_guard lock(m_mutex);
        // Only the digest is kept; the token itself goes out in the answer alone. Each login adds
        // one and nothing removes them, so earlier logins stay valid as long as this object lives.
        m_tokenDigests.insert(Sha256(token));
        return {Status("success").Set("SID", JoinQuery({{TOKEN_PARAM, token}})).Dump()};
    }

    using Action = Response (SavedDataManager::*)(const Request&) const;

    // Runs an action if the request carries a token from `Login`. The lock is held throughout the
    // action, so uploads, listings and deletions never overlap. An action must therefore not lock
    // `m_mutex` itself, as it is not recursive.
    Response IfLoggedIn(Action action, const Request& request) {
        const std::lock_guard lock(m_mutex);
        if (m_tokenDigests.contains(Sha256(ValueOf(request.params, TOKEN_PARAM)))) return (this->*action)(request);
        return {Status("unauthenticated").Dump()};
    }

    Response Upload(const Request& request) const {
        // Exactly one file is taken, and it must have a name, since that names the snapshot.
        if (request.files.size() != 1 || request.files.begin()->first.empty()) return Outcome(false);
        const auto& [name, bytes] = *request.files.begin();
        // Both helpers return an error, hence the negations. The folder has to exist before the
        // file is written, and a failure there skips the write. An upload under a name already in
        // use replaces the earlier snapshot.
        return Outcome(!CreateFolder(FolderOf(request)) && !ReplaceFile(FileOf(request, name), bytes));
    }

    Response List(const Request& request) const {
        Json files = Json::Array();
        std::error_code noneYet;
        // With an error code the iterator does not throw for a folder that cannot be opened but
        // starts at its end, so an app without uploads gets an empty list and "success".
        for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(request), noneYet)) {
            // Undoes `FileOf`: the stem drops only the last ending, so "v1.2.zip" gives "v1.2",
            // and unescaping restores the name that was uploaded.
            const std::string name = UnescapeUrl(entry.path().stem().native());
            // File times have a clock of their own, and must be moved to the system clock before
            // they can become a calendar date.
            const auto written = std::chrono::file_clock::to_sys(entry.last_write_time());
            const std::tm date = fmt::localtime(std::chrono::system_clock::to_time_t(written));
            // The caller's own token goes into each link, so the link passes `IfLoggedIn` without
            // another login.
            const std::string query = JoinQuery({{TOKEN_PARAM, ValueOf(request.params, TOKEN_PARAM)},
                                                 {"bundle_id", ValueOf(request.params, "bundle_id")},
                                                 {"file", name}});
            files.Append(Json::Object({{"creation_date", fmt::format("{:%Y-%m-%d %H:%M:%S}", date)},
                                       {"name", name},
                                       {"url", m_url + "download?" + query}}));
        }
        return {Status("success").Set("files", files).Dump()};
    }

    Response Download(const Request& request) const {
        const std::optional<std::string> bytes = ReadFile(FileOf(request, ValueOf(request.params, "file")));
        return bytes ? Response{.body = *bytes, .contentType = "application/zip"} : Outcome(false);
    }

    Response Delete(const Request& request) const {
        const std::string path = FileOf(request, ValueOf(request.params, "file"));
        // Checked first, so that deleting a snapshot that is not there is reported as failed
        // whatever `DeleteFile` makes of it.
        return Outcome(FileExists(path) && !DeleteFile(path));
    }

private:
    // Escaped and with an ending, no name can be more than one entry of its folder.
    fs::path FolderOf(const Request& request) const {
        return m_folder / (EscapeUrl(ValueOf(request.params, "bundle_id")) + ".app");
    }
    fs::path FileOf(const Request& request, const std::string& name) const {
        // A name such as "../x" becomes "..%2Fx.zip", a single entry in the app's folder. `List`
        // relies on this form to get the name back.
        return FolderOf(request) / (EscapeUrl(name) + ".zip");
    }

    const fs::path m_folder;
    const std::string m_url;
    const std::string m_passwordDigest;
    std::mutex m_mutex;
    // Guarded by `m_mutex`, both when `Login` adds to it and when `IfLoggedIn` searches it.
    std::set<std::string> m_tokenDigests;
};

struct Endpoint {
    const char* method;
    const char* name;
    SavedDataManager::Action action;
};

// Each row is registered behind `IfLoggedIn`, so a new action added here requires a login without
// further code. "login" itself is kept apart, as it has no token yet.
constexpr Endpoint ENDPOINTS[] = {{"POST", "upload", &SavedDataManager::Upload},
                                  {"GET", "get", &SavedDataManager::List},
                                  {"GET", "download", &SavedDataManager::Download},
                                  {"GET", "delete", &SavedDataManager::Delete}};

}  // namespace

void AddSavedDataManager(Site& site) {
    // Made up at each start, so a password from an earlier run no longer works.
    const std::string password = MakeUpSecret();
    site.credentials.Set("username", USERNAME).Set("password", password);
    site.settings.Set("saved_data_manager_url", site.url);

    // Shared by the handlers, each of which holds a copy of the pointer: they outlive this
    // function, and all must see the same tokens and mutex.
    const auto manager = std::make_shared<SavedDataManager>(site, password);
    const auto add = [&](const char* method, const char* name, Handler handler) {
        site.routes.push_back({method, std::string(ROOT) + name, std::move(handler), {"bundle_id", "file"}});
    };
    add("GET", "login", [manager](const Request& request) { return manager->Login(request); });
    for (const Endpoint& endpoint : ENDPOINTS) {
        add(endpoint.method, endpoint.name, [manager, action = endpoint.action](const Request& request) {
            return manager->IfLoggedIn(action, request);
        });
    }
}

}  // namespace tools
