/// The studio's web site, of which the game only ever asks for the privacy page.
#include "tools/services/Site.h"

namespace tools {

namespace {

// The page is a constant and nothing is filled in when it is served. Its lists of what the game
// sends and what is kept are plain prose, so a change to either has to be carried over here by
// hand.
constexpr const char* PAGE = R"(<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Ombrelo privacy policy</title></head>
<body>
  <p><b>Boughstead is connected to the sample services.</b> They run on this computer, and what the game sends to them
    does not leave it.</p>
  <h2>What the game sends</h2>
  <p>It fetches its configuration and the club's list of games, telling the services the device's language, and sends:</p>
  <ul>
    <li>A random number that stands for this player, the game's version, how many times it was started, and where it
      was installed from.</li>
    <li>When it was opened, how long it was played, how smoothly it ran and how fast its configuration came.</li>
    <li>Which ads were loaded and shown, where in the game, and what they earned.</li>
    <li>Error messages and stalls, with the scene they happened in, and a note if a saved file was damaged.</li>
    <li>If you join the club: a random number that stands for this device, your sign-in, and an e-mail address if you
      give one.</li>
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

// The setting holds only the site's address, while the route adds the path, which is to be kept
// exactly as spelled. Each request gets a fresh `Response` around the same constant text, so the
// handler needs no state, and the content type makes a browser show it as a page.
void AddPrivacyPage(Site& site) {
    site.settings.Set("ombrelo_site_url", site.url);
    site.routes.push_back({"GET", "/privacy_policy/embeded",
                           [](const Request&) { return Response{.body = PAGE, .contentType = "text/html"}; }});
}

}  // namespace tools
