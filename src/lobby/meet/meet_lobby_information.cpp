/*
 * Counts the active objects tagged as players in the whole scene, at an interval, and shows the
 * total beside the maximum. The list of players is kept apart, and the count does not read it.
 */
#include "lobby/meet/meet_lobby_information.h"

#include <fmt/core.h>

#include "engine/scene/scene.h"

namespace holeshot {
namespace {

int CountTagged(const Object& object, std::string_view tag) {
    // An inactive object hides its whole branch, so tagged children below it are not counted
    // either.
    if (!object.IsActive()) return 0;
    int count = object.tag == tag;
    for (const Object* child : object.Children()) count += CountTagged(*child, tag);
    return count;
}

}  // namespace

void MEET_LobbyInformation::AddPlayer(Object& player) {
    const auto vacant = std::ranges::find(playerList, nullptr, &Ref<Object>::Get);
    (vacant == playerList.end() ? playerList.emplace_back() : *vacant) = player;
    // Makes the next frame count at once, without waiting out the interval.
    timeLeft = 0;
}

void MEET_LobbyInformation::OnStart() {
    if (std::exchange(initialize, false)) Count();
}

void MEET_LobbyInformation::OnFrame() {
    if (timeLeft <= 0) return Count();
    timeLeft -= FrameTime();
}

void MEET_LobbyInformation::Count() {
    newPlayerAmount = CountTagged(GetScene().Root(), "Player");
    playerAmountText->SetText(fmt::format("{}/{}", newPlayerAmount, lobbyMaxPlayers));
    timeLeft = playerListUpdateInterval;
}

}  // namespace holeshot
