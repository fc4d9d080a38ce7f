/// What the stand-ins for the sign-in providers share: an account chooser on the system sheet, and credentials of a
/// sample form that the local services know how to check.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

struct SampleAccount {
    std::string id;  // the provider's user id
    std::string name;
    std::string email;
};

/// The one account that the choosers offer.
SampleAccount SampleParent();

/// Shows "Continue with `provider`" with the sample account. `chosen` is called once on the main thread, with the
/// account if it was accepted, or with nothing if the sheet was closed.
void ChooseAccount(const std::string& provider, std::function<void(const std::optional<SampleAccount>&)> chosen);

/// "`kind`.`subject`.`nonce`", with a nonce that is new each time. A secret: log none of it.
std::string SampleCredential(const std::string& kind, const std::string& subject);

}  // namespace engine
