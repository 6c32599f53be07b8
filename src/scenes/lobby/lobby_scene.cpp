/*
 * Builds the multiplayer lobby: a deck with parked cars, a menu for hosting or joining, and a room
 * with its line of players. BuildLobbyScene sets up camera, scenery and handlers, then joins menu
 * and room through the controller's events: onEntered wakes the room and opens its screen, onLost
 * puts it to sleep and returns to the menu. The helpers create objects and fill in the references
 * that the components work with later. Those objects belong to the scene and outlast the build, so
 * listeners may hold references to them.
 */
#include "scenes/lobby/lobby_scene.h"

#include "lobby/rooms/init.h"
#include "lobby/rooms/lobby_ui.h"
#include "lobby/rooms/main_menu_controller.h"
#include "lobby/rooms/name_plate.h"
#include "scenes/lobby/avatars.h"
#include "scenes/lobby/parked_cars.h"
#include "scenes/scene_shell.h"
#include "scenes/sets/deck.h"

namespace holeshot {
namespace {

using namespace theme;
using Places = DEBUG_SceneLoaderButtons;

constexpr const char* kMenu = "Lobby/Menu";
constexpr const char* kJoin = "Lobby/Join";
constexpr const char* kRoom = "Lobby/Room";
constexpr float kBarHeight = 128;
// The Join screen says "six characters" in words, so that text has to change along with this
// number.
constexpr int kCodeLength = 6;

/// The panel along the bottom, which leaves the deck in view.
Object& AddBottomBar(Object& screen) { return AddPanel(screen, "Bar", Place::Bottom(kBarHeight, kMargin, kMargin)); }

/// Gives the note.
Label& AddBarText(Object& bar, const std::string& heading, const std::string& note) {
    AddLabel(bar, heading, kHeading, Place::At(anchor::kTopLeft, {28, 22}, {540, 44}), anchor::kLeft);
    return AddLabel(bar, note, Sized(kNote, 20), Place::At(anchor::kTopLeft, {28, 68}, {540, 32}), anchor::kLeft);
}

/// The `index`th from the right.
Place BarSlot(int index) {
    // Slot 0 lies kMargin from the right edge and each further slot 280 + kGap more to the left,
    // so slot 1 starts at kMargin + 280 + kGap. Buttons and the code field share these slots,
    // which keeps them in line.
    constexpr float kWidth = 280;
    return Place::Right(kWidth, kMargin + static_cast<float>(index) * (kWidth + kGap), kMargin);
}

// The menu and the Join screen each get a lamp of their own, and both read the same Init. The text
// starts empty and the dot muted until the component sets them.
void AddConnectionLamp(Object& screen, Init& init) {
    Object& pill = AddPanel(screen, "Connection", Place::At(anchor::kTopRight, {kMargin, kTopBar}, {184, 40}));
    auto& lamp = pill.Add<ConnectionLamp>();
    lamp.init = init;
    lamp.lamp = AddBox(pill, Place::At(anchor::kLeft, {14, 0}, {14, 14}), kMuted, 7);
    lamp.text = AddLabel(pill, "", kStrong, Place::Fill(38, 0, 8, 0), anchor::kLeft);
    lamp.onlineColor = kCash;
    lamp.offlineColor = kMuted;
}

// The controller is made first because both screens fill in its fields: the note and the two
// buttons come from the menu, the code field and Submit from the Join screen.
MainMenuController& AddMenu(SceneShell& shell, Init& init) {
    auto& controller = shell.AddHandler<MainMenuController>();

    Object& menu = shell.AddScreen(kMenu);
    AddBackButton(menu, "Lobby").onClick.Listen(shell.places, &Places::LoadMainMenu);
    AddConnectionLamp(menu, init);
    Object& ways = AddBottomBar(menu);
    controller.noteText =
        AddBarText(ways, "Get your crew together", "Host a lobby for up to 8, or join one by its code.");
    controller._joinButton = AddButton(ways, "Join", BarSlot(1), Emphasis::Plain, "link");
    controller._hostButton = AddButton(ways, "Host", BarSlot(0), Emphasis::Primary, "plus");
    shell.Opens(*controller._joinButton, kJoin);

    Object& join = shell.AddTitledScreen(kJoin, kMenu, "Join a lobby");
    AddConnectionLamp(join, init);
    Object& entry = AddBottomBar(join);
    AddBarText(entry, "Enter the code", "It is the six characters on the host's screen.");
    TextField& code = AddTextField(entry, "Code", "Code", BarSlot(1));
    code.characterLimit = kCodeLength;
    code.label->font = Font::Heading;
    code.label->fontSize = 52;
    controller._lobbyCodeText = code;
    controller._submitCodeButton = AddButton(entry, "Submit", BarSlot(0), Emphasis::Primary, "check");
    // A second listener on a button that Opens has already tied to the Join screen: the field can
    // take the focus only once that screen is up.
    controller._joinButton->onClick.Listen(code, [&code] {
        // Only a field that has been laid out as shown keeps the keyboard.
        code.GetEngine().ui.UpdateLayout();
        code.Focus();
    });
    return controller;
}

/// Fills from the middle outwards, so that a small crew stands together.
LobbyPlayer& AddSeat(Object& lineUp, Object& screen, Camera& camera, int index) {
    constexpr float kSpacing = 1.42f;
    const float side = index % 2 == 0 ? -1 : 1;
    // Even seats go to the left and odd ones to the right, in pairs: seats 0 and 1 stand at -0.71
    // and 0.71, seats 2 and 3 at -2.13 and 2.13.
    Object& seat = lineUp.AddChild("Seat", kRight * side * (static_cast<float>(index / 2) + 0.5f) * kSpacing);
    // Odd seats are mirrored, so that the right half of the line reflects the left.
    seat.SetLocalScale({-side, 1, 1});
    seat.SetActive(false);
    AddFigure(seat, index);

    // The plate hangs on the screen, not under the seat, so NamePlate needs the camera and the
    // seat to keep it above the figure's head.
    Object& plate = AddPanel(screen, "Plate", Place::At(anchor::kBottom, {0, 0}, {132, 34}));
    auto& follower = plate.Add<NamePlate>();
    follower.camera = camera;
    follower.target = seat;
    follower.offset = kUp * kAvatarHeight;

    auto& player = seat.Add<LobbyPlayer>();
    player._playerName = AddLabel(plate, "", kStrong, Place::Fill(6, 0, 6, 0));
    Object& badge = AddBox(plate, Place::At(anchor::kTop, {0, -34}, {96, 30}), kCash, 15).GetObject();
    AddIcon(badge, "check", Place::At(anchor::kLeft, {10, 0}, {20, 20}), kNight);
    AddLabel(badge, "READY", {Font::Heading, 24, kNight}, Place::Fill(32, 0, 8, 0));
    player._readyIcon = badge;
    return player;
}

void AddMapPicker(Object& bar, LobbyUI& lobby) {
    // Wide enough for the 264 postcard with a button and a gap on either side. The inset of 16
    // leaves 128 - 2 * 16 = 96 of the bar's height, which is the postcard's own.
    Object& picker = AddWidget(bar, "Map", Place::Left(264 + 2 * (kControl + kGap), kMargin, 16));
    lobby._leftButton = AddIconButton(picker, "Previous map", "back", Place::Left(kControl));
    lobby._rightButton = AddIconButton(picker, "Next map", "forward", Place::Right(kControl));
    Image& postcard = AddImage(picker, bar.GetEngine().pictures.Get("places/deck/postcard"), Place::Sized(264, 96));
    lobby._mapImage = postcard;
    Object& strip = AddBox(postcard.GetObject(), Place::Bottom(32), kNight.WithAlpha(0.6f), 0).GetObject();
    lobby._mapName = AddLabel(strip, "", kCaption);
}

/// Gives the object that runs the room, which waits inactive until there is a lobby to show.
Object& AddRoom(SceneShell& shell, Camera& camera) {
    Object& screen = shell.AddScreen(kRoom, kMenu);
    // Loading the scene afresh ends the managers, and with them a hosted lobby.
    AddBackButton(screen, "Lobby").onClick.Listen(shell.places, &Places::LoadLobby);

    Object& room = shell.scene.Add("Room", {0, 0, 1.2f});
    // Put to sleep before the components are added; the onEntered listener in BuildLobbyScene
    // wakes it.
    room.SetActive(false);
    auto& spawner = room.Add<LobbySpawner>();
    for (int i = 0; i < GameLobbyManager::kMaxPlayers; ++i)
        spawner._players.push_back(AddSeat(room, screen, camera, i));

    auto& lobby = room.Add<LobbyUI>(shell.game.content.maps);
    Object& bar = AddBottomBar(screen);
    AddMapPicker(bar, lobby);
    lobby._lobbyCodeText = AddLabel(bar, "", Colored(kTitle, kGold), Place::Fill(456, 0, 320, 0));
    lobby._readyButton = AddButton(bar, "Ready", BarSlot(0), Emphasis::Primary, "check");
    return room;
}

}  // namespace

void BuildLobbyScene(Scene& scene, GameState& game) {
    SceneShell shell(scene, game, PlayType::Meet, kMenu);
    Camera& camera = AddCamera(scene, {0, 3, -11.5f}, 7.5f);
    BuildDeck(scene.Add("Set"));
    // Two bays on each side make five cars with the player's own. The camera has to exist by now,
    // since it decides which cars can appear later.
    ParkCars(shell, /*baysEachSide=*/2, camera);

    shell.AddHandler<LobbyManager>();
    shell.AddHandler<GameLobbyManager>();
    MainMenuController& menu = AddMenu(shell, shell.AddHandler<Init>());
    Object& room = AddRoom(shell, camera);
    // The listeners capture the engine and not the shell, which is a local that ends with this
    // function.
    menu.onEntered.Listen([&room, &engine = shell.engine] {
        room.SetActive(true);
        // The code field may still hold the keyboard from the Join screen, so the focus is dropped
        // before the room's screen opens.
        engine.ui.SetFocus(nullptr);
        engine.flow.Activate(kRoom);
    });
    menu.onLost.Listen([&room, &engine = shell.engine] {
        room.SetActive(false);
        engine.flow.Activate(kMenu);
    });
}

}  // namespace holeshot
