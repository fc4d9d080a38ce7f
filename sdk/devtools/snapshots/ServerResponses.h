/// The answers of the saved-data manager.
#pragma once

#include <string>
#include <vector>

namespace ombrelo {

// The status is a std::string, so comparing it with these compares the text, and case matters.
struct ResponseCodes {
    static constexpr const char* STATUS_SUCCESS = "success";
    static constexpr const char* STATUS_FAILED = "failed";
    static constexpr const char* STATUS_UNAUTHENTICATED = "unauthenticated";
};

struct BaseResponse {
    std::string status;

    // Pairs each JSON key with its member. An answer's type needs nothing more to be read.
    void Fields(auto& f) { f("status", status); }
};

// Adds nothing; it inherits the status and its Fields.
struct UploadResponse : BaseResponse {};

struct LoginResponse : BaseResponse {
    std::string SID;  // the token, as a whole element of a query

    void Fields(auto& f) {
        // This Fields hides the base's, so the base must be called here or the status would stay
        // empty and look unhandled.
        BaseResponse::Fields(f);
        f("SID", SID);
    }
};

struct GetSnapshotsResponse : BaseResponse {
    struct File {
        std::string creation_date;
        std::string name;
        std::string url;

        void Fields(auto& f) {
            f("creation_date", creation_date);
            f("name", name);
            f("url", url);
        }
    };

    std::vector<File> files;

    void Fields(auto& f) {
        // Needed for the same reason as in LoginResponse; the files follow with their own Fields.
        BaseResponse::Fields(f);
        f("files", files);
    }
};

}  // namespace ombrelo
