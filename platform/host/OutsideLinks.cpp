/*
 * Checks a link, passes its parsed form to the browser hook if one is set, and records it only
 * once nothing has refused it.
 */
#include "platform/host/OutsideLinks.h"

#include "platform/base/Log.h"
#include "platform/net/Url.h"

namespace engine {

bool OutsideLinks::Open(std::string_view link) {
    const std::optional<Url> url = Url::Parse(link);
    if (!url || !url->IsWeb() || (browser && !browser(url->text))) {
        Log::Warning("Cannot open the link {}", link);
        return false;
    }
    Log::Info("Opened the link {}", url->text);
    s_opened.push_back(url->text);
    return true;
}

}  // namespace engine
