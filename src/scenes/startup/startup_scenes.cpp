#include "scenes/startup/startup_scenes.h"

#include "core/init_control_main_menu.h"
#include "core/settings_loader.h"
#include "core/ui_flow_checker.h"
#include "engine/engine.h"
#include "engine/scene/after_first_frame.h"
#include "scenes/scene_shell.h"
#include "scenes/sets/quay.h"
#include "vehicle/car_templates.h"
#include "vehicle/rendering/show_effects.h"

namespace holeshot {
namespace {

using namespace theme;

/// The car that stands under the logo.
constexpr int kTitleModel = 9;

constexpr const char* kTitleNode = "Start/Title";
constexpr const char* kAccountNode = "Start/Account";
constexpr const char* kMenusNode = "Start/Menus";

void AddNewPlayerScreen(Scene& scene, InitControl_MainMenu& control) {
    const auto [view, panel] = AddPopup(scene, "NewPlayer", {620, 370}, kStartupOrder);
    AddLabel(panel, "New driver", kTitle, Place::Top(56, 28));
    AddLabel(panel, "What do they call you on the street?", Colored(kBody, kMuted), Place::Top(32, 92));
    TextField& name = AddTextField(panel, "Name", "Your name", Place::Top(72, 148, 48));
    Button& accept = AddButton(panel, "Accept", Place::Bottom(76, 40, 48), Emphasis::Primary);

    control.container_NewPlayer = view;
    control.input_Username = name;
    view.onShow.Listen(name, &TextField::Focus);
    name.onSubmit.Listen(control, &InitControl_MainMenu::AcceptContinue);
    accept.onClick.Listen(control, &InitControl_MainMenu::AcceptContinue);
}

/// Shown when the new account could not be written, so that the player is never left without a way on.
void AddSaveFailedScreen(Scene& scene, InitControl_MainMenu& control) {
    const auto [view, panel] = AddPopup(scene, "SaveFailed", {620, 330}, kStartupOrder);
    AddLabel(panel, "Save failed", kTitle, Place::Top(56, 28));
    Label& reason = AddLabel(panel, "Your account could not be saved. Make some room on the device, then try again.",
                             Colored(kBody, kMuted), Place::Top(96, 92, 48));
    reason.wraps = true;
    Button& retry = AddButton(panel, "Try again", Place::Bottom(76, 40, 48), Emphasis::Primary);
    control.container_SaveFailed = view;
    retry.onClick.Listen(control, &InitControl_MainMenu::TryAgain);
}

/// Holds a long lens on the car, then closes in while the harbour opens out behind it.
void AddIntroCamera(Scene& scene) {
    Camera& camera = AddCamera(scene, {0, 1.3f, -12}, 0);
    auto& intro = camera.GetObject().Add<CinemaController>(camera);
    intro.SetStartPos();
    intro.camTargetPos = {0, 1.35f, -7.2f};
    intro.camFovMod = camera.fieldOfView = 24;
    intro.animationSpeed = 0.9f;
}

void AddTitle(Scene& scene, GameState& game, SettingsLoader& settings, InitControl_MainMenu& control) {
    AddIntroCamera(scene);
    BuildQuay(scene.Add("Quay"));
    AddRoadCollider(scene.Root());
    const Catalogues& catalogues = game.content.catalogues;
    // Baked as it is made, in the scene's build: the title's first frame then waits for the code that the bake draws
    // with, which the readying threads make first, and less of the renderer's code is compiled and primed at once.
    // Baked later, a new player's start peaked 20 MB higher.
    Object& car = scene.Root().Instantiate(
        [&](Object& car) { BuildShowroomCar(car, catalogues).vehicleRenderer->dressedAsItStarts = false; },
        {0, kRideHeight, 0});
    // The title shows at once; the car is dressed, and its shaders made, on the frames after.
    car.SetActive(false);
    scene.Add("DressCar").Add<AfterFirstFrame>([car = Ref<Object>(car), &model = catalogues.vehicles[kTitleModel]] {
        if (!car) return;
        car->Get<VehicleDataDealer>()->Init(model);
        car->SetActive(true);
    });

    Object& canvas = AddCanvas(scene);
    AddBox(canvas, Place::Bottom(40), kNight.WithAlpha(0.85f), 0);
    Object& ui = AddSafeArea(canvas);
    AddIcon(ui, "logo", Place::At(anchor::kTop, {0, 50}, {720, 198}));
    Object& title = AddWidget(ui, "Title");
    title.Add<View>(kTitleNode);
    Button& start = AddButton(title, "Start", Place::At(anchor::kBottom, {0, 56}, {320, 76}), Emphasis::Primary);
    start.key = Key::Enter;
    start.onClick.Listen(settings, &SettingsLoader::ProceedToInit);
    settings.txt_asyncInfo = control.txt_asyncInfo = AddLabel(ui, "", kNote, Place::Bottom(40, 0, kMargin));

    FlowGraph& graph = game.flowGraph;
    graph.AddScreen(kTitleNode).exits[kNewUserSignal] = kAccountNode;
    graph.AddScreen(kAccountNode).exits[kTosAcceptedSignal] = kMenusNode;
    graph.nodes[kAccountNode].onEnter = [waiting = Ref<Object>(control.GetObject())] { waiting->SetActive(true); };
    graph.nodes[kMenusNode].onEnter = [&game] { game.loader.LoadScene(SceneLoader::Scene::Scene_MainMenu); };
    control.GetObject().SetActive(false);
    scene.GetEngine().flow.Install(graph);
    scene.Add("Flow").Add<FlowController>(kTitleNode);
}

/// Gets out of the way once there is an account; a new one needs the scene beneath built afresh.
void StepAsideWhenDone(Engine& engine, InitControl_MainMenu& control) {
    engine.flow.onSignal.Listen(control, [&engine, &control](const Signal& signal, const std::string&) {
        if (signal != kTosAcceptedSignal) return;
        control.isNewAccount ? engine.scenes.Load(engine.scenes.Active()->Name()) : engine.scenes.Unload(kStartScene);
    });
}

}  // namespace

void BuildStartScene(Scene& scene, GameState& game) {
    auto& hub = scene.Add("PersistentPlayer").Add<PersistentPlayer>(game.stores, game.ledger, PlayType::Garage);
    auto& settings = scene.Add("SettingsLoader").Add<SettingsLoader>(hub);
    auto& control = scene.Add("InitControl").Add<InitControl_MainMenu>(hub);
    AddNewPlayerScreen(scene, control);
    AddSaveFailedScreen(scene, control);
    if (scene.GetEngine().scenes.Active() == &scene) {
        AddTitle(scene, game, settings, control);
        hub.txt_asyncInfo = control.txt_asyncInfo;
    } else {
        StepAsideWhenDone(scene.GetEngine(), control);
    }
}

void BuildLoadingScene(Scene& scene, GameState& game) {
    scene.Add("Callback").Add<SceneLoadCallback>(game.loader);
    Object& canvas = AddCanvas(scene);
    AddBox(canvas, Place::Fill(), kNight, 0);
    AddIcon(canvas, "logo", Place::At(anchor::kCenter, {0, 60}, {480, 132}));
    auto& tips = canvas.Add<GameplayTips>();
    tips.tipText = AddLabel(canvas, "", Colored(kBody, kMuted), Place::At(anchor::kCenter, {0, -80}, {900, 90}));
    tips.tipText->wraps = true;
    for (const TipContainer& container : game.content.tips) tips.tipDatabases.push_back(&container);
}

}  // namespace holeshot
