#pragma once

#include "core/persistent_player.h"

namespace holeshot {

/// The level, cash and gold in the corner of every screen. Each is shown twice: in a label, and in its shadow.
class PlayerLevelAndMoney : public Component {
public:
    explicit PlayerLevelAndMoney(PersistentPlayer& persistentPlayer) : persistentPlayer(persistentPlayer) {}

    void UpdateCurrencies();

    Ref<Label> levelText, levelShadowText;
    Ref<Label> cashText, cashShadowText;
    Ref<Label> goldText, goldShadowText;
    int currentPlayerCash = 0;
    int currentPlayerGold = 0;
    int playerLevel = 0;

protected:
    void OnStart() override;
    void OnFrame() override { UpdateCurrencies(); }

private:
    PersistentPlayer& persistentPlayer;
};

}  // namespace holeshot
