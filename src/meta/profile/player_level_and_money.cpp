/*
 * Reads cash and gold again on every frame, but works out the level once, at start.
 */
#include "meta/profile/player_level_and_money.h"

#include "core/number_text.h"

namespace holeshot {
namespace {

void Show(int number, Label& label, Label& shadow) {
    label.SetText(ToStringWithSpaces(number));
    shadow.SetText(label.Text());
}

}  // namespace

void PlayerLevelAndMoney::UpdateCurrencies() {
    currentPlayerCash = persistentPlayer.GetPlayer().CurrencyCash;
    currentPlayerGold = persistentPlayer.GetPlayer().CurrencyGold;
    Show(currentPlayerCash, *cashText, *cashShadowText);
    Show(currentPlayerGold, *goldText, *goldShadowText);
}

void PlayerLevelAndMoney::OnStart() {
    UpdateCurrencies();
    // The calculated level counts from 0, while the player sees levels from 1, as on the profile.
    playerLevel = persistentPlayer.CalculateLevel() + 1;
    Show(playerLevel, *levelText, *levelShadowText);
}

}  // namespace holeshot
