/// What a service sets itself up on.
#pragma once

#include <set>

#include "platform/base/Json.h"
#include "tools/services/server/Server.h"

namespace tools {

struct Route {
    std::string method;
    std::string path;  // one that ends in "/" also takes all below it
    Handler handler;

    /// For requests that hold secrets: if it names any, the log gets only these parameters, and no body.
    std::set<std::string> loggedParams;
};

struct Site {
    std::string folder;
    std::string url;  // without a slash at the end

    std::vector<Route> routes;

    /// The keys of the settings file that point the game at the services.
    engine::Json settings = engine::Json::Object();

    /// What a tester needs to get in. It is made up anew at each start.
    engine::Json credentials = engine::Json::Object();

    std::string PathOf(std::string_view name) const { return folder + '/' + std::string(name); }

    /// Throws if it cannot.
    void Write(std::string_view name, std::string_view bytes) const;

    /// Answers with a file of the folder, read anew for each request. It puts the services' address, which changes
    /// with every start, in place of "{services}".
    Handler Serve(std::string_view name) const;
};

/// For what only needs to arrive, since every request is logged.
Response Acknowledge(const Request& request);

/// Hard to guess, and easy to type.
std::string MakeUpSecret();

// One file for each service.
void AddConsoleKey(Site& site);
void AddSavedDataManager(Site& site);
void AddAppConfig(Site& site);
void AddPrivacyPage(Site& site);
void AddErrorReport(Site& site);
void AddAdTracking(Site& site);
void AddAnalytics(Site& site);
void AddClubConfig(Site& site);
void AddClubBackend(Site& site);

}  // namespace tools
