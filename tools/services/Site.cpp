#include "tools/services/Site.h"

#include "platform/base/ReadFile.h"
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"

namespace tools {

void Site::Write(std::string_view name, std::string_view bytes) const {
    if (const std::error_code error = engine::ReplaceFile(PathOf(name), bytes)) {
        throw std::system_error(error, "Cannot write " + PathOf(name));
    }
}

Handler Site::Serve(std::string_view name) const {
    return [path = PathOf(name), address = url](const Request&) {
        const std::optional<std::string> text = engine::ReadFile(path);
        return text ? Response{engine::ReplaceAll(*text, "{services}", address)} : Response{"{}", Response::NOT_FOUND};
    };
}

Response Acknowledge(const Request&) {
    return {"{}"};
}

}  // namespace tools
