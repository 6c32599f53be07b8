/*
 * Tests small interface components in a bare engine scene, without the game or its menus. Each
 * test builds just the widgets its component needs, triggers it directly and reads the result from
 * a label, the log, the button's state or the vertices.
 */
#include "meta/interface/button_helpers.h"
#include "meta/interface/drop_shadow.h"
#include "meta/interface/show_tips.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace holeshot {
namespace {

using InterfaceTest = EngineTest;

TEST_F(InterfaceTest, APressStepsOneTipHoweverOftenTheTipsWereShown) {
    Object& panel = AddWidget(scene.Root(), "Tips");
    auto& tips = panel.Add<ShowTips>();
    tips.tips = {"0", "1", "2"};
    tips.tipText = panel.Add<Label>();
    tips.nextTipButton = panel.Add<Button>();
    Frames();
    // Showing the panel again must not attach a second click handler, or one press would step two
    // tips.
    panel.SetActive(false);
    panel.SetActive(true);
    const int first = std::stoi(tips.tipText->Text());
    for (int press = 1; press <= 4; ++press) {
        // Each tip's text is its own index, so any starting tip will do: from 2 the presses give
        // 0, 1, 2, 0.
        tips.nextTipButton->onClick();
        EXPECT_EQ(std::stoi(tips.tipText->Text()), (first + press) % 3);
    }
}

TEST_F(InterfaceTest, ALinkOpensOnlyWebAddresses) {
    // The right beginning is not enough: an address with a blank in it is refused too.
    const std::pair<const char*, int> cases[] = {{"https://a.example/", 1},        {"http://a.example/?b=c", 1},
                                                 {"file:///etc/passwd", 0},        {"--help", 0},
                                                 {"https://a.example/ --help", 0}, {"", 0}};
    for (const auto& [url, opened] : cases) {
        LogCapture log;
        scene.Add("Link").Add<OpenLink>(url).OpenURL();
        EXPECT_EQ(log.Count("Would open"), opened) << url;
    }
}

TEST_F(InterfaceTest, AButtonRestsAfterAClick) {
    auto& button = AddWidget(scene.Root(), "Button").Add<Button>();
    button.GetObject().Add<ActualButtonDelay>().CooldownClick();
    // The rest lasts about a second: still off at 0.9, on again by 1.1.
    Seconds(0.9f);
    EXPECT_FALSE(button.interactable);
    Seconds(0.2f);
    EXPECT_TRUE(button.interactable);
}

TEST_F(InterfaceTest, AShadowIsFaintLayersBeneathTheGraphic) {
    auto& shadow = scene.Add("Shadow").Add<DropShadow>();
    Frames();
    std::vector<Vertex> vertices{{.position = {100, 100, 0}}};
    shadow.ModifyMesh(vertices);
    // One vertex becomes five shadow layers plus the original. The original comes last, so it is
    // drawn over them and keeps its full alpha.
    ASSERT_EQ(vertices.size(), 6u);
    EXPECT_EQ(vertices[0].position, Vec3(100, 100, 0));
    EXPECT_EQ(vertices[0].color, (Pixel{0, 0, 0, 25}));
    EXPECT_LT(glm::distance(vertices[4].position, Vec3(101.6f, 100, 0)), 1e-3f);
    EXPECT_EQ(vertices[5].color.a, 255);
}

}  // namespace
}  // namespace holeshot
