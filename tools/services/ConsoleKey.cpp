// The phrase that opens the debug console. The game is told only its digest.
#include "platform/crypto/Digest.h"
#include "tools/services/Site.h"

namespace tools {

void AddConsoleKey(Site& site) {
    const std::string phrase = MakeUpSecret();
    site.credentials.Set("console_phrase", phrase);
    site.settings.Set("console_key_sha512", engine::ToHex(engine::Sha512(phrase)));
}

}  // namespace tools
