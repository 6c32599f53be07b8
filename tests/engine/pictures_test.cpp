#include "engine/gfx/pictures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/data_node.h"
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

    void NextFrame() {
        clock.BeginFrame(1.0f / 60, 0);
        scheduler.WakeDue();
        pictures.EndFrame();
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
    // What a scene asks for in one frame may go over the budget until the next.
    EXPECT_GT(pictures.KeptBytes(), Pictures::kKeptBytes);
    NextFrame();
    EXPECT_LE(pictures.KeptBytes(), Pictures::kKeptBytes);
    EXPECT_EQ(OpensToShow("walls/" + std::to_string(kCount - 1)), 0);
    EXPECT_EQ(OpensToShow("walls/0"), 1);
}

TEST_F(PicturesTest, PicturesInUseLeaveLessRoomForThoseKept) {
    static_assert(kCount * kSide * kSide * 4 > Pictures::kPictureBytes);
    std::vector<TexturePtr> shown;
    const int inUse = static_cast<int>(Pictures::kPictureBytes / (kSide * kSide * 4)) - 1;
    for (int i = 0; i < inUse; ++i) {
        shown.push_back(pictures.Get("walls/" + std::to_string(i)));
        EXPECT_EQ(shown.back()->Width(), kSide);
    }
    for (int i = inUse; i < inUse + 4; ++i) EXPECT_EQ(OpensToShow("walls/" + std::to_string(i)), 1) << i;
    NextFrame();
    // Room for one.
    EXPECT_EQ(pictures.KeptBytes(), kSide * kSide * 4);
    EXPECT_EQ(OpensToShow("walls/" + std::to_string(inUse + 3)), 0);
    EXPECT_EQ(OpensToShow("walls/" + std::to_string(inUse)), 1);
}

/// How a scene that never showed them asked for the pictures: for their pixels, or only for their size, which starts
/// their decoding.
class PicturesHeldTest : public PicturesTest, public testing::WithParamInterface<bool> {
protected:
    static void AskFor(const TexturePtr& texture) {
        if (GetParam()) {
            texture->FilledRows();
        } else {
            EXPECT_EQ(texture->Size(), Vec2i(kSide));
        }
    }
};

TEST_P(PicturesHeldTest, APictureHeldButNotShownIsForgottenOverTheBudgetAndReadAgainWhenShown) {
    // As a catalogue holds its pictures: all of them, whether a scene shows them or not.
    std::vector<TexturePtr> held;
    for (int i = 0; i < kCount - 1; ++i) {
        held.push_back(pictures.Get("walls/" + std::to_string(i)));
        AskFor(held.back());
    }
    const int64_t allRead = Texture::LiveBytes();
    NextFrame();
    // Asked for since the last look: in use, and none is forgotten.
    EXPECT_EQ(Texture::LiveBytes(), allRead);

    // The next scene shows one of them, and a picture of its own.
    EXPECT_EQ(OpensToShow("walls/0"), 0);
    const TexturePtr own = pictures.Get("walls/" + std::to_string(kCount - 1));
    AskFor(own);
    const int64_t ownBytes = Texture::LiveBytes() - allRead;
    NextFrame();
    EXPECT_TRUE(held.front()->HoldsPixels());
    EXPECT_TRUE(own->HoldsPixels());
    const auto isForgotten = [](const TexturePtr& texture) { return !texture->HoldsPixels(); };
    const auto forgotten = std::ranges::count_if(held, isForgotten);
    ASSERT_GT(forgotten, 0);
    EXPECT_EQ(allRead + ownBytes - Texture::LiveBytes(), forgotten * kSide * kSide * 4);
    // What the budget allows is kept: those asked for last.
    EXPECT_TRUE(held.back()->HoldsPixels());

    // One whose size is asked for again, without being looked up, counts as in use at the next look, as one looked up
    // does.
    const TexturePtr& again = *std::ranges::find_if(held, isForgotten);
    EXPECT_EQ(again->Size(), Vec2i(kSide));
    WriteFile(folder.Path() + "/walls/new.png", EncodePng(Bitmap(kSide, kSide)));
    AskFor(pictures.Get("walls/new"));
    NextFrame();
    EXPECT_TRUE(again->HoldsPixels());

    const TexturePtr& first = *std::ranges::find_if(held, isForgotten);
    EXPECT_EQ(OpensToShow(first->name), 1);
    EXPECT_EQ(first->FilledRows().front(), Vec2i(0, kSide));
}

TEST_P(PicturesHeldTest, AfterAChangeOfSceneWhatTheOneBeforeShowedMakesRoomForTheNewOnesPictures) {
    std::vector<TexturePtr> held;
    for (int i = 0; i < kCount - 2; ++i) {
        held.push_back(pictures.Get("walls/" + std::to_string(i)));
        AskFor(held.back());
    }
    NextFrame();
    // The scene goes on showing them all, up to its last frame.
    for (const TexturePtr& texture : held) texture->MarkUsed();
    const int64_t allRead = Texture::LiveBytes();

    pictures.SceneChanged();
    // The frame of the change: what is drawn in it, as an overlay that every scene shows is, stays in use.
    held.front()->MarkUsed();
    NextFrame();
    EXPECT_EQ(Texture::LiveBytes(), allRead);
    // The new scene asks for its own in its first frames, and they are looked over before they are drawn.
    const TexturePtr own = pictures.Get("walls/" + std::to_string(kCount - 1));
    AskFor(own);
    NextFrame();
    // Of the others, the budget keeps those asked for last.
    const auto forgotten =
        std::ranges::count_if(held, [](const TexturePtr& texture) { return !texture->HoldsPixels(); });
    EXPECT_EQ(forgotten, std::ssize(held) - 1 - Pictures::kKeptBytes / (kSide * kSide * 4));
    EXPECT_TRUE(held.back()->HoldsPixels());
    EXPECT_TRUE(held.front()->HoldsPixels());
    EXPECT_TRUE(own->HoldsPixels());
}

INSTANTIATE_TEST_SUITE_P(ReadOrOnlySized, PicturesHeldTest, testing::Bool());

TEST_F(PicturesTest, APictureLetGoAndAskedForAgainKnowsWhereItIsFilledWithoutReadingItsFile) {
    // Filled only in its top half, so that the rows are not those of a full picture.
    Bitmap half(kSide, kSide);
    for (int y = kSide / 2; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) half.At(x, y) = {9, 9, 9, 255};
    }
    WriteFile(folder.Path() + "/half.png", EncodePng(half));
    const std::vector<Vec2i> rows = pictures.Get("half")->FilledRows();
    ASSERT_EQ(rows.front(), Vec2i(kSide / 2, kSide));
    for (int i = 0; i < kCount; ++i) pictures.Get("walls/" + std::to_string(i))->FilledRows();
    NextFrame();

    const TexturePtr again = pictures.Get("half");
    ASSERT_FALSE(again->HoldsPixels());
    const int64_t before = FilesOpenedOnThisThread();
    EXPECT_EQ(again->FilledRows(), rows);
    EXPECT_EQ(FilesOpenedOnThisThread() - before, 0);
    EXPECT_FALSE(again->HoldsPixels());
}

TEST_F(PicturesTest, APrefetchReadsOnTheWorkerAFewAFrameSoThatTheFirstUseReadsNothing) {
    std::vector<TexturePtr> held;
    for (int i = 0; i < 10; ++i) held.push_back(pictures.Get("walls/" + std::to_string(i)));
    Task<> prefetch = pictures.Prefetch("walls");
    int frames = 0;
    for (files.Drain(); prefetch.IsRunning() && frames < 10; files.Drain()) {
        // Each frame's share waits for the frame after, the rest still unread.
        EXPECT_FALSE(held.back()->UnreadFile().empty()) << frames;
        NextFrame();
        ++frames;
    }
    ASSERT_FALSE(prefetch.IsRunning());
    EXPECT_GE(frames, 2);
    for (const TexturePtr& texture : held) EXPECT_EQ(texture->UnreadFile(), "") << texture->name;
    EXPECT_EQ(OpensToShow("walls/1"), 0);
    EXPECT_EQ(OpensToShow("walls/9"), 0);
}

TEST_F(PicturesTest, ASizeIsReadFromTheHeaderAndThePixelsAreDecodedOffTheMainThread) {
    std::vector<TexturePtr> shown;
    const int64_t before = FilesOpenedOnThisThread(), bytesBefore = Texture::LiveBytes();
    for (int i = 0; i < 8; ++i) {
        shown.push_back(pictures.Get("walls/" + std::to_string(i)));
        EXPECT_EQ(shown.back()->Size(), Vec2i(kSide));
    }
    // Their pixels count from the moment they are being decoded, before anything takes them.
    constexpr int64_t kBytes = kSide * kSide * 4;
    EXPECT_EQ(Texture::LiveBytes() - bytesBefore, 8 * kBytes);
    // Only the headers, here; the pixels arrive whole, and the picture counts as held.
    for (const TexturePtr& texture : shown) EXPECT_EQ(texture->FilledRows().front(), Vec2i(0, kSide));
    EXPECT_EQ(FilesOpenedOnThisThread() - before, 8);
    EXPECT_TRUE(shown.front()->HoldsPixels());
    EXPECT_EQ(Texture::LiveBytes() - bytesBefore, 8 * kBytes);

    // A header that promises what the rest does not hold is named when the pixels are wanted.
    const std::string whole = EncodePng(Bitmap(kSide, kSide));
    WriteFile(folder.Path() + "/broken.png", whole.substr(0, whole.size() / 2));
    const TexturePtr broken = pictures.Get("broken");
    EXPECT_EQ(broken->Size(), Vec2i(kSide));
    EXPECT_THAT([&] { broken->FilledRows(); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("broken.png is not a readable picture")));
    // What it was decoded into no longer counts.
    EXPECT_EQ(Texture::LiveBytes() - bytesBefore, 8 * kBytes);
    WriteFile(folder.Path() + "/text.png", "not a picture");
    EXPECT_THAT([&] { pictures.Get("text")->Size(); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("text.png is not a readable picture")));
}

TEST_F(PicturesTest, DecodingStartedAheadOpensNothingHereAndTheSizeComesWithThePixels) {
    std::vector<TexturePtr> ahead;
    const int64_t before = FilesOpenedOnThisThread();
    for (int i = 0; i < 8; ++i) {
        ahead.push_back(pictures.Get("walls/" + std::to_string(i)));
        ahead.back()->StartDecoding();
        EXPECT_TRUE(ahead.back()->HoldsPixels());
    }
    for (const TexturePtr& texture : ahead) {
        // Taking the pixels waits for their decoding.
        EXPECT_EQ(texture->FilledRows().front(), Vec2i(0, kSide));
        EXPECT_EQ(texture->Size(), Vec2i(kSide));
    }
    EXPECT_EQ(FilesOpenedOnThisThread() - before, 0);

    // Asked for at once, its size is read from the header or the pixels, and what is being decoded counts either way.
    const int64_t bytesBefore = Texture::LiveBytes();
    const TexturePtr asked = pictures.Get("walls/9");
    asked->StartDecoding();
    EXPECT_EQ(asked->Size(), Vec2i(kSide));
    EXPECT_EQ(Texture::LiveBytes() - bytesBefore, int64_t{kSide} * kSide * 4);

    WriteFile(folder.Path() + "/text.png", "not a picture");
    const TexturePtr text = pictures.Get("text");
    text->StartDecoding();
    EXPECT_THAT([&] { text->FilledRows(); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("text.png is not a readable picture")));
}

}  // namespace
}  // namespace holeshot
