/*
 * Drives the livery editor with scripted taps and compares its pictures with ones that Stamped
 * builds in memory. AddSlot makes a slot and selects it, Open loads the editor on it with a white
 * block brush, and StampAt adds one stroke. Shown reads the baked stack whether or not it was
 * saved, while the Saved helpers decode files and so need a finished save. Those helpers look at
 * slot 1, the first that AddSlot makes, and not at later ones.
 */
#include <filesystem>

#include "livery/livery_editor_handler.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace holeshot {
namespace {

constexpr Pixel kNothing{}, kSnow{255, 255, 255, 255}, kYellow{255, 200, 40, 255};
const Bitmap kBlank(kLiveryWidth, kLiveryHeight);

class LiveryEditorTest : public GameTest {
protected:
    LiveryEditorTest() { PlayNewPlayer(); }

    CustomLiveryInventory& Liveries() { return GetStores().customLiveryInventory; }
    SingleLayerBrushBaker& Painter() { return Find<SingleLayerBrushBaker>(); }

    void AddSlot(int layers = 4) {
        Liveries().AddCustomLiveryToInventory(layers, "Test");
        GetPlayer().CurrentCustomLiverySlotID = Liveries().SlotCount() - 1;
    }
    /// With the 8 by 8 block, in white.
    void Open() {
        LoadScene("Scene_LiveryEditor");
        Play("wait 0.3\ntap Brushes\ntap Block\ntap Colour\ntap \"Colour 1\"");
    }
    // Moves the cursor without a drag, setting both fields so that neither keeps the former
    // position.
    void StampAt(Vec2 pixel) {
        Painter().pixelUV = Painter().pixelUVcache = pixel;
        Play("tap Draw");
    }

    Bitmap Image(const std::string& stem) { return DecodePng(ReadFile(folder.Path() + "/" + stem + ".png")).value(); }
    Bitmap SavedLayer(int index) { return Image(std::to_string(Liveries().SlotAt(1)->layers.at(index))); }
    Bitmap SavedComposite() { return Image(Liveries().SlotAt(1)->customLivery.LiveryHash); }
    Bitmap Shown() { return GetEngine().graphics.Read(Find<LayerBaker>().bakedLayersTexture.tex.get()); }
};

/// `picture` with the block brush's stamp on it.
Bitmap Stamped(Bitmap picture, Vec2i centre, Pixel color) {
    // The block runs from centre - 4 to centre + 3: at (40, 30) it fills x 36 to 43 and y 26 to
    // 33. Nothing clips it here, so the centre must lie at least 4 pixels inside the picture.
    for (int y = centre.y - 4; y < centre.y + 4; ++y) {
        for (int x = centre.x - 4; x < centre.x + 4; ++x) picture.At(x, y) = color;
    }
    return picture;
}

// The max side is exclusive: a single match at (5, 7) gives (5, 7) to (6, 8). With no match the
// min stays infinite.
Rect BoundsOf(const Bitmap& picture, const auto& wanted) {
    Rect bounds{Vec2(kInfinity), Vec2(0)};
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (wanted(x, y)) bounds = {glm::min(bounds.min, Vec2(x, y)), glm::max(bounds.max, Vec2(x + 1, y + 1))};
        }
    }
    return bounds;
}

TEST(LiveryCursorTest, MovesInWholeStepsAndStaysOnTheCanvas) {
    EXPECT_NEAR(MovedCursor({128, 64}, {80, 0}, 1).x, 139.11f, 0.01f);
    // 384 - 139.11 is 244.89, of which the offset drops the fraction, and 192 - 64 is 128.
    EXPECT_EQ(CursorOffset(MovedCursor({128, 64}, {80, 0}, 1)), Vec2(244, 128));
    EXPECT_EQ(MovedCursor({128, 64}, {7, -7}, 1), Vec2(128, 64));
    EXPECT_EQ(MovedCursor({128, 64}, {5000, -5000}, 1), Vec2(256, 0));
}

TEST_F(LiveryEditorTest, SavedImagesShowStampsErasuresLayerOrderUndoAndRedo) {
    AddSlot();
    Open();
    Play("tap Save");
    EXPECT_EQ(SavedComposite(), kBlank) << "opening leaves no mark";

    // The upper layer is painted first, and still covers the lower.
    Play("tap \"Layer 2\"");
    StampAt({40, 30});
    Play("tap \"Layer 1\"\ntap \"Colour 3\"");
    StampAt({44, 34});
    Play("tap Eraser");
    StampAt({48, 38});
    const Bitmap upper = Stamped(kBlank, {40, 30}, kSnow), lower = Stamped(kBlank, {44, 34}, kYellow);
    // The eraser meets the yellow block only at x 44 to 47 and y 34 to 37, so the rest of it
    // stays.
    const Bitmap erased = Stamped(lower, {48, 38}, kNothing);

    // The rounds build on each other. Undo is tapped once on each layer, yet only the eraser's
    // stroke is taken back, as layer 2 must stay the same in each round.
    for (const auto& [steps, expected] : {std::pair{"", erased},
                                          {"tap \"Layer 2\"\ntap Undo\ntap \"Layer 1\"\ntap Undo", lower},
                                          {"tap Redo", erased}}) {
        SCOPED_TRACE(steps);
        Play(std::string(steps) + "\ntap Save\nexpect Saved");
        EXPECT_EQ(SavedLayer(0), expected);
        EXPECT_EQ(SavedLayer(1), upper);
        EXPECT_EQ(SavedLayer(2), kBlank);
        EXPECT_EQ(SavedComposite(), Stamped(expected, {40, 30}, kSnow));
    }

    Open();
    EXPECT_EQ(Shown(), SavedComposite());
}

TEST_F(LiveryEditorTest, HistoryKeepsTenStrokesAndANewStrokeEndsRedo) {
    AddSlot();
    Open();
    for (int i = 1; i <= 11; ++i) StampAt({i * 10, 20});
    // Twelve Undos after eleven strokes take off nine. The first two strokes are out of the
    // history's reach, and the spare Undos change nothing.
    for (int i = 0; i < 12; ++i) Play("tap Undo");
    const Bitmap firstTwo = Stamped(Stamped(kBlank, {10, 20}, kSnow), {20, 20}, kSnow);
    EXPECT_EQ(Shown(), firstTwo);

    StampAt({200, 100});
    Play("tap Redo");
    EXPECT_EQ(Shown(), Stamped(firstTwo, {200, 100}, kSnow));
    Play("tap Undo");
    EXPECT_EQ(Shown(), firstTwo);
}

TEST_F(LiveryEditorTest, ThinPaintKeepsItsColourAndLayersCanBeHiddenOrShifted) {
    AddSlot();
    Open();
    Find<HSLSlider>().alpha->SetValue(0.4f);
    // Keeps the thin white in the second swatch and picks another colour in between, so that the
    // alpha has to come back from the swatch: 0.4 * 255 = 102.
    Play("tap \"Keep 2\"\ntap \"Colour 3\"\ntap \"Colour 2\"");
    StampAt({40, 30});
    EXPECT_EQ(Shown().At(40, 30), (Pixel{255, 255, 255, 102}));

    auto& baker = Find<LayerBaker>();
    // Fields set directly on a layer show after the next bake. This offset moves the stamp from
    // (40, 30) to (60, 40).
    baker.textureList[0].offset = {20, 10};
    baker.BakeTextures();
    EXPECT_EQ(Shown(), Stamped(kBlank, {60, 40}, {255, 255, 255, 102}));
    baker.textureList[0].enabled = false;
    baker.BakeTextures();
    EXPECT_EQ(Shown(), kBlank);
}

TEST_F(LiveryEditorTest, WhatAStrokeShowsIsToTheByteWhatTheLayersStackTo) {
    // A slot of the editor's four layers, and one with two more that the editor keeps over them, one in thin paint.
    for (const int layers : {4, 6}) {
        SCOPED_TRACE(layers);
        AddSlot(layers);
        const int slot = Liveries().SlotCount() - 1;
        if (layers > 4) Liveries().SaveTexture(Bitmap(kLiveryWidth, kLiveryHeight, {40, 90, 200, 120}), slot, 4, false);
        Open();
        Find<HSLSlider>().alpha->SetValue(0.6f);
        // Soft and thin paint, a sticker over it on the layer above, and the eraser through both.
        for (const char* steps : {"tap Brushes\ntap Air", "tap \"Layer 2\"\ntap Star", "tap Eraser\ntap Round",
                                  "tap \"Layer 1\"\ntap Brush\ntap Spray"}) {
            Play(steps);
            for (const Vec2 pixel : {Vec2(60, 40), Vec2(66, 45), Vec2(71, 38)}) StampAt(pixel);
        }
        const Bitmap painted = Shown();
        ASSERT_NE(painted, kBlank);
        // Up to here the picture came from the strokes. This bakes the whole stack again, so a
        // difference between the two ways would show.
        Find<LayerBaker>().BakeTextures();
        EXPECT_EQ(painted, Shown());
    }
}

TEST_F(LiveryEditorTest, AStrokeKeepsEveryOtherTexelOfItsLayerAndTheCarShowsItByTheNextFrame) {
    AddSlot();
    // Every texel different, so that one taken from the wrong place shows.
    Bitmap tinted(kLiveryWidth, kLiveryHeight);
    for (int y = 0; y < kLiveryHeight; ++y) {
        for (int x = 0; x < kLiveryWidth; ++x) {
            // Alpha runs from 1 to 255, so no texel is fully clear: (1, 1) gets 1 + 10 % 255 = 11.
            tinted.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y * 2), static_cast<uint8_t>(x + y),
                               static_cast<uint8_t>(1 + (x * 7 + y * 3) % 255)};
        }
    }
    Liveries().SaveTexture(tinted, 1, 0, false);
    Open();
    StampAt({40, 30});
    session.Frames(1);
    Play("tap Save\nexpect Saved");

    const Bitmap saved = SavedLayer(0);
    for (int y = 0; y < kLiveryHeight; ++y) {
        for (int x = 0; x < kLiveryWidth; ++x) {
            // Passes over x 35 to 45, a little more than the 36 to 43 that the block fills.
            const bool underStamp = std::abs(x - 40) <= 5 && std::abs(y - 30) <= 5;
            if (!underStamp) {
                ASSERT_EQ(saved.At(x, y), tinted.At(x, y)) << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(saved.At(40, 30), kSnow);
    const TexturePtr onCar = Find<VehicleRenderer>().customLiveryTexture;
    ASSERT_TRUE(onCar);
    EXPECT_EQ(GetEngine().graphics.Read(onCar.get()), Shown());
}

TEST_F(LiveryEditorTest, OnTheScreenTheCursorFollowsTheFingerAndTheStampLandsInsideIt) {
    AddSlot();
    Open();
    Play("tap Peek\nwait 2");
    const auto changedBy = [&](const std::string& steps) {
        const Bitmap before = GetEngine().Screenshot();
        Play(steps);
        const Bitmap after = GetEngine().Screenshot();
        const Rect clearOfControls{{160, 210}, {1120, 600}};
        // Takes the pixels that turned white between the two pictures, inside the area that the
        // controls leave free.
        return BoundsOf(after, [&](int x, int y) {
            return clearOfControls.Contains({x, y}) && after.At(x, y) == kSnow && before.At(x, y) != kSnow;
        });
    };
    const Rect first = changedBy("tap Draw");
    const Rect cursor = changedBy("drag \"Drawing pad\" 240 -120");
    const Rect second = changedBy("tap Draw");
    EXPECT_GT(cursor.Center().x, first.Center().x + 150);
    // The drag's y runs down and the picture's runs up, so -120 raises the cursor.
    EXPECT_GT(cursor.Center().y, first.Center().y + 75);
    EXPECT_LE(glm::distance(second.Center(), cursor.Center()), 1);
}

TEST_F(LiveryEditorTest, MovePansTheViewAndLeavesTheCursorAndACancelledTouchEndsTracking) {
    AddSlot();
    Open();
    const Camera& camera = *Painter().cam;
    const Vec3 before = camera.WorldToScreenPoint({});
    Play("tap Move\ndrag \"Drawing pad\" 60 -40\ntap Move");
    EXPECT_GT(camera.WorldToScreenPoint({}).x, before.x);
    EXPECT_GT(camera.WorldToScreenPoint({}).y, before.y);
    EXPECT_EQ(Painter().pixelUV, Vec2(128, 64));

    Play("hold \"Drawing pad\"\ndrag \"Drawing pad\" 84 0");
    GetEngine().input.CancelTouches();
    session.Frames(2);
    EXPECT_FALSE(Painter().trackFinger);
    // The drag of 84 carried the cursor 20 canvas pixels, from 128 to 148, and cancelling the
    // touch must not take that back.
    EXPECT_NEAR(Painter().pixelUVcache.x, 148, 0.01f);
}

TEST_F(LiveryEditorTest, GoesBackToTheBoothWithoutAUsableSlot) {
    AddSlot(0);
    // Slot 1 exists but has no layers, 7 is past the end, and 0 is no slot that AddSlot made.
    for (const int slot : {0, 1, 7}) {
        GetPlayer().CurrentCustomLiverySlotID = slot;
        GetEngine().scenes.Load("Scene_LiveryEditor");
        session.Frames(10);
        EXPECT_EQ(GetEngine().scenes.Active()->Name(), "Scene_Paintbooth") << slot;
    }
}

TEST_F(LiveryEditorTest, KeepsAndShowsTheLayersThatItHasNoRoomForAndCentresSmallOnes) {
    AddSlot(6);
    const Bitmap fifth = Stamped(kBlank, {9, 9}, kYellow);
    Liveries().SaveTexture(fifth, 1, 4, false);
    Liveries().SaveTexture(Bitmap(8, 8, kYellow), 1, 3, false);
    Open();
    // The editor already holds its four layers, so this must add none; the count of files below
    // would show one more.
    Find<LayerBaker>().CreateNewLayer();
    Play("tap Save");
    EXPECT_EQ(SavedLayer(3), Stamped(kBlank, {128, 64}, kYellow));
    EXPECT_EQ(SavedLayer(4), fifth);
    EXPECT_EQ(SavedComposite(), Stamped(SavedLayer(3), {9, 9}, kYellow));
    // The editor's four layers, the fifth and the composite. The sixth was never given a picture
    // and has no file.
    EXPECT_EQ(ListFiles(folder.Path(), ".png").size(), 6u);
}

TEST_F(LiveryEditorTest, ASaveThatCannotBeWrittenSaysSoChangesNothingAndCanBeTriedAgain) {
    AddSlot();
    Open();
    Play("tap Save\nexpect Saved");
    StampAt({20, 20});
    {
        // Writes fail while this object lives, so its block must end before the save is tried
        // again.
        const FullDisk full;
        Play("tap Save\nwait 0.5");
    }
    Play("expect \"Could not save: nothing changed\"\nexpect-not Saved");
    EXPECT_EQ(SavedComposite(), kBlank);
    // The wait lets the failure message go, or expect-not would find the one from the first try.
    Play("wait 3\ntap Save\nwait 0.5\nexpect Saved\nexpect-not \"Could not save\"");
    EXPECT_EQ(SavedComposite(), Stamped(kBlank, {20, 20}, kSnow));
}

TEST_F(LiveryEditorTest, AFailedSaveStillCountsAsUnsavedAndLeavingMidStrokeIsSafe) {
    AddSlot();
    Open();
    // A folder with something in it stands where the composite's file belongs, so the save cannot
    // put the picture there.
    std::filesystem::create_directories(folder.Path() + "/" + Liveries().SlotAt(1)->customLivery.LiveryHash + ".png/x");
    // Reaching Discard shows that the work still counts as unsaved. Draw is held down while the
    // scene is left.
    Play("hold Draw\ntap Save\nexpect-not Saved\ntap Back\nwait 0.3\ntap Discard\nuntil \"Your liveries\"");
}

}  // namespace
}  // namespace holeshot
