/*
 * Fills the livery editor's palette with a colour page and a brush page, of which one shows at a
 * time. AddLiveryPalette makes a column of tabs with a page for each, and the page added first is
 * the one open at the start. The colour page hands its picker, swatch and kept colours to the
 * editor. The brush page ties its buttons to the painter, so the editor must already hold its
 * painter.
 */
#include "scenes/livery/livery_palette.h"

#include "engine/engine.h"
#include "livery/brush_button.h"
#include "scenes/widgets.h"

namespace holeshot {
namespace {

using namespace theme;

constexpr float kTight = 6, kPageTabWidth = 104;
// The length of this list sets the number of cache slots and the width of their row.
constexpr Color kFirstCache[] = {Color::Hex(0xffffff), Color::Hex(0x14161c), Color::Hex(0xffc828),
                                 Color::Hex(0x1e78ff)};

/// The parts of one of the picker's sliders.
struct Channel {
    Slider& slider;
    Label& value;
    Box& track;
    Gradient& gradient;
    Box& handle;
};

// Restyles an ordinary slider: name and value share a heading at opposite ends, and a gradient
// replaces the fill. The slider must have a child named "Track".
Channel AddChannel(Object& row, const std::string& name, float value) {
    Slider& slider = AddSlider(row, name, Place::Left(0));
    slider.GetWidget().grow = 1;
    slider.SetValue(value);
    const Place heading = Place::Top(24, 0, 14);
    AddLabel(slider.GetObject(), name, kNote, heading, anchor::kLeft);
    Label& number = AddLabel(slider.GetObject(), "", Sized(kStrong, 18), heading, anchor::kRight);

    Object& track = *slider.GetObject().Find("Track");
    track.Get<Widget>()->size.y = 18;
    track.Get<Widget>()->position.y = -10;
    track.Get<Box>()->radius = 0;
    // With the fill gone and the gradient at index 0, the gradient comes before whatever else the
    // track holds, such as the handle's parts.
    slider.fill->GetObject().DestroyNow();
    auto& gradient = AddWidget(track, "Gradient").Add<Gradient>();
    gradient.GetObject().SetSiblingIndex(0);
    return {slider, number, *track.Get<Box>(), gradient,
            AddBox(slider.handle->GetObject(), Place::Fill(4), kWhite, kControl)};
}

HSLSlider& AddPicker(Object& page, const Place& place) {
    Object& area = AddWidget(page, "Picker", place);
    Object& upper = AddRow(area, Place::Top(kControl), 0);
    Object& lower = AddRow(area, Place::Bottom(kControl), 0);
    const Channel hue = AddChannel(upper, "Hue", 0), saturation = AddChannel(upper, "Saturation", 0.9f);
    // The picker mixes hue, saturation and value, so full "lightness" is the pure colour, not white.
    const Channel lightness = AddChannel(lower, "Brightness", 0.95f), alpha = AddChannel(lower, "Opacity", 1);
    // This gradient stays fixed and is not handed to the picker. It fades from solid to clear, so
    // the track's own colour shows more towards the opaque end.
    alpha.gradient.keys = {{kRaised, 0}, {kRaised.WithAlpha(0), 1}};

    auto& picker = area.Add<HSLSlider>();
    // Each tie pairs its members by position, so both sides must list them in the same order.
    std::tie(picker.hue, picker.hueValue, picker.hueHandle) = std::tie(hue.slider, hue.value, hue.handle);
    std::tie(picker.saturation, picker.saturationValue, picker.saturationHandle, picker.saturationSliderBg) =
        std::tie(saturation.slider, saturation.value, saturation.handle, saturation.track);
    std::tie(picker.lightness, picker.lightnessValue, picker.lightnessHandle, picker.lightnessSliderBg) =
        std::tie(lightness.slider, lightness.value, lightness.handle, lightness.track);
    std::tie(picker.alpha, picker.alphaValue, picker.alphaHandle, picker.alphaSliderBg) =
        std::tie(alpha.slider, alpha.value, alpha.handle, alpha.track);
    picker.hueGradient = hue.gradient;
    picker.saturationGradient = saturation.gradient;
    picker.lightnessGradient = lightness.gradient;
    return picker;
}

/// Each kept colour has a button below it that puts the current colour there.
void AddColorCache(Object& row, LiveryEditorHandler& editor) {
    for (int i = 0; i < std::ssize(kFirstCache); ++i) {
        const std::string number = std::to_string(i + 1);
        Object& column = AddWidget(row, "Cache", Place::Left(kControl));
        Button& use = AddBlankButton(column, "Colour " + number, Place::Top(kControl));
        // The boxes are appended in slot order, matching the index i that the two listeners pass
        // on. Captions count from 1, so slot 0 reads "Colour 1".
        editor.colorCacheColorBtns.emplace_back(AddBox(use.GetObject(), Place::Fill(6), kFirstCache[i], 4));
        use.onClick.Listen(editor, [&editor, i] { editor.LoadColorCache(i); });

        Button& keep = AddBlankButton(column, "Keep " + number, Place::Bottom(kControl));
        AddIcon(keep.GetObject(), "up", Place::At(anchor::kTop, {0, 8}, Vec2(24)), kMuted);
        AddLabel(keep.GetObject(), "Keep", kNote, Place::Bottom(24, 6));
        keep.onClick.Listen(editor, [&editor, i] { editor.SaveColorCache(i); });
    }
}

void AddColorPage(Object& page, LiveryEditorHandler& editor) {
    // Four buttons and the three gaps between them; the final subtraction drops the gap after the
    // last button.
    constexpr float kCacheWidth = std::size(kFirstCache) * (kControl + kTight) - kTight;
    Image& checks = AddImage(page, page.GetEngine().pictures.Get("livery/swatch"), Place::Left(kControl));
    checks.keepsAspect = false;
    // The box lies over the checks, so a see-through colour lets them show.
    editor.proceduralColor = AddBox(checks.GetObject(), Place::Fill(), kWhite, 0);
    editor.hslControl = AddPicker(page, Place::Fill(kControl + kTight, 0, kCacheWidth + kTight, 0));
    editor.hslControl->image = editor.proceduralColor;
    AddColorCache(AddRow(page, Place::Right(kCacheWidth), kTight), editor);
}

void AddBrushPage(Object& page, SingleLayerBrushBaker& painter, std::span<const LE_BrushObject> brushes) {
    // Two rows that share the width, whatever the screen.
    const float columns = std::ceil(static_cast<float>(brushes.size()) / 2);
    for (int i = 0; i < std::ssize(brushes); ++i) {
        // Fills column by column. Five brushes need three columns, and brush 3 gets cell {1, 0}:
        // the middle third across, in row 0. With no brushes the loop does not run, so nothing is
        // divided by zero columns.
        const Vec2 cell{i / 2, 1 - i % 2}, cells{columns, 2};
        // The negative size takes 3 off each side of a cell, which leaves gaps of 6 between
        // neighbours.
        const Place place{.anchorMin = cell / cells, .anchorMax = (cell + 1.0f) / cells, .size = Vec2(-kTight)};
        Toggle& tab = AddTab(page, brushes[i].brushName, place);
        CaptionOf(tab).GetWidget().SetPlace(Place::Fill(kControl, 0, 4, 0));
        CaptionOf(tab).fontSize = 24;
        AddImage(tab.GetObject(), brushes[i].brushColor, Place::At(anchor::kLeft, {2, 0}, Vec2(kControl))).color =
            kText;
        auto& button = tab.GetObject().Add<BrushButton>(brushes[i], painter);
        tab.onClick.Listen(button, &BrushButton::SelectBrush);
        // Only the first brush gets past this. It is selected outright, so that a brush is chosen
        // before any click.
        if (i > 0) continue;
        tab.SetOn(true);
        button.SelectBrush();
    }
}

/// A hidden page runs on, so that the picker keeps the brush's colour.
Object& AddPage(Object& panel, Object& tabs, const std::string& name) {
    Object& page = AddWidget(panel, name + " page", Place::Fill(kPageTabWidth + kGap, 0, 0, 0));
    Widget& widget = *page.Get<Widget>();
    widget.hidden = true;
    Toggle& tab = AddTab(tabs, name, Place::Top(kControl));
    tab.onChanged.Listen(widget, [&widget](bool on) { widget.hidden = !on; });
    // The listener has to be attached before this, because switching the first tab on is what
    // reveals its page.
    tab.SetOn(tabs.ChildCount() == 1);
    return page;
}

}  // namespace

void AddLiveryPalette(Object& panel, LiveryEditorHandler& editor, std::span<const LE_BrushObject> brushes) {
    Object& inside = AddWidget(panel, "Palette", Place::Fill(9));
    Object& tabs = AddColumn(inside, Place::Left(kPageTabWidth), kTight);
    AddColorPage(AddPage(inside, tabs, "Colour"), editor);
    Object& brushPage = AddPage(inside, tabs, "Brushes");
    // The grid reaches 3 beyond the page on each side, which makes up for the shrinking of the
    // outer cells.
    AddBrushPage(AddWidget(brushPage, "Grid", Place::Fill(-kTight / 2)), *editor.singleLayerBrushBaker, brushes);
}

}  // namespace holeshot
