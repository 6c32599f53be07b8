#include "engine/audio/audio.h"
#include "menu_test.h"
#include "meta/settings/settings_menu.h"
#include "support/log_capture.h"

namespace holeshot {
namespace {

class SettingsTest : public MenuTest {
protected:
    SettingData& Record() { return GetStores().settingsData.Record(); }

    /// Columns left of the panel that neither repeat their left neighbour nor lie midway between both. A world that
    /// is drawn at a lower resolution and stretched does one or the other, whatever the filter.
    int Detail() {
        const Bitmap picture = GetEngine().Screenshot();
        int distinct = 0;
        for (int x = 1; x + 1 < 680; ++x) {
            int step = 0, bend = 0;
            for (int y = 0; y < 600; ++y) {
                const int left = picture.At(x - 1, y).g, here = picture.At(x, y).g, right = picture.At(x + 1, y).g;
                step += std::abs(here - left);
                bend += std::abs(right - 2 * here + left);
            }
            // More than a level a row, so that rounding does not count.
            distinct += std::min(step, bend) > 600;
        }
        return distinct;
    }
};

TEST_F(SettingsTest, OpeningItChangesAndSavesNothing) {
    Record().UpdateSettings(1, 45, 0.6f, 0, 0.3f, 0);
    Finish(GetStores().settingsData.Save());
    LogCapture log;
    Open("Settings");
    EXPECT_TRUE(Find<SettingsMenu>().qualityToggles[1]->IsOn());
    EXPECT_TRUE(Find<SettingsMenu>().fpsToggles[3]->IsOn());
    EXPECT_EQ(log.Count("Unknown FPS limit setting: 45"), 1);
    EXPECT_EQ(log.Count("Saved settings"), 0);
    EXPECT_EQ(Record().maxFPS, 45);
    EXPECT_EQ(Record().resolutionMultiplier, 0.6f);
    EXPECT_EQ(Record().masterVolume, 0.3f);
}

TEST_F(SettingsTest, EachChoiceTakesEffectAtOnce) {
    Open("Settings");
    Play("tap 24\ntap High\ndrag Volume -600 0\ndrag Resolution 600 0\nwait 3");
    EXPECT_EQ(GetEngine().targetFrameRate, 24);
    EXPECT_EQ(GetEngine().GetAudio().FindVolumeControl("vca:/Master")->GetVolume(), 0);

    const int full = Detail();
    GetEngine().graphics.SetQualityLevel(0);
    EXPECT_GT(Detail(), full * 0.9) << "the lowest quality keeps the resolution that the player chose";
    GetEngine().graphics.SetQualityLevel(3);
    Find<SettingsMenu>().slider_mainRes->SetValue(0.25f);
    session.Frames();
    EXPECT_LT(Detail(), full * 0.6);

    const Bitmap high = GetEngine().Screenshot();
    GetEngine().graphics.SetQualityLevel(0);
    EXPECT_FALSE(GetEngine().Screenshot() == high) << "the lowest quality leaves the lamp's light out";

    Play("tap Low\ntap \"No cap\"");
    EXPECT_EQ(GetEngine().graphics.QualityLevel(), 1);
    EXPECT_EQ(GetEngine().targetFrameRate, -1);
}

}  // namespace
}  // namespace holeshot
