/*
 * Builds the livery editor: a car seen flat from the side, a canvas laid over its body, and the
 * controls around it. BuildLiveryEditor adds the car first, because the canvases become children
 * of its body, and then AddEditor links the editor, baker and painter to one another. The UI
 * helpers come after that, since they follow the editor's links to the painter and the baker. The
 * drawing pad and the Draw button report to the painter, while the tools and saving go to the
 * editor.
 */
#include "engine/engine.h"
#include "livery/ui_custom_livery_layer_handler.h"
#include "scenes/livery/livery_palette.h"
#include "scenes/livery/livery_scenes.h"
#include "scenes/sets/scenery.h"
#include "vehicle/rendering/body_hull.h"
#include "vehicle/rendering/car_body.h"
#include "vehicle/vehicle_data.h"

namespace holeshot {
namespace {

using namespace theme;

/// At the widest the cursor steps two pixels at a time, and keeps about level with the finger.
constexpr float kWidestZoom = 0.6f, kClosestZoom = 3.2f;
// The dock's height is also the side of the square Draw button, so the palette starts kDockHeight
// + kGap from the dock's left edge.
constexpr float kDockHeight = 152, kSideWidth = 124;

/// Looks straight at the car's side, from a holder that is turned like the car.
Camera& AddEditorCamera(Scene& scene) {
    // Makes the livery fill the room between the controls at the widest zoom.
    constexpr float kViewScale = 0.57f;
    Object& holder = scene.Add("CameraHolder", {0, 0.72f, -10});
    holder.SetRotation(FromEuler({0, 90, 0}));
    Camera& camera = AddCamera(scene, {}, 0);
    // Without perspective, depth does not change the size of things, so the flat canvas keeps
    // matching the body under it.
    camera.orthographic = true;
    camera.GetObject().SetParent(holder);
    camera.GetObject().SetRotation(kNoRotation);
    camera.GetObject().SetLocalScale(Vec3(kViewScale));
    return camera;
}

void AddStudio(Scene& scene) {
    Object& studio = scene.Add("Studio");
    // Backdrop and shadow share the body's pixels per unit, so that everything is drawn at one
    // scale.
    AddBackdrop(studio, "livery/studio", kBodyPixelsPerUnit, {-8, 8}, 4, -1);
    AddProp(studio, {"livery/shadow", kBodyPixelsPerUnit}, {0, -0.16f, 1});
}

/// The flat canvas lies exactly over the body, and rides with it. Its baker gives it its pieces.
MeshRenderer& AddCanvasQuad(VehicleRenderer& body, const char* name, int order) {
    // Dividing the livery's pixels by the body's pixels per unit gives world units, so one livery
    // pixel covers one body pixel.
    const Mesh quad = Mesh::Flank(Vec2(kLiveryWidth, kLiveryHeight) / kBodyPixelsPerUnit);
    auto& canvas = body.GetObject().AddChild(name).Add<MeshRenderer>(quad);
    canvas.order = order;
    return canvas;
}

/// In the order in which they have to run: the colour and the zoom reach the painter before it stamps.
LiveryEditorHandler& AddEditor(SceneShell& shell, VehicleRenderer& body, Camera& camera) {
    auto& editor = shell.AddHandler<LiveryEditorHandler>();
    auto& baker = shell.AddHandler<LayerBaker>(shell.hub);
    auto& painter = shell.AddHandler<SingleLayerBrushBaker>();
    // The three handlers refer to one another, so all of them have to exist before the first link
    // is made.
    editor.layerBaker = painter.layerBaker = baker;
    editor.singleLayerBrushBaker = baker.singleLayerBaker = painter;
    editor.cam = painter.cam = camera;

    for (int i = 1; i <= kLiveryLayers; ++i) baker.textureList.emplace_back("Layer " + std::to_string(i));
    baker.vehicleRender = body;
    // Both orders are above the body's, with the edge one step below the canvas.
    baker.canvasRender = AddCanvasQuad(body, "LiveryCanvas", kCarBodyOrder + 20);
    baker.canvasEdgeRender = AddCanvasQuad(body, "LiveryCanvasEdge", kCarBodyOrder + 19);
    baker.bakeMaterial = shell.engine.graphics.CreateMaterial("Bake/Stack");
    painter.matDiffuse = shell.engine.graphics.CreateMaterial("Bake/Brush");
    baker.onNothingToEdit.Listen(shell.places, &DEBUG_SceneLoaderButtons::LoadPaintbooth);
    editor.onLeave.Listen(shell.places, &DEBUG_SceneLoaderButtons::LoadPaintbooth);
    return editor;
}

// Splits painting between two inputs: the pad's press, drag and release steer the cursor, and the
// Draw button starts and stops the paint. Both report to the same painter, which has to bring them
// together.
void AddPainting(Object& screen, SingleLayerBrushBaker& painter) {
    auto& pad = AddWidget(screen, "Drawing pad").Add<TouchArea>();
    pad.onPress.Listen(painter, &SingleLayerBrushBaker::OnFingerDown);
    pad.onDrag.Listen(painter, &SingleLayerBrushBaker::OnFingerHeld);
    pad.onRelease.Listen(painter, &SingleLayerBrushBaker::OnFingerUp);

    Button& draw = AddTile(screen, "Draw", "paint", Place::At(anchor::kBottomLeft, Vec2(kMargin), Vec2(kDockHeight)),
                           Emphasis::Primary);
    // On the 152 by 152 tile these insets leave the icon 128 by 74, with 42 free below it for the
    // enlarged caption.
    draw.GetObject().GetInChildren<Image>()->GetWidget().SetPlace(Place::Fill(12, 36, 12, 42));
    CaptionOf(draw).fontSize = kHeading.size;
    ShowKey(draw, Key::Space);
    draw.onPress.Listen(painter, &SingleLayerBrushBaker::OnButtonPressed);
    draw.onRelease.Listen(painter, &SingleLayerBrushBaker::OnButtonReleased);
    Object& hint = AddLabel(screen, "Drag to move the cursor, and hold Draw to paint", Colored(kNote, kText),
                            Place::Bottom(26, kMargin + kDockHeight + 2))
                       .GetObject();
    // The hint goes at the first press of Draw, not at the first drag.
    draw.onPress.Listen(hint, &Object::Destroy);
}

// Needs editor.singleLayerBrushBaker to be set already, as undo and redo go straight to the
// painter. The slider, the buttons and the Save caption are handed to the editor, which works with
// them from then on.
void AddTopBar(Object& screen, LiveryEditorHandler& editor) {
    AddBackButton(screen, "Livery").onClick.Listen(editor, &LiveryEditorHandler::Leave);
    // Between the title and the wallet.
    Object& bar = AddRow(screen, Place::At(anchor::kTopRight, {kMargin + 440 + kGap, kMargin}, {570, kControl}), 8);

    Object& zoom = AddPanel(bar, "Zoom panel", Place::Left(0));
    zoom.Get<Widget>()->grow = 1;
    AddIcon(zoom, "zoom", Place::At(anchor::kLeft, {12, 0}, Vec2(34)), kText);
    editor.zoomSlider = AddSlider(zoom, "Zoom", Place::Fill(52, 0, 10, 0), kWidestZoom, kClosestZoom);

    editor.undoButton = AddIconButton(bar, "Undo", "undo");
    editor.undoButton->onClick.Listen(*editor.singleLayerBrushBaker, &SingleLayerBrushBaker::CacheUndo);
    editor.redoButton = AddIconButton(bar, "Redo", "redo");
    editor.redoButton->onClick.Listen(*editor.singleLayerBrushBaker, &SingleLayerBrushBaker::CacheRedo);
    editor.saveButton = AddButton(bar, "Save", Place::Left(140), Emphasis::Plain, "check");
    editor.saveButton->onClick.Listen(editor, &LiveryEditorHandler::SaveLivery);
    editor.saveCaption = CaptionOf(*editor.saveButton);
    editor.onSaveFailed.Listen(AddSaveFailedNotice(screen), &View::Show);
}

// The template for one layer tab: it fills a bare object and leaves the picture and the name
// empty. The heights meet exactly, as the picture ends at 7 + 56 = 63 and the label starts at 96 -
// 33 = 63.
void BuildLayerTab(Object& object) {
    object.Add<Widget>(Place::Top(96));
    Button& button = AddBlankButton(object, "", Place::Fill());
    Object& face = button.GetObject();
    auto& tab = face.Add<UI_CustomLiveryLayerTab>();
    // Of an even height, so that the picture lies on whole pixels and can be read one to one.
    tab.layerTexture = AddLiveryThumbnail(face, Place::At(anchor::kTop, {0, 7}, {112, 56}));
    tab.layerName = AddLabel(face, "", Sized(kCaption, 24), Place::Bottom(30, 3));
    tab.selectObj = button.selectedMark;
    button.onClick.Listen(tab, &UI_CustomLiveryLayerTab::SelectLayer);
}

// The height of 408 holds four entries of 96 and the three gaps of 8 between them.
Object& AddSideColumn(Object& screen, Vec2 corner) {
    return AddColumn(screen, Place::At(corner, {kMargin, kTopBar + kGap}, {kSideWidth, 408}), 8);
}

// Links the tab handler and the baker both ways, so it has to run after AddEditor has set
// editor.layerBaker.
void AddLayerTabs(SceneShell& shell, Object& screen, LiveryEditorHandler& editor) {
    auto& layers = shell.AddHandler<UI_CustomLiveryLayerHandler>();
    layers.layerBaker = editor.layerBaker;
    layers.editorHandler = editor;
    layers.buttonContainer = AddSideColumn(screen, anchor::kTopLeft);
    layers.buttonTemplate = BuildLayerTab;
    editor.layerBaker->layerHandler = layers;
}

void AddTools(Object& screen, LiveryEditorHandler& editor) {
    struct Tool {
        const char* caption;
        const char* icon;
        void (LiveryEditorHandler::*use)();
        // Set for Brush and Eraser, which are alternatives; Move and Peek can be on beside either.
        bool exclusive;
    };
    constexpr Tool kTools[] = {{"Brush", "brush", &LiveryEditorHandler::ToolBrush, true},
                               {"Eraser", "eraser", &LiveryEditorHandler::ToolEraser, true},
                               {"Move", "move", &LiveryEditorHandler::Move, false},
                               {"Peek", "peek", &LiveryEditorHandler::TogglePeek, false}};
    Object& column = AddSideColumn(screen, anchor::kTopRight);
    for (const auto& [caption, icon, use, exclusive] : kTools) {
        Toggle& toggle = AddToggle(column, caption, Place::Top(96));
        CaptionOf(toggle).GetWidget().SetPlace(Place::Bottom(30, 3));
        CaptionOf(toggle).fontSize = 24;
        AddIcon(toggle.GetObject(), icon, Place::Fill(12, 12, 12, 36), kText);
        toggle.exclusive = exclusive;
        // The column has one child only while the first tool is being added, so Brush alone starts
        // on. The click listener is attached afterwards, so this does not call ToolBrush.
        toggle.SetOn(column.ChildCount() == 1);
        toggle.onClick.Listen(editor, use);
    }
}

// Shown when the editor raises onAskToDiscard. Discard loads the paint booth directly, without
// going through LiveryEditorHandler::Leave, and "Keep painting" only hides the popup.
void AddDiscardPopup(SceneShell& shell, LiveryEditorHandler& editor) {
    const auto [view, panel] = AddPopup(shell.scene, "Unsaved", {620, 260});
    AddLabel(panel, "Leave without saving?", kTitle, Place::Top(56, 28));
    AddLabel(panel, "What you have painted since you last saved will be lost.", Colored(kBody, kMuted),
             Place::Top(32, 92, kMargin));
    Object& row = AddRow(panel, Place::Bottom(76, 32));
    AddButton(row, "Discard", Place::Left(250)).onClick.Listen(shell.places, &DEBUG_SceneLoaderButtons::LoadPaintbooth);
    Button& stay = AddButton(row, "Keep painting", Place::Left(250), Emphasis::Primary);
    // Escape picks the answer that loses nothing.
    stay.key = Key::Escape;
    stay.onClick.Listen(view, &View::Hide);
    editor.onAskToDiscard.Listen(view, &View::Show);
}

}  // namespace

void BuildLiveryEditor(Scene& scene, GameState& game) {
    SceneShell shell(scene, game, PlayType::Livery, kLiveryEditorScreen);
    AddStudio(scene);
    VehicleData& car = AddCurrentCar(shell);
    // The car's vehicleRenderer is dereferenced here, so AddCurrentCar must have set it by now.
    LiveryEditorHandler& editor = AddEditor(shell, *car.vehicleRenderer, AddEditorCamera(scene));

    Object& screen = shell.AddScreen(kLiveryEditorScreen);
    AddPainting(screen, *editor.singleLayerBrushBaker);
    AddTopBar(screen, editor);
    AddLayerTabs(shell, screen, editor);
    AddTools(screen, editor);
    Object& dock = AddWidget(screen, "Dock", Place::Bottom(kDockHeight, kMargin, kMargin));
    AddLiveryPalette(AddPanel(dock, "Palette panel", Place::Fill(kDockHeight + kGap, 0, 0, 0)), editor,
                     game.content.brushes);
    AddDiscardPopup(shell, editor);
}

}  // namespace holeshot
