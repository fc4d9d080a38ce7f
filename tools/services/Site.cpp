/*
 * Gives the services their common tools: writing a file into the folder, serving one from it, and
 * making up secrets. A handler from Serve keeps its own copies of the path and the address, so it
 * does not refer back to the Site.
 */
#include "tools/services/Site.h"

#include <random>

#include "platform/base/ReadFile.h"
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"

namespace tools {

void Site::Write(std::string_view name, std::string_view bytes) const {
    if (const std::error_code error = engine::ReplaceFile(PathOf(name), bytes)) {
        throw std::system_error(error, "Cannot write " + PathOf(name));
    }
}

std::string MakeUpSecret() {
    constexpr std::string_view LETTERS = "abcdefghjkmnpqrstuvwxyz23456789";  // none that looks like another
    std::random_device source;
    // Both ends are included, hence the minus one. With 31 letters in 16 places there are about 79
    // bits to guess.
    std::uniform_int_distribution<std::size_t> pick(0, LETTERS.size() - 1);
    std::string secret = "xxxx-xxxx-xxxx-xxxx";
    for (char& letter : secret) {
        if (letter == 'x') letter = LETTERS[pick(source)];
    }
    return secret;
}

Handler Site::Serve(std::string_view name) const {
    // The address is copied now, so url must be set before Serve is called.
    return [path = PathOf(name), address = url](const Request&) {
        const std::optional<std::string> text = engine::ReadFile(path);
        return text ? Response{engine::ReplaceAll(*text, "{services}", address)} : Response{"{}", Response::NOT_FOUND};
    };
}

Response Acknowledge(const Request&) {
    return {"{}"};
}

}  // namespace tools
