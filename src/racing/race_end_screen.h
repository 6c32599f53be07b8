#pragma once

#include "core/persistent_player.h"

namespace holeshot {

/// The result: who came where, and the reward counting up.
class RaceEndScreen : public Component {
public:
    explicit RaceEndScreen(PersistentPlayer& persistentPlayer) : persistentPlayer(persistentPlayer) {}

    void LerpToNumber(int cash, int bonusCash, int gold, int experience);
    void ShowRow(size_t position, std::string name, float seconds, float mph);
    /// Empties the rows and stops the counters.
    void Clear();

    Ref<Label> playerName, cashText, xpText, bonusText;
    Ref<Image> currencyIcon;
    TexturePtr cashSprite, goldSprite;
    /// By finishing position.
    std::vector<Ref<Label>> txt_racerNames, txt_racerTimes, txt_racerSpeeds;

protected:
    void OnStart() override { playerName->SetText(persistentPlayer.GetPlayer().Name); }

private:
    Task<> CountUp(float duration, int target, Ref<Label> label);

    PersistentPlayer& persistentPlayer;
    int cashGoldAmount = 0;
    std::vector<Task<>> counters;
};

}  // namespace holeshot
