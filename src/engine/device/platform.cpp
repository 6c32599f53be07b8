/*
 * Implements Platform twice over SDL: once for a real window and once for runs without a screen.
 * Both draw through a Surface, which owns the video subsystem, the window and the OpenGL ES
 * context; the window makes it at construction, the headless one at the first PrepareDrawing. In
 * the window, PollEvents drains SDL's queue and translates each event it knows into a report to
 * Input, with positions in drawable pixels counted from the bottom left.
 */
#include "engine/device/platform.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/base/log.h"
#include "engine/input/input.h"

namespace holeshot {
namespace {

[[noreturn]] void FailDisplay(std::string_view reason) {
    throw std::runtime_error(fmt::format("no usable display: {}", reason));
}

/// The leak checker can only tell the driver's caches from our own leaks while the driver is still in memory.
void KeepDriverLoaded() {
#ifdef __SANITIZE_ADDRESS__
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            // RTLD_NOLOAD touches only what is loaded already, and RTLD_NODELETE keeps it in
            // memory after its owner closes it.
            dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

/// An SDL window with its OpenGL ES 3 context.
class Surface {
public:
    Surface(const char* driver, const std::string& title, Vec2i size, Uint32 flags) {
        // Otherwise SDL also makes mouse events out of touches, and one finger would be reported
        // both under its own id and as the mouse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // On X11 as everywhere else, so that the renderer's code can be readied in contexts beside the game's.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        if (SDL_VideoInit(driver) != 0) FailDisplay(SDL_GetError());
        // The attributes apply to windows and contexts created afterwards, so they are set before
        // SDL_CreateWindow.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  flags | SDL_WINDOW_OPENGL);
        if (window) context = SDL_GL_CreateContext(window);
        // The context stays null when the window could not be made, so this one test covers both
        // failures.
        if (!context) FailDisplay(SDL_GetError());
        KeepDriverLoaded();
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    // Takes things down in the reverse order of their making: the context needs its window, and
    // both need the video subsystem.
    ~Surface() {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_VideoQuit();
    }

    SDL_Window* window = nullptr;

private:
    SDL_GLContext context = nullptr;
};

class WindowPlatform final : public Platform {
public:
    WindowPlatform(const std::string& title, Vec2i size)
        : surface(nullptr, title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {
        // SDL falls back to drawing into memory, where nobody would ever see the game.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // When SDL_VIDEODRIVER is set, such a driver was asked for and is accepted.
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
            FailDisplay("no screen was found");
        SDL_SetWindowMinimumSize(surface.window, 320, 180);
        // The game paces its own frames.
        SDL_GL_SetSwapInterval(0);
        // SDL may start with text input switched on; text events are wanted only after
        // SetTyping(true).
        SDL_StopTextInput();
    }

    Vec2i ScreenSize() const override {
        Vec2i size;
        SDL_GL_GetDrawableSize(surface.window, &size.x, &size.y);
        // At least one pixel each way, so that dividing by the size is never a division by zero.
        return glm::max(size, 1);
    }

    void PrepareDrawing() override {}
    void Present() override { SDL_GL_SwapWindow(surface.window); }

    void PollEvents(Input& input) override {
        for (SDL_Event event; SDL_PollEvent(&event);) Report(event, input);
    }
    bool QuitRequested() const override { return quitRequested; }
    bool IsPaused() const override { return SDL_GetWindowFlags(surface.window) & SDL_WINDOW_MINIMIZED; }
    void SetTyping(bool typing) override { typing ? SDL_StartTextInput() : SDL_StopTextInput(); }

    std::string Clipboard() const override {
        // SDL allocates the text and the caller must free it; the returned string is copied from
        // it before the temporary pointer lets go.
        return std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get();
    }
    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    void OpenUrl(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) LogError("Could not open {}: {}", url, SDL_GetError());
    }

private:
    // The touch id under which presses, moves and releases of the mouse are reported, so that they
    // form one touch.
    static constexpr int64_t kMouse = -1;

    // SDL measures y from the top and the game from the bottom: 0.25 on a screen 720 pixels high
    // becomes 540.
    Vec2 FromFraction(float x, float y) const { return Vec2(x, 1 - y) * Vec2(ScreenSize()); }

    // On a high-density display a window unit covers several pixels, so the position goes through
    // a fraction of the window. The half aims at the middle of a unit: x = 0 in a window 1280 wide
    // with 2560 pixels gives pixel 1.
    Vec2 FromWindow(int x, int y) const {
        Vec2i size;
        SDL_GetWindowSize(surface.window, &size.x, &size.y);
        return FromFraction((x + 0.5f) / size.x, (y + 0.5f) / size.y);
    }

    void Report(const SDL_Event& event, Input& input) {
        const auto touch = [&](TouchPhase phase) {
            input.ReportTouch(event.tfinger.fingerId, phase, FromFraction(event.tfinger.x, event.tfinger.y));
        };
        const auto click = [&](TouchPhase phase) {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            input.ReportTouch(kMouse, phase, FromWindow(event.button.x, event.button.y), InputDevice::Mouse);
        };
        switch (event.type) {
            case SDL_QUIT: quitRequested = true; break;
            case SDL_FINGERDOWN: touch(TouchPhase::Began); break;
            case SDL_FINGERMOTION: touch(TouchPhase::Moved); break;
            case SDL_FINGERUP: touch(TouchPhase::Ended); break;
            case SDL_MOUSEBUTTONDOWN: click(TouchPhase::Began); break;
            case SDL_MOUSEBUTTONUP: click(TouchPhase::Ended); break;
            case SDL_MOUSEMOTION:
                // Kept because wheel reports take their position from here. Moves are reported
                // whether or not a button is down.
                mouse = FromWindow(event.motion.x, event.motion.y);
                input.ReportTouch(kMouse, TouchPhase::Moved, mouse, InputDevice::Mouse);
                break;
            case SDL_MOUSEWHEEL: input.ReportWheel(event.wheel.preciseY, mouse); break;
            case SDL_TEXTINPUT: input.ReportText(event.text.text); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // SDL repeats SDL_KEYDOWN while a key is held, so one key can be reported as down
                // several times before its release.
                input.ReportKey(KeyNamed(SDL_GetKeyName(event.key.keysym.sym)), event.type == SDL_KEYDOWN);
                break;
            case SDL_WINDOWEVENT:
                // The release may go to another window and never arrive here, which would leave
                // the touch held.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.CancelTouches();
                break;
        }
    }

    Surface surface;
    Vec2 mouse{0};
    bool quitRequested = false;
};

// Keeps to the base class's defaults for events, quitting and presenting, so nothing from SDL's
// queue reaches the game in such a run.
class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(Vec2i size) : size(size) {}

    Vec2i ScreenSize() const override { return size; }
    /// Only now, so that a run which draws nothing pays nothing.
    void PrepareDrawing() override {
        // Later calls find the surface in place and do nothing; its context stays current from its
        // creation.
        if (!surface) surface.emplace("offscreen", "", size, 0);
    }

    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void OpenUrl(const std::string& url) override { LogWarning("Would open {}", url); }

private:
    Vec2i size;
    std::optional<Surface> surface;
    std::string clipboard;
};

}  // namespace

std::unique_ptr<Platform> OpenWindow(const std::string& title, Vec2i size) {
    return std::make_unique<WindowPlatform>(title, size);
}

std::unique_ptr<Platform> OpenHeadless(Vec2i size) { return std::make_unique<HeadlessPlatform>(size); }

std::string DefaultDataFolder() {
    // SDL creates the folder if it is missing, and ends the path with a separator, which pop_back
    // takes off below.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "holeshot"), SDL_free);
    if (!path) throw std::runtime_error(fmt::format("no folder for saves: {}", SDL_GetError()));
    std::string folder = path.get();
    folder.pop_back();
    return folder;
}

}  // namespace holeshot
