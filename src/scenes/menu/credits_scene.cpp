/*
 * Builds the credits scene: the current car on the quay, a scrolling list of licences on the
 * right, and a logo with a note and a website link on the left. The screen is laid out once from
 * the menu content, one row for each credit, and after that only its buttons act: one loads the
 * main menu, the other opens the web address.
 */
#include "meta/interface/button_helpers.h"
#include "scenes/menu/main_menu.h"
#include "scenes/menu/menu_screens.h"
#include "scenes/sets/quay.h"

namespace holeshot {
namespace {

using namespace theme;

constexpr const char* kCreditsScreen = "Credits/List";

void AddCredit(Object& list, const Credit& credit) {
    Object& row = AddBox(list, Place::Top(124), kRaised).GetObject();
    AddLabel(row, credit.name, kHeading, Place::Top(40, 6, 16), anchor::kLeft);
    AddLabel(row, credit.use, kNote, Place::Top(40, 6, 16), anchor::kRight);
    AddParagraph(row, credit.copyright, Colored(kNote, kText), Place::Top(46, 46, 16));
    AddLabel(row, credit.licence, Colored(kNote, kInfo), Place::Bottom(26, 6, 16), anchor::kLeft);
}

}  // namespace

void BuildCreditsScene(Scene& scene, GameState& game) {
    SceneShell shell(scene, game, PlayType::Garage, kCreditsScreen);
    AddCamera(scene, kViewBesideCar, 3);
    BuildQuay(scene.Add("Quay"));
    AddCurrentCar(shell);

    Object& screen = shell.AddScreen(kCreditsScreen);
    AddBackButton(screen, "Credits").onClick.Listen(shell.places, &DEBUG_SceneLoaderButtons::LoadMainMenu);
    Object& area = AddWidget(screen, "Area", Place::Fill(kMargin, kTopBar, kMargin, kMargin));
    Object& panel = AddPanel(area, "Credits", Place::Right(kSidePanelWidth));
    Object& list = ContentOf(AddScrollList(panel, "Licences", Place::Fill(16), Layout::Kind::Column, 8));
    for (const Credit& credit : game.content.menus.credits) AddCredit(list, credit);

    // Leaves the side panel's width and a gap free on the right, so that the two halves do not
    // overlap.
    Object& left = AddWidget(area, "About", Place::Fill(0, 0, kSidePanelWidth + kGap, 0));
    AddIcon(left, "logo", Place::Top(132));
    Object& note = AddPanel(left, "Note", Place::Bottom(96));
    AddParagraph(note, "Every car, place and sound is our own. The rest stands on this free software and these fonts.",
                 Colored(kNote, kText), Place::Fill(kMargin, 8, 216, 8))
        .alignment = anchor::kLeft;
    // The note's right inset of 216 makes room for this button: 184 wide, 16 from the edge and 16
    // clear of the text.
    Button& website = AddButton(note, "Website", Place::Right(184, 16, 16), Emphasis::Plain, "link");
    website.onClick.Listen(note.Add<OpenLink>(game.content.menus.webAddress), &OpenLink::OpenURL);
    website.onClick.Listen(website.GetObject().Add<ActualButtonDelay>(), &ActualButtonDelay::CooldownClick);
}

}  // namespace holeshot
