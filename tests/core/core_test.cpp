/*
 * Checks the game's core services: number text, the player hub's sums, settings, opening an
 * account, changing scenes and the tutorial. Most tests act on GameTest's session by script or by
 * direct calls, then read the stores, the engine and the captured log. The flow checker runs
 * instead on a bare engine with small scenes of its own. Two tests make a save fail by putting a
 * folder where its temporary file has to go.
 */
#include "core/number_text.h"
#include "core/scene_loader.h"
#include "core/settings_loader.h"
#include "core/ui_flow_checker.h"
#include "engine/audio/audio.h"
#include "stores/dialogs/dialog_objects.h"
#include "support/game_test.h"
#include "support/log_capture.h"

namespace holeshot {
namespace {

using CoreTest = GameTest;

TEST(NumberText, CountsEveryCharacter) {
    // Groups of three are counted from the right over the whole text, with the sign and the point
    // as characters: -123 has four and becomes "- 123", and 1234.5 has six and becomes "123 4.5".
    for (const auto& [number, text] : {std::pair{0, "0"}, {999, "999"}, {1234567, "1 234 567"}, {-123, "- 123"}}) {
        EXPECT_EQ(ToStringWithSpaces(number), text);
    }
    EXPECT_EQ(ToStringWithSpaces(1234.5f), "123 4.5");
}

TEST_F(CoreTest, HubWorksOutLevelValueAndPlayTime) {
    PersistentPlayer& hub = LoadEmptyScene();
    // Exactly 10000 already counts as level 1. 25000 lies within level 2, 6806 short of the 31806
    // where level 3 begins. At level 100 nothing is left to earn.
    for (const auto& [experience, level, toNext] :
         {std::tuple{0, 0, 10000}, {10000, 1, 10600}, {25000, 2, 6806}, {7643508, 100, 0}}) {
        GetPlayer().Experience = experience;
        // This call comes first because it also works out xpToNextLevel, which the next check
        // reads.
        EXPECT_EQ(hub.CalculateLevel(), level);
        EXPECT_EQ(hub.xpToNextLevel, toNext);
    }
    hub.engineInventory.AddRemoveItem({2}, 3);
    EXPECT_EQ(hub.CalculateGarageValue(),
              hub.catalogues.vehicles[kStarterModel].priceCash + hub.catalogues.engines[2].priceCash);

    hub.playType = PlayType::Meet;
    for (int frame = 0; frame < 9; ++frame) GetEngine().RunFrame(0.7f, 0);
    EXPECT_EQ(GetPlayer().TimeSpentMeet, 3);
}

TEST_F(CoreTest, SettingsAreDefaultedCorrectedAndApplied) {
    // Quality, frame rate, render scale and master volume, read from the engine and not from the
    // record, so they show what took effect.
    const auto applied = [&] {
        return std::tuple(GetEngine().graphics.QualityLevel(), GetEngine().targetFrameRate,
                          GetEngine().graphics.RenderScale(),
                          GetEngine().GetAudio().FindVolumeControl("vca:/Master")->GetVolume());
    };
    // The values go through the file: what comes back was loaded by a new start.
    const auto restartWith = [&](int quality, float volume) {
        GetStores().settingsData.Record().UpdateSettings(quality, 60, 0.5f, 1, volume, 1);
        GetStores().settingsData.Save();
        session.Restart();
        return applied();
    };
    EXPECT_EQ(applied(), std::tuple(2, 30, 0.8f, 1.0f));
    // Quality 3 is replaced by 1 and volume 0.1 by 0.5, while the 0 and 0.11 of the next line are
    // kept as they are.
    EXPECT_EQ(restartWith(3, 0.1f), std::tuple(1, 60, 0.5f, 0.5f));
    EXPECT_EQ(restartWith(0, 0.11f), std::tuple(0, 60, 0.5f, 0.11f));
    WriteFile(GetStores().settingsData.filePath, "ruined");
    session.Restart();
    // A ruined file does not lead to the values of a first start: quality is 1 and not 2, scale
    // 0.65 and not 0.8, volume 0.5 and not 1.
    EXPECT_EQ(applied(), std::tuple(1, 30, 0.65f, 0.5f));
}

TEST_F(CoreTest, DefaultSettingsAreOnlySaidToBeSavedWhenTheyWere) {
    const std::string file = GetStores().settingsData.filePath;
    std::filesystem::remove(file);
    // With the settings file gone the start falls back on defaults, and a folder under the
    // temporary file's name makes saving them fail. The settings must count as initialized all the
    // same.
    std::filesystem::create_directory(file + ".tmp");
    const LogCapture log;
    session.Restart();
    EXPECT_EQ(log.Count("Default settings saved"), 0);
    EXPECT_TRUE(Find<SettingsLoader>().settingInitialized);
}

TEST_F(CoreTest, ANewAccountHasItsMoneyAndItsCar) {
    // Begins before the account is opened, or the entry in the books would be missed.
    const LogCapture log;
    PlayNewPlayer();
    // Paid once, through the books.
    EXPECT_EQ(log.Count("Books: Opened an account paid 0 cash 0 gold 0 keys, received 250000 cash 2000 gold 500 keys"),
              1);
    // After the restart the checks see what was saved, not what was still in memory.
    Play("restart\ntap Start\nuntil Garage");
    EXPECT_THAT(GetPlayer().Id, testing::MatchesRegex("Ann[0-9]{5,7}"));
    EXPECT_EQ(GetPlayer().CurrencyKeys, 500);
    EXPECT_EQ(GetStores().warehouse.UsedSlotCount(), 1);
    EXPECT_EQ(CurrentCar().Id, 14);
    EXPECT_EQ(CurrentCar().Name, "Sorry for bugs :(");
}

TEST_F(CoreTest, AnAccountThatCannotBeSavedIsTriedFourTimesThenOffersToTryAgain) {
    const std::string blocked = GetStores().inbox.filePath + ".tmp";
    std::filesystem::create_directory(blocked);
    const LogCapture log;
    Play("tap Start\nuntil \"New driver\"\ntype Ann\ntap Accept\nwait 3");
    // One try and three retries give four failures, three notices of a retry and one final
    // message.
    EXPECT_EQ(log.Count("Failed to save data to file " + GetStores().inbox.filePath), 4);
    EXPECT_EQ(log.Count("retrying"), 3);
    EXPECT_EQ(log.Count("failed after multiple attempts"), 1);
    EXPECT_EQ(GetEngine().scenes.Active()->Name(), "UI_Init");
    EXPECT_FALSE(GetPlayer().accountCreated);

    // The first new attempt still meets the folder and must end in the same dialog. The second
    // comes after its removal and must succeed.
    Play("expect \"Save failed\"\ntap \"Try again\"\nwait 3\nexpect \"Save failed\"");
    std::filesystem::remove(blocked);
    Play("tap \"Try again\"\nuntil \"250 000\"");
    EXPECT_EQ(GetPlayer().Name, "Ann");
    // One car, although the account was attempted several times.
    EXPECT_EQ(GetStores().warehouse.UsedSlotCount(), 1);
}

TEST_F(CoreTest, ScenesChangeThroughTheLoadingSceneAndTheLastOneAskedForStays) {
    SceneLoader& loader = session.GetGame().loader;
    loader.LoadScene(SceneLoader::Scene::Scene_MainMenu);
    // Both requests come before any frame runs, so the second replaces the first. The next frame
    // shows the loading scene and the one after it the paint booth.
    loader.LoadScene(SceneLoader::Scene::Scene_Paintbooth);
    for (const char* scene : {"Scene_Loading", "Scene_Paintbooth"}) {
        session.Frames();
        EXPECT_EQ(GetEngine().scenes.Active()->Name(), scene);
    }
}

TEST_F(CoreTest, TheSwitcherKeepsOneStreamedScene) {
    auto& switcher = LoadEmptyScene().GetObject().Add<StreamedSceneSwitcher>();
    Scenes& scenes = GetEngine().scenes;
    for (const char* key : {"A", "B"}) {
        scenes.Register(key, [](Scene&) {});
        switcher.LoadScene(key);
        session.Frames(2);
    }
    EXPECT_FALSE(scenes.Find("A"));
    // previousScene holds the scene that is loaded now, B, not the A that was cleared.
    EXPECT_TRUE(switcher.clearScene && switcher.previousScene == scenes.Find("B"));
}

TEST(UIFlowCheckerTest, AStrayedSceneFetchesTheStartSceneClearsTheOthersAndGoesToItsNodeEachTime) {
    TempFolder folder;
    Engine engine{{.dataFolder = folder.Path(), .lockstep = true}};
    FlowGraph graph{.name = "Flow"};
    int entered = 0;
    graph.AddScreen("Home").onEnter = [&] { ++entered; };
    engine.scenes.Register(kStartScene, [](Scene&) {});
    engine.scenes.Register("Other", [](Scene&) {});
    engine.scenes.Register("Alone", [&](Scene& scene) {
        scene.Root().Add<FlowController>("Home");
        scene.Root().Add<UIFlowChecker>(graph, "Home");
    });
    engine.scenes.Load("Alone");
    // Neither scene is the start scene, so the checker has to fetch that one. Other is there to be
    // cleared, while the checker's own scene has to stay.
    engine.scenes.Load("Other", Scenes::Mode::Additive);
    const LogCapture log;
    double now = 0;
    for (int frame = 0; frame < 3; ++frame) engine.RunFrame(1.0f / 60, now += 1.0 / 60);

    // The graph is missing only at the first look, so this is logged once although Home is entered
    // twice.
    EXPECT_EQ(log.Count("Flow Graph is null, adding Flow"), 1);
    EXPECT_EQ(engine.flow.Graph(), &graph);
    EXPECT_EQ(entered, 2) << "once for each of the two scenes it looked at";
    EXPECT_TRUE(engine.scenes.Find(kStartScene) && engine.scenes.Find("Alone"));
    EXPECT_FALSE(engine.scenes.Find("Other"));
}

TEST_F(CoreTest, TheTutorialTakesItsSceneAwayWhenItEndsOrIsSkipped) {
    PlayNewPlayer();
    EXPECT_FALSE(GetEngine().scenes.Find(kDialogScene));
    Play("include pieces/to_garage.play\ntap Back\nuntil \"Welcome to the harbour\"");
    // Without this check the last one would also pass if the scene had never been loaded.
    ASSERT_TRUE(GetEngine().scenes.Find(kDialogScene));
    Play("tap Skip\nwait 0.3\nexpect-not Mika");
    EXPECT_FALSE(GetEngine().scenes.Find(kDialogScene));
}

}  // namespace
}  // namespace holeshot
