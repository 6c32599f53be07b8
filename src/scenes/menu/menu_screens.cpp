/*
 * Holds what the menu's screens have in common: a titled screen that its entry button opens and
 * that aims the camera when it shows, contents remade for a visit, and a count badge on the entry.
 * The AddScreen that takes a template builds on the one that does not, and fills the area it
 * returns. The free functions are small widgets and a sound for the screens to share.
 */
#include "scenes/menu/menu_screens.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "meta/interface/bindings.h"
#include "scenes/menu/main_menu.h"

namespace holeshot {

using namespace theme;

Object& Menu::AddScreen(Button& entry, const std::string& title, Framing framing) const {
    // The id comes from the entry's object name, so an entry named "Profile" gives "Menu/Profile",
    // and two entries must not share a name.
    const std::string id = "Menu/" + entry.GetObject().name;
    Object& screen = shell.AddTitledScreen(id, kMenuHome, title);
    shell.Opens(entry, id);

    const bool besideCar = framing == Framing::BesideCar;
    const Vec3 viewAlongQuay{11, 1.3f, -8.2f};
    screen.Get<View>()->onShow.Listen(
        camera, [&drift = camera, view = besideCar ? kViewBesideCar : viewAlongQuay] { drift.basicOffset = view; });
    // It reaches past the screen's edges, so that no gap opens as the screen slides in.
    if (!besideCar) AddBox(screen, Place::Fill(-kTopBar), kNight.WithAlpha(0.6f), 0).GetObject().SetSiblingIndex(0);
    Object& area = AddWidget(screen, "Area", Place::Fill(kMargin, kTopBar, kMargin, kMargin));
    return besideCar ? AddWidget(area, "Side", Place::Right(kSidePanelWidth)) : area;
}

Object& Menu::AddScreen(Button& entry, const std::string& title, Framing framing, Template contents) const {
    Object& area = AddScreen(entry, title, framing);
    area.GetInParents<View>()->onShow.Listen([&area, contents] {
        // The old page goes before the new one is made, so nothing outside the page may keep a
        // reference into it. The title and the dimming box lie outside the area and stay.
        area.DestroyChildrenNow();
        area.Instantiate([&](Object& page) {
            page.Add<Widget>();
            contents(page);
        });
    });
    return area;
}

void Menu::AddBadge(Button& entry, std::function<int()> count) const {
    auto& badge = AddWidget(entry.GetObject(), "Badge").Add<CountBadge>();
    DressBadge(badge);
    badge.GetObject().Add<EachFrame>([&badge, &view = home, count] {
        // The count is taken again on every frame that home is visible, so it should be cheap.
        if (view.IsVisible()) badge.ShowCount(count());
    });
}

View& Menu::AddClaimFailedNotice() const {
    // Over the screens, whose contents are made after it.
    Object& layer = AddSafeArea(AddCanvas(shell.scene, 1));
    return AddNotice(layer, "Could not save: nothing claimed", "close", theme::kAccent);
}

void DressBadge(CountBadge& badge) {
    Object& object = badge.GetObject();
    badge.GetWidget().SetPlace(Place::At(anchor::kTopRight, {-16, -8}, {48, 30}));
    for (size_t i = 0; i < badge.redIcons.size(); ++i) {
        // Picture names start at one: index 0 takes "icons/badge_1".
        badge.redIcons[i] = object.GetEngine().pictures.Get("icons/badge_" + std::to_string(i + 1));
    }
    badge.redIcon = AddImage(object, nullptr);
    badge.amount = AddLabel(object, "", Sized(kStrong, 18));
}

Object& AddCard(Object& row, std::string name) {
    // The width starts at zero and comes from growing alone, which keeps the shares equal.
    Object& card = AddPanel(row, std::move(name), Place::Left(0));
    card.Get<Widget>()->grow = 1;
    return card;
}

Image& AddFittedImage(Object& parent, const Place& place) {
    Image& image = AddImage(AddWidget(parent, "Frame", place), nullptr);
    image.GetObject().Add<AspectRatioFitter>();
    return image;
}

void PlayRewardSound(Engine& engine) { engine.GetAudio().PlayOneShot("ui/purchase"); }

}  // namespace holeshot
