#pragma once

#include "meta/interface/bindings.h"
#include "scenes/scene_shell.h"

namespace holeshot {

// The garage's screens share one frame: a panel on each side of the car, and a deck below it.

inline constexpr const char* kGarageHome = "Garage/Home";

inline constexpr float kSidePanelWidth = 232;
// The stat sheet with bars, and without.
inline constexpr float kStatRowHeight = 51, kStatPanelHeight = 310;
inline constexpr float kBareStatRowHeight = 32, kBareStatPanelHeight = 234;
inline constexpr float kDeckHeight = 252;
/// Of the deck's two rows; the lower one holds tabs.
inline constexpr float kShelfHeight = 160;
inline const Place kShelf = Place::Bottom(kShelfHeight, theme::kControl + 20, theme::kMargin);
inline const Place kTabRow = Place::Bottom(theme::kControl, 12, theme::kMargin);

/// Darkens the top of the room, so that titles stand out from its walls.
void AddTopShade(Object& ui);
/// The dark band along the bottom.
void AddDeck(Object& screen, float height = kDeckHeight);
/// `corner` is the top left or the top right. Gives the column inside it.
Object& AddSidePanel(Object& screen, Vec2 corner, float height = kStatPanelHeight);
/// Takes the room that is left over in a column.
void AddSpacer(Object& column);
/// A view that a button shows, and not the flow.
View& AddPage(Object& parent, std::string name);
/// A cash or gold icon and its number, as an object of a row or a column.
Label& AddAmount(Object& parent, const std::string& icon, Color color, const Place& place);

struct SellButton {
    Button& button;
    Label& price;
};

SellButton AddSellButton(Object& column);

struct Question {
    View& view;
    /// Between the title and the buttons.
    Object& body;
    Button& yes;
};

/// Either answer closes it.
Question AddQuestion(Scene& scene, const std::string& title, const std::string& answer, Vec2 size);

struct NameQuestion {
    TextField& field;
    Button& yes;
};

/// Opens on `opener` with an empty field that has the keyboard, and confirms only a name.
NameQuestion AddRenameQuestion(Scene& scene, Button& opener);

struct SaleQuestion {
    Label& price;
    Button& yes;
};

/// Opens on `opener`, and says what goes with the car.
SaleQuestion AddSaleQuestion(Scene& scene, Button& opener);

/// A car's tier and rating, its stars, and a row for each of its power, grip, shift time and weight.
struct StatSheet {
    struct Row {
        Label& value;
        /// Empty until AddStatBar fills it.
        Object& track;
        float most;
        bool lessIsBetter;
    };

    Label& tier;
    Label& rating;
    Object& stars;
    std::array<Row, 4> rows;
};

StatSheet AddStatSheet(Object& column, float rowHeight);
/// Later bars lie over earlier ones.
Slider& AddStatBar(const StatSheet::Row& row, Color color);
void ShowStars(Object& stars, VehicleData& car);

}  // namespace holeshot
