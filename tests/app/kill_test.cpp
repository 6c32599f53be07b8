/*
 * Kills a process that saves without pause and checks that whatever it leaves on disk still loads.
 * Each of the 200 rounds forks a child into SaveForever, waits on a pipe for its first whole save,
 * kills it up to 20 ms later and loads the files into stores of the parent's own. The rounds share
 * one folder, so each child starts on what the last kill left.
 */
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "core/whole_state.h"
#include "support/log_capture.h"
#include "support/stores_test.h"

namespace holeshot {
namespace {

using KillTest = StoresTest;

/// Changes every file's length with each save, so that a write in place would leave a torn one.
[[noreturn]] void SaveForever(Catalogues& catalogues, const std::string& folder, uint64_t seed, int readyPipe) {
    // Made after the fork, because a child inherits none of its parent's other threads.
    Worker files(1);
    DataHandler codec(files, folder);
    Random random(seed);
    Stores stores(codec, catalogues, random, MakeTexture);
    stores.playerData.Record().accountCreated = true;
    stores.customLiveryInventory.AddCustomLiveryToInventory(1, "Mine");
    for (bool first = true;; first = false) {
        stores.playerData.Record().Name.assign(random.Range(1, 20'000), 'x');
        stores.warehouse.GetSlots().assign(random.Range(1, 12), {.vehicle = NewCar(catalogues.vehicles[3], "Car")});
        stores.inbox.GetSlots().resize(random.Range(0, 50));
        SaveWholeState(stores);
        files.Drain();
        // Nothing is ever written to the pipe: closing the child's write end gives the parent end
        // of file, which means that one save is complete.
        if (first) close(readyPipe);
    }
}

TEST_F(KillTest, DyingInTheMiddleOfASaveLeavesEveryFileLoadable) {
    int interruptedWrites = 0;
    for (int round = 0; round < 200; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) SaveForever(catalogues, folder.Path(), round, ready[1]);
        // Were this end left open, the read below would never meet end of file and would block for
        // ever.
        close(ready[1]);
        char unused;
        ASSERT_EQ(read(ready[0], &unused, 1), 0);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(engine.random.Range(0, 20'000)));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // A temporary file left behind shows that the kill landed before a write was finished.
        interruptedWrites += !ListFiles(folder.Path(), ".tmp").empty();

        // With a worker of its own, so that no thread is running at the next fork.
        const LogCapture log;
        Worker files(1);
        DataHandler reader(files, folder.Path());
        Stores loaded(reader, catalogues, engine.random, MakeTexture);
        LoadWholeState(loaded);
        files.Drain();
        ASSERT_EQ(log.Count("Failed") + log.Count("Error"), 0) << "round " << round;
        ASSERT_TRUE(loaded.playerData.Record().accountCreated);
    }
    EXPECT_THAT(ListFiles(folder.Path(), ".damaged"), testing::IsEmpty());
    EXPECT_GT(interruptedWrites, 0) << "no kill ever landed inside a write";
}

}  // namespace
}  // namespace holeshot
