#include "engine/gfx/pictures.h"

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/temp_folder.h"
#include "engine/scene/clock.h"

namespace holeshot {
namespace {

/// Pictures of a megabyte each, in a folder of their own.
class PicturesTest : public testing::Test {
protected:
    static constexpr int kSide = 512;

    void SetUp() override {
        for (int i = 0; i < kCount; ++i) {
            WriteFile(folder.Path() + "/walls/" + std::to_string(i) + ".png",
                      EncodePng(Bitmap(kSide, kSide, {static_cast<uint8_t>(i), 0, 0, 255})));
        }
    }

    /// What reading the picture, as a draw would, opens on this thread.
    int64_t OpensToShow(const std::string& key) {
        const int64_t before = FilesOpenedOnThisThread();
        EXPECT_EQ(pictures.Get(key)->Width(), kSide);
        return FilesOpenedOnThisThread() - before;
    }

    /// More than the budget holds.
    static constexpr int kCount = static_cast<int>(Pictures::kKeptBytes / (kSide * kSide * 4)) + 40;
    TempFolder folder;
    Clock clock;
    Scheduler scheduler{clock};
    Worker files{1};
    Pictures pictures{scheduler, files, folder.Path()};
};

TEST_F(PicturesTest, APictureLetGoIsKeptReadUntilTheBudgetNeedsItsRoom) {
    EXPECT_EQ(OpensToShow("walls/0"), 1);
    // No scene holds it any more, and it is not read again.
    EXPECT_EQ(OpensToShow("walls/0"), 0);

    for (int i = 1; i < kCount; ++i) EXPECT_EQ(OpensToShow("walls/" + std::to_string(i)), 1) << i;
    EXPECT_LE(pictures.KeptBytes(), Pictures::kKeptBytes + int64_t{32} * kSide * kSide * 4);
    EXPECT_EQ(OpensToShow("walls/" + std::to_string(kCount - 1)), 0);
    EXPECT_EQ(OpensToShow("walls/0"), 1);
}

TEST_F(PicturesTest, APrefetchReadsOnTheWorkerSoThatTheFirstUseReadsNothing) {
    const TexturePtr held = pictures.Get("walls/1");
    Task<> prefetch = pictures.Prefetch("walls");
    files.Drain();
    ASSERT_FALSE(prefetch.IsRunning());
    EXPECT_EQ(OpensToShow("walls/1"), 0);
    EXPECT_EQ(held->UnreadFile(), "");
}

}  // namespace
}  // namespace holeshot
