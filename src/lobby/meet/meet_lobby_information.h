#pragma once

#include "engine/ui/label.h"

namespace holeshot {

/// Who is at the meet, and how many.
class MEET_LobbyInformation : public Component {
public:
    /// A newcomer takes the place of someone who has left, so the list never outgrows the meet.
    void AddPlayer(Object& player);

    float playerListUpdateInterval = 5;
    float timeLeft = 0;
    int playerAmount = 0;
    int newPlayerAmount = 0;
    int lobbyMaxPlayers = 16;
    /// An entry turns empty when its player leaves.
    std::vector<Ref<Object>> playerList;
    Ref<Label> playerAmountText;
    bool initialize = true;

private:
    void OnStart() override;
    void OnFrame() override;

    void Count();
};

}  // namespace holeshot
