/*
 * Puts the interface of a test engine through its paces, from touches, keys and text going in to
 * button events and screen pixels coming out. The fixture supplies a canvas and a string that
 * collects what buttons report, and each test hangs its own widgets on that canvas. Input tests
 * compare the collected string with an exact sequence, so order matters as much as content.
 * Drawing tests take a screenshot and count or compare pixels at places worked out from the
 * widgets' own screen rectangles. Frames have to run after widgets are added and before their
 * rectangles are read, which is why Frames() comes between building and measuring.
 */
#include "engine/gfx/camera.h"
#include "engine/gfx/renderer.h"
#include "engine/ui/atlas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "support/engine_test.h"

namespace holeshot {
namespace {

// Buttons made here write to one shared string: "+name" for a press, "-name" for a release and "!"
// for a click. A test can thus check the order of events across several buttons with a single
// comparison.
class UiTest : public EngineTest {
protected:
    // The canvas widget is created by its member initializer, which runs before this body, so the
    // component can be added to it here.
    UiTest() { canvas.Add<Canvas>(); }

    // The handlers copy the name but hold the fixture by pointer, so they may run for as long as
    // the fixture lives. The click mark carries no name: it belongs to the release written just
    // before it. The button is returned for the caller to set its key or state.
    Button& AddButton(Object& parent, const std::string& name, const Place& place) {
        auto& button = AddWidget(parent, name, place).Add<Button>();
        button.onPress.Listen([this, name] { heard += "+" + name; });
        button.onRelease.Listen([this, name] { heard += "-" + name; });
        button.onClick.Listen([this] { heard += "!"; });
        return button;
    }

    // Runs frames after the one report, so that each phase of a longer gesture reaches the
    // interface by itself.
    void Touch(int finger, TouchPhase phase, Vec2 at) {
        engine.input.ReportTouch(finger, phase, at);
        Frames();
    }

    // Both reports go in before a frame runs, so the finger is already up when the interface first
    // looks. Tests that expect "+a-a!" from this rely on such a short touch still counting as a
    // press, a release and a click.
    void Tap(Vec2 at) {
        engine.input.ReportTouch(0, TouchPhase::Began, at);
        engine.input.ReportTouch(0, TouchPhase::Ended, at);
        Frames(2);
    }

    // Its initializer uses the scene of the base class, which is complete by the time members of
    // this class are set up.
    Object& canvas = AddWidget(scene.Root(), "Canvas");
    std::string heard;
};

// Two fingers and a key hold three buttons in overlapping spans, and each must keep to its own.
// Finger 1 lifts where it pressed, so a is clicked. Finger 2 went down on b at x 1250 and lifts at
// 900, outside b's strip, so b is released without a click and the sequence ends in "-b" with no
// "!".
TEST_F(UiTest, FingersAndKeysHoldButtonsAtOnce) {
    AddButton(canvas, "a", Place::Left(100));
    AddButton(canvas, "b", Place::Right(100));
    AddButton(canvas, "c", Place::Sized(100, 100)).key = Key::W;
    Frames();
    Touch(1, TouchPhase::Began, {50, 300});
    Touch(2, TouchPhase::Began, {1250, 300});
    // The key goes down and up with no frame between, and c must still hear both, as "+c-c!".
    engine.input.ReportKey(Key::W, true);
    engine.input.ReportKey(Key::W, false);
    Frames(2);
    Touch(1, TouchPhase::Ended, {50, 300});
    Touch(2, TouchPhase::Ended, {900, 300});
    EXPECT_EQ(heard, "+a+b+c-c!-a!-b");
}

// The one button is tried in turn under a shown panel, then uncovered but not interactable, and
// lastly free to be pressed. The string stays empty through the first two, so the final "+a-a!"
// comes from the last tap alone.
TEST_F(UiTest, CoveredDisabledAndHiddenButtonsTakeNothing) {
    Button& button = AddButton(canvas, "a", Place::Fill());
    button.key = Key::W;
    Object& panel = AddWidget(canvas, "Panel");
    // The panel is added after the button and so lies over it. Its view gives a way to take the
    // cover off again with Hide().
    panel.Add<Box>().blocksTouches = true;
    View& view = panel.Add<View>();
    view.Show();
    Frames();
    // The key is never reported as released. It stays down through the rest of the test, and the
    // final expectation also shows that a key held since before does not press the button once it
    // becomes interactable.
    engine.input.ReportKey(Key::W, true);
    Tap({50, 50});
    view.Hide();
    // The button is disabled in the same step that uncovers it, so the next tap tests the disabled
    // state without the panel's help.
    button.interactable = false;
    Frames();
    Tap({50, 50});
    EXPECT_EQ(heard, "");
    button.interactable = true;
    Tap({50, 50});
    EXPECT_EQ(heard, "+a-a!");
}

// Four buttons of 640 make a row 2560 wide. The press at x 1000 lands on b, which spans 640 to
// 1280, and the drag to 360 moves the row 640 to the left. The tap at 1000 then meets the row at
// 1640, which is c. So b is pressed and released without a click, while c is clicked.
TEST_F(UiTest, DraggingAListScrollsItInsteadOfClicking) {
    Object& window = AddWidget(canvas, "List", Place::Bottom(100));
    auto& scroll = window.Add<ScrollView>(ScrollView::Axis::Horizontal);
    Object& content = AddWidget(window, "Content", Place::Left(0));
    // The content starts with no width and takes it from its row of buttons. Without that, there
    // would be nothing wider than the window to scroll through.
    content.Add<Layout>(Layout::Kind::Row).fitsContent = true;
    scroll.content = content.Get<Widget>();
    for (const char* name : {"a", "b", "c", "d"}) AddButton(content, name, Place::Left(640));
    Frames();
    Touch(0, TouchPhase::Began, {1000, 50});
    Touch(0, TouchPhase::Moved, {360, 50});
    // The finger rests before it lifts. A list still carrying speed from the drag could end
    // further than 0.001 from the expected place.
    Frames(20);
    Touch(0, TouchPhase::Ended, {360, 50});
    // With a window 1280 wide, 2560 - 1280 = 1280 can be scrolled, and the drag of 640 is half of
    // that.
    EXPECT_NEAR(scroll.Position(), 0.5f, 0.001f);
    Tap({1000, 50});
    EXPECT_EQ(heard, "+b-b+c-c!");
}

// One backspace has to remove the whole emoji, though it is four bytes in UTF-8, and the lone byte
// 0xff, which is not valid UTF-8, has to become the replacement character U+FFFD. The rest of the
// line is far too long for a field 120 wide, which sets up the check that the drawn text is cut at
// the field's edges.
TEST_F(UiTest, FieldEditsByCharacterAndTextStaysInItsRectangle) {
    Object& object = AddWidget(canvas, "Field", Place::At(anchor::kBottomLeft, {100, 100}, {120, 40}));
    auto& field = object.Add<TextField>();
    field.label = object.Add<Label>();
    Frames();
    // The tap gives the field the focus, and must come before the text is reported.
    Tap({150, 120});
    engine.input.ReportText("Añ😀\b\xff漢 and a name that goes on and on");
    Frames(2);
    EXPECT_TRUE(field.Text().starts_with("Añ\uFFFD漢"));

    const Bitmap screen = engine.Screenshot();
    // A pixel counts as written when it has any red at all, so even a faint edge of a letter
    // outside the rectangle breaks the zero below. The field is the one thing drawn here.
    int inside = 0, outside = 0;
    for (int y = 0; y < screen.Height(); ++y) {
        for (int x = 0; x < screen.Width(); ++x) {
            (field.GetWidget().ScreenRect().Contains(Vec2(x, y)) ? inside : outside) += screen.At(x, y).r > 0;
        }
    }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
}

// Compares a filled and an outlined box at chosen points. The middle and sides must show the tint,
// while the rounded corner and the outline's hole must show the black behind.
TEST_F(UiTest, RoundedBoxesFillTheirMiddleInTheirTintAndKeepTheirCornersAndHoles) {
    const Color tint{0.2f, 0.6f, 1, 0.5f};
    const auto addBox = [&](Vec2 corner, float outline) -> Box& {
        auto& box = AddWidget(canvas, "Box", Place::At(anchor::kBottomLeft, corner, {120, 80})).Add<Box>();
        box.radius = 20;
        box.outline = outline;
        box.color = tint;
        return box;
    };
    const Box& filledBox = addBox({100, 100}, 0);
    const Box& outlinedBox = addBox({300, 100}, 4);
    Frames();
    const Rect filled = filledBox.GetWidget().ScreenRect(), outlined = outlinedBox.GetWidget().ScreenRect();
    const Bitmap screen = engine.Screenshot();
    const auto seen = [&](Vec2 at) { return screen.At(Truncate(at.x), Truncate(at.y)); };
    // What a half transparent tint leaves over black: each channel times 0.5. Blue becomes 1 * 0.5
    // = 0.5, about 128 of 255, and red 0.2 * 0.5 = 0.1, about 26. The alpha is set to 1 afterwards
    // so that it does not enter the conversion.
    const Pixel half = (tint * tint.a).WithAlpha(1).ToPixel();
    for (const Vec2 at :
         {filled.Center(), Vec2(filled.Center().x, filled.min.y + 2), Vec2(filled.min.x + 2, filled.Center().y)}) {
        EXPECT_NEAR(seen(at).b, half.b, 1);
        EXPECT_NEAR(seen(at).r, half.r, 1);
    }
    // With a radius of 20, the corner's arc is centred 20 in from both sides. A point 1 in from
    // both is 19 * 1.41, about 27, away from that centre, and so outside the shape.
    EXPECT_EQ(seen(filled.min + 1.0f).b, 0) << "a rounded corner";
    EXPECT_EQ(seen(outlined.Center()).b, 0) << "an outline's hole";
    EXPECT_NEAR(seen({outlined.Center().x, outlined.min.y + 1}).b, half.b, 1);
    // These two neighbouring pixels pin the thickness exactly: for an outline of 4, the columns
    // from max.x - 4 to max.x - 1 are drawn and max.x - 5 already belongs to the hole.
    EXPECT_NEAR(seen({outlined.max.x - 4, outlined.Center().y}).b, half.b, 1) << "an outline's side, to its thickness";
    EXPECT_EQ(seen({outlined.max.x - 5, outlined.Center().y}).b, 0) << "within the outline";
}

// Two boxes of a like kind have a text between them in drawing order. Drawing the boxes together
// would put the blue one under the text or the red one over it, and either shows in the pixel
// counts.
TEST_F(UiTest, WhatIsDrawnLaterStaysOnTopWhenLikeGraphicsAreDrawnTogether) {
    const auto add = [&](Vec2 corner, Vec2 size) -> Object& {
        return AddWidget(canvas, "Piece", Place::At(anchor::kBottomLeft, corner, size));
    };
    add({100, 100}, {300, 100}).Add<Box>().color = {1, 0, 0, 1};
    Object& text = add({100, 100}, {300, 100});
    text.Add<Label>("WWWWWWWW", TextStyle{.size = 60}).color = {0, 1, 0, 1};
    // A box like the first, but over the text: it cannot be drawn with the first.
    Object& cover = add({100, 100}, {150, 100});
    cover.Add<Box>().color = {0, 0, 1, 1};
    Frames();
    const Bitmap screen = engine.Screenshot();
    const Rect covered = cover.Get<Widget>()->ScreenRect(), written = text.Get<Widget>()->ScreenRect();
    // The blue count takes covered pixels with no green in them, and the green count takes
    // strongly green ones beside the cover. The cover lies wholly within the text's rectangle, so
    // the loop visits its full area.
    int green = 0, blue = 0;
    for (int y = Truncate(written.min.y); y < Truncate(written.max.y); ++y) {
        for (int x = Truncate(written.min.x); x < Truncate(written.max.x); ++x) {
            const Pixel seen = screen.At(x, y);
            (covered.Contains(Vec2(x, y) + 0.5f) ? blue : green) +=
                covered.Contains(Vec2(x, y) + 0.5f) ? seen.g == 0 : seen.g > 200;
        }
    }
    // The count must equal the area, so a single pixel of text showing through the cover fails the
    // test.
    EXPECT_EQ(blue, Truncate(covered.Size().x) * Truncate(covered.Size().y));
    EXPECT_GT(green, 500);
}

// Several identical frames come first, to give any reuse of earlier drawing a chance to set in.
// Then a colour, a position and a text are changed one after another, and the very next screenshot
// must show each of them.
TEST_F(UiTest, AChangeAfterFramesThatShowedTheSameIsDrawnAtOnce) {
    Object& piece = AddWidget(canvas, "Box", Place::At(anchor::kBottomLeft, {100, 100}, {80, 80}));
    Box& box = piece.Add<Box>();
    box.color = {1, 0, 0, 1};
    Object& text = AddWidget(canvas, "Text", Place::At(anchor::kBottomLeft, {300, 100}, {300, 80}));
    Label& label = text.Add<Label>("III", TextStyle{.size = 60});
    // Counts the pixels with green above half in the label's rectangle, which is read again at
    // each call.
    const auto writing = [&](const Bitmap& screen) {
        const Rect rect = text.Get<Widget>()->ScreenRect();
        int lit = 0;
        for (int y = Truncate(rect.min.y); y < Truncate(rect.max.y); ++y) {
            for (int x = Truncate(rect.min.x); x < Truncate(rect.max.x); ++x) lit += screen.At(x, y).g > 128;
        }
        return lit;
    };
    const auto at = [](const Bitmap& screen, Vec2 point) { return screen.At(Truncate(point.x), Truncate(point.y)); };
    Frames();
    // Kept by value from before the move, so that the old place can still be looked at afterwards.
    const Vec2 first = piece.Get<Widget>()->ScreenRect().Center();
    const int thin = writing(engine.Screenshot());
    // Frames that show the same, which the next change has to break into.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(at(engine.Screenshot(), first).r, 255);

    // No Frames() between this change and the screenshot: the screenshot itself must pick up the
    // new colour.
    box.color = {0, 0, 1, 1};
    const Bitmap recoloured = engine.Screenshot();
    EXPECT_EQ(at(recoloured, first).b, 255);
    EXPECT_EQ(at(recoloured, first).r, 0);

    // The move of 200 is longer than the square's side of 80, so the old centre lies outside the
    // new square and must go black.
    piece.Get<Widget>()->position += Vec2(0, 200);
    Frames();
    const Bitmap moved = engine.Screenshot();
    EXPECT_EQ(at(moved, first).b, 0) << "where it was";
    EXPECT_EQ(at(moved, piece.Get<Widget>()->ScreenRect().Center()).b, 255);

    label.SetText("WWW");
    EXPECT_GT(writing(engine.Screenshot()), 2 * thin);
}

// At its own size, each texel must land on exactly one pixel, with no grey at the seam even though
// smooth filtering is on. White times the grey tint gives 255 * 0.5, which rounds to 128, and
// black stays 0.
TEST_F(UiTest, APictureShowsItsTexelsOneToOneAndBlendsThemWhenStretched) {
    // Black on the left, white on the right, filtered as pictures of the interface are.
    Bitmap halves(8, 8, {0, 0, 0, 255});
    for (int y = 0; y < 8; ++y) {
        for (int x = 4; x < 8; ++x) halves.At(x, y) = {255, 255, 255, 255};
    }
    const TexturePtr picture = Texture::Create(halves);
    picture->filter = Texture::Filter::Smooth;
    const auto add = [&](Vec2 corner, Vec2 size, Color tint) -> Widget& {
        Object& object = AddWidget(canvas, "Picture", Place::At(anchor::kBottomLeft, corner, size));
        auto& image = object.Add<Image>();
        image.sprite = picture;
        // Lets the square picture fill a rectangle of 80 by 8 instead of keeping its shape.
        image.keepsAspect = false;
        image.color = tint;
        return *object.Get<Widget>();
    };
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    const Widget& same = add({100, 100}, {8, 8}, grey);
    const Widget& stretched = add({200, 100}, {80, 8}, grey);
    Frames();
    const Bitmap screen = engine.Screenshot();
    const Vec2i low = glm::round(same.ScreenRect().min);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(screen.At(low.x + x, low.y + 4).r, x < 4 ? 0 : 128) << x;
    // Across the seam of the stretched one, the filter leaves shades between the two.
    const Vec2i from = glm::round(stretched.ScreenRect().min);
    // Each texel covers 10 pixels here, so a linear blend between the middle of texel 3 and that
    // of texel 4 runs from x 35 to 45. Its shades rise by about 13 a pixel, and eight of them lie
    // strictly between 8 and 120. The test asks for half as many.
    int between = 0;
    for (int x = 0; x < 80; ++x)
        between += screen.At(from.x + x, from.y + 4).r > 8 && screen.At(from.x + x, from.y + 4).r < 120;
    EXPECT_GE(between, 4);
}

// Draws one ring whole and one half filled, and sorts the pixels into lit, missed and stray by
// their distance from the centre. Then it builds the mesh by hand to see that the triangles stay
// close to the band.
TEST_F(UiTest, ARingFilledRoundShadesItsBandAndKeepsEveryPixelOfIt) {
    constexpr int kSide = 128;
    constexpr float kInner = 40, kOuter = 52;
    Bitmap band(kSide, kSide, {0, 0, 0, 0});
    const auto radius = [](Vec2 from, Vec2 middle) { return glm::length(from - middle); };
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float r = radius(Vec2(x, y) + 0.5f, Vec2(kSide / 2));
            if (r >= kInner && r <= kOuter) band.At(x, y) = {255, 255, 255, 255};
        }
    }
    const auto add = [&](Vec2 corner, float share) -> Image& {
        Object& object = AddWidget(canvas, "Ring", Place::At(anchor::kBottomLeft, corner, Vec2(kSide)));
        auto& image = object.Add<Image>();
        image.sprite = Texture::Create(band);
        image.fill = Image::Fill::Round;
        image.fillAmount = share;
        return image;
    };
    const Image& whole = add({100, 100}, 1);
    const Image& half = add({300, 100}, 0.5f);
    Frames();
    const Bitmap screen = engine.Screenshot();
    for (const Image* image : {&whole, &half}) {
        const Rect rect = image->GetWidget().ScreenRect();
        int lit = 0, missed = 0, stray = 0;
        for (int y = Truncate(rect.min.y); y < Truncate(rect.max.y); ++y) {
            for (int x = Truncate(rect.min.x); x < Truncate(rect.max.x); ++x) {
                const Vec2 at = Vec2(x, y) + 0.5f;
                const float r = radius(at, rect.Center());
                // Half a turn clockwise from the bottom is the left half.
                const bool wanted = image == &whole || at.x < rect.Center().x - 1;
                // One column on either side of the centre line belongs to neither half, since the
                // cut's edge may be blended there.
                const bool unwanted = image == &half && at.x > rect.Center().x + 1;
                // Takes the band one pixel narrower at both edges, and the stray check below
                // starts one pixel beyond them. The blended rim between the two is not judged.
                const bool ring = r >= kInner + 1 && r <= kOuter - 1;
                if (ring && wanted) (screen.At(x, y).r > 200 ? lit : missed)++;
                if (unwanted || r < kInner - 1 || r > kOuter + 1) stray += screen.At(x, y).r > 0;
            }
        }
        // Radii 41 to 51 enclose about 3.14 * (2601 - 1681) = 2890 pixels, and half of that is
        // about 1445. The limits guard against a loop that found no ring and so missed nothing.
        EXPECT_GT(lit, image == &whole ? 2000 : 1000);
        EXPECT_EQ(missed, 0);
        EXPECT_EQ(stray, 0);
    }
    // Only the band is shaded: well under the square's pixels.
    Mesh mesh;
    Atlas atlas;
    // The cast is well defined, as the image was created as a non-const object and is merely seen
    // through a const reference here.
    const_cast<Image&>(whole).BuildMesh({atlas, 1, Rect{Vec2(0), Vec2(kSide)}}, mesh);
    float area = 0;
    // Vertices are read three to a triangle. Writing the bound as i + 2 < size keeps an empty mesh
    // from wrapping the unsigned size below zero.
    for (size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
        const Vec2 a = mesh.vertices[i].position, b = mesh.vertices[i + 1].position, c = mesh.vertices[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    // The band covers 3.14 * (2704 - 1600), about 3470 of the square's 16384 pixels. The limit of
    // 8192 leaves room for coarse triangles but not for the full square.
    EXPECT_LT(area, 0.5f * kSide * kSide);
}

// The picture is drawn through the filter first, then for long enough that a copy at the shown
// size takes over, and the two must look alike. Rewriting the texture has to put the old copy out
// of use at once, and a new copy has to match the new look in turn.
TEST_F(UiTest, APictureShownAtAnotherSizeLooksTheSameFromItsCopyAndShowsItsChangesAtOnce) {
    // Soft steps in every channel, which a filter that read the wrong texels or the wrong way up would change.
    Bitmap steps(8, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) steps.At(x, y) = {uint8_t(x * 32), uint8_t(y * 64), uint8_t(255 - x * 30), 200};
    }
    const TexturePtr picture = Texture::Create(steps);
    picture->filter = Texture::Filter::Smooth;
    Object& object = AddWidget(canvas, "Picture", Place::At(anchor::kBottomLeft, {100, 100}, {36, 18}));
    auto& image = object.Add<Image>();
    image.sprite = picture;
    image.color = {0.9f, 0.8f, 1, 1};
    Frames();
    const auto shown = [&] {
        const Bitmap screen = engine.Screenshot();
        const Vec2i low = glm::round(object.Get<Widget>()->ScreenRect().min);
        std::vector<Pixel> pixels;
        for (int y = 0; y < 18; ++y) {
            for (int x = 0; x < 36; ++x) pixels.push_back(screen.At(low.x + x, low.y + y));
        }
        return pixels;
    };
    // Allows a difference of 1 in a colour channel, for the extra rounding of going through a
    // copy. Alpha is left out of the comparison.
    const auto near = [](const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
        return std::ranges::equal(a, b, [](Pixel p, Pixel q) {
            return std::abs(p.r - q.r) <= 1 && std::abs(p.g - q.g) <= 1 && std::abs(p.b - q.b) <= 1;
        });
    };
    // Copies are painted for what has shown in every frame for a while.
    const auto drawn = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames();
            engine.Draw();
            engine.WaitForDrawing();
        }
    };
    const std::vector<Pixel> filtered = shown();
    drawn(40);
    EXPECT_TRUE(near(shown(), filtered)) << "from the copy";

    // The right side is built as a whole pixel before it is assigned, so the channels rotate
    // without overwriting each other. The sprite stays the same texture object, so the image gets
    // no hint from a new pointer.
    for (Pixel& pixel : steps.Pixels()) pixel = {pixel.b, pixel.r, pixel.g, 255};
    picture->Write(steps);
    Frames();
    const std::vector<Pixel> changed = shown();
    EXPECT_FALSE(near(changed, filtered));
    drawn(40);
    EXPECT_TRUE(near(shown(), changed)) << "from a copy of the change";
}

// Two sets of twenty pictures take turns at the same places. The look of each set is recorded as
// it first appears, and must be matched exactly once copies are in use and again after the other
// set has had its turn.
TEST_F(UiTest, PicturesShownAtAnotherSizeStayRightAsTheirCopiesFillTheSheetAndMakeRoom) {
    // Two screens' worth of pictures, each of its own colour, shown three times their size: more than one sheet holds.
    constexpr int kEach = 20, kSide = 8, kShown = 96;
    const auto addSet = [&](int first) {
        std::vector<Object*> set;
        for (int i = 0; i < kEach; ++i) {
            Bitmap picture(kSide, kSide);
            for (int y = 0; y < kSide; ++y) {
                // The red tells pictures apart, in steps of 6 up to 39 * 6 = 234, and the green
                // tells the columns apart, up to 7 * 32 = 224. Both stay within a byte.
                for (int x = 0; x < kSide; ++x) picture.At(x, y) = {uint8_t((first + i) * 6), uint8_t(x * 32), 0, 255};
            }
            // Ten to a row, 100 apart. Picture 13 of a set, for example, stands at (320, 120).
            const Vec2 corner{20 + i % 10 * (kShown + 4), 20 + i / 10 * (kShown + 4)};
            Object& object = AddWidget(canvas, "Picture", Place::At(anchor::kBottomLeft, corner, Vec2(kShown)));
            object.Add<Image>().sprite = Texture::Create(picture);
            set.push_back(&object);
        }
        return set;
    };
    const auto show = [](const std::vector<Object*>& set, bool shown) {
        for (Object* object : set) object->Get<Widget>()->hidden = !shown;
    };
    // What each picture shows, by the red of its middle and the green across it.
    const auto seen = [&](const std::vector<Object*>& set) {
        const Bitmap screen = engine.Screenshot();
        std::vector<Pixel> pixels;
        for (const Object* object : set) {
            const Vec2i low = glm::round(object->Get<Widget>()->ScreenRect().min);
            // A texel is 96 / 8 = 12 pixels wide, so starting at 6 in steps of 12 reads the middle
            // of each of the eight columns.
            for (int x = 6; x < kShown; x += 12) pixels.push_back(screen.At(low.x + x, low.y + kShown / 2));
        }
        return pixels;
    };
    const auto drawn = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames();
            engine.Draw();
            engine.WaitForDrawing();
        }
    };
    const std::vector<Object*> first = addSet(0), second = addSet(kEach);
    // The second set is hidden before a frame has run, so it cannot take part in the first set's
    // drawing.
    show(second, false);
    Frames();
    const std::vector<Pixel> firstAsDrawn = seen(first);
    drawn(60);
    EXPECT_EQ(seen(first), firstAsDrawn) << "from copies";

    show(first, false);
    show(second, true);
    Frames();
    const std::vector<Pixel> secondAsDrawn = seen(second);
    drawn(60);
    EXPECT_EQ(seen(second), secondAsDrawn) << "from copies that took the room of those no longer shown";
    show(second, false);
    show(first, true);
    Frames();
    EXPECT_EQ(seen(first), firstAsDrawn) << "shown again at once";
}

// Back has no edge to follow from Home, so the first signal must leave Home showing. Open leads to
// Shop, and Back from there returns along the edge given when Shop was added.
TEST_F(UiTest, SignalsMoveTheFlowAlongItsEdgesOnly) {
    FlowGraph graph;
    graph.AddScreen("Home");
    graph.AddScreen("Shop", "Home");
    engine.flow.Install(graph);
    engine.flow.Activate("Home");
    // The views join after their node was made active, and must still come up in the right state.
    const View& home = AddWidget(canvas, "Home").Add<View>("Home");
    const View& shop = AddWidget(canvas, "Shop").Add<View>("Shop");
    Frames();
    engine.flow.Send(Signal::Back());
    EXPECT_TRUE(home.IsVisible() && !shop.IsVisible());
    engine.flow.Send(Signal::Open("Shop"));
    EXPECT_TRUE(!home.IsVisible() && shop.IsVisible());
    engine.flow.Send(Signal::Back());
    EXPECT_EQ(engine.flow.ActiveNode(), "Home");
}

/// Shows another picture from its next physics step on, as a preview chosen by a button's handler does.
struct Swapper : Component {
    void OnPhysicsStep() override {
        // Clears the pointer while using it, so the swap happens once. Assigning the sprite also
        // lets go of the image's hold on its earlier texture, which is the point of the test
        // below.
        if (image) std::exchange(image, nullptr)->sprite = Texture::Create(Bitmap(8, 8, Pixel{250, 0, 250, 255}));
    }
    // Not owned. Null means there is nothing to swap, or that the swap is done.
    Image* image = nullptr;
};

// A frame is drawn but left open, and the next frame's physics then replaces a texture that the
// open one uses. Reading the screen must still give the finished picture taken beforehand.
TEST_F(UiTest, AFrameLeftOpenIsHandedOverAsItWasBuiltWhateverTheNextFrameLetsGo) {
    // The world is stretched over the screen, which is what waits for it.
    engine.graphics.SetRenderScale(0.8f);
    scene.Add("Camera", {0, 2, -10}).Add<Camera>();
    scene.Add("Square", {0, 2, 0})
        .Add<MeshRenderer>(Mesh::Upright({3, 3}), engine.graphics.SharedMaterial("Sprite"),
                           Texture::Create(Bitmap(2, 2, Pixel{200, 40, 40, 255})));
    auto& swapper = scene.Add("Swapper").Add<Swapper>();
    auto& image = AddWidget(canvas, "Picture", Place::At(anchor::kBottomLeft, {100, 100}, {64, 64})).Add<Image>();
    // Held by the image alone.
    image.sprite = Texture::Create(Bitmap(8, 8, Pixel{20, 200, 90, 255}));
    Frames();
    engine.Draw();
    const Bitmap whole = engine.graphics.Read(nullptr);

    engine.Draw(/*leaveOpen=*/true);
    swapper.image = &image;
    // Moves the time on by exactly one physics step, which is what brings the swapper into action.
    engine.RunFrame(Clock::kDefaultPhysicsStep, now += Clock::kDefaultPhysicsStep);
    ASSERT_EQ(swapper.image, nullptr) << "the next frame's physics ran";
    EXPECT_TRUE(engine.graphics.Read(nullptr) == whole);
    engine.Draw();
    EXPECT_FALSE(engine.graphics.Read(nullptr) == whole) << "the next frame shows the new one";
}

}  // namespace
}  // namespace holeshot
