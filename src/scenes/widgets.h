#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/view.h"
#include "scenes/theme.h"

// The interface's pieces in the game's own look. A control's object is named after its caption, which is how
// playtest scripts find it. An `icon` is a picture's key below "icons/".

namespace holeshot {

/// Covers the whole screen.
Object& AddCanvas(Scene& scene, int order = 0);
/// The part of a canvas that no notch hides.
Object& AddSafeArea(Object& canvas);

Box& AddBox(Object& parent, const Place& place, Color color, float radius = theme::kRadius);
/// A dark card that stops touches.
Object& AddPanel(Object& parent, std::string name, const Place& place);
Label& AddLabel(Object& parent, std::string text, const TextStyle& style, const Place& place = Place::Fill(),
                Vec2 alignment = anchor::kCenter);
/// Wraps, from the top left.
Label& AddParagraph(Object& parent, std::string text, const TextStyle& style, const Place& place);
Image& AddImage(Object& parent, TexturePtr sprite, const Place& place = Place::Fill());
Image& AddIcon(Object& parent, const std::string& icon, const Place& place = Place::Fill(), Color color = kWhite);

Object& AddRow(Object& parent, const Place& place, float spacing = theme::kGap, Vec2 alignment = anchor::kCenter);
Object& AddColumn(Object& parent, const Place& place, float spacing = theme::kGap, Vec2 alignment = anchor::kTop);
Object& AddGrid(Object& parent, const Place& place, Vec2 cellSize, float spacing = theme::kGap);

/// Primary is for a screen's one main action.
enum class Emphasis { Plain, Primary };
/// Menus answer a press with a tap; the pedals and the gear lever of a car make their own noise.
enum class PressSound { Tap, None };

/// Only the face and the selection mark, for buttons with contents of their own.
Button& AddBlankButton(Object& parent, std::string name, const Place& place, Emphasis emphasis = Emphasis::Plain,
                       PressSound sound = PressSound::Tap);
/// The icon, if any, stands to the left of the caption.
Button& AddButton(Object& parent, const std::string& caption, const Place& place, Emphasis emphasis = Emphasis::Plain,
                  const std::string& icon = "");
/// The icon stands above the caption.
Button& AddTile(Object& parent, const std::string& caption, const std::string& icon, const Place& place,
                Emphasis emphasis = Emphasis::Plain, PressSound sound = PressSound::Tap);
Button& AddIconButton(Object& parent, std::string name, const std::string& icon,
                      const Place& place = Place::Sized(theme::kControl, theme::kControl));
Toggle& AddToggle(Object& parent, const std::string& caption, const Place& place);
/// A toggle of which one among its siblings is on.
Toggle& AddTab(Object& parent, const std::string& caption, const Place& place);
/// The caption of a button, a tile, a toggle or a tab.
Label& CaptionOf(const Button& button);
/// Lets the key press the button, and shows it in a corner.
void ShowKey(Button& button, Key key);

Slider& AddSlider(Object& parent, std::string name, const Place& place, float minValue = 0, float maxValue = 1);
/// A slider that only shows its value.
Slider& AddBar(Object& parent, const Place& place, Color color = theme::kAccent);
TextField& AddTextField(Object& parent, std::string name, const std::string& hint, const Place& place);

/// Add the items to ContentOf(list). A row scrolls sideways; a column or a grid, up and down.
ScrollView& AddScrollList(Object& parent, std::string name, const Place& place, Layout::Kind kind,
                          float spacing = theme::kGap);
Object& ContentOf(const ScrollView& list);

/// A line of news at the top of `parent`, which goes away by itself. Good news by default.
View& AddNotice(Object& parent, const std::string& text, const char* icon = "check", Color color = theme::kCash);
/// The news that a purchase could not be saved, and so cost nothing.
View& AddPurchaseFailedNotice(Object& parent);
/// The news that a free change could not be saved, and so was undone.
View& AddSaveFailedNotice(Object& parent);
/// The news that a sale could not be saved, and so the car is kept.
View& AddSaleFailedNotice(Object& parent);

/// A panel in the middle of the screen, with everything behind it dimmed and out of reach. Hidden until shown.
struct Popup {
    View& view;
    Object& panel;
};
Popup AddPopup(Scene& scene, std::string name, Vec2 size, int order = theme::kPopupOrder);

}  // namespace holeshot
