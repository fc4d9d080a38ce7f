#include "platform/java/signin/AccountChooser.h"

#include <fmt/format.h>

#include "platform/crypto/SecureRandom.h"
#include "platform/host/sheet/SystemSheet.h"

namespace engine {

namespace {

constexpr int NONCE_WORDS = 2;  // of 64 bits

constexpr const char* CHOOSER_TEXT =
    "<b>{}</b>\n{}\n\n"
    "This sample stands in for the account chooser of {}. Continuing signs this account in to the club; closing "
    "this sheet cancels.";

}  // namespace

SampleAccount SampleParent() {
    return {"sample-parent", "Sam Sample", "parent@example.com"};
}

void ChooseAccount(const std::string& provider, std::function<void(const std::optional<SampleAccount>&)> chosen) {
    const SampleAccount account = SampleParent();
    SystemSheet::Show({.title = "Continue with " + provider,
                       .text = fmt::format(CHOOSER_TEXT, account.name, account.email, provider),
                       .acceptText = "Continue",
                       .onClosed = [account, chosen = std::move(chosen)](SheetAnswer answer) {
                           if (!chosen) return;
                           chosen(answer == SheetAnswer::Accepted ? std::optional(account) : std::nullopt);
                       }});
}

std::string SampleCredential(const std::string& kind, const std::string& subject) {
    std::string nonce;
    for (int i = 0; i < NONCE_WORDS; ++i) nonce += fmt::format("{:016x}", SecureRandomBits());
    return kind + '.' + subject + '.' + nonce;
}

}  // namespace engine
