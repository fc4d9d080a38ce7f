// The snapshots on the saved-data manager.
#include <sstream>

#include "platform/base/Application.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/ReadFile.h"
#include "platform/base/Strings.h"
#include "platform/culture/Culture.h"
#include "platform/net/WebRequest.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/core/archive/ZipUtils.h"
#include "sdk/devtools/snapshots/GameSnapshotController.h"
#include "sdk/devtools/snapshots/SnapshotFiles.h"

namespace ombrelo {

using namespace engine;
using namespace snapshot_files;
using Controller = GameSnapshotController;
using enum Controller::Message::Type;

namespace {

constexpr const char* CONTENT_TYPE_ZIP = "application/zip";
constexpr const char* CONTENT_TYPE_JSON = "application/json";

// Endpoint("login") gives the configured address followed by /saved_data_manager/login.
std::string Endpoint(std::string_view name) {
    return fmt::format("{}/saved_data_manager/{}", SdkSettings::current.saved_data_manager_url, name);
}

// The token is already a whole query element, so it goes in unescaped, while the identifier is
// escaped. With the token "a=b" and the identifier "com.game", "get" ends in
// get?a=b&bundle_id=com.game. Callers check IsLoggedIn first, as an empty token would leave a gap
// in the query.
std::string WithToken(std::string_view name) {
    return fmt::format("{}?{}&bundle_id={}", Endpoint(name), Controller::session_token,
                       EscapeUrl(Application::identifier));
}

/// Every request holds the password or the token, so it goes encrypted or not at all, and no redirect takes it
/// elsewhere.
Async<WebResponse> Send(WebRequestDef def) {
    // Begins as a failure, so an address that cannot be parsed or is not https comes back like a
    // failed request, though nothing was sent.
    WebResponse response{.error = "The saved-data manager needs an https address"};
    if (const auto url = Url::Parse(def.url); !url || url->scheme != "https") co_return response;
    def.followRedirects = false;
    const WebRequest request = WebRequest::Send(std::move(def));
    response = co_await request.Completion();
    co_return response;
}

Async<WebResponse> Get(std::string url) {
    return Send({.url = std::move(url)});
}

/// False, once that has been told, for a request that failed.
bool Arrived(const WebResponse& response, LogType type = LogType::Error, std::string_view prefix = {}) {
    if (response.Succeeded()) return true;
    Log::Write(type, std::string(prefix) + response.error);
    Controller::FailedCommunicatingWithServerEvent.Raise();
    return false;
}

void TellNotAuthenticated() {
    Controller::NotAuthenticatedActionEvent.Raise({"Not authenticated", Error});
}

// Tells only whether a token is held. One that the server no longer accepts shows up later, as an
// unauthenticated status that TellRefusal handles.
bool IsLoggedIn() {
    if (!Controller::HasSessionToken()) TellNotAuthenticated();
    return Controller::HasSessionToken();
}

/// For an answer that does not bring what was asked for.
void TellRefusal(const std::string& status, const char* failed, const char* unhandled = nullptr) {
    if (status == ResponseCodes::STATUS_UNAUTHENTICATED) return TellNotAuthenticated();
    if (const char* text = status == ResponseCodes::STATUS_FAILED ? failed : unhandled) {
        Controller::MessageEvent.Raise({text, Error});
    }
}

// A body that cannot be read gives an empty status, which equals none of the codes and so ends up
// as an unhandled response.
std::string StatusOf(const WebResponse& response) {
    return TryFromJson<BaseResponse>(response.body).value_or(BaseResponse()).status;
}

// Replaces each x with a random hex digit and leaves the hyphens, the 4 and the 8, which mark a
// random GUID of version 4. That makes 30 random digits, so a clash with an existing snapshot's
// name is not to be expected.
std::string NewGuid() {
    std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = Random::Pick(std::string_view("0123456789abcdef"));
    }
    return guid;
}

void TellCreationFailed(const std::string& name, const std::exception& error) {
    Log::Error("Failed creating online snapshot '{}'. Message: {}", name, error.what());
    Controller::MessageEvent.Raise({"Failed creating snapshot. Check console for details.", Error});
}

}  // namespace

Async<std::optional<LoginResponse>> Controller::GetSessionToken(std::string username, std::string password) {
    const WebRequestDef request{
        .url = Endpoint("login"),
        .headers = {{"login-username", EscapeUrl(username)}, {"login-password", EscapeUrl(password)}}};
    const WebResponse response = co_await Send(request);
    // The result is not used: a failed request is logged and announced, yet its body is still
    // parsed, so a status that came with it reaches the caller. A body that cannot be read gives
    // nothing.
    Arrived(response);
    co_return TryFromJson<LoginResponse>(response.body);
}

Async<std::optional<LoginResponse>> Controller::Authenticate(std::string username, std::string password) {
    const std::optional<LoginResponse> answer = co_await GetSessionToken(username, password);
    // Without a readable answer the earlier token stays. An answer with an empty SID ends the
    // session, since HasSessionToken then says no.
    if (answer) session_token = answer->SID;
    co_return answer;
}

// An empty list can mean no snapshots, no login or a refusal. The events tell these apart, not the
// result.
Async<Controller::Snapshots> Controller::GetOnlineSnapshots() {
    Snapshots snapshots;
    if (!IsLoggedIn()) co_return snapshots;
    const WebResponse response = co_await Get(WithToken("get"));
    Arrived(response, LogType::Info);

    const auto answer = TryFromJson<GetSnapshotsResponse>(response.body).value_or(GetSnapshotsResponse());
    if (answer.status != ResponseCodes::STATUS_SUCCESS) {
        TellRefusal(answer.status, "Failed retrieving snapshots from server");
        co_return snapshots;
    }
    for (const GetSnapshotsResponse::File& file : answer.files) {
        const std::optional<DateTime> date = Culture::Current().ParseDateTime(file.creation_date);
        // One unreadable date gives up the whole list, including the files already read. The
        // exception reaches whoever awaits the list.
        if (!date) throw std::runtime_error(fmt::format("'{}' is not a date", file.creation_date));
        snapshots.push_back({SnapshotStorageType::Online, *date, file.name, file.url});
    }
    co_return snapshots;
}

Routine Controller::CreateSnapshotOnline(std::string name) {
    // The login is checked first, so a user without one hears only of that. The name must be plain
    // before PackSnapshot, which makes a file name of it.
    if (!IsLoggedIn() || !AcceptName(name)) co_return;
    Report(Info, fmt::format("Creating '{}' snapshot...", name));
    try {
        std::optional<std::string> zip = PackSnapshot(name);
        // PackSnapshot has already reported why, so a second message would only cover the first.
        if (!zip) co_return;
        const WebRequestDef request{.url = WithToken("upload"),
                                    .files = {{name, name + ".zip", std::move(*zip), CONTENT_TYPE_ZIP}}};
        const WebResponse response = co_await Send(request);
        if (!Arrived(response, LogType::Error, "Failed communicating with server, error: ")) co_return;

        // An empty body counts as a failed upload and is not parsed.
        if (!response.body.empty() && FromJson<UploadResponse>(response.body).status == ResponseCodes::STATUS_SUCCESS) {
            Report(Success, "Successfully uploaded game snapshot to server.");
        } else {
            Report(Error, "Failed uploading to server");
        }
    } catch (const std::exception& error) {
        TellCreationFailed(name, error);
    }
}

// Makes a temporary local snapshot, zips it, reads the archive into memory and removes the
// snapshot again. All of it runs without a wait, so the caller blocks until the bytes are there.
std::optional<std::string> Controller::PackSnapshot(const std::string& name) {
    // CreateSnapshotLocal replaces a snapshot of the same name, so the temporary one gets a name
    // of its own and cannot overwrite what the user has saved on the device.
    const std::string guid = NewGuid();
    CreateSnapshotLocal(guid);
    const std::optional<GameSnapshot> copy = GetLocalSnapshot(guid);
    if (!copy) {
        Report(Error, "Couldn't create local temp snapshot");
        return std::nullopt;
    }

    std::optional<std::string> bytes;
    // Caught here and not left to CreateSnapshotOnline, so that the temporary snapshot is removed
    // below even when zipping throws. Each failure gives one message: this path through
    // TellCreationFailed, a refused zip through the report above it.
    try {
        const Staging staging;
        const Path zip = staging.Folder() / (name + ".zip");
        if (ZipUtils::Zip(copy->path, zip, CompressionLevel::Optimal, false)) bytes = ReadFile(zip);
        if (!bytes) Report(Error, "Failed zipping snapshot");
    } catch (const std::exception& error) {
        TellCreationFailed(name, error);
    }
    // The copy is local, so it is deleted before this returns. That raises OnSnapshotDeletedEvent
    // as well, and listeners must cope with a name they may not have listed.
    RemoveSnapshot(*copy);
    return bytes;
}

Routine Controller::LoadOnline(GameSnapshot snapshot) {
    if (!IsLoggedIn()) co_return;
    Report(Info, fmt::format("Loading '{}' snapshot...", snapshot.name));
    // The path of an online snapshot is the address from the server's list. It is requested as it
    // stands, without the additions of WithToken.
    const WebResponse response = co_await Get(snapshot.path);
    if (!Arrived(response, LogType::Info)) co_return;

    const std::string type = response.Header("Content-Type");
    // A snapshot comes as a zip, so a JSON body is the server explaining why it sent none.
    if (type == CONTENT_TYPE_JSON) {
        TellRefusal(StatusOf(response), "Server failed to return a snapshot.", "Unhandled response from server.");
    } else if (type != CONTENT_TYPE_ZIP) {
        Report(Error, "Unknown content-type for received file.");
    } else if (response.body.empty()) {
        Report(Warning, "Server returned an empty file");
    } else {
        LoadArchive(snapshot.name, response.body);
    }
}

void Controller::LoadArchive(const std::string& name, const std::string& bytes) {
    try {
        const Staging staging;
        std::istringstream stream(bytes);
        // Unpacked into staging first. Restore, which wipes the current data, is reached only when
        // the whole archive came out, so a damaged download changes nothing.
        if (ZipUtils::Extract(stream, staging.Folder())) {
            Restore(staging.Folder());
            return Report(Success, fmt::format("Loaded '{}' snapshot", name));
        }
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    // Reached both when Extract returns false and when something threw; success has returned
    // before this.
    Report(Error, fmt::format("Failed to load '{}'", name));
}

Routine Controller::RemoveSnapshotOnline(GameSnapshot snapshot) {
    if (!IsLoggedIn()) co_return;
    Report(Info, fmt::format("Removing {} snapshot...", snapshot.name));
    // The server finds the snapshot by its name, not by its address. The name is escaped because a
    // character such as & would otherwise begin another parameter.
    const WebResponse response = co_await Get(WithToken("delete") + "&file=" + EscapeUrl(snapshot.name));
    if (!Arrived(response)) co_return;

    if (const std::string status = StatusOf(response); status == ResponseCodes::STATUS_SUCCESS) {
        // Raised only once the server has confirmed, so a row stays in the list if the deletion
        // was refused.
        OnSnapshotDeletedEvent.Raise(snapshot);
    } else {
        TellRefusal(status, "Failed deleting snapshot", "Unhandled response from server");
    }
}

}  // namespace ombrelo
