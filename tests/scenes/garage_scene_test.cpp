/*
 * Taps through the garage screens and checks the scenes and objects that result: streamed rooms,
 * the rim list of the line-up, and the camera dragged across its floor. Each test starts from a
 * new player with two cars, made by SetUp. Script lines do the tapping, while the drag is fed to
 * the input as touches, one step a frame.
 */
#include "engine/engine.h"
#include "garage/cards/list_widgets.h"
#include "meta/gestures/pointer_drags.h"
#include "support/game_test.h"
#include "vehicle/vehicle_data.h"

namespace holeshot {
namespace {

class GarageSceneTest : public GameTest {
protected:
    void SetUp() override {
        PlayNewPlayer();
        Play("include pieces/buy_second_car.play");
    }

    std::vector<std::string> Rooms() {
        std::vector<std::string> rooms;
        for (const Scene* scene : GetEngine().scenes.Loaded()) {
            if (scene->Name().starts_with("Room_")) rooms.push_back(scene->Name());
        }
        return rooms;
    }

    VehicleData& Car() { return *GetEngine().scenes.Active()->Root().Find("PlayerCar")->Get<VehicleData>(); }
};

TEST_F(GarageSceneTest, ARoomStreamsInBehindTheSameScreensAndTakesThePreviousOnesPlace) {
    Scene* garage = GetEngine().scenes.Active();
    EXPECT_TRUE(Rooms().empty()) << "the first room is built with the garage";
    ASSERT_TRUE(garage->Root().Find("Garage"));
    // Workshop comes twice: asking for the room already shown must still leave exactly one loaded.
    for (const auto& [button, room] : {std::pair{"Showroom", "Room_Showroom"},
                                       {"Workshop", "Room_Workshop"},
                                       {"Workshop", "Room_Workshop"},
                                       {"Lock-up", "Room_LockUp"}}) {
        Play(std::string("tap ") + button + "\nwait 0.1\nexpect \"Parts shop\"");
        EXPECT_EQ(Rooms(), std::vector<std::string>{room}) << button;
        EXPECT_EQ(GetEngine().scenes.Active(), garage) << "the garage itself is never loaded again";
        EXPECT_FALSE(garage->Root().Find("Garage")) << "a streamed room stands in the first one's place";
    }
}

TEST_F(GarageSceneTest, TheLineUpShowsTheRimsOfTheCarOnShowAndBringsATappedColourForward) {
    Play("tap Line-up");
    auto& rims = Find<VehicleList>();
    const auto shown = [&] {
        std::vector<TexturePtr> pictures;
        for (int i = 0; i < rims.GetObject().ChildCount(); ++i)
            pictures.push_back(rims.GetObject().Child(i).Get<Image>()->sprite);
        return pictures;
    };
    // Front rim first, then rear, the order in which the list shows them; the rims' ids index the
    // pictures.
    const auto fitted = [&] {
        return std::vector{rims.sprites.at(Car().frontRimObj->data.Id), rims.sprites.at(Car().rearRimObj->data.Id)};
    };
    const std::vector<TexturePtr> first = shown();
    EXPECT_EQ(first, fitted());
    EXPECT_TRUE(first[0]);
    Play("tap \"Next in line\"\nwait 0.1");
    EXPECT_EQ(shown(), fitted());
    EXPECT_NE(shown(), first) << "the two cars stand on different rims";

    Object& swatches = *GetEngine().scenes.Active()->Root().Find("Rim colours");
    for (const char* swatch : {"Rim colour A", "Rim colour B", "Rim colour A"}) {
        Play(std::string("tap \"") + swatch + "\"");
        // Forward means last among the children. A comes round twice, so a swatch that was once in
        // front has to return there.
        EXPECT_EQ(swatches.Child(swatches.ChildCount() - 1).name, swatch);
    }
}

TEST_F(GarageSceneTest, DraggingTheLineUpsFloorKeepsItUnderTheFingerWithinTheRoom) {
    Play("tap Line-up\nwait 0.3");
    Camera& camera = *GetEngine().scenes.Active()->Root().Find("Camera")->Get<Camera>();
    Object& eye = camera.GetObject();
    const Vec3 usual = eye.Position();
    Input& input = GetEngine().input;
    // Moves one finger 20 steps, a frame each, and returns where it ended: a step of {-4, -1}
    // carries it 80 to the left and 20 down in y.
    const auto stroke = [&](Vec2 finger, Vec2 step) {
        input.ReportTouch(0, TouchPhase::Began, finger);
        session.Frames();
        for (int frame = 0; frame < 20; ++frame, session.Frames())
            input.ReportTouch(0, TouchPhase::Moved, finger += step);
        input.CancelTouches();
        session.Frames();
        return finger;
    };
    // The floor just in front of the car.
    const Vec3 ground{0, 0, -2};
    const Vec2 finger = stroke(camera.WorldToScreenPoint(ground), {-4, -1});
    // The ground point is projected again with the moved camera and must lie within half a pixel
    // of the finger. Dragging left therefore moves the camera right.
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint(ground)), finger), 0.5f);
    EXPECT_GT(eye.Position().x, usual.x + 0.2f);

    // Each stroke is 20 * 50 = 1000 pixels long, so four of them run into the edge of the room,
    // where x must stop exactly at its limit.
    for (int i = 0; i < 4; ++i) stroke({1200, finger.y}, {-50, -2});
    const CameraMovement& drag = Find<CameraMovement>();
    EXPECT_EQ(eye.Position().x, drag.maxPosition.x);
    EXPECT_EQ(eye.Position().y, usual.y);
    EXPECT_LE(eye.Position().z, drag.maxPosition.z);

    Play("tap Back\nwait 0.3");
    EXPECT_EQ(eye.Position(), usual);
}

}  // namespace
}  // namespace holeshot
