/*
 * Builds the parts shop and the player's own parts as two Departments with the same layout. In
 * each, a tab shows a group's page, a tile on it opens the shared carousel, and a performance and
 * a cosmetic handler take turns at filling that carousel. AddDepartment joins these up; AddShop
 * and AddOwnParts bring their own handlers and connect a stat sheet. AddCrossing then links the
 * two, so that the player lands on the same shelf on the other side. The Department keeps the open
 * group and category, which the callbacks share.
 */
#include "engine/engine.h"
#include "garage/cards/stat_displays.h"
#include "garage/parts/cosmetic_screens.h"
#include "garage/parts/performance_screens.h"
#include "scenes/garage/garage_screens.h"
#include "scenes/garage/part_carousel.h"
#include "scenes/garage/part_groups.h"

namespace holeshot {
namespace {

using namespace theme;

/// The shop, or the player's own parts: a tab for each group, its categories above, and then the carousel.
struct Department : Component {
    // The caption is the key by which Follow finds the matching tile in the other department.
    struct Category {
        std::string caption;
        Ref<Button> tile;
    };

    /// Opens the group and the category that `other` shows.
    void Follow(const Department& other) {
        // Must come before the click below. Showing a group hides the carousel and makes that
        // group current, and the tile's callback then hides the current group and shows the
        // carousel.
        groups[other.group]->Show();
        const auto same = std::ranges::find(categories, other.category, &Category::caption);
        // `category` keeps its value after the carousel closes, so the carousel's visibility is
        // checked too. If this department has no such tile, the player stays on the group's page.
        if (other.carousel->IsVisible() && same != categories.end()) same->tile->onClick();
    }

    Ref<Object> screen;
    Ref<View> carousel;
    Ref<CustomizationBackButton> back;
    std::vector<Ref<View>> groups;
    std::vector<Category> categories;
    // An index into `groups`, which has the same order as PartGroups().
    size_t group = kEngineGroup;
    std::string category;
};

template <class Handler>
void AddCategoryTile(Department& department, Object& row, const char* caption, Handler& handler, auto menuType) {
    Button& tile = AddTile(row, caption, "paint", Place::Left(130, 0, 4));
    tile.interactable = false;
    CaptionOf(tile).fontSize = 24;
    auto& tab = tile.GetObject().Add<PartCategory<Handler>>();
    tab.handler = handler;
    tab.menuType = menuType;
    tab.button = tile;
    // Takes over the icon that AddTile made as the category's cover. White leaves a picture's own
    // colours as they are.
    tab.cover = tile.GetObject().GetInChildren<Image>();
    tab.cover->color = kWhite;
    tab.cover->GetWidget().SetPlace(Place::At(anchor::kTop, {0, 14}, {120, 90}));

    tile.onClick.Listen([&department, &handler, &tab, caption] {
        department.category = caption;
        // Settled at compile time by the handler's type: true for the cosmetic handlers, false for
        // the performance ones.
        department.back->SetCustomizationMode(std::derived_from<Handler, CosmeticScreen>);
        // The back button is told which page to return to before that page is hidden.
        department.back->otherGroup = department.groups[department.group];
        department.groups[department.group]->Hide();
        department.carousel->Show();
        handler.role == PartScreen::Role::Shop ? tab.SetMenuCategoryShop() : tab.SetMenuCategoryEquip();
        // Comes last, once the category has been set for the shop or for the player's own parts.
        handler.ShowOpeningPart();
    });
    department.categories.push_back({caption, tile});
}

void AddGroups(Department& department, auto& performance, auto& cosmetics, Object& tabs) {
    for (const PartGroup& group : PartGroups()) {
        View& page = AddPage(*department.screen, group.caption);
        Object& row = AddRow(page.GetObject(), kShelf, 8);
        for (const auto& [caption, menuType] : group.categories) {
            if (const auto* type = std::get_if<PerformanceMenuType>(&menuType)) {
                AddCategoryTile(department, row, caption, performance, *type);
            } else if (const auto look = std::get<CustomizationMenuType>(menuType); cosmetics.Offers(look)) {
                // A look that the handler doesn't offer gets no tile, so the two departments may
                // differ under the same tab. Follow allows for that.
                AddCategoryTile(department, row, caption, cosmetics, look);
            }
        }

        Toggle& tab = AddTab(tabs, group.caption, Place::Left(0));
        // Each tab starts from a width of 0 and grows at the same rate, so all are equally wide
        // whatever their captions.
        tab.GetWidget().grow = 1;
        tab.onClick.Listen(page, &View::Show);
        // The index is read before the page is added below, so the first group gets 0. Going from
        // group 0 to group 2 hides page 0 and then stores 2. The test keeps a page that is shown
        // again from hiding itself.
        page.onShow.Listen([&department, &tab, index = department.groups.size()] {
            if (index != department.group) department.groups[department.group]->Hide();
            department.group = index;
            // Hiding the carousel also closes both handlers, through the listeners that
            // AddCarouselPage puts on its onHide.
            department.carousel->Hide();
            // A page can also be shown by Follow or by the screen's own onShow, with no tap on the
            // tab, so the tab is lit here.
            tab.SetOn(true);
        });
        department.groups.emplace_back(page);
    }
}

void AddCarouselPage(SceneShell& shell, Department& department, VehicleData& car, PartScreen& performance,
                     CosmeticScreen& cosmetics) {
    View& page = AddPage(*department.screen, "Customize");
    department.carousel = page;
    PartScreenControls controls = AddPartCarousel(shell, page.GetObject(), performance.role);
    controls.vehicleData = car;
    // Found under the scene's root, so AddPartScreens builds the rim stage before any department.
    controls.iconRimRenderer = shell.scene.Root().GetInChildren<IconRimRenderer>();
    performance.sibling = cosmetics;
    cosmetics.sibling = performance;
    for (PartScreen* handler : std::array<PartScreen*, 2>{&performance, &cosmetics}) {
        // Assigns just the base part of each handler, so that both work on the same widgets. The
        // controls must be complete by now, since later changes to this local wouldn't reach the
        // handlers.
        static_cast<PartScreenControls&>(*handler) = controls;
        // Only the one that filled the carousel has a selection to act on.
        controls.commitButton->onClick.Listen(*handler, &PartScreen::EquipSelectedBodyPart);
        controls.sellButton->onClick.Listen(*handler, &PartScreen::SellSelectedItem);
        // Both are closed, whichever of them filled the carousel.
        page.onHide.Listen(*handler, &PartScreen::Close);
    }

    // It lies over the screen's own back button.
    auto& back = page.GetObject().Add<CustomizationBackButton>();
    back.backButton = AddBackButton(page.GetObject(), "");
    back.cosmeticScreen = cosmetics;
    back.CustomizeView = page;
    department.back = back;
}

Department& AddDepartment(SceneShell& shell, Object& screen, VehicleData& car, auto& performance, auto& cosmetics) {
    auto& department = screen.Add<Department>();
    department.screen = screen;
    AddDeck(screen);
    // The carousel comes before the groups, whose callbacks use it and the back button. The back
    // button's links to single groups are set after both, once those pages exist.
    AddCarouselPage(shell, department, car, performance, cosmetics);
    // The tabs leave a side panel's width and a margin free on the right, where AddCrossing puts
    // its button.
    AddGroups(department, performance, cosmetics,
              AddRow(AddWidget(screen, "Tabs", kTabRow), Place::Fill(0, 0, kSidePanelWidth + kMargin, 0), 8));
    department.back->BodyKitSelect = department.groups[kBodyKitGroup];
    department.back->BodyAccessories = department.groups[kAccessoryGroup];
    department.back->LightsAndTints = department.groups[kLightGroup];

    View& view = *screen.Get<View>();
    view.slideFrom = {0, 0};
    // Opens the group that was last shown. Its own onShow hides the carousel, so the screen starts
    // at the categories and not at the parts.
    view.onShow.Listen([&department] { department.groups[department.group]->Show(); });
    view.onHide.Listen(performance, &PartScreen::Close);
    view.onHide.Listen(cosmetics, &PartScreen::Close);
    return department;
}

Department& AddShop(SceneShell& shell, Object& screen, VehicleData& car) {
    auto& performance = shell.AddHandler<VehiclePerformanceHandlerShop>(shell.hub);
    auto& cosmetics = shell.AddHandler<VehicleCustomizeHandlerShop>(shell.hub);
    Department& shop = AddDepartment(shell, screen, car, performance, cosmetics);
    // The notices differ because a performance part still has to be fitted after it is bought,
    // while a cosmetic one goes on the car at once.
    performance.purchaseConfirmView = AddNotice(screen, "Bought! Fit it in My parts");
    cosmetics.purchaseConfirmView = AddNotice(screen, "Bought and fitted!");
    for (PartScreen* shopScreen : std::initializer_list<PartScreen*>{&performance, &cosmetics}) {
        shopScreen->purchaseFailedView = AddPurchaseFailedNotice(screen);
    }
    performance.purchaseSoundEmitter = cosmetics.purchaseSoundEmitter = screen.Add<SoundEmitter>("ui/purchase");

    const StatSheet sheet = AddStatSheet(AddSidePanel(screen, anchor::kTopLeft, kStatPanelHeight), kStatRowHeight);
    auto& forecast = screen.Add<StatForecast>();
    forecast.vehicleData = car;
    forecast.ratingText = sheet.rating;
    forecast.tierText = sheet.tier;
    for (size_t i = 0; i < sheet.rows.size(); ++i) {
        const StatSheet::Row& row = sheet.rows[i];
        auto& slider = row.track.Add<StatSlider>();
        // All three bars share one track, and the current value is added last so that it lies over
        // the others. Where less is better, as with weight, the two colours change places, because
        // there a longer bar is the worse one.
        slider.powerSliderPotential = AddStatBar(row, row.lessIsBetter ? kAccent : kCash);
        slider.powerSliderLoss = AddStatBar(row, row.lessIsBetter ? kCash : kAccent);
        slider.powerSliderCurrent = AddStatBar(row, kInfo);
        slider.txt_value = {row.value};
        forecast.sliders[i] = slider;
        // `row` is copied, since the sheet is a local of this function. The copy still refers to
        // the same label and track.
        row.track.Add<EachFrame>([&slider, row] {
            // Only the sign of newValue counts. For weight, -20 gives true == true, an
            // improvement; for power, +5 gives false == false, also an improvement. Zero is caught
            // on the next line and keeps the plain text colour.
            const bool improves = (slider.newValue < 0) == row.lessIsBetter;
            row.value.color = slider.newValue == 0 ? kText : improves ? kCash : kAccent;
        });
    }
    // The forecast is shown afresh when the screen opens and when either handler changes its
    // preview, as both can alter the same car.
    for (Event<>* event : {&screen.Get<View>()->onShow, &performance.onPreviewChanged, &cosmetics.onPreviewChanged}) {
        event->Listen(forecast, &StatForecast::Show);
    }
    // Captures the object that sheet.stars refers to, and not the local sheet.
    screen.Get<View>()->onShow.Listen([&car, &stars = sheet.stars] { ShowStars(stars, car); });
    return shop;
}

Department& AddOwnParts(SceneShell& shell, Object& screen, VehicleData& car) {
    using Handler = VehiclePerformanceHandlerEquip;
    auto& performance = shell.AddHandler<Handler>(shell.hub);
    auto& cosmetics = shell.AddHandler<VehicleCustomizeHandlerEquip>(shell.hub);
    Department& own = AddDepartment(shell, screen, car, performance, cosmetics);

    const StatSheet sheet = AddStatSheet(AddSidePanel(screen, anchor::kTopLeft, kStatPanelHeight), kStatRowHeight);
    // Here the performance handler gets the sheet's labels and bars itself, where the shop uses a
    // StatForecast.
    performance.vehicleTier = sheet.tier;
    performance.vehicleRanking = sheet.rating;
    performance.StarParent = sheet.stars;
    performance.starGold = shell.engine.pictures.Get("icons/star_gold");
    performance.starDiamond = shell.engine.pictures.Get("icons/star_diamond");
    const auto bind = [](const StatSheet::Row& row, Ref<Label>& value, Ref<Slider>& current, Ref<Slider>& next) {
        value = row.value;
        // The new value's bar is made first so that the current one lies over it. Note that the
        // parameters come in the other order.
        next = AddStatBar(row, kCash);
        current = AddStatBar(row, kInfo);
    };
    // The rows have a fixed order: power, grip, shift time, weight.
    bind(sheet.rows[0], performance.txt_power, performance.slider_powerCurrent, performance.slider_powerNew);
    bind(sheet.rows[1], performance.txt_grip, performance.slider_gripCurrent, performance.slider_gripNew);
    bind(sheet.rows[2], performance.txt_shift, performance.slider_shiftCurrent, performance.slider_shiftNew);
    bind(sheet.rows[3], performance.txt_weight, performance.slider_weightCurrent, performance.slider_weightNew);
    return own;
}

/// Crosses to the same shelf of the other department.
void AddCrossing(SceneShell& shell, Department& from, Department& to, const char* caption, const char* icon) {
    const std::string& target = to.screen->Get<View>()->id;
    // Gives the flow graph a direct way from one department to the other, without a stop at the
    // garage's home screen.
    shell.game.flowGraph.nodes[from.screen->Get<View>()->id].exits[Signal::Open(target)] = target;
    Button& button =
        AddButton(*from.screen->Find("Tabs"), caption, Place::Right(kSidePanelWidth), Emphasis::Plain, icon);
    shell.Opens(button, target);
    // Follow reads the group, the category and the carousel of the department that is being left,
    // and opens the same in the other.
    button.onClick.Listen([&from, &to] { to.Follow(from); });
}

}  // namespace

void AddPartScreens(SceneShell& shell, Object& tiles, VehicleData& car) {
    constexpr const char *kShop = "Garage/Shop", *kOwnParts = "Garage/Parts";
    // Must come first: the carousel pages look up the rim renderer under this root while they are
    // built.
    BuildRimIconStage(shell.scene.Root());
    Department& shop = AddShop(shell, shell.AddTitledScreen(kShop, kGarageHome, "Parts shop"), car);
    Department& own = AddOwnParts(shell, shell.AddTitledScreen(kOwnParts, kGarageHome, "My parts"), car);
    // Both departments must exist before this, as each crossing needs the other's screen and its
    // groups.
    AddCrossing(shell, shop, own, "My parts", "wrench");
    AddCrossing(shell, own, shop, "Shop", "cart");
    shell.Opens(AddTile(tiles, "Parts shop", "cart", kHomeTile, Emphasis::Primary), kShop);
    shell.Opens(AddTile(tiles, "My parts", "wrench", kHomeTile), kOwnParts);
}

}  // namespace holeshot
