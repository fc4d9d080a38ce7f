/// What the Java tools library sends, as JSON.
#pragma once

#include <optional>
#include <string>

namespace ombrelo {

struct VexaToolsEventData {
    std::optional<std::string> key;
    std::string value;

    void Fields(auto& f) {
        f("key", key);
        f("value", value);
    }
};

/// The reply to an asynchronous operation of the store. Key and value are enciphered.
struct VexaToolsAsyncData {
    static constexpr const char* EVENT_GET = "get";
    static constexpr const char* EVENT_SET = "set";
    static constexpr const char* EVENT_REMOVE = "remove";
    static constexpr const char* EVENT_FILE_SET = "file_set";
    static constexpr const char* EVENT_FILE_GET = "file_get";
    static constexpr const char* EVENT_FILE_REMOVE = "file_remove";

    std::string operation;
    std::string key;
    std::string value;

    void Fields(auto& f) {
        f("operation", operation);
        f("key", key);
        f("value", value);
    }
};

}  // namespace ombrelo
