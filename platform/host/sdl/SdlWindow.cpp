/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into calls on InputFeed,
 * Screen, Host and Application. The constructor goes from library to window to context to device,
 * since each needs the one before, and throws if SDL, the window or the context fails. After that
 * the owner calls PumpEvents, which hands events one by one to Handle, and Present to show a
 * frame. Positions leave here in screen pixels with y counted from the bottom, while SDL counts it
 * from the top.
 */
#include "platform/host/sdl/SdlWindow.h"

#include <cstdlib>

#include <SDL.h>

#include "platform/base/Application.h"
#include "platform/base/ReadFile.h"
#include "platform/base/Screen.h"
#include "platform/host/Host.h"
#include "platform/input/Clipboard.h"
#include "platform/input/InputFeed.h"
#include "platform/render/gles/GlesDevice.h"

namespace engine {

namespace {

constexpr int MOUSE_FINGER = 0;
constexpr int MIN_WINDOW_SIDE = 320;

// Both Enter keys give the same Key, so listeners need not tell them apart. A key that is not
// listed is dropped here; its text, if it has one, arrives separately as SDL_TEXTINPUT.
constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_ESCAPE, Key::Escape},
};

// SDL keeps just its latest error, so call this straight after the call that failed, before
// another one can replace the message.
[[noreturn]] void Fail(std::string_view what) {
    throw StartError(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Left to itself, the library would fall back on a driver that shows nothing.
void ChooseDriver(WindowKind kind) {
    if (kind == WindowKind::Offscreen) {
        // The override priority wins even over a driver named in the environment, which the plain
        // SDL_SetHint below would leave in force.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (std::getenv("WAYLAND_DISPLAY")) {
        // SDL tries the names from left to right, so Wayland is used when X11 cannot be.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
}

void SetIcon(SDL_Window* window) {
    std::optional<Bitmap> icon = Bitmap::Decode(ReadFile(Application::AssetPath("icon.png")).value_or(""));
    if (!icon) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->At(0, 0), icon->width, icon->height, 0,
                                                              icon->width * Bitmap::CHANNELS, SDL_PIXELFORMAT_RGBA32);
    // SDL copies the pixels for the window, so the surface can go at once. The surface itself
    // merely borrows them from the bitmap, which therefore has to outlive it.
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void HandleKey(const SDL_Keysym& pressed) {
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) InputFeed::PressKey(Key::Paste);
    for (const auto& [code, key] : KEYS) {
        if (code == pressed.sym) InputFeed::PressKey(key);
    }
}

}  // namespace

SdlWindow::SdlWindow(WindowKind kind) {
    ChooseDriver(kind);
    // Without a driver the older way to a context ends the process, while this one fails and lets us say why.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The last argument keeps a value that the user has already set.
    setenv("EGL_LOG_LEVEL", "fatal", false);
    // Otherwise SDL would catch the interrupt and terminate signals and turn them into SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise a touch would also come as a mouse event, and one tap would press twice: as its
    // own finger and as MOUSE_FINGER.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    // A shared_ptr made with a deleter runs it even for a null pointer, so this quits SDL when the
    // window object goes. It is set right after SDL_Init so that a later Fail in this constructor
    // also cleans up.
    m_library = {nullptr, [](void*) { SDL_Quit(); }};

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    const bool offscreen = kind == WindowKind::Offscreen;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kind == WindowKind::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Shown only once it is set up: setting the least size later resizes the window back to what it was made with,
    // undoing whatever the user or the window manager did in the meantime.
    if (!offscreen) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window =
        SDL_CreateWindow(Application::productName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         offscreen ? 1 : Screen::Width(), offscreen ? 1 : Screen::Height(), flags);
    if (!window) Fail("cannot open a window with OpenGL ES 3");
    m_window = {window, SDL_DestroyWindow};

    void* context = SDL_GL_CreateContext(window);
    if (!context) Fail("the graphics driver does not support OpenGL ES 3");
    m_context = {context, SDL_GL_DeleteContext};
    // Creating the context has also made it current on this thread, which GL calls need.
    m_device = MakeGlesDevice(offscreen ? DrawTarget::Offscreen : DrawTarget::Window);
    if (offscreen) return;

    SDL_SetWindowMinimumSize(window, MIN_WINDOW_SIDE, MIN_WINDOW_SIDE);
    SetIcon(window);
    SDL_ShowWindow(window);
    // The window manager may have given another size than was asked for, so the screen takes the
    // real one.
    MeasureScreen();
    Clipboard::write = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    // SDL hands over memory that must be released with SDL_free. The temporary pointer lives until
    // the string has been copied from it.
    Clipboard::read = [] { return std::string(std::shared_ptr<char>(SDL_GetClipboardText(), SDL_free).get()); };
}

void SdlWindow::PumpEvents(double waitSeconds) {
    // With a null event SDL waits but leaves what arrives in the queue, for the loop below to
    // handle. The time is cut to whole milliseconds: 0.0166 seconds wait 16, and anything under
    // 0.001 does not wait.
    if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, int(waitSeconds * 1000));
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void SdlWindow::Present() {
    // The swap interval is handed to the driver when the setting has changed and not for every
    // frame.
    if (m_swapInterval != Application::vSyncCount) {
        m_swapInterval = Application::vSyncCount;
        SDL_GL_SetSwapInterval(m_swapInterval);
    }
    SDL_GL_SwapWindow(m_window.get());
}

bool SdlWindow::OpenInBrowser(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

int SdlWindow::RefreshRate() const {
    // Zeroed first, so that a failed query yields a rate of 0.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window.get()), &mode);
    return mode.refresh_rate;
}

void SdlWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        // Moves are passed on with no button down too: they keep the primary position current,
        // which the wheel uses to find its target.
        case SDL_MOUSEMOTION: return InputFeed::Move(MOUSE_FINGER, MouseToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return InputFeed::TurnWheel(event.wheel.preciseY);
        case SDL_KEYDOWN: return HandleKey(event.key.keysym);
        case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            const auto feed = event.type == SDL_MOUSEBUTTONDOWN ? InputFeed::Press : InputFeed::Release;
            return feed(MOUSE_FINGER, MouseToScreen(event.button.x, event.button.y));
        }
    }
}

void SdlWindow::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return MeasureScreen();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Host::SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Host::SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return Host::SetMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return Host::SetMinimised(false);
    }
}

void SdlWindow::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Touchpads are left out: their touches are not points on the screen, and they already move
    // the mouse.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    static int lastFinger = MOUSE_FINGER;
    // Numbers start at 1 and are not reused after a release, so a touch cannot be taken for the
    // mouse, which is 0, or for an earlier touch.
    if (event.type == SDL_FINGERDOWN) m_fingers[touch.fingerId] = ++lastFinger;
    const auto known = m_fingers.find(touch.fingerId);
    // A move or release whose press was not seen has no number and is dropped.
    if (known == m_fingers.end()) return;

    // Touches come as fractions of the window from its top: a y of 0.25 is 0.75 of the height from
    // the bottom.
    const Vec2 position = Screen::Area().At({touch.x, 1 - touch.y});
    if (event.type == SDL_FINGERDOWN) return InputFeed::Press(known->second, position);
    if (event.type == SDL_FINGERMOTION) return InputFeed::Move(known->second, position);
    InputFeed::Release(known->second, position);
    m_fingers.erase(known);
}

void SdlWindow::MeasureScreen() {
    int width = 0;
    int height = 0;
    // The drawable size is in pixels, which on a dense display is more than the window size in
    // points.
    SDL_GL_GetDrawableSize(m_window.get(), &width, &height);
    Screen::Resize(width, height);
}

Vec2 SdlWindow::MouseToScreen(int x, int y) const {
    // On a dense display the mouse counts in points, which are larger than pixels.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_window.get(), &width, &height);
    // For a window of 800 x 600 points on a screen of 1600 x 1200 pixels, the mouse at (200, 150)
    // becomes (200, 450) and then (400, 900).
    return Vec2(x, height - y) * Screen::Size() / Vec2(width, height);
}

}  // namespace engine
