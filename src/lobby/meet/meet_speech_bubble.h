#pragma once

#include "engine/gfx/camera.h"
#include "engine/ui/text_field.h"
#include "lobby/meet/meet_lobby_information.h"

namespace holeshot {

/// One bubble. It shows for a few seconds after something is said.
class SpeechBubble : public UiComponent {
public:
    void Say(std::string words);
    void Silence() { timeLeft = 0; }

    Ref<Label> text;
    float showTime = 4;

private:
    void OnLateFrame() override;

    float timeLeft = 0;
};

/// Keeps a bubble over each player.
class MEET_SpeechBubble : public Component {
public:
    /// Only on this screen: no words go over the network.
    void Say(const Object& player, const std::string& words);

    Ref<MEET_LobbyInformation> _lobbyInfo;
    std::vector<Ref<Object>> players;
    std::vector<Vec3> playerPositions;
    /// From a player's feet to the tip of their bubble.
    Vec3 bubbleOffset{0};
    std::vector<Vec2> _playerBubblePositions;
    std::vector<Ref<SpeechBubble>> _playerBubbles;
    bool hasPlayerSentMessage = false;
    Ref<Object> _playerBubbleParent;
    /// Must add a SpeechBubble.
    Template bubbleTemplate;
    Template bubbleTextTemplate;
    std::string debugText = "This is a test message";
    Ref<Camera> cam;

private:
    void OnStart() override;
    void OnLateFrame() override;
};

/// Counts down the room that is left in the chat entry.
class MEET_UpdateCharactersLeft : public Component {
public:
    Ref<TextField> inputField;
    std::string playerInput;
    Ref<Label> charactersLeftText;
    int characterLeftCount = 50;

private:
    void OnLateFrame() override;
};

}  // namespace holeshot
