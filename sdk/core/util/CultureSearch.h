/// Reading a text without knowing which culture wrote it.
#pragma once

#include "platform/culture/Culture.h"

namespace ombrelo {

/// Tries the device's culture, then the one that last helped, then all; the one that helps is remembered.
template <class Parse>
auto ParseInAnyCulture(std::optional<engine::Culture>& remembered, Parse parse) {
    auto result = parse(engine::Culture::Current());
    if (!result && remembered) result = parse(*remembered);
    for (const engine::Culture& culture : engine::Culture::All()) {
        if (result) break;
        result = parse(culture);
        if (result) remembered = culture;
    }
    return result;
}

}  // namespace ombrelo
