/*
 * Starts the game headless under unusual conditions and checks how it answers: faulty content, a
 * scene opened on its own, equal and different seeds, and script lines that cannot be carried out.
 * The content tests build a game folder of their own out of copies and links and pass it in as
 * gameFolder. The others drive a session by script, and each takes a fresh data folder so that no
 * save carries over.
 */
#include <sstream>

#include "engine/base/data_node.h"
#include "support/game_test.h"

namespace holeshot {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The path stands in for the script's own file, so that its include lines are found among the
// journeys. Tests built on GameTest use that class's Play instead.
void Play(playtest::Session& session, const std::string& lines) {
    std::istringstream stream(lines);
    playtest::Script(session).Run(stream, ProgramFolder() + "/journeys/script");
}

TEST(Content, ABadEntryStopsTheStartAndIsNamed) {
    struct Fault {
        const char *file, *from, *to, *where;
    };
    // The text is replaced where it first occurs in the file. The crates row empties the first
    // list it finds and moves the prizes under a spare name, which keeps the JSON well formed, and
    // the error has to be about the missing prize.
    const Fault faults[] = {
        {"catalogues/engines.json", "\"enginePower\"", "\"enginePowr\"", "field \"enginePowr\": is not known"},
        {"catalogues/paints.json", "\"Matte\"", "\"Furry\"", "field \"paintType\": must be one of"},
        {"catalogues/spoilers.json", "parts/icons/", "nowhere/", "field \"icon\": there is no picture"},
        {"catalogues/series.json", "\"Kenta\"", "\"Nobody\"",
         "entry 0, field \"events\", entry 0, field \"opponentVehicleIndex\""},
        {"catalogues/crates.json", "\"itemsTier1\": [", "\"itemsTier1\": [], \"spare\": [", "needs a prize"},
        {"cars/14_mame.json", "\"stockSeatID\": 3", "\"stockSeatID\": 900", "field \"stockSeatID\": lies outside"},
        // Every car idles at its engine model's own speed, so these would only mislead.
        {"catalogues/engines.json", "\"maxRPM\"", "\"idleRPM\": 900, \"maxRPM\"", "field \"idleRPM\": is not known"},
        {"cars/14_mame.json", "\"stockMaxRPM\"", "\"stockIdleRPM\": 800, \"stockMaxRPM\"",
         "field \"stockIdleRPM\": is not known"},
    };
    for (const auto& [file, from, to, where] : faults) {
        const TempFolder copy;
        // The content is copied because one of its files is edited; the assets are only read, so a
        // link is enough.
        fs::copy(ProgramFolder() + "/content/", copy / "content", fs::copy_options::recursive);
        fs::create_directory_symlink(ProgramFolder() + "/assets", copy / "assets");
        std::string text = ReadFile(copy / "content/" + file);
        // If the text is not found, replace throws out_of_range, so a row that no longer matches
        // the content fails instead of testing nothing.
        WriteFile(copy / "content/" + file, text.replace(text.find(from), std::string_view(from).size(), to));
        const GameOptions options{.engine = {.dataFolder = copy / "data", .gameFolder = copy.Path()}};
        EXPECT_THAT([&] { Game game(options, OpenHeadless(options.size)); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(file), HasSubstr(where))));
    }
}

TEST(Content, AKitKeepsTheIdItIsGiven) {
    // The game's own files, but for one model's drawing, whose kit 5 says it shows nothing.
    const TempFolder copy;
    const std::string drawn = "assets/cars/03_fjell";
    fs::create_directory_symlink(ProgramFolder() + "/content", copy / "content");
    // The folders on the way to the drawing have to be real ones, since a file written through a
    // linked folder would land in the game's own assets. Everything else in them is linked.
    const std::vector<std::string> own = {"assets", "assets/cars", drawn};
    for (const std::string& folder : own) {
        fs::create_directory(copy / folder);
        for (const auto& item : fs::directory_iterator(ProgramFolder() + "/" + folder)) {
            const std::string name = folder + "/" + item.path().filename().string();
            // Passes over the folders made here and the one file that is written below.
            if (std::ranges::find(own, name) == own.end() && name != drawn + "/model.json") {
                fs::create_symlink(item.path(), copy / name);
            }
        }
    }
    std::string model = ReadFile(ProgramFolder() + "/" + drawn + "/model.json");
    size_t kit = model.find("\"kits\"");
    // Entries 0 to 5 take six searches, each from just past the last match, so this stops at the
    // sixth partName, which is kit 5's. The Id goes in right before it, as one more field of the
    // same entry.
    for (int entry = 0; entry <= 5; ++entry) kit = model.find("\"partName\"", kit + 1);
    WriteFile(copy / drawn + "/model.json", model.insert(kit, "\"Id\": -1, "));

    const GameOptions options{.engine = {.dataFolder = copy / "data", .gameFolder = copy.Path()}};
    const Game game(options, OpenHeadless(options.size));
    const KitDatabase& kits = game.content->catalogues.vehicles[3].kitDatabase;
    // A kit without an Id of its own gets its place in the list.
    for (int id = 0; id < kits.Count(); ++id) EXPECT_EQ(kits.objects[id].data.Id, id == 5 ? -1 : id);
}

TEST(Scenes, EachStartsAloneOnAnEmptyFolderAndLeadsBackToTheMenu) {
    std::vector<std::string> names;
    {
        const TempFolder folder;
        // A throwaway game supplies the names, so a newly registered scene is covered without a
        // change here.
        names = Game({.engine = {.dataFolder = folder.Path()}}, OpenHeadless({64, 64})).engine.scenes.Registered();
    }
    for (const std::string& name : names) {
        if (name == "UI_Init") continue;
        SCOPED_TRACE(name);
        const TempFolder folder;
        playtest::Session session({.game = {.engine = {.dataFolder = folder.Path()}, .scene = name}});
        Play(session, "wait 0.5");
        if (session.Shows("New driver")) Play(session, "type Ann\ntap Accept\nwait 0.5");
        // A scene may lie several screens away from the menu, and where Skip is showing it is
        // tapped before Back is tried.
        for (int step = 0; step < 4 && session.GetEngine().scenes.Active()->Name() != "Scene_MainMenu"; ++step) {
            Play(session, session.Shows("Skip") ? "tap Skip\nwait 0.3" : "tap Back\nwait 0.3");
        }
        EXPECT_EQ(session.GetEngine().scenes.Active()->Name(), "Scene_MainMenu");
        EXPECT_EQ(session.GetGame().stores.playerData.Record().Name, "Ann");
    }
}

TEST(Playtest, TheSameSeedGivesTheSamePicturesAndSaves) {
    const auto run = [](uint64_t seed) {
        const TempFolder folder;
        playtest::Session session({.game = {.engine = {.dataFolder = folder.Path(), .seed = seed}}});
        Play(session, "include new_player.play\ninclude pieces/first_series.play\nhold Throttle\nwait 5");
        return std::pair(session.GetEngine().Screenshot(), ReadFile(folder / "polydat.json"));
    };
    const auto first = run(5);
    // Compared inside EXPECT_TRUE, so that a mismatch does not print a whole screenshot.
    EXPECT_TRUE(run(5) == first);
    // Only the saves have to differ, as two seeds might still draw the same picture.
    EXPECT_NE(run(6).second, first.second);
}

TEST_F(GameTest, AFailedLineSaysWhichAndWhatWasVisible) {
    EXPECT_THAT([&] { Play("# a comment\ntap Nothing"); },
                ThrowsMessage<playtest::ScriptError>(
                    AllOf(HasSubstr(":2: \"Nothing\" is not"), HasSubstr("control \"Start\""))));
    // Race exists here but lies under something else, which must not be reported as a missing
    // control.
    EXPECT_THAT([&] { Play("tap Start\ntap Accept\nuntil Mika\ntap Race"); },
                ThrowsMessage<playtest::ScriptError>(HasSubstr(":4: \"Race\" is covered")));
}

}  // namespace
}  // namespace holeshot
