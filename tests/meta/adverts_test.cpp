/*
 * Exercises the reward adverts, from the cards in the menu down to the HouseAdverts that load and
 * show them. Most tests drive the menu with Play scripts or call a card directly, then check the
 * player's currency and count log lines. Settings in Menus() are changed before the scene is
 * loaded, since the cards are built with it. The last test starts its own session to vary the
 * device.
 */
#include "menu_test.h"
#include "meta/adverts/ad_startup.h"
#include "support/log_capture.h"

namespace holeshot {
namespace {

using AdvertsTest = MenuTest;

TEST_F(AdvertsTest, AStreakRaisesThePayoutAndThenStartsAgain) {
    const struct {
        int streak, paid, streakAfter;
        const char* label;
    } cases[] = {{0, 1000, 1, "1,050"}, {1, 1050, 2, "1,100"}, {2, 1100, 0, "1,000"}, {7, 1350, 0, "1,000"}};
    // With these settings the pay is 1000 + 50 for each step of the streak, so a streak of 7 pays
    // 1350. The streak then grows by one, or returns to 0 once that reaches 3. The label shows
    // what the next advert will pay.
    AdOffer& offer = Menus().adCards.front();
    offer.amount = 1000;
    offer.persistenceBonus = 50;
    offer.progressNeeded = 3;
    for (const auto& row : cases) {
        GetPlayer().adStreak = {row.streak};
        GetPlayer().CurrencyCash = 0;
        // Loaded afresh for each row so that the card starts from the streak just set.
        LoadScene("Scene_MainMenu");
        AdCard& card = Find<AdCard>();
        card.RewardPlayer(card.rewardType, card.amount);
        EXPECT_EQ(GetPlayer().CurrencyCash, row.paid);
        EXPECT_EQ(GetPlayer().adStreak[0], row.streakAfter);
        EXPECT_EQ(card.amountText->Text(), row.label);
    }
}

TEST_F(AdvertsTest, AFailedLoadIsTriedAgainByTheNextPress) {
    // With no units every load fails, once for each of the three cards. The real ones are kept to
    // be put back later.
    const auto units = std::exchange(Menus().houseAdverts.unitIds, {});
    LogCapture log;
    LoadScene("Scene_MainMenu");
    Open("Rewards");
    EXPECT_EQ(log.Count("Rewarded ad failed to load an ad with error : "), 3);
    Play("tap \"Harbour TV\"\ntap \"Harbour TV\"\ntap \"Harbour TV\"");
    EXPECT_EQ(log.Count("after 3 tries"), 1);

    // The scene is already loaded, so the units go back into its own HouseAdverts and not into the
    // menu settings.
    Find<HouseAdverts>().stock.unitIds = units;
    // The first tap only loads the advert, so nothing is on screen yet; the second shows it.
    Play("tap \"Watch for Gold\"\nexpect-not \"Ends in\"\ntap \"Watch for Gold\"\nuntil Thanks");
    EXPECT_EQ(GetPlayer().CurrencyGold, Menus().adCards[1].amount);
}

TEST_F(AdvertsTest, TheUnpaidVideoPaysNothing) {
    Open("Rewards");
    LogCapture log;
    Play("tap \"Harbour TV\"\nuntil Thanks\ntap Poster\ntap Close");
    for (const char* line : {"Ad Opened", "Player should be rewarded", "Ad Clicked", "Ad Closed"})
        EXPECT_EQ(log.Count(line), 1) << line;
    // Holds only because the player starts with no currency of any kind.
    EXPECT_EQ(GetPlayer().CurrencyCash + GetPlayer().CurrencyGold + GetPlayer().CurrencyKeys, 0);
}

/// An advert that never gets on screen.
struct StuckAd : RewardedAd {
    bool CanShow() const override { return false; }
    // Reports failure at once and drops the reward callback, so showing this advert can never pay.
    void Show(std::function<void(const AdReward&)>) override { onShowFailed("stuck"); }
    std::string ResponseInfo() const override { return "stuck"; }
};

TEST_F(AdvertsTest, TheSpareHandlersLogWhatAnAdvertDoesAndLoadTheNext) {
    Open("Rewards");
    AdCard& card = Find<AdCard>();
    StuckAd ad;
    LogCapture log;
    card.RegisterEventHandlers(ad);
    ad.onPaid({.micros = 1500, .currencyCode = "JPY"});
    ad.onImpression();
    ad.onClicked();
    ad.onOpened();
    for (const char* line : {"earned 1500 micros of JPY", "made an impression", "was clicked", "opened"})
        EXPECT_EQ(log.Count(line), 1) << line;
    // The handlers registered so far only log; loading the next advert is left to the reload
    // handler.
    EXPECT_EQ(log.Count("Loading the rewarded ad."), 0);

    // Added to the same advert, so both sets of handlers now hear its events. One close and one
    // failed show are therefore logged twice each, while the two loads come from the reload
    // handler alone, one per event.
    card.RegisterReloadHandler(ad);
    ad.onClosed();
    ad.Show({});
    // The loads finish over later frames, so their results are not in the log straight away.
    session.Frames(3);
    EXPECT_EQ(log.Count("Rewarded ad closed"), 2);
    EXPECT_EQ(log.Count("could not be shown, with error : stuck"), 2);
    EXPECT_EQ(log.Count("Loading the rewarded ad."), 2);
    EXPECT_EQ(log.Count("Rewarded ad loaded with response"), 2);

    AdCard::LogLoadFailure(Finish(Find<HouseAdverts>().Load("no such unit")));
    EXPECT_EQ(log.Count(R"(Code: 2, message: there is no unit "no such unit", response: House adverts)"), 1);
}

TEST_F(AdvertsTest, AnAdvertReportsWhatHappensOnScreen) {
    Open("Rewards");
    HouseAdverts& house = Find<HouseAdverts>();
    const AdLoad first = Finish(house.Load(house.stock.unitIds.front()));
    const AdLoad second = Finish(house.Load(house.stock.unitIds.front()));
    ASSERT_TRUE(first.ad && second.ad);
    std::vector<std::string> heard;
    for (const auto& [name, ad] : {std::pair{"first", first.ad}, {"second", second.ad}}) {
        // The four events add just the advert's name, so the list shows who heard something and in
        // what order, but not which event it was.
        for (auto* event : {&ad->onOpened, &ad->onImpression, &ad->onClicked, &ad->onClosed})
            event->Listen([&heard, name] { heard.push_back(name); });
        ad->onShowFailed.Listen([&heard, name](const std::string& reason) { heard.push_back(name + (": " + reason)); });
    }
    // Showing the first gives two entries, opened and impression. The second is refused while the
    // first is on screen, and the click and the close go to the first. Closing does not make an
    // advert showable again.
    first.ad->Show({});
    second.ad->Show({});
    house.Click();
    house.Close();
    first.ad->Show({});
    EXPECT_THAT(heard, testing::ElementsAre("first", "first", "second: another advert is on screen", "first", "first",
                                            "first: it was shown already"));
}

TEST(AdvertsByDevice, OnlyAndroidAndAppleLoadAny) {
    for (const auto& [device, loads] : {std::pair{DeviceKind::Apple, 3}, {DeviceKind::Other, 0}}) {
        const TempFolder folder;
        // Must be in place before the session starts, because the adverts load while it is being
        // built.
        LogCapture log;
        playtest::Session session(
            {.game = {.engine = {.dataFolder = folder.Path(), .device = device}, .scene = "Scene_MainMenu"}});
        EXPECT_EQ(log.Count("Loading iOS Ad"), loads);
        EXPECT_EQ(log.Count("Rewarded ad loaded"), loads);
    }
}

}  // namespace
}  // namespace holeshot
