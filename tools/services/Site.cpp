#include "tools/services/Site.h"

#include "platform/storage/Files.h"

namespace tools {

void Site::Write(std::string_view name, std::string_view bytes) const {
    if (const std::error_code error = engine::ReplaceFile(PathOf(name), bytes)) {
        throw std::system_error(error, "Cannot write " + PathOf(name));
    }
}

Response Acknowledge(const Request&) {
    return {"{}"};
}

}  // namespace tools
