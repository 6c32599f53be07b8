/*
 * Provides the common base of the scenes: the player's hub, the flow between screens, a canvas for
 * the screens and a wallet above it. A scene makes a SceneShell first, then adds screens to it,
 * and each screen is entered in the shared flow graph and given a View under the same id. The
 * buttons made here move through screens by sending signals to the engine's flow. The free
 * functions add the back button, the current car and the camera.
 */
#include "scenes/scene_shell.h"

#include "core/ui_flow_checker.h"
#include "engine/audio/sound_listener.h"
#include "engine/engine.h"
#include "meta/profile/player_level_and_money.h"
#include "vehicle/car_templates.h"

namespace holeshot {
namespace {

using namespace theme;

/// An icon and a number with its shadow.
void AddReadout(Object& row, const std::string& icon, float width, Color color, Ref<Label>& text, Ref<Label>& shadow) {
    Object& readout = AddWidget(row, icon, Place::Left(width));
    AddIcon(readout, icon, Place::At(anchor::kLeft, {0, 0}, {34, 34}));
    // The shadow is added before the text so that it lies beneath. Its left and right insets move
    // it 2 units right, and the 4 units taken off its top lower its middle by 2.
    shadow = AddLabel(readout, "", Colored(kHeading, kBlack), Place::Fill(44, 4, -2, 0), anchor::kLeft);
    text = AddLabel(readout, "", Colored(kHeading, color), Place::Fill(42, 0, 0, 0), anchor::kLeft);
}

Object& AddWallet(Scene& scene, PersistentPlayer& hub) {
    Object& wallet = AddPanel(AddSafeArea(AddCanvas(scene, 1)), "Wallet",
                              Place::At(anchor::kTopRight, Vec2(kMargin), {440, kControl}));
    auto& hud = wallet.Add<PlayerLevelAndMoney>(hub);
    // The readouts fill the row exactly: 88 + 178 + 132 and two gaps of 8 make 414, which is the
    // panel's 440 less the insets of 16 and 10. Widening one means widening the panel.
    Object& row = AddRow(wallet, Place::Fill(16, 0, 10, 0), 8);
    AddReadout(row, "xp", 88, kText, hud.levelText, hud.levelShadowText);
    AddReadout(row, "cash", 178, kCash, hud.cashText, hud.cashShadowText);
    AddReadout(row, "gold", 132, kGold, hud.goldText, hud.goldShadowText);
    return wallet;
}

}  // namespace

// Members are initialised in the order the struct declares them, not the order written here.
// AddHandler reads the member `scene`, and the wallet needs `hub`, so those two must stay declared
// ahead of `places` and `wallet`.
SceneShell::SceneShell(Scene& scene, GameState& game, PlayType playType, const std::string& firstScreen)
    : scene(scene),
      engine(scene.GetEngine()),
      game(game),
      hub(scene.Add("PersistentPlayer").Add<PersistentPlayer>(game.stores, game.ledger, playType)),
      places(AddHandler<DEBUG_SceneLoaderButtons>(game.loader)),
      ui(AddSafeArea(AddCanvas(scene))),
      wallet(AddWallet(scene, hub)) {
    Object& flow = scene.Add("Flow");
    flow.Add<FlowController>(firstScreen);
    flow.Add<UIFlowChecker>(game.flowGraph, firstScreen);
}

Object& SceneShell::AddScreen(const std::string& id, const std::string& parent) {
    game.flowGraph.AddScreen(id, parent);
    Object& screen = AddWidget(ui, id);
    screen.Add<View>(id).slideFrom = {0, -24};
    return screen;
}

Object& SceneShell::AddTitledScreen(const std::string& id, const std::string& parent, const std::string& title) {
    Object& screen = AddScreen(id, parent);
    // Captures the engine's flow rather than the shell, which may be a local of the scene's
    // builder and gone by the time of a click.
    AddBackButton(screen, title).onClick.Listen([&flow = engine.flow] { flow.Send(Signal::Back()); });
    return screen;
}

void SceneShell::Opens(Button& button, const std::string& screen) const {
    button.onClick.Listen([&flow = engine.flow, screen] { flow.Send(Signal::Open(screen)); });
}

Button& AddBackButton(Object& screen, const std::string& title) {
    // No click action is attached here; the caller adds one, such as a step back in the flow or
    // the loading of another scene.
    Button& back = AddIconButton(screen, "Back", "back", Place::At(anchor::kTopLeft, Vec2(kMargin), {80, kControl}));
    back.key = Key::Escape;
    // 96 is the button's width of 80 and a gap of 16.
    const Vec2 inset{kMargin + 96, kMargin}, size{660, kControl};
    // The shadow keeps it readable over bright scenery.
    AddLabel(screen, title, Colored(kTitle, kNight), Place::At(anchor::kTopLeft, inset + 2.0f, size), anchor::kLeft);
    AddLabel(screen, title, kTitle, Place::At(anchor::kTopLeft, inset, size), anchor::kLeft);
    return back;
}

VehicleData& AddCurrentCar(SceneShell& shell) {
    AddRoadCollider(shell.scene.Root());
    Object& car = shell.scene.Add("PlayerCar", {0, kRideHeight, 0});
    VehicleData& data = BuildPlayerCar(car, shell.hub, UserType::IdleScene);
    // Standing on its springs from its first frame, rather than settling in view as the scene opens.
    car.Add<RestingCar>();
    return data;
}

Camera& AddCamera(Scene& scene, Vec3 position, float pitch) {
    Object& object = scene.Add("Camera", position);
    object.SetRotation(FromEuler({pitch, 0, 0}));
    // Sound is heard from wherever the camera stands.
    object.Add<SoundListener>();
    auto& camera = object.Add<Camera>();
    camera.clearColor = kNight;
    return camera;
}

}  // namespace holeshot
