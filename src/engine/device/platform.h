#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"

namespace holeshot {

class Input;

/// What the game passes for, where a service differs by device.
enum class DeviceKind { Android, Apple, Other };

/// The screen and the services of the machine that the game runs on.
class Platform {
public:
    virtual ~Platform() = default;

    virtual Vec2i ScreenSize() const = 0;
    /// In pixels: the part of the screen that no notch or rounded corner hides.
    virtual Rect SafeArea() const { return {Vec2(0), ScreenSize()}; }

    /// Makes the OpenGL ES 3 context current, creating it if need be.
    virtual void PrepareDrawing() = 0;
    virtual void Present() {}

    virtual void PollEvents(Input&) {}
    virtual bool QuitRequested() const { return false; }
    /// While the game is out of the player's sight.
    virtual bool IsPaused() const { return false; }
    /// Shows the on-screen keyboard, where there is one.
    virtual void SetTyping(bool) {}

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// Hands the address to the browser. Callers check what kind of address it is.
    virtual void OpenUrl(const std::string& url) = 0;
};

/// Throws when there is no usable display.
std::unique_ptr<Platform> OpenWindow(const std::string& title, Vec2i size);

/// Draws into memory, keeps its own clipboard and logs web addresses.
std::unique_ptr<Platform> OpenHeadless(Vec2i size);

/// The user's own folder for this game's saves.
std::string DefaultDataFolder();

}  // namespace holeshot
