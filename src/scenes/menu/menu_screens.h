#pragma once

#include "meta/interface/count_badge.h"
#include "racing/camera_drag_race.h"
#include "scenes/scene_shell.h"

namespace holeshot {

/// What the main menu's screens are built on.
struct Menu {
    /// The camera keeps the car out from under the panels: it moves it aside, or looks further along the quay.
    enum class Framing { BesideCar, WholeScreen };

    /// A titled screen that `entry` leads to. Gives the area that its contents may fill.
    Object& AddScreen(Button& entry, const std::string& title, Framing framing) const;
    /// The same, with contents that are made afresh for each visit, and so start when the player arrives.
    Object& AddScreen(Button& entry, const std::string& title, Framing framing, Template contents) const;
    /// Counts while the home screen shows.
    void AddBadge(Button& entry, std::function<int()> count) const;
    /// Says that a reward could not be written, and so was not given.
    View& AddClaimFailedNotice() const;

    SceneShell& shell;
    const MenuContent& content;
    View& home;
    Camera_DragRace& camera;
    VehicleData& car;
};

/// Gives the badge its picture and its label, on the corner of its parent.
void DressBadge(CountBadge& badge);
/// A panel that shares a row equally with its siblings.
Object& AddCard(Object& row, std::string name);
/// A picture with a fitter, in the middle of `place`.
Image& AddFittedImage(Object& parent, const Place& place);
void PlayRewardSound(Engine& engine);

void AddAdvertsScreen(const Menu& menu, Button& entry);
void AddCalendarScreen(const Menu& menu, Button& entry);
void AddCratesScreen(const Menu& menu, Button& entry);
void AddInboxScreen(const Menu& menu, Button& entry);
void AddProfileScreen(const Menu& menu, Button& entry);
void AddSettingsScreen(const Menu& menu, Button& entry);

/// For a screen that leaves the left of the view to the car.
inline constexpr float kSidePanelWidth = 560;
inline const Vec3 kViewBesideCar{2.1f, 1.8f, -9.8f};

}  // namespace holeshot
