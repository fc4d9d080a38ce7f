/// A window with its graphics device, and the player's input from it.
#pragma once

#include <map>
#include <memory>

#include "platform/render/GraphicsDevice.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

enum class WindowKind { Windowed, Fullscreen, Offscreen };

class SdlWindow {
public:
    /// Opens at the screen's size. Throws `StartError` when there is no display or no OpenGL ES 3.
    explicit SdlWindow(WindowKind kind);

    GraphicsDevice& Device() const { return *m_device; }

    /// Passes on all that has happened; if nothing has, waits for at most `waitSeconds`.
    void PumpEvents(double waitSeconds);

    /// Shows the frame that was drawn.
    void Present();

    /// The display's frames a second, or 0 if it does not tell.
    int RefreshRate() const;

    /// Hands a web address to the desktop's browser, as one argument of a program and not as a command line.
    static bool OpenInBrowser(const std::string& url);

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void HandleFinger(const SDL_Event& event);
    void MeasureScreen();
    Vec2 MouseToScreen(int x, int y) const;

    // In this order, so that each is gone before what it stands on.
    std::shared_ptr<void> m_library;
    std::shared_ptr<SDL_Window> m_window;
    std::shared_ptr<void> m_context;
    std::unique_ptr<GraphicsDevice> m_device;

    std::map<std::int64_t, int> m_fingers;  // the touch screen's ids to ours
    int m_swapInterval = -1;
};

}  // namespace engine
