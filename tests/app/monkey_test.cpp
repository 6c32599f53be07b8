/*
 * Lets the script's monkey command loose on a new account, once for each of four seeds, then
 * restarts and goes back to the garage. The account must load again, no save may have been set
 * aside as damaged, and the log must hold none of the listed complaints.
 */
#include <sstream>

#include "support/game_test.h"
#include "support/log_capture.h"

namespace holeshot {
namespace {

class MonkeyTest : public testing::TestWithParam<uint64_t> {};

TEST_P(MonkeyTest, RandomPlayRaisesNoErrorAndLeavesTheSavesLoadable) {
    const TempFolder folder;
    playtest::Session session({.game = {.engine = {.dataFolder = folder.Path(), .seed = GetParam()},
                                        .lobbyUrl = "http://127.0.0.1:0",
                                        .meetAddress = {}}});
    const LogCapture log;
    std::istringstream lines("include new_player.play\nmonkey 2000\nrestart\ntap Start\nuntil Garage");
    playtest::Script(session).Run(lines, ProgramFolder() + "/journeys/monkey");

    // The name was typed before the random play, so finding it shows that the same account came
    // back.
    EXPECT_EQ(session.GetGame().stores.playerData.Record().Name, "Ann");
    EXPECT_THAT(ListFiles(folder.Path(), ".damaged"), testing::IsEmpty());
    for (const char* complaint :
         {"Failed to", "A task that nothing awaited", "There is no scene", "The flow has no node"}) {
        EXPECT_EQ(log.Count(complaint), 0) << complaint;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace holeshot
