/*
 * Builds the settings screen beside the car: sliders for volume and resolution, and rows of four
 * toggles for quality and frame rate. BuildSettings lays the sections out in one column and stores
 * the controls in a SettingsMenu, which acts on the choices. The readings next to the headings are
 * bound to live values, so they need no update from the handlers.
 */
#include "engine/engine.h"
#include "meta/interface/bindings.h"
#include "meta/settings/settings_menu.h"
#include "scenes/menu/menu_screens.h"

namespace holeshot {
namespace {

using namespace theme;

constexpr float kHeadingHeight = 44;

/// A heading with room for one control below it.
Object& AddSection(Object& column, const char* heading) {
    Object& cell = AddWidget(column, heading, Place::Top(0));
    cell.Get<Widget>()->grow = 1;
    // The cell grows but the section inside it keeps a fixed size, so spare height becomes space
    // between settings and does not stretch the controls.
    Object& section =
        AddWidget(cell, "Section", Place::Sized(kSidePanelWidth - 2 * kMargin, kHeadingHeight + kControl));
    AddLabel(section, heading, kHeading, Place::Top(kHeadingHeight - 4), anchor::kLeft);
    return section;
}

/// The value in force, at the end of the heading's line.
void AddReading(Object& section, std::function<std::string()> read) {
    Label& label = AddLabel(section, "", Colored(kHeading, kInfo), Place::Top(kHeadingHeight - 4), anchor::kRight);
    section.Add<LiveBinding>([&label, read] { label.SetText(read()); });
}

// The four toggles call the same method, and it takes no argument, so the settings object has to
// learn the choice from the toggles. That is why the caller must store the returned array.
std::array<Ref<Toggle>, 4> AddChoice(Object& section, const std::array<const char*, 4>& captions,
                                     SettingsMenu& settings, void (SettingsMenu::*choose)()) {
    Object& row = AddRow(section, Place::Bottom(kControl), 8);
    std::array<Ref<Toggle>, 4> toggles;
    for (size_t i = 0; i < toggles.size(); ++i) {
        toggles[i] = AddTab(row, captions[i], Place::Left(0));
        toggles[i]->GetWidget().grow = 1;
        // On the click, so that showing the stored choice saves nothing.
        toggles[i]->onClick.Listen(settings, choose);
    }
    return toggles;
}

Slider& AddPercentage(Object& column, const char* heading, float least) {
    Object& section = AddSection(column, heading);
    Slider& slider = AddSlider(section, heading, Place::Bottom(kControl), least, 1);
    slider.step = 0.05f;
    // A float times 100 may fall just beside a whole number; rounding makes 0.35 read as 35%.
    AddReading(section, [&slider] { return std::to_string(RoundHalfEven(slider.Value() * 100)) + "%"; });
    return slider;
}

void BuildSettings(Object& page, SettingsData& data) {
    Object& panel = AddPanel(page, "Settings", Place::Fill());
    Object& column = AddColumn(panel, Place::Fill(kMargin, 8, kMargin, 52), 0);
    auto& settings = page.Add<SettingsMenu>(data);
    settings.slider_masterVolume = AddPercentage(column, "Volume", 0);
    // This slider stops at 25%, while the volume goes down to 0%.
    settings.slider_mainRes = AddPercentage(column, "Resolution", 0.25f);
    settings.qualityToggles = AddChoice(AddSection(column, "Quality"), {"Potato", "Low", "Medium", "High"}, settings,
                                        &SettingsMenu::SetQuality);
    Object& frameRate = AddSection(column, "Frames a second");
    // Reads the engine's own target and not the toggles, so it shows what is in force: 60 gives
    // "Capped at 60", and zero or less gives "Uncapped".
    AddReading(frameRate, [&cap = page.GetEngine().targetFrameRate] {
        return cap > 0 ? "Capped at " + std::to_string(cap) : "Uncapped";
    });
    settings.fpsToggles = AddChoice(frameRate, {"24", "30", "60", "No cap"}, settings, &SettingsMenu::SetFPS);
    AddLabel(panel, "Tap a quality or a frame rate to save all four.", kNote, Place::Bottom(28, 16, kMargin),
             anchor::kLeft);
}

}  // namespace

void AddSettingsScreen(const Menu& menu, Button& entry) {
    menu.AddScreen(entry, "Settings", Menu::Framing::BesideCar,
                   [&data = menu.shell.hub.settingsData](Object& page) { BuildSettings(page, data); });
}

}  // namespace holeshot
