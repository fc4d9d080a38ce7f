/// What the stand-ins for outside SDKs show: an overlay that says it is a sample and pauses the application while it is
/// up, as another activity would on a phone. One sheet is up at a time; the others wait their turn.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class RectTransform;
class SystemSheet;

enum class SheetAnswer { Closed, Accepted };

/// Its functions are called on the main thread.
struct SheetDef {
    /// The size of the body, in the pixels of the sheet's canvas, with the accept button below it.
    static constexpr float BODY_WIDTH = 800;
    static constexpr float BODY_HEIGHT = 400;

    std::string title;

    /// Rich text that scrolls, unless there is a `build`.
    std::string text;

    /// Fills the body as the sheet comes up. Game time stands still there: count in `RealSeconds` or unscaled time.
    std::function<void(RectTransform& body, SystemSheet sheet)> build;

    /// The words on the button "SheetAccept"; without any it is hidden, and the body takes its room.
    std::string acceptText;

    /// Whether the cross "SheetClose" is shown.
    bool closable = true;

    std::function<void()> onShown;

    /// Called once, after the sheet has gone, even if it never came up.
    std::function<void(SheetAnswer)> onClosed;
};

/// A handle. Any thread may use it: what is asked is done, in order, when the main thread next takes its messages.
/// Through an empty handle, or once the sheet has closed, nothing is.
class SystemSheet {
public:
    static SystemSheet Show(SheetDef def);

    /// Changes the title, the text or the buttons. A built body stays as it is.
    void Change(std::function<void(SheetDef&)> change) const;

    void Close(SheetAnswer answer = SheetAnswer::Closed) const;

private:
    std::uint64_t m_id = 0;
};

}  // namespace engine
