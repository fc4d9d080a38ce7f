/// Who the application is and where it keeps its things. Set once before the first scene.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/Event.h"

namespace engine {

/// A reason why the application cannot start, worded as the one line that the player gets to read.
struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Every host answers as the Android build on a device.
class Application {
public:
    static constexpr std::string_view PLATFORM = "Android";
    static constexpr bool IS_MOBILE = true;
    static constexpr bool IS_EDITOR = false;

    static inline std::string productName = "Boughstead";
    static inline std::string identifier = "com.ombrelo.boughstead";
    static inline std::string version = "1.0.0";

    /// The device's locale, such as "de_AT"; empty when it tells none.
    static inline std::string locale;

    /// Absolute paths without a slash at the end.
    static inline std::string dataFolder;
    static inline std::string assetFolder;

    /// The link that the application was last opened with; `OnLinkOpened` tells of those that come while it runs.
    static inline std::string link;
    static inline Event<const std::string&> OnLinkOpened;

    /// The window shows no more frames a second than this; 0 leaves it to the display.
    static inline int targetFrameRate = 0;

    /// How many refreshes of the display a frame lasts; 0 does not wait for the display.
    static inline int vSyncCount = 1;

    static std::string DataPath(std::string_view name) { return dataFolder + '/' + std::string(name); }
    static std::string AssetPath(std::string_view name) { return assetFolder + '/' + std::string(name); }

    /// Asks the host to close the application after this frame.
    static void Quit() { s_quitRequested = true; }
    static bool IsQuitRequested() { return s_quitRequested; }

private:
    static inline bool s_quitRequested = false;
};

}  // namespace engine
