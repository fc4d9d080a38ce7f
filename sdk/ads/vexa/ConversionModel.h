/// The conversion model that the studio's ads library keeps for the application.
#pragma once

#include "platform/base/JsonRecord.h"

namespace ombrelo {

struct ConversionLevel {
    std::string keyword;
    std::string link;

    void Fields(auto& f) {
        f("keyword", keyword);
        f("link", link);
    }
};

struct ConversionModel {
    static constexpr int INDENT = 4;

    std::string name;
    std::string keyword;
    std::string ad_type;
    std::vector<ConversionLevel> levels;

    void Fields(auto& f) {
        f("name", name);
        f("keyword", keyword);
        f("ad_type", ad_type);
        f("levels", levels);
    }

    std::string ToString() const { return engine::ToJsonValue(*this).Dump(INDENT); }
};

}  // namespace ombrelo
