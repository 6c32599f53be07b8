/*
 * Builds the garage screen on which the player tunes the current car, with one tabbed page for
 * each group of settings. A table pairs each caption with the function that adds the page's
 * sliders and with the tuner methods behind its two side buttons. The page functions hand their
 * sliders and labels to one tuner component on the screen, which the buttons, the show and hide
 * events and the leave popup share. The tuner must therefore exist before the pages, and the pages
 * before the screen is first shown.
 */
#include "engine/base/log.h"
#include "engine/engine.h"
#include "scenes/garage/garage_screens.h"
#include "vehicle/tuning_handler.h"

namespace holeshot {
namespace {

using namespace theme;
using Tuner = Tuning_Handler;

constexpr const char* kTuningScreen = "Garage/Tuning";
// With the final drive this makes eight dials, which fill two lines of four in AddGearing.
constexpr int kMostGears = 7;
constexpr float kSideButtonWidth = 170;
/// A greater height lowers the car; beyond this its skirts would be in the road.
constexpr float kLowest = 7, kHighest = 2;

/// A slider under its caption.
struct Dial {
    Slider& slider;
    Label& left;
    Label& right;
};

// Both labels start empty and share one strip, held to its opposite ends. The caller writes them
// or hands them to the tuner.
Dial AddDial(Object& parent, const std::string& name, const Place& place, float from, float to) {
    Slider& slider = AddSlider(parent, name, place, from, to);
    slider.step = 0.01f;
    Object& object = slider.GetObject();
    object.Find("Track")->Get<Widget>()->position.y = -15;
    const Place line = Place::Top(28, 2, 16);
    return {slider, AddLabel(object, "", kNote, line, anchor::kLeft),
            AddLabel(object, "", kNote, line, anchor::kRight)};
}

/// One that trades the thing at its left end for the one at its right.
Dial AddTradeOff(Object& row, const std::string& name, const char* left, const char* right, float from = 0,
                 float to = 1) {
    // The dial has no width of its own: grow gives it a share of the row, so one dial fills the
    // row and two divide it.
    const Dial dial = AddDial(row, name, Place::Left(0), from, to);
    dial.slider.GetWidget().grow = 1;
    dial.left.SetText(left);
    dial.right.SetText(right);
    AddLabel(dial.slider.GetObject(), name, kCaption, Place::Top(28, 2));
    return dial;
}

/// A figure beside the caption at one end of a trade-off.
Label& AddReading(const Dial& dial, Vec2 end) {
    return AddLabel(dial.slider.GetObject(), "", Colored(kCaption, kInfo), Place::Top(28, 2, 122), end);
}

void AddGearing(Object& area, Tuner& tuner) {
    Object& rows = AddColumn(area, Place::Fill(), 4);
    const std::array<Object*, 2> lines{&AddRow(rows, Place::Top(78), 4), &AddRow(rows, Place::Top(78), 4)};
    const auto addRatio = [&](int place, const std::string& name, float from, float to) {
        // Places 0 to 3 go on the first line and 4 to 7 on the second: gear 6 has place 5, and 5 /
        // 4 is 1. A place of 8 would index past the two lines.
        const Dial dial = AddDial(*lines[place / 4], name, Place::Left(260), from, to);
        dial.left.SetText(name);
        dial.right.font = kCaption.font;
        dial.right.fontSize = kCaption.size;
        dial.right.color = kInfo;
        return dial;
    };
    for (Object* line : lines) line->Get<Layout>()->alignment = anchor::kLeft;
    for (int gear = 0; gear < kMostGears; ++gear) {
        const Dial dial = addRatio(gear, fmt::format("Gear {}", gear + 1), 0.4f, 4);
        // Slider and text are appended together, so index 0 is gear 1 in both lists.
        tuner.gearSlider.emplace_back(dial.slider);
        tuner.gearText.emplace_back(dial.right);
    }
    // Takes place 7, the last on the second line, straight after gear 7 at place 6.
    const Dial finalDrive = addRatio(kMostGears, "Final drive", 2, 6);
    tuner.sliderFinalDrive = finalDrive.slider;
    tuner.txt_FinalDriveValue = finalDrive.right;
}

Object& AddExplainedRow(Object& area, const char* explanation) {
    AddParagraph(area, explanation, Sized(kBody, 20), Place::Bottom(56, 6, 16)).alignment = anchor::kCenter;
    return AddRow(area, Place::Top(78, 10), 40);
}

void AddRideHeight(Object& area, Tuner& tuner) {
    Object& row = AddExplainedRow(area, "Set each axle, and watch the car settle.");
    // The range runs backwards, from 7 at the left end to 2 at the right, so that "High" stands
    // for the smaller number. Halfway along, the value is 4.5.
    tuner.sliderHeightRear = AddTradeOff(row, "Rear", "Low", "High", kLowest, kHighest).slider;
    tuner.sliderHeightFront = AddTradeOff(row, "Front", "Low", "High", kLowest, kHighest).slider;
}

void AddSprings(Object& area, Tuner& tuner) {
    Object& row = AddExplainedRow(area, "Stiffer springs squat less at the launch.");
    tuner.sliderSuspension = AddTradeOff(row, "Stiffness", "Soft", "Stiff").slider;
}

void AddTires(Object& area, Tuner& tuner) {
    Object& row = AddExplainedRow(area, "A matter of taste: grip comes from the compound.");
    tuner.sliderTirePressure = AddTradeOff(row, "Pressure", "Low", "High").slider;
}

void AddNitrous(Object& area, Tuner& tuner) {
    Object& row = AddExplainedRow(area, "A long push or a hard kick. It needs a nitrous kit on the car.");
    const Dial dial = AddTradeOff(row, "Shot", "Duration", "Power");
    tuner.sliderNitrous = dial.slider;
    // The end captions stay fixed; these two extra labels are left blank here for the tuner to
    // fill.
    tuner.nosDuration = AddReading(dial, anchor::kLeft);
    tuner.nosBHP = AddReading(dial, anchor::kRight);
}

void AddBalance(Object& area, Tuner& tuner) {
    Object& row = AddExplainedRow(area, "Let the nose lift at the launch, or hold it down.");
    const Dial dial = AddTradeOff(row, "Weight bias", "Wheelie", "Downforce");
    tuner.sliderBalance = dial.slider;
    tuner.balanceWheelie = AddReading(dial, anchor::kLeft);
    tuner.balanceDownforce = AddReading(dial, anchor::kRight);
}

// The member pointers name methods without an object; AddTuningPage binds them to the screen's
// tuner when it makes the buttons.
struct TuningPage {
    const char* caption;
    void (*addSliders)(Object&, Tuner&);
    void (Tuner::*undo)();
    void (Tuner::*loadStock)();
};

// The tabs appear in this order, and the first entry is the page that is switched on at the start.
constexpr TuningPage kPages[] = {
    {"Gearing", AddGearing, &Tuner::GearingUndo, &Tuner::GearingLoadStock},
    {"Ride height", AddRideHeight, &Tuner::RideHeightUndo, &Tuner::RideHeightLoadStock},
    {"Springs", AddSprings, &Tuner::SuspensionUndo, &Tuner::SuspensionLoadStock},
    {"Tires", AddTires, &Tuner::TirePressureUndo, &Tuner::TirePressureLoadStock},
    {"Nitrous", AddNitrous, &Tuner::NitrousUndo, &Tuner::NitrousLoadStock},
    {"Balance", AddBalance, &Tuner::BalanceUndo, &Tuner::BalanceLoadStock},
};

Toggle& AddTuningPage(Object& screen, Object& tabs, Tuner& tuner, const TuningPage& description) {
    View& page = AddPage(screen, description.caption);
    Object& shelf = AddWidget(page.GetObject(), "Shelf", kShelf);
    // The right margin keeps the sliders clear of the button column, which is kSideButtonWidth
    // wide, with one gap between them.
    description.addSliders(AddWidget(shelf, "Sliders", Place::Fill(0, 0, kSideButtonWidth + kGap, 0)), tuner);
    Object& buttons = AddColumn(shelf, Place::Right(kSideButtonWidth), 8, anchor::kCenter);
    AddButton(buttons, "Undo", Place::Top(72), Emphasis::Plain, "undo").onClick.Listen(tuner, description.undo);
    AddButton(buttons, "Stock", Place::Top(72), Emphasis::Plain, "car").onClick.Listen(tuner, description.loadStock);

    Toggle& tab = AddTab(tabs, description.caption, Place::Left(0));
    tab.GetWidget().grow = 1;
    // The page follows its tab. The caller sets the tab on or off only after this returns, when
    // the listener is already in place.
    tab.onChanged.Listen(page, &View::SetVisible);
    return tab;
}

/// Every slider's value, to tell whether any has moved since the screen opened.
std::vector<float> SliderValues(const Tuner& tuner) {
    // The order is fixed, so two lists taken from the same tuner can be compared element by
    // element. A named slider that is not set is skipped and shortens both lists alike.
    std::vector<float> values;
    for (const Slider* slider : {tuner.sliderTirePressure.Get(), tuner.sliderSuspension.Get(),
                                 tuner.sliderHeightFront.Get(), tuner.sliderHeightRear.Get(), tuner.sliderNitrous.Get(),
                                 tuner.sliderBalance.Get(), tuner.sliderFinalDrive.Get()}) {
        if (slider) values.push_back(slider->Value());
    }
    for (const Ref<Slider>& gear : tuner.gearSlider) values.push_back(gear->Value());
    return values;
}

/// Back asks first when the tune has changes that are not saved, as the livery editor does.
void AddLeaveGuard(SceneShell& shell, Object& screen, Tuner& tuner) {
    const auto [popup, panel] = AddPopup(shell.scene, "Unsaved", {620, 260});
    AddLabel(panel, "Leave without saving?", kTitle, Place::Top(56, 28));
    AddLabel(panel, "The changes to this tune will be lost.", Colored(kBody, kMuted), Place::Top(32, 92, kMargin));
    Object& row = AddRow(panel, Place::Bottom(76, 32));
    const auto leave = [&flow = shell.engine.flow] { flow.Send(Signal::Back()); };
    Button& discard = AddButton(row, "Discard", Place::Left(250));
    // Sending Back does nothing to the popup by itself here, so hiding it has its own listener.
    discard.onClick.Listen(popup, &View::Hide);
    discard.onClick.Listen(leave);
    Button& stay = AddButton(row, "Keep tuning", Place::Left(250), Emphasis::Primary);
    stay.key = Key::Escape;
    stay.onClick.Listen(popup, &View::Hide);

    // Shared, because the show handler writes the values and the back button reads them long after
    // this function has returned. A plain copy in each lambda would leave the button with an empty
    // list.
    auto opened = std::make_shared<std::vector<float>>();
    screen.Get<View>()->onShow.Listen([&tuner, opened] { *opened = SliderValues(tuner); });
    AddBackButton(screen, "Tuning").onClick.Listen([&tuner, &popup, opened, leave] {
        // The comparison is exact: one step of 0.01 is enough to ask, while a slider back at its
        // first value counts as unmoved.
        if (SliderValues(tuner) != *opened) {
            popup.Show();
        } else {
            leave();
        }
    });
}

}  // namespace

void AddTuningScreen(SceneShell& shell, Object& tiles, VehicleData& car) {
    Object& screen = shell.AddScreen(kTuningScreen, kGarageHome);
    shell.Opens(AddTile(tiles, "Tuning", "tune", kHomeTile), kTuningScreen);
    auto& tuner = screen.Add<Tuner>(shell.hub);
    tuner.vehicleData = car;

    AddDeck(screen);
    Object& tabs = AddRow(screen, kTabRow, 8);
    // The loop must go by reference: the address matches kPages for the first entry alone, which
    // turns on "Gearing" and turns the other tabs off. A copy would never match.
    for (const TuningPage& page : kPages) AddTuningPage(screen, tabs, tuner, page).SetOn(&page == kPages);
    AddWidget(tabs, "Gap", Place::Left(4));
    AddButton(tabs, "Reset all", Place::Left(140)).onClick.Listen(tuner, &Tuner::ResetTuneSettings);
    Button& save = AddButton(tabs, "Save", Place::Left(kSideButtonWidth), Emphasis::Primary);
    // Must come before Back, because hiding the screen runs car.Init. This button sends Back
    // itself and so never meets the leave popup.
    save.onClick.Listen(tuner, &Tuner::ExitTuningMode);
    save.onClick.Listen(AddNotice(shell.ui, "Tune saved"), &View::Show);
    save.onClick.Listen([&flow = shell.engine.flow] { flow.Send(Signal::Back()); });

    View& view = *screen.Get<View>();
    // Registered ahead of the leave guard's listener on the same event, whose snapshot should hold
    // the sliders as the tuner has set them.
    view.onShow.Listen(tuner, &Tuner::EnterExitMode);
    AddLeaveGuard(shell, screen, tuner);
    // Leaving without saving drops the changes.
    view.onHide.Listen([&tuner, &car] {
        tuner.isTuningMode = false;
        car.Init();
    });
}

}  // namespace holeshot
