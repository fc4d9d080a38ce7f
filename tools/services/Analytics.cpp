/// The analytics configuration, and the tracking endpoint that it names. Its file is read anew for each request; it
/// gets the services' address in place of "{services}", and the time of day unless it has a "timestamp".
#include <chrono>

#include "platform/storage/Files.h"
#include "tools/services/Site.h"

namespace tools {

using namespace engine;

namespace {

constexpr const char* FILE_NAME = "analytics_config.json";
constexpr int BAD_REQUEST = 400;

constexpr const char* SAMPLE = R"({
  "country": "LT",
  "platformId": 1,
  "trackingEndpoint": "{services}/api/v1/records",
  "defaultEventsEnabled": true,
  "customEventsEnabled": true,
  "maxSessionLength": 86400,
  "eventThrottlingEnabled": true,
  "eventThrottlingWindow": 10,
  "eventThrottlingThreshold": 50,
  "defaultEvents": [
    {"ev": "first_open", "en": true, "mts": 1, "mp": 0, "p": 1},
    {"ev": "app_open", "en": true, "mts": 1, "mp": 0, "p": 1},
    {"ev": "session_start", "en": true, "mts": 1, "mp": 0, "p": 1,
     "pr": [{"k": "minClicks", "v": "3"}, {"k": "minSessionLength", "v": "5"}]},
    {"ev": "gameplay_time", "en": true, "mts": -1, "mp": 2, "p": 1},
    {"ev": "anr", "en": true, "mts": 10, "mp": 0, "p": 1},
    {"ev": "crash", "en": true, "mts": 10, "mp": 2, "p": 1, "pr": [{"k": "stacktrace_size", "v": "256"}]},
    {"ev": "app_config", "en": true, "mts": 1, "mp": 2, "p": 1},
    {"ev": "vexaclub_config", "en": true, "mts": 1, "mp": 2, "p": 1},
    {"ev": "vexapulse_config", "en": true, "mts": 1, "mp": 2, "p": 1},
    {"ev": "fps", "en": true, "mts": -1, "mp": 3, "p": 1, "pr": [{"k": "tracked_on", "v": "60;300;600"}]},
    {"ev": "fps_location", "en": true, "mts": -1, "mp": 2, "p": 1},
    {"ev": "page_view", "en": true, "mts": -1, "mp": 2, "p": 1},
    {"ev": "ad_load", "en": true, "mts": 100, "mp": 6, "p": 1},
    {"ev": "ad_impression", "en": true, "mts": -1, "mp": 7, "p": 1}
  ],
  "customEvents": []
}
)";

// Text that is not a JSON object is returned untouched, so a mistake in the edited file reaches
// the game as it stands. A "timestamp" of null counts as absent. The time added is in milliseconds
// since the Unix epoch.
std::string WithTimestamp(const std::string& text) {
    using namespace std::chrono;
    std::optional<Json> config = Json::TryParse(text);
    if (!config || !config->IsObject() || !(*config)["timestamp"].IsNull()) return text;
    return config->Set("timestamp", duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()).Dump();
}

Response TakeRecords(const Request& request) {
    // A body that is not JSON is treated as a null value, so it ends in the same error answer as
    // JSON without a "records" array. An empty array is a valid batch, answered with 0 accepted.
    const Json records = Json::TryParse(request.body).value_or(Json())["records"];
    if (!records.IsArray()) return {R"({"error":"not a batch of records"})", BAD_REQUEST};
    return {Json::Object({{"accepted", records.AsArray().size()}}).Dump()};
}

}  // namespace

void AddAnalytics(Site& site) {
    // The sample is written only where no file exists, so edits to the file outlast a restart.
    if (!FileExists(site.PathOf(FILE_NAME))) site.Write(FILE_NAME, SAMPLE);

    // Wraps the site's own file handler: the file's answer is built first and only its body is
    // then replaced, which leaves the rest of the response as the site made it. The time is
    // therefore that of the request, not of the start.
    const auto serve = [file = site.Serve(FILE_NAME)](const Request& request) {
        Response response = file(request);
        response.body = WithTimestamp(response.body);
        return response;
    };
    site.settings.Set("analytics_url", site.url);
    site.routes.push_back({"GET", "/api/v1/config", serve});
    // The path has to agree with "trackingEndpoint" in the sample, or the game would send its
    // records to an address without a route.
    site.routes.push_back({"POST", "/api/v1/records", TakeRecords});
}

}  // namespace tools
