/*
 * Buys, fits and takes off custom liveries through the menus, and restarts the game to see what
 * was kept. Two values are followed: CustomLiveryID, the livery that the car wears, with -1 for
 * none, and CurrentCustomLiverySlotID, the slot that the player has chosen, which stays when the
 * livery comes off. The last test plays a whole journey and compares the painted picture on disk
 * with the one on the car in two scenes.
 */
#include "livery/livery_buy_handler.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace holeshot {
namespace {

class LiverySelectionTest : public GameTest {
protected:
    void Restart() { Play("restart\ntap Start\nuntil Garage"); }
};

TEST_F(LiverySelectionTest, ASlotCostsItsWholePriceAndIsKept) {
    PlayNewPlayer();
    Play("tap Paint\ntap Liveries");
    GetPlayer().CurrencyGold = 699;
    // One gold short of the price, so the call must neither charge nor add a slot.
    Find<LiveryBuyHandler>().BuyLivery();
    EXPECT_EQ(GetPlayer().CurrencyGold, 699);
    EXPECT_THAT(Find<UI_CustomLiverySelection>().buttons, testing::IsEmpty());

    GetPlayer().CurrencyGold = 700;
    Play("wait 0.3\ntap \"Buy slot\"");
    ASSERT_EQ(Find<UI_CustomLiverySelection>().buttons.size(), 1u);
    EXPECT_EQ(Find<UI_CustomLiverySelection>().buttons[0]->SlotIndex, 1);
    Restart();
    EXPECT_EQ(GetPlayer().CurrencyGold, 0);
    EXPECT_EQ(GetStores().customLiveryInventory.GetSlots().at(1).layers.size(), 4u);
    // Buying a slot does not choose it.
    EXPECT_EQ(GetPlayer().CurrentCustomLiverySlotID, 0);
}

TEST_F(LiverySelectionTest, LeavingSavesWhatTheCarWearsAndTakingOffKeepsTheChoice) {
    PlayNewPlayer();
    Play("tap Paint\ntap Liveries\ntap \"Buy slot\"\ntap \"Buy slot\"");
    // Buttons count from 0 and bought slots from 1, so this one stands for slot 2.
    Find<UI_CustomLiverySelection>().buttons.at(1)->SelectButton();
    Play("tap Back");
    Restart();
    EXPECT_EQ(CurrentCar().CustomLiveryID, 2);

    Play("tap Skip\ntap Paint\ntap Liveries\ntap \"Take off\"\ntap Edit");
    Restart();
    EXPECT_EQ(CurrentCar().CustomLiveryID, -1);
    EXPECT_EQ(GetPlayer().CurrentCustomLiverySlotID, 2);
}

TEST_F(LiverySelectionTest, AFittingThatCannotBeWrittenIsUndoneAndSaysSo) {
    PlayNewPlayer();
    Play("tap Paint\ntap Liveries\ntap \"Buy slot\"\nwait 0.3");
    const auto fitting = [this] {
        return std::pair{CurrentCar().CustomLiveryID, GetPlayer().CurrentCustomLiverySlotID};
    };
    // The second round starts from what the first leaves: slot 1 is worn and chosen, then taken
    // off but still chosen.
    for (const auto& [change, after] :
         {std::pair{"tap \"Button New Livery\"", std::pair{1, 1}}, {"tap \"Take off\"", std::pair{-1, 1}}}) {
        SCOPED_TRACE(change);
        const auto before = fitting();
        {
            const FullDisk full;
            Play(std::string(change) + "\nwait 0.5");
        }
        EXPECT_EQ(fitting(), before);
        // The wait lets the message go, so that finding none after the second try says something
        // about that try.
        Play("expect \"Could not save: nothing changed\"\nwait 3");
        Play(std::string(change) + "\nwait 0.5\nexpect-not \"Could not save\"");
        EXPECT_EQ(fitting(), after);
    }
    Restart();
    EXPECT_EQ(fitting(), std::pair(-1, 1));
}

TEST_F(LiverySelectionTest, TheJourneyLeavesItsFilesAndTheCarWearsThem) {
    Play("include livery.play");
    const CustomLiverySlot slot = GetStores().customLiveryInventory.GetSlots().at(1);
    const std::string composite = slot.customLivery.LiveryHash + ".png";
    // One picture for the whole livery and one for each layer. A stray image left in the folder
    // would fail the match.
    std::vector<std::string> images{composite};
    for (const int layer : slot.layers) images.push_back(std::to_string(layer) + ".png");
    EXPECT_THAT(ListFiles(folder.Path(), ".png"), testing::UnorderedElementsAreArray(images));
    EXPECT_THAT(ReadFile(folder.Path() + "/customlivery.json"), testing::HasSubstr(R"("LiveryName":"New Livery")"));

    const Bitmap painted = DecodePng(ReadFile(folder.Path() + "/" + composite)).value();
    constexpr int kStripeRow = 44;
    constexpr Pixel kRed{242, 24, 24, 255}, kYellow{255, 200, 40, 255};
    // The stars lie 30 pixels apart along the row, at x 148, 118 and 88, and where the third was
    // undone the red shows again.
    EXPECT_EQ(painted.At(148, kStripeRow), kYellow);
    EXPECT_EQ(painted.At(118, kStripeRow), kYellow);
    EXPECT_EQ(painted.At(88, kStripeRow), kRed) << "the third star was undone";

    for (const char* scene : {"Scene_Garage_Starter", "Scene_Japan_Dragstrip"}) {
        LoadScene(scene);
        const auto* car = GetEngine().scenes.Active()->FindWithTag("Player")->Get<VehicleData>();
        // Taken from the car's material, so the check covers the texture set for drawing and not
        // just the file.
        const TexturePtr worn = car->vehicleRenderer->vehicleMaterial->GetTexture("_LiveryTexture");
        ASSERT_TRUE(worn) << scene;
        EXPECT_EQ(GetEngine().graphics.Read(worn.get()), painted) << scene;
    }
}

}  // namespace
}  // namespace holeshot
