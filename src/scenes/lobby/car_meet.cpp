/*
 * Builds the car meet, where networked avatars walk a deck of parked cars and chat in speech
 * bubbles. BuildCarMeet sets up the camera and the deck, then the network, then the widgets, and
 * joins them at the end with two listeners. Avatars and bubbles are made from the template
 * functions handed to their handlers. A spawned avatar is counted, and the player's own one also
 * becomes the camera's target; submitted chat is shown over that target.
 */
#include "scenes/lobby/car_meet.h"

#include "lobby/meet/meet_camera.h"
#include "lobby/meet/meet_challenge_pop_up.h"
#include "lobby/meet/meet_speech_bubble.h"
#include "lobby/meet/network_manager_ui.h"
#include "lobby/meet/player_movement_controls.h"
#include "scenes/lobby/avatars.h"
#include "scenes/lobby/parked_cars.h"
#include "scenes/scene_shell.h"
#include "scenes/sets/deck.h"

namespace holeshot {
namespace {

using namespace theme;

constexpr const char* kMeet = "Meet";
constexpr int kChatLimit = 50;

// Runs as the network's avatar template, and needs a NetworkObject on the object already. The
// owner's id serves as the look, so an avatar wears the same clothes on every machine.
void BuildAvatar(Object& avatar) {
    const NetworkObject& networked = *avatar.Get<NetworkObject>();
    avatar.name = "Avatar";
    avatar.tag = "Player";
    avatar.Add<PlayerMovementControls>();
    avatar.Add<WalkingArea>().area = deck::kAisle;
    avatar.Add<AvatarGait>().animation = AddFigure(avatar, networked.OwnerId());
    if (networked.IsOwner()) AddOwnerRing(avatar);
}

void BuildBubble(Object& bubble) {
    bubble.name = "Bubble";
    bubble.Add<Widget>(Place::At(anchor::kBottom, {0, 0}, {250, 72}));
    // A square turned by 45 degrees makes the tail. Its upper part merges with the body, which
    // stops 10 above the bottom and has the same colour, and the corner below sticks out.
    AddBox(bubble, Place::At(anchor::kBottom, {0, 3}, {16, 16}), kText, 2).GetWidget().rotation = 45;
    Object& body = AddBox(bubble, Place::Fill(0, 0, 0, 10), kText, 14).GetObject();
    Label& words = AddLabel(body, "", Colored(Sized(kStrong, 18), kNight), Place::Fill(10, 4, 10, 4));
    words.wraps = true;
    bubble.Add<SpeechBubble>().text = words;
}

NetworkManager& AddNetwork(SceneShell& shell) {
    auto& network = shell.AddHandler<NetworkManager>();
    network.address = shell.game.meetAddress;
    network.avatarTemplate = BuildAvatar;
    // Drops any points the manager came with, so that only those below count.
    network.spawnPoints.clear();
    // From the middle outwards, in two staggered lines.
    for (int i = 0; i < kMaxAvatars; ++i) {
        const int rank = i / 2;
        // Even indices go to negative x and odd ones to positive. Index 5 has rank 2, so x is 1.3
        // + 1.6 = 2.9 and the depth is 0.6, while rank 1 stands at 2.2.
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (1.3f + 0.8f * static_cast<float>(rank));
        network.spawnPoints.emplace_back(x, 0, rank % 2 == 0 ? 0.6f : 2.2f);
    }
    return network;
}

void AddWaysIn(Object& screen, NetworkManagerUI& ui) {
    Object& bar = AddPanel(screen, "Ways in", Place::Bottom(128, kMargin, kMargin));
    // The UI handler holds this View as its menu, so the three ways in can be shown and hidden
    // together.
    ui.menu = bar.Add<View>();
    AddLabel(bar, "Walk the deck", kHeading, Place::At(anchor::kTopLeft, {28, 22}, {480, 44}), anchor::kLeft);
    AddLabel(bar, "Host a meet for up to 16, or join one that is on.", Sized(kNote, 20),
             Place::At(anchor::kTopLeft, {28, 68}, {480, 32}), anchor::kLeft);

    Object& row = AddRow(bar, Place::Fill(kMargin), kGap, anchor::kRight);
    ui.serverButton = AddButton(row, "Server only", Place::Left(210), Emphasis::Plain, "settings");
    ui.clientButton = AddButton(row, "Join", Place::Left(210), Emphasis::Plain, "link");
    ui.hostButton = AddButton(row, "Host", Place::Left(240), Emphasis::Primary, "plus");
    ui.serverButton->onClick.Listen(ui, &NetworkManagerUI::StartServer);
    ui.clientButton->onClick.Listen(ui, &NetworkManagerUI::StartClient);
    ui.hostButton->onClick.Listen(ui, &NetworkManagerUI::StartHost);
}

/// A server has no avatar of its own, so without this the screen would stand empty.
void AddServerNote(Object& screen, NetworkManager& network) {
    Object& bar = AddPanel(screen, "Server note", Place::Bottom(128, kMargin, kMargin));
    View& view = bar.Add<View>();
    AddLabel(bar, "Keeping the meet", kHeading, Place::At(anchor::kTopLeft, {28, 22}, {900, 44}), anchor::kLeft);
    AddLabel(bar, "Others can join and walk the deck. You have no avatar here; Back ends the meet.", Sized(kNote, 20),
             Place::At(anchor::kTopLeft, {28, 68}, {900, 32}), anchor::kLeft);
    // Runs on each change of state, so the note also goes away when the server state ends.
    network.stateChanged.Listen(
        view, [&view](NetworkManager::State state) { view.SetVisible(state == NetworkManager::State::Server); });
}

// The container bears the name that JoystickScript defines. JoystickPad sits on the pad and
// JoystickScript on the container around it, and both are given the same knob.
JoystickScript& AddJoystick(Object& controls) {
    constexpr float kPad = 184, kKnob = 80;
    Object& container =
        AddWidget(controls, JoystickScript::kObjectName, Place::At(anchor::kBottomLeft, Vec2(36), Vec2(kPad)));
    // A radius of half the side turns the square into a circle.
    Object& pad = AddBox(container, Place::Fill(), kPanel.WithAlpha(0.6f), kPad / 2).GetObject();
    pad.name = "Joystick";
    AddBox(pad, Place::Fill(), kLine, kPad / 2).outline = 2;
    for (const auto& [key, side] :
         {std::pair{"W", anchor::kTop}, {"A", anchor::kLeft}, {"S", anchor::kBottom}, {"D", anchor::kRight}}) {
        AddLabel(pad, key, Colored(kStrong, kMuted), Place::At(side, {0, 0}, {52, 52}));
    }
    Box& knob = AddBox(pad, Place::Sized(kKnob, kKnob), kText, kKnob / 2);
    knob.shade = {0.7f, 0.7f, 0.8f, 1};
    pad.Add<JoystickPad>().knob = knob.GetWidget();

    auto& joystick = container.Add<JoystickScript>();
    joystick.joystick = knob.GetWidget();
    joystick.joystickBackground = pad.Get<Widget>();
    return joystick;
}

TextField& AddChatEntry(Object& controls) {
    constexpr float kWidth = 620;
    TextField& field = AddTextField(controls, "Chat", "Think out loud...",
                                    Place::At(anchor::kBottom, {0, kMargin}, {kWidth, kControl}));
    field.characterLimit = kChatLimit;
    field.label->fontSize = kBody.size;
    // The counter is tied to the same field, and its label starts where the field ends, kControl
    // higher.
    auto& counter = field.GetObject().Add<MEET_UpdateCharactersLeft>();
    counter.inputField = field;
    counter.charactersLeftText = AddLabel(
        controls, "", kNote, Place::At(anchor::kBottom, {0, kMargin + kControl}, {kWidth, 28}), anchor::kRight);
    return field;
}

void AddChallenge(Object& controls) {
    Object& panel = AddPanel(controls, "Prompt", Place::At(anchor::kTopLeft, {kMargin, kTopBar}, {432, 172}));
    // The prompt sits on the controls and not on the panel, which is just the View that it is
    // given.
    auto& prompt = controls.Add<MEET_ChallengePopUp>();
    prompt.challengePopUpContainer = panel.Add<View>();
    prompt.challengePopUpContainer->slideFrom = {-24, 0};
    AddLabel(panel, "Up for a challenge?", kHeading, Place::Top(44, 12));
    prompt.popupSlider = AddBar(panel, Place::Top(10, 62, kMargin));
    Object& answers = AddRow(panel, Place::Bottom(kControl, kMargin));
    AddButton(answers, "Decline", Place::Left(190), Emphasis::Plain, "close")
        .onClick.Listen(prompt, &MEET_ChallengePopUp::DeclineChallenge);
    AddButton(answers, "Accept", Place::Left(190), Emphasis::Primary, "check")
        .onClick.Listen(prompt, &MEET_ChallengePopUp::AcceptChallenge);

    AddTile(controls, "Challenge", "race", Place::At(anchor::kBottomRight, Vec2(kMargin), {150, 104}))
        .onClick.Listen(prompt, &MEET_ChallengePopUp::StartPopUp);
}

// The panel serves two owners: the count belongs to the returned MEET_LobbyInformation, the status
// line to the UI handler. The count's bottom inset of 34 clears the status line's 28 + 6.
MEET_LobbyInformation& AddHeadCount(Object& screen, NetworkManagerUI& ui) {
    Object& panel = AddPanel(screen, "Head count", Place::At(anchor::kTopRight, {kMargin, kTopBar}, {290, 84}));
    AddIcon(panel, "meet", Place::At(anchor::kTopLeft, {16, 10}, {36, 36}), kText);
    auto& information = panel.Add<MEET_LobbyInformation>();
    information.playerAmountText = AddLabel(panel, "", kHeading, Place::Fill(62, 6, 16, 34), anchor::kLeft);
    ui.statusText = AddLabel(panel, "", kNote, Place::Bottom(28, 6, 16), anchor::kLeft);
    return information;
}

}  // namespace

void BuildCarMeet(Scene& scene, GameState& game) {
    SceneShell shell(scene, game, PlayType::Meet, kMeet);
    auto& follow = AddCamera(scene, {0, 3, -12.5f}, 7).GetObject().Add<MeetCamera>();
    // Derived from the same aisle that bounds the avatars, less 3 units, so the two change
    // together.
    follow.reach = deck::kAisle.max.x - 3;
    BuildDeck(scene.Add("Set"));
    ParkCars(shell, /*baysEachSide=*/4, *follow.GetObject().Get<Camera>());

    NetworkManager& network = AddNetwork(shell);
    auto& ui = shell.AddHandler<NetworkManagerUI>(network);
    Object& screen = shell.AddScreen(kMeet);
    auto& bubbles = shell.AddHandler<MEET_SpeechBubble>();
    bubbles._playerBubbleParent = AddWidget(screen, "Bubbles");
    bubbles.bubbleTemplate = BuildBubble;
    // Lifts a bubble from the avatar's feet to just over its head.
    bubbles.bubbleOffset = kUp * kAvatarHeight;
    bubbles.cam = follow.GetObject().Get<Camera>();

    AddBackButton(screen, "Car meet").onClick.Listen(shell.places, &DEBUG_SceneLoaderButtons::LoadMainMenu);
    MEET_LobbyInformation& information = AddHeadCount(screen, ui);
    bubbles._lobbyInfo = information;
    AddWaysIn(screen, ui);
    AddServerNote(screen, network);

    Object& controls = AddWidget(screen, "Controls");
    // One View over joystick, chat and challenge lets the UI handler switch them together.
    ui.controls = controls.Add<View>();
    JoystickScript& joystick = AddJoystick(controls);
    TextField& chat = AddChatEntry(controls);
    AddChallenge(controls);

    // Both listeners below outlive this function. What they capture are references to components
    // in the scene; a true local such as shell would be left dangling.
    network.spawned.Listen([&](NetworkObject& avatar) {
        information.AddPlayer(avatar.GetObject());
        // Every spawned avatar is counted, but only the player's own goes on to the camera and the
        // joystick. FindPlayer is called here because that avatar does not exist earlier.
        if (!avatar.IsOwner()) return;
        follow.target = avatar.GetObject();
        joystick.FindPlayer();
    });
    chat.onSubmit.Listen([&](const std::string& words) {
        // With no avatar to speak for, as on a server, or with empty text, nothing is said, but
        // the field is cleared all the same.
        if (follow.target && !words.empty()) bubbles.Say(*follow.target, words);
        chat.SetText("");
    });
}

}  // namespace holeshot
