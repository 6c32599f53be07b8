#include "engine/audio/audio.h"
#include "menu_test.h"
#include "meta/settings/settings_menu.h"
#include "support/log_capture.h"

namespace holeshot {
namespace {

class SettingsTest : public MenuTest {
protected:
    SettingData& Record() { return GetStores().settingsData.Record(); }

    /// How often a pixel differs from the one beside it, left of the panel.
    int Detail() {
        const Bitmap picture = GetEngine().Screenshot();
        int edges = 0;
        for (int y = 0; y < 600; ++y) {
            for (int x = 1; x < 680; ++x) edges += picture.At(x, y) != picture.At(x - 1, y);
        }
        return edges;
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
    Find<SettingsMenu>().slider_mainRes->SetValue(0.25f);
    session.Frames();
    EXPECT_LT(Detail(), full * 0.6);

    Play("tap Potato\ntap \"No cap\"");
    EXPECT_EQ(GetEngine().graphics.QualityLevel(), 0);
    EXPECT_EQ(GetEngine().targetFrameRate, -1);
}

}  // namespace
}  // namespace holeshot
