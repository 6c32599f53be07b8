/*
 * Sets up road pieces, a parking place, shadows and a flip book by hand in a small scene, runs a
 * few frames or calls the component directly, and checks the result. Road templates are plain
 * functions that furnish an object, so Piece can give the tests roads of exact length.
 */
#include "engine/gfx/renderer.h"
#include "support/engine_test.h"
#include "vehicle/rendering/anim_gif.h"
#include "vehicle/rendering/car_shadows.h"
#include "world/road/highway_generator.h"
#include "world/road/parked_car_handler.h"

namespace holeshot {
namespace {

using namespace testing;
using RoadTest = EngineTest;

// Only the deck should set the length. The bare child has no renderer to measure, the sign is just
// 2 wide, and the 99 wide floor sits one level too deep to count.
Template Piece(float length) {
    return [length](Object& piece) {
        piece.AddChild("Bare");
        piece.AddChild("Sign").Add<MeshRenderer>(Mesh::Upright({2, 30}));
        Object& deck = piece.AddChild("Deck");
        deck.Add<MeshRenderer>(Mesh::Floor({length, 40}));
        deck.AddChild("Not a direct child").Add<MeshRenderer>(Mesh::Floor({99, 1}));
    };
}

TEST_F(RoadTest, APieceIsAsLongAsItsWidestDirectChild) {
    HighwayObjects pieces;
    pieces.RoadTemplates = {Piece(10), Piece(24)};
    // A template that adds no children must measure 0, not fail.
    pieces.TunneledRoadTemplates = {[](Object&) {}};
    pieces.BridgedRoadTemplates = {Piece(7)};
    pieces.CalculateRoadLengths(scene.Root());
    EXPECT_THAT(pieces.RoadLength, ElementsAre(10, 24));
    EXPECT_THAT(pieces.TunneledRoadLength, ElementsAre(0));
    EXPECT_THAT(pieces.BridgedRoadLength, ElementsAre(7));
    // Whatever is built under the root for measuring has to be gone afterwards.
    EXPECT_EQ(scene.Root().ChildCount(), 0);
}

TEST_F(RoadTest, ShowsWhatIsNearAndTradesOldPiecesForNew) {
    Object& player = scene.Add("Player");
    auto& road = scene.Add("Road").Add<HighwayGenerator>();
    road.player = player;
    road.pieceCatalogue.RoadTemplates = {Piece(10)};
    // The length is given by hand, since CalculateRoadLengths is not called here.
    road.pieceCatalogue.RoadLength = {10};
    const auto moveTo = [&](float x) {
        player.SetPosition({x, 0, 0});
        Frames();
    };
    // The first piece starts at 0 and is 10 long. It is still shown with the player at 49.9 and
    // hidden at exactly 50.
    moveTo(49.9f);
    EXPECT_TRUE(road.roadList[0]->IsActive());
    moveTo(50);
    EXPECT_FALSE(road.roadList[0]->IsActive());
    moveTo(400);
    EXPECT_EQ(road.roadList.size(), 50);

    // At 400 the 50 pieces reach to 500. One unit further, 50 more are laid up to 1000 and the
    // oldest 35 are dropped, which leaves 65 pieces starting at 350.
    moveTo(401);
    EXPECT_EQ(road.roadList.size(), 65);
    // The child count matches the list, so dropped pieces leave the scene as well as the list.
    EXPECT_EQ(road.GetObject().ChildCount(), 65);
    EXPECT_EQ(road.roadList.front()->Position().x, 350);
    EXPECT_EQ(road.lastRoadEnd, 1000);
}

TEST_F(RoadTest, WithoutTemplatesNothingIsLaid) {
    auto& road = scene.Add("Road").Add<HighwayGenerator>();
    road.player = scene.Add("Player");
    Frames(3);
    EXPECT_THAT(road.roadList, IsEmpty());
}

TEST_F(RoadTest, AParkingPlaceIsFilledByItsChance) {
    const ParkedCarObject model{.diffuse = Texture::Create(2, 2), .presetColors = {kWhite}};
    auto& place = scene.Add("Place").Add<ParkedCarHandler>();
    place.obj = scene.Add("Car");
    const Renderer& renderer = place.obj->Add<MeshRenderer>();
    place.carObjects = {&model};
    const auto timesShown = [&](int chance) {
        place.spawnChance = chance;
        int shown = 0;
        for (int i = 0; i < 400; ++i) {
            place.RandomizeCar();
            shown += place.obj->IsActive();
        }
        return shown;
    };
    EXPECT_EQ(timesShown(0), 0);
    // With 400 fair draws the standard deviation is 10, so the tolerance of 40 is four deviations
    // and a chance failure is very rare. The chances 0 and 100 allow no deviation.
    EXPECT_NEAR(timesShown(50), 200, 40);
    EXPECT_EQ(timesShown(100), 400);
    EXPECT_EQ(renderer.material->GetTexture("_DiffuseTexture"), model.diffuse);
    EXPECT_EQ(renderer.material->GetVector("_Color"), Vec4(1));
}

TEST_F(RoadTest, ShadowsFollowOnlyTheirOwnKindOfGround) {
    // Two units high and centred at -1, so its surface is at y = 0.
    Object& ground = scene.Add("Ground", {0, -1, 0});
    ground.Add<BoxCollider>(Vec3(100, 2, 100));
    Object& car = scene.Add("Car", {3, 2, 4});
    auto& tracker = car.Add<ShadowTracker>();
    tracker.carRigidbody = car.Add<RigidBody>();
    // Keeps the car hanging at y = 2, so the expected shadow positions stay fixed.
    tracker.carRigidbody->isKinematic = true;
    tracker.shadow = scene.Add("Flat");
    auto& control = car.Add<CarShadowControl>();
    control.shadow = scene.Add("Projector");
    control.terrainMask = 1u << 5;
    Frames(3);
    // The ground has neither the tag nor the layer yet, so both shadows stay where they were
    // created.
    EXPECT_EQ(tracker.shadow->Position(), Vec3(0));
    EXPECT_EQ(control.shadow->Position(), Vec3(0));

    // The tag is for the tracker and layer 5 for the control, whose mask has only bit 5 set.
    ground.tag = "Road";
    ground.layer = 5;
    Frames(3);
    // Both shadows float slightly above the surface, 0.1 and 0.05, and the tracker's is also
    // shifted by 0.1 in z.
    EXPECT_LT(glm::distance(tracker.shadow->Position(), {3, 0.1f, 4.1f}), 1e-3f);
    EXPECT_LT(glm::distance(control.shadow->Position(), {3, 0.05f, 4}), 1e-3f);
    EXPECT_LT(glm::distance(control.shadow->Forward(), -kUp), 1e-3f);
}

TEST_F(RoadTest, AFlipBookShowsTheFrameForTheTime) {
    Object& sign = scene.Add("Sign");
    const MaterialPtr material = sign.Add<MeshRenderer>().material = engine.graphics.CreateMaterial("Sprite/Emissive");
    auto& book = sign.Add<AnimGif>();
    // Time passes with no frames in the list first, which the book has to get through with nothing
    // to show.
    Seconds(0.5f);
    for (int i = 0; i < 4; ++i) book.frames.push_back(Texture::Create(1, 1));
    Seconds(0.15f);
    EXPECT_EQ(material->GetTexture("_EmissionMap"), book.frames[2]);
}

}  // namespace
}  // namespace holeshot
