/*
 * Builds the interface's controls from a few small parts. Each function hangs new objects under
 * the parent it is given, keeps nothing itself, and returns a reference through which the caller
 * sets the rest or listens for events. Larger controls are made by calling the smaller ones:
 * buttons, tiles and toggles share one face, while popups and notices put a View on a box so that
 * it can be shown and hidden whole. Some objects are found again by name, so names matter as well
 * as looks.
 */
#include "scenes/widgets.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "meta/interface/safe_area.h"

namespace holeshot {
namespace {

using namespace theme;

// Hides a view a little while after it is shown. It keeps a reference, so the view has to live as
// long as it does; AddNotice puts both on the same object.
class Notice : public Component {
public:
    explicit Notice(View& view) : view(view) { view.onShow.Listen(*this, &Notice::HideSoon); }

private:
    Task<> HideSoon() {
        co_await WaitRealTime(2.2f);
        view.Hide();
    }

    View& view;
};

Box& AddOutline(Object& parent, Color color, float width) {
    Box& outline = AddBox(parent, Place::Fill(), color);
    outline.outline = width;
    // Otherwise a layout on the parent would place the outline among its items.
    outline.GetWidget().ignoresLayout = true;
    return outline;
}

// The body that buttons and toggles have in common. The kind has to offer `selectedMark`,
// `SetSelected` and `onPress`. What comes back has no caption or icon, which the callers add.
template <class Kind>
Kind& AddFace(Object& parent, std::string name, const Place& place, Emphasis emphasis,
              PressSound sound = PressSound::Tap) {
    const bool primary = emphasis == Emphasis::Primary;
    Box& face = AddBox(parent, place, primary ? kAccent : kRaised);
    face.shade = {0.74f, 0.7f, 0.76f, 1};
    Object& object = face.GetObject();
    object.name = std::move(name);
    AddOutline(object, primary ? kWhite.WithAlpha(0.3f) : kLine, 1);

    Kind& button = object.Add<Kind>();
    // The tint and its thick outline are one object with a child, so that switching the mark's
    // object switches both. It is assigned before SetSelected puts the button in its unselected
    // state.
    button.selectedMark = AddBox(object, Place::Fill(), kAccent.WithAlpha(0.22f)).GetObject();
    AddOutline(*button.selectedMark, kAccent, 3);
    button.SetSelected(false);
    if (sound == PressSound::Tap) {
        // Tied to the press and not to `onClick`, which is left to the callers. The audio is
        // captured by reference and has to outlive the button.
        button.onPress.Listen([&audio = parent.GetEngine().GetAudio()] { audio.PlayOneShot("ui/tap"); });
    }
    return button;
}

// The name is what CaptionOf searches for, so the two have to change together.
void AddCaption(Button& button, const std::string& caption, const TextStyle& style, const Place& place) {
    AddLabel(button.GetObject(), caption, style, place).GetObject().name = "Caption";
}

}  // namespace

Object& AddCanvas(Scene& scene, int order) {
    Object& canvas = AddWidget(scene.Root(), "Canvas");
    canvas.Add<Canvas>(order);
    return canvas;
}

Object& AddSafeArea(Object& canvas) { return AddWidget(canvas, "SafeArea").Add<SafeArea>().GetObject(); }

// The object is called "Box" until a caller gives it a name of its own, as AddPanel and AddFace
// do.
Box& AddBox(Object& parent, const Place& place, Color color, float radius) {
    Box& box = AddWidget(parent, "Box", place).Add<Box>();
    box.color = color;
    box.radius = radius;
    return box;
}

Object& AddPanel(Object& parent, std::string name, const Place& place) {
    Box& box = AddBox(parent, place, kPanel);
    // Keeps touches on the panel's empty parts from reaching what lies beneath.
    box.blocksTouches = true;
    box.GetObject().name = std::move(name);
    AddOutline(box.GetObject(), kLine.WithAlpha(0.7f), 1);
    return box.GetObject();
}

Label& AddLabel(Object& parent, std::string text, const TextStyle& style, const Place& place, Vec2 alignment) {
    Label& label = AddWidget(parent, "Label", place).Add<Label>(std::move(text), style);
    label.alignment = alignment;
    return label;
}

// Text starts at the top left and wraps, so longer text grows downwards from a fixed first line.
Label& AddParagraph(Object& parent, std::string text, const TextStyle& style, const Place& place) {
    Label& label = AddLabel(parent, std::move(text), style, place, anchor::kTopLeft);
    label.wraps = true;
    return label;
}

Image& AddImage(Object& parent, TexturePtr sprite, const Place& place) {
    Image& image = AddWidget(parent, "Image", place).Add<Image>();
    image.sprite = std::move(sprite);
    return image;
}

Image& AddIcon(Object& parent, const std::string& icon, const Place& place, Color color) {
    Image& image = AddImage(parent, parent.GetEngine().pictures.Get("icons/" + icon), place);
    image.color = color;
    return image;
}

Object& AddRow(Object& parent, const Place& place, float spacing, Vec2 alignment) {
    return AddWidget(parent, "Row", place).Add<Layout>(Layout::Kind::Row, spacing, alignment).GetObject();
}

Object& AddColumn(Object& parent, const Place& place, float spacing, Vec2 alignment) {
    return AddWidget(parent, "Column", place).Add<Layout>(Layout::Kind::Column, spacing, alignment).GetObject();
}

Object& AddGrid(Object& parent, const Place& place, Vec2 cellSize, float spacing) {
    auto& layout = AddWidget(parent, "Grid", place).Add<Layout>(Layout::Kind::Grid, spacing, anchor::kTop);
    layout.cellSize = cellSize;
    return layout.GetObject();
}

Button& AddBlankButton(Object& parent, std::string name, const Place& place, Emphasis emphasis, PressSound sound) {
    return AddFace<Button>(parent, std::move(name), place, emphasis, sound);
}

// The caption doubles as the object's name.
Button& AddButton(Object& parent, const std::string& caption, const Place& place, Emphasis emphasis,
                  const std::string& icon) {
    constexpr float kIconSide = 34, kIconInset = 18;
    Button& button = AddBlankButton(parent, caption, place, emphasis);
    if (!icon.empty()) AddIcon(button.GetObject(), icon, Place::At(anchor::kLeft, {kIconInset, 0}, Vec2(kIconSide)));
    // With an icon the caption starts at 18 + 34 + 4 = 56, just past it; without one it keeps 8 on
    // both sides and is centred on the whole button.
    AddCaption(button, caption, emphasis == Emphasis::Primary ? kHeading : kCaption,
               Place::Fill(icon.empty() ? 8 : kIconInset + kIconSide + 4, 0, 8, 0));
    return button;
}

Button& AddTile(Object& parent, const std::string& caption, const std::string& icon, const Place& place,
                Emphasis emphasis, PressSound sound) {
    Button& button = AddBlankButton(parent, caption, place, emphasis, sound);
    // The icon stops 40 above the bottom. The caption below it takes up 6 to 36, which leaves 4
    // between them.
    AddIcon(button.GetObject(), icon, Place::Fill(12, 12, 12, 40), kText);
    AddCaption(button, caption, Sized(kCaption, 25), Place::Bottom(30, 6, 4));
    return button;
}

Button& AddIconButton(Object& parent, std::string name, const std::string& icon, const Place& place) {
    Button& button = AddBlankButton(parent, std::move(name), place);
    AddIcon(button.GetObject(), icon, Place::Fill(14), kText);
    return button;
}

Toggle& AddToggle(Object& parent, const std::string& caption, const Place& place) {
    Toggle& toggle = AddFace<Toggle>(parent, caption, place, Emphasis::Plain);
    AddCaption(toggle, caption, kCaption, Place::Fill(8, 0, 8, 0));
    return toggle;
}

Toggle& AddTab(Object& parent, const std::string& caption, const Place& place) {
    Toggle& tab = AddToggle(parent, caption, place);
    tab.exclusive = true;
    return tab;
}

// For buttons that were made with a caption: AddButton, AddTile, AddToggle and AddTab give one,
// while AddBlankButton and AddIconButton leave nothing here to find.
Label& CaptionOf(const Button& button) { return *button.GetObject().Find("Caption")->Get<Label>(); }

// Binds the key and draws its name in the top right corner. Call it once for a button, since each
// call adds another cap.
void ShowKey(Button& button, Key key) {
    button.key = key;
    const std::string name(KeyName(key));
    // Grows with the name: five letters make it 14 + 55 = 69 wide.
    const Vec2 size{14 + 11 * static_cast<float>(name.size()), 24};
    Box& cap = AddBox(button.GetObject(), Place::At(anchor::kTopRight, {5, 5}, size), kNight.WithAlpha(0.7f), 5);
    AddLabel(cap.GetObject(), name, Sized(kStrong, 18));
}

Slider& AddSlider(Object& parent, std::string name, const Place& place, float minValue, float maxValue) {
    constexpr float kHandle = 32;
    Slider& slider = AddWidget(parent, std::move(name), place).Add<Slider>();
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    // Set after the range, so that the slider starts at its low end even where the range leaves
    // out 0.
    slider.SetValue(minValue);
    // Stretches from side to side but 32 narrower, so that the handle, centred on either end of
    // the track, reaches 16 beyond it and still stays within the slider.
    const Place groove{.anchorMin = anchor::kLeft, .anchorMax = anchor::kRight, .size = {-kHandle, 10}};
    Object& track = AddBox(slider.GetObject(), groove, kLine).GetObject();
    track.name = "Track";
    slider.fill = AddBox(track, Place::Fill(), kAccent).GetWidget();
    slider.handle = AddBox(track, Place::Sized(kHandle, kHandle), kText, kHandle / 2).GetWidget();
    return slider;
}

// A slider that shows a value and cannot be dragged: it has no handle, and touches pass it by.
Slider& AddBar(Object& parent, const Place& place, Color color) {
    Object& track = AddBox(parent, place, kLine.WithAlpha(0.7f)).GetObject();
    Slider& bar = track.Add<Slider>();
    bar.interactable = false;
    bar.GetWidget().takesTouches = false;
    bar.fill = AddBox(track, Place::Fill(), color).GetWidget();
    return bar;
}

TextField& AddTextField(Object& parent, std::string name, const std::string& hint, const Place& place) {
    Object& object = AddBox(parent, place, kNight).GetObject();
    object.name = std::move(name);
    AddOutline(object, kLine, 2);
    TextField& field = object.Add<TextField>();
    const Place inside = Place::Fill(18, 0, 18, 0);
    const TextStyle style = Sized(kBody, 26);
    // Hint and typed text share one place and style, so the text appears just where the hint
    // stood.
    field.placeholder =
        AddLabel(object, hint, Colored(style, kMuted.WithAlpha(0.7f)), inside, anchor::kLeft).GetWidget();
    field.label = AddLabel(object, "", style, inside, anchor::kLeft);
    // A child of the label, so its position is measured from the text's own left edge.
    field.caret = AddBox(field.label->GetObject(), Place::At(anchor::kLeft, {0, 0}, {2, 30}), kAccent, 0).GetWidget();
    return field;
}

ScrollView& AddScrollList(Object& parent, std::string name, const Place& place, Layout::Kind kind, float spacing) {
    constexpr float kThumb = 4;
    // Columns and grids both scroll vertically.
    const bool sideways = kind == Layout::Kind::Row;
    Object& window = AddWidget(parent, std::move(name), place);
    auto& list = window.Add<ScrollView>(sideways ? ScrollView::Axis::Horizontal : ScrollView::Axis::Vertical);
    Object& viewport = AddWidget(window, "Viewport");
    // Clipping is on the viewport and not on the window, or it would cut off the track, which lies
    // outside.
    viewport.Get<Widget>()->clips = true;
    // Starts with no length along the scrolling axis; `fitsContent` lets the layout size it to its
    // items.
    Object& content = AddWidget(viewport, "Content", sideways ? Place::Left(0) : Place::Top(0));
    content.Add<Layout>(kind, spacing, sideways ? anchor::kLeft : anchor::kTop).fitsContent = true;
    list.content = content.Get<Widget>();
    // Just outside the list, so that it covers none of it.
    Object& track =
        AddWidget(window, "Track", sideways ? Place::Bottom(kThumb, -2 * kThumb) : Place::Right(kThumb, -2 * kThumb));
    list.thumb = AddBox(track, Place::Fill(), kMuted.WithAlpha(0.6f)).GetWidget();
    return list;
}

// Items belong in here; added to the list's own object, they would neither be laid out nor scroll.
Object& ContentOf(const ScrollView& list) { return list.content->GetObject(); }

View& AddNotice(Object& parent, const std::string& text, const char* icon, Color color) {
    // A radius of half the height rounds the ends fully. It hangs at 20 + 64 + 12 = 96, below the
    // top bar.
    Box& pill = AddBox(parent, Place::At(anchor::kTop, {0, kTopBar}, {460, 48}), color, 24);
    AddIcon(pill.GetObject(), icon, Place::At(anchor::kLeft, {18, 0}, {28, 28}), kNight);
    AddLabel(pill.GetObject(), text, Colored(kCaption, kNight), Place::Fill(52, 0, 20, 0));
    View& view = pill.GetObject().Add<View>();
    view.slideFrom = {0, 20};
    // Added after the view, which it needs to listen to. From then on the caller just shows the
    // view, and it hides itself.
    pill.GetObject().Add<Notice>(view);
    return view;
}

View& AddPurchaseFailedNotice(Object& parent) {
    return AddNotice(parent, "Could not save: nothing paid", "close", kAccent);
}

View& AddSaleFailedNotice(Object& parent) {
    return AddNotice(parent, "Could not save: nothing sold", "close", kAccent);
}

View& AddSaveFailedNotice(Object& parent) {
    return AddNotice(parent, "Could not save: nothing changed", "close", kAccent);
}

// Each popup has a canvas of its own, so `order` decides what it covers. The view sits on the
// veil, the panel's parent, so that showing or hiding it takes both along.
Popup AddPopup(Scene& scene, std::string name, Vec2 size, int order) {
    Box& veil = AddBox(AddCanvas(scene, order), Place::Fill(), kNight.WithAlpha(0.72f), 0);
    // Stops touches beside the panel from reaching the screen underneath.
    veil.blocksTouches = true;
    Object& panel = AddPanel(veil.GetObject(), std::move(name), Place::Sized(size.x, size.y));
    // The panel colour is slightly see-through, which would let the dimmed screen show behind the
    // popup's text.
    panel.Get<Box>()->color.a = 1;
    return {veil.GetObject().Add<View>(), panel};
}

}  // namespace holeshot
