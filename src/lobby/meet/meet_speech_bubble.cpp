/*
 * Keeps a bubble for each entry of the lobby's player list, and places it by that player's
 * position on each late frame. Bubbles and players are matched by index. Bubbles are added but not
 * removed, so one whose player has left is silenced, and serves whoever takes that place in the
 * list next.
 */
#include "lobby/meet/meet_speech_bubble.h"

#include <fmt/core.h>

#include "engine/engine.h"

namespace holeshot {

void SpeechBubble::Say(std::string words) {
    text->SetText(std::move(words));
    timeLeft = showTime;
}

void SpeechBubble::OnLateFrame() {
    constexpr float kFadeTime = 0.2f;
    timeLeft = std::max(0.0f, timeLeft - FrameTime());
    // Opaque until the last 0.2 seconds; with 0.1 left, the alpha is 0.5.
    GetWidget().alpha = Clamp01(timeLeft / kFadeTime);
    GetWidget().hidden = timeLeft == 0;
}

void MEET_SpeechBubble::Say(const Object& player, const std::string& words) {
    const auto place = std::ranges::find(players, &player, &Ref<Object>::Get);
    // OnLateFrame fills both lists, so a place found here has its bubble. Words from a player who
    // is not in the copied list yet are dropped.
    if (place != players.end()) _playerBubbles[place - players.begin()]->Say(words);
}

void MEET_SpeechBubble::OnStart() {
    if (!cam) cam = GetEngine().scenes.FindComponent<Camera>();
}

void MEET_SpeechBubble::OnLateFrame() {
    players = _lobbyInfo->playerList;
    playerPositions.resize(players.size());
    _playerBubblePositions.resize(players.size());
    for (size_t i = 0; i < players.size(); ++i) {
        if (_playerBubbles.size() == i) {
            _playerBubbles.push_back(_playerBubbleParent->Instantiate(bubbleTemplate).Get<SpeechBubble>());
            _playerBubbles[i]->Say(debugText);
            // It cannot be placed before it has been laid out.
            GetEngine().ui.UpdateLayout();
        }
        SpeechBubble& bubble = *_playerBubbles[i];
        if (!players[i]) {
            bubble.Silence();
            continue;
        }
        playerPositions[i] = players[i]->Position();
        _playerBubblePositions[i] = Vec2(cam->WorldToScreenPoint(playerPositions[i]));
        bubble.GetWidget().SetScreenPosition(Vec2(cam->WorldToScreenPoint(playerPositions[i] + bubbleOffset)));
    }
}

void MEET_UpdateCharactersLeft::OnLateFrame() {
    // The text is decoded first, so that a letter of two bytes takes one from the count, not two.
    characterLeftCount = inputField->characterLimit - static_cast<int>(DecodeUtf8(inputField->Text()).size());
    charactersLeftText->SetText(fmt::format("CHARACTERS LEFT: {}", characterLeftCount));
}

}  // namespace holeshot
