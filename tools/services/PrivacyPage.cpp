/// The studio's web site, of which the game only ever asks for the privacy page.
#include "tools/services/Site.h"

namespace tools {

namespace {

constexpr const char* PAGE = R"(<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Ombrelo privacy policy</title></head>
<body>
  <p><b>Boughstead is connected to the sample services.</b> They run on this computer, and what the game sends to them
    does not leave it.</p>
  <h2>What the game sends</h2>
  <ul>
    <li>Random numbers that stand for this player and this device.</li>
    <li>Its version, and the device's kind and language.</li>
    <li>How the game is played, and which ads were shown or tapped.</li>
    <li>Error reports, which can hold a copy of damaged saved data.</li>
    <li>If you join the club, your sign-in and what you write to it.</li>
    <li>The data folder, if you upload it from the developers' console.</li>
  </ul>
  <h2>What is kept</h2>
  <p>The services write each request to <b>requests.jsonl</b> in their folder, where you can read it. Your tree house
    and progress stay in the game's data folder. Deleting the two folders removes everything.</p>
  <p><i>This is the online page.</i></p>
</body>
</html>
)";

}  // namespace

void AddPrivacyPage(Site& site) {
    site.settings.Set("ombrelo_site_url", site.url);
    site.routes.push_back({"GET", "/privacy_policy/embeded",
                           [](const Request&) { return Response{.body = PAGE, .contentType = "text/html"}; }});
}

}  // namespace tools
