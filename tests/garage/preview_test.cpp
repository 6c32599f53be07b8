#include "engine/base/files.h"
#include "garage_test.h"

namespace holeshot {
namespace {

using Previews = GarageTest;
using LookShop = VehicleCustomizeHandlerShop;

TEST_F(Previews, FlickingThroughEveryRimAndPaintOpensNoFileOnTheMainThread) {
    // A custom livery on the car is what used to be read from disk at each flick.
    GetStores().customLiveryInventory.AddCustomLiveryToInventory(1, "Mine");
    ASSERT_TRUE(GetStores().customLiveryInventory.SaveTexture(Bitmap(kLiveryWidth, kLiveryHeight, {9, 9, 9, 255}), 1, 0,
                                                              /*composite=*/true));
    CurrentCar().CustomLiveryID = 1;
    LoadScene("Scene_Garage_Default");
    Play("wait 0.5");
    GetEngine().Draw();

    // Snaps the carousel to each part in turn, drawing as the player would see it.
    const auto flickThrough = [&](PartScreen& screen) {
        for (int index = 0; index < std::ssize(screen.ButtonList); ++index) {
            screen.scrollSnap->JumpToItem(index);
            session.Frames(2);
            GetEngine().Draw();
        }
    };
    const int64_t before = FilesOpenedOnThisThread();
    int previews = 0;
    for (const Look menu : {Look::RimFront, Look::RimRear, Look::Paint}) {
        LookShop& shop = Open<LookShop>(menu);
        // The menu slides in before a finger can flick it.
        session.Frames(1);
        ASSERT_GT(shop.ButtonList.size(), 3u);
        previews += static_cast<int>(shop.ButtonList.size());
        flickThrough(shop);
        ASSERT_EQ(shop.selectedButton, shop.ButtonList.back());
    }
    EXPECT_EQ(Car().vehicleRenderer->paintObject, Find<LookShop>().selectedButton->part);
    EXPECT_EQ(FilesOpenedOnThisThread() - before, 0) << "over " << previews << " previews";
    EXPECT_TRUE(Car().vehicleRenderer->customLiveryTexture);
}

}  // namespace
}  // namespace holeshot
