#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_output.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/device/platform.h"
#include "engine/device/preferences.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/pictures.h"
#include "engine/gfx/stage.h"
#include "engine/input/input.h"
#include "engine/online/lobby_client.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/scheduler.h"
#include "engine/tasks/worker.h"
#include "engine/ui/flow.h"
#include "engine/ui/ui.h"

namespace holeshot {

class Audio;
class Physics;

struct EngineOptions {
    /// Where saves and preferences are kept.
    std::string dataFolder;
    /// Holds content/ and assets/.
    std::string gameFolder = ProgramFolder();
    uint64_t seed = 1;
    /// Each frame waits for the file and network work in flight, so that a run can be repeated exactly.
    bool lockstep = false;
    AudioOutput audio = AudioOutput::None;
    DeviceKind device = DeviceKind::Android;
    /// Threads that compile the renderer's code for what the scenes draw with, from the start, while the game goes
    /// on; none leaves each to compile when first drawn.
    int readyingThreads = 0;
};

/// Where the main thread's time went, in milliseconds summed over `frames`.
struct FrameSplit {
    double input = 0, physics = 0, calls = 0, layout = 0, draw = 0, wait = 0;
    int frames = 0;
};

/// The platform layer's services, and the frame that drives them.
class Engine {
public:
    explicit Engine(EngineOptions options, std::unique_ptr<Platform> platform = OpenHeadless({1280, 720}));
    ~Engine();

    /// Tells the components, unloads the scenes and waits for pending saves.
    void Quit();

    /// Everything of one frame but the drawing. `wallClock` is in seconds since 1970. Hands over the rest of a frame
    /// left open by the last Draw once this one's input and physics are worked out, or before a change of scene.
    void RunFrame(float seconds, double wallClock);
    /// Hands the frame to the renderer, then `show`s it. Left open, it hands over the world and builds the interface,
    /// and the next RunFrame hands over the rest, which the next Draw shows: the stretch of the world over the screen
    /// waits for the world to be filled, and the renderer's threads fill it while this one works out the next
    /// frame's input and physics, and fill the rest while it works out the frame's calls and layout.
    void Draw(bool leaveOpen = false);
    /// Hands over what a frame left open, and `show`s it.
    void CloseFrame();
    /// Waits until the renderer has drawn it.
    void WaitForDrawing();
    /// Draws, and reads the screen back.
    Bitmap Screenshot();

    /// Whether each frame waits for the file and network work in flight, which the options set first.
    void SetLockstep(bool on) { lockstep = on; }

    int64_t StepCount() const { return stepCount; }
    /// Since the last TakeSplit.
    FrameSplit TakeSplit() { return std::exchange(split, {}); }
    std::string ContentPath(const std::string& file) const { return options.gameFolder + "/content/" + file; }
    Audio& GetAudio() const { return *audio; }
    Physics& GetPhysics() const { return *physics; }

    const EngineOptions options;
    const std::unique_ptr<Platform> platform;
    /// Frames a second; 0 or less for no cap.
    int targetFrameRate = 60;
    /// What follows a frame handed over whole, such as putting it on the screen.
    std::function<void()> show;
    Clock clock;
    Random random;
    Scheduler scheduler{clock};
    /// One thread, so that file work is first come, first served.
    Worker files{1};
    Worker network{4};
    LobbyClient lobbyService{network};
    Preferences preferences{files, options.dataFolder + "/preferences.json"};
    Input input;
    Graphics graphics{*platform, clock, ContentPath("shaders")};
    Pictures pictures{scheduler, files, options.gameFolder + "/assets"};
    Stage stage{graphics};
    Ui ui{*platform, graphics, input};
    Flow flow;
    const std::unique_ptr<Audio> audio;
    const std::unique_ptr<Physics> physics;
    Scenes scenes{*this};

private:
    void StartNew();
    void Call(void (Component::*method)());
    void DeliverWork();
    void KeepCompilerCodeOut();
    void GiveBackFreePages();
    /// What Draw leaves open.
    void HandOver();
    void HandOverRest();

    int64_t stepCount = 0;
    bool lockstep = options.lockstep;
    /// Of files mapped, when the compiler's code was last given back and at the last look.
    size_t fileBytesReleased = 0, fileBytesSeen = 0;
    /// The last change of scene.
    int64_t changedInFrame = 0;
    FrameSplit split;
    /// The frame that the interface was built in, while it waits to be handed over.
    std::optional<Graphics::Moment> open;
    /// Handed over and not yet shown.
    bool unshown = false;
};

}  // namespace holeshot
