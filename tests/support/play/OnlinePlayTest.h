/// The fixture of tests that play the whole game against the local services.
#pragma once

#include "tests/support/play/PlayTest.h"
#include "tools/services/Services.h"

namespace test {

class OnlinePlayTest : public PlayTest {
protected:
    OnlinePlayTest();

    /// Changes one of the JSON files that the services answer with.
    static void ChangeServed(std::string_view file, const std::function<void(engine::Json&)>& change);

    /// Sets these keys among the settings of the app configuration.
    static void ServeSettings(std::initializer_list<std::pair<std::string, engine::Json>> settings);

    tools::Services web;
};

}  // namespace test
