/*
 * Builds the benches that show data rather than a drive: a table of the player's statistics, and a
 * mixed set of samples with a graph, a random racer, streamed textures and a moving cube. The
 * statistics are labels created here and handed to a DebugHandler, which holds references to them.
 * In the samples, the helpers share two rows of the panel, one for pictures and one for switches,
 * so the order of the calls decides what stands where.
 */
#include "engine/engine.h"
#include "meta/development/readouts.h"
#include "meta/development/test_rigs.h"
#include "scenes/workshop/benches.h"
#include "vehicle/car_templates.h"
#include "vehicle/rendering/show_effects.h"

namespace holeshot {
namespace {

using namespace theme;

/// Seen only by its own camera.
constexpr int kPreviewLayer = 31;

void AddSampleGraph(Object& panel) {
    Object& container = AddWidget(panel, "SampleGraph", Place::Top(110, 16, 40));
    auto& graph = container.Add<Window_Graph>();
    graph.graphContainer = container.Get<Widget>();
    graph.circleSprite = panel.GetEngine().pictures.Get("icons/dot");
    // Works on an object that it is handed: the widget gives it a place of 40 by 24, and the label
    // starts out empty.
    graph.labelTemplateX = [](Object& label) {
        label.Add<Widget>(Place::Sized(40, 24));
        label.Add<Label>("", kNote);
    };
}

/// A racer, drawn at random and pictured by a camera of its own.
void AddRacerPreview(const Bench& bench, Object& row) {
    // Well behind the benches' cars, which stand at x = 0.
    const Vec3 stand{-380, kRideHeight, -20};
    Object& stage = bench.rig.AddChild("Preview", stand);
    stage.layer = kPreviewLayer;
    Object& eye = stage.AddChild("Camera", {0, 0, -5});
    VehicleDataRacer& racer = BuildRacerCar(stage.AddChild("Racer"), bench.shell.hub.catalogues);
    racer.Init();

    auto& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 64 / kCarPixelsPerUnit;
    // One bit set, so the camera draws this layer and no other. The 1 is unsigned because layer 31
    // is the top bit of a 32-bit mask.
    camera.layerMask = 1u << kPreviewLayer;
    camera.clearColor = kRaised;
    // The camera draws into this texture instead of onto the screen. It has to exist before the
    // button's image below takes it as its picture.
    camera.target = Texture::Create(kBodyTextureSize.x, kBodyTextureSize.y);
    auto& level = eye.Add<DEV_CameraFollowObjXY>();
    level.target = racer.GetObject();
    level.offset.y = 0.5f;

    auto& preview = stage.Add<VehiclePreviewRenderer>();
    Button& button = AddBlankButton(row, "Next racer", Place::Left(270));
    AddImage(button.GetObject(), camera.target, Place::Fill(6));
    button.onClick.Listen([&racer, &preview] {
        // Draws another racer at random. The preview is rendered afterwards, so that it pictures
        // the new racer and not the last one.
        racer.Init();
        preview.RenderPrev();
    });
}

/// The pictures that make up the starter car, streamed in and shown in turn.
void AddTextureBrowser(const Bench& bench, Object& row, Object& buttons) {
    Button& next = AddBlankButton(row, "Next texture", Place::Left(270));
    auto& shuffler = next.GetObject().Add<texShuffler>();
    // A material of its own rather than a shared one, since its texture gets replaced, and that
    // would show on everything else using the same material.
    shuffler.material = bench.shell.engine.graphics.CreateMaterial("Interface");
    shuffler.material->SetTexture("_MainTex", bench.shell.hub.catalogues.vehicles[kStarterModel].diffuse);
    AddImage(next.GetObject(), nullptr, Place::Fill(6)).material = shuffler.material;
    auto& loader = next.GetObject().Add<VehicleTexLoaderStreamed>();
    loader.vehicleAssetLabelReference = "cars/14_mame";

    next.onClick.Listen(shuffler, &texShuffler::Shuffle);
    AddToggle(buttons, "Stream textures", Place::Left(270)).onChanged.Listen([&loader](bool on) {
        // Both branches of a conditional must agree in type, so the cast to void drops what
        // GetStreamedTextures returns. Switching on fetches the textures, and switching off
        // releases them.
        on ? void(loader.GetStreamedTextures()) : loader.ReleaseStreamedTextures();
    });
}

}  // namespace

Object& BuildStatisticsBench(const Bench& bench) {
    auto& stats = bench.panel.Add<DebugHandler>(bench.shell.hub);
    bench.shell.hub.CountCars();
    Object& column = AddColumn(bench.panel, Place::Fill(24), 0);
    // Pairs each caption with the handler's field for its value. The loop creates the label and
    // stores it through the pointer, so a new statistic needs only a field and a line here.
    const std::pair<const char*, Ref<Label>*> rows[] = {{"Name", &stats.username},
                                                        {"Level", &stats.userLevel},
                                                        {"Experience", &stats.userXP},
                                                        {"To the next level", &stats.nextLevelXP},
                                                        {"Cars owned", &stats.carsOwned},
                                                        {"Garage value", &stats.garageValue},
                                                        {"Cash earned", &stats.cashEarned},
                                                        {"Minutes played", &stats.totalPlayTime},
                                                        {"Minutes in the garage", &stats.playTimeGarage},
                                                        {"Minutes cruising", &stats.playTimeCruising},
                                                        {"Minutes racing", &stats.playTimeRacing}};
    for (const auto& [caption, value] : rows) {
        Object& row = AddWidget(column, caption, Place::Top(0));
        // The rows have no height of their own and all grow by the same share, so the eleven of
        // them divide the column equally.
        row.Get<Widget>()->grow = 1;
        AddLabel(row, caption, Colored(kBody, kMuted), Place::Left(270), anchor::kLeft);
        *value = AddLabel(row, "", kBody, Place::Right(270), anchor::kRight);
    }
    return BuildPlayerCar(bench.rig.AddChild("Car", kUp * kRideHeight), bench.shell.hub, UserType::DisplayCar)
        .GetObject();
}

Object& BuildSamplesBench(const Bench& bench) {
    Object& panel = bench.panel;
    AddSampleGraph(panel);
    Object& pictures = AddRow(panel, Place::Bottom(141, 176, 24));
    Object& buttons = AddRow(panel, Place::Bottom(kControl, 100, 24));
    AddRacerPreview(bench, pictures);
    Toggle& repeat = AddToggle(buttons, "Log every second", Place::Left(270));
    repeat.GetObject().Add<test>(repeat);
    AddTextureBrowser(bench, pictures, buttons);

    Object& cube = bench.rig.AddChild("Cube", kUp * 0.5f);
    // Kinematic, so the cube is moved by the components below and not by forces.
    cube.Add<RigidBody>().isKinematic = true;
    cube.Add<MeshRenderer>(Mesh::Upright({1, 1}), bench.shell.engine.graphics.SharedMaterial("Sprite/Opaque")).color =
        kAccent;
    AddLabel(panel, "Cube speed", kBody, Place::Bottom(kControl, 20, 24), anchor::kLeft);
    cube.Add<CubeMover>(
        AddSlider(panel, "Cube speed", Place::At(anchor::kBottomRight, {24, 20}, {410, kControl}), 0, 30));
    // The same component that the Course bench gives the player's car, here put in charge of the
    // cube.
    bench.rig.Add<CrashCourseControl>(cube);
    return cube;
}

}  // namespace holeshot
