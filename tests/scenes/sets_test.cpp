/*
 * Builds the game's sets, photographs them into textures and counts or compares pixels to tell
 * whether they are drawn as they should be. Photograph sets up a camera for a single picture and
 * removes it again; because the background is a colour of no set, its pixels mark the places where
 * nothing was drawn. Where a test goes through several sets, it destroys each before building the
 * next, or both would stand in the picture. Road lengths are compared as numbers, without a
 * picture.
 */
#include "engine/gfx/camera.h"
#include "scenes/sets/drag_strip.h"
#include "scenes/sets/highway.h"
#include "scenes/sets/quay.h"
#include "scenes/sets/rooms.h"
#include "scenes/sets/scenery.h"
#include "support/engine_test.h"

namespace holeshot {
namespace {

/// A colour that no set uses, so that it shows only through a gap.
constexpr Color kGap{1, 0, 1, 1};

class Sets : public EngineTest {
protected:
    Bitmap Photograph(Vec3 position, float pitch, Vec2i size) {
        Object& eye = scene.Add("Eye", position);
        eye.SetLocalRotation(AngleAxis(pitch, kRight));
        Camera& camera = eye.Add<Camera>();
        // On a narrow screen the view grows taller, which a camera with a target does not do by itself.
        if (size.x < size.y * camera.narrowestAspect) camera.fieldOfView = 40;
        camera.clearColor = kGap;
        camera.target = Texture::Create(size.x, size.y);
        Frames();
        camera.Render();
        // The picture is read before the camera goes, as the camera holds the texture. The eye is
        // then destroyed at once, so that the next photograph starts without a second camera in
        // the scene.
        const Bitmap picture = engine.graphics.Read(camera.target.get());
        eye.DestroyNow();
        return picture;
    }
};

TEST_F(Sets, FillEveryShapeOfScreen) {
    struct Case {
        const char* name;
        Template build;
        Vec3 camera;
        float pitch;
    };
    const Vec3 showing{0, 1.3f, -9.5f};
    // The cruise camera: slow in the slow lane, fast in the fast one, and fast in the slow one, where it sees the most
    // of what lies beyond the wall.
    const Template highway = [](Object& set) {
        const HighwayObjects pieces = HighwayPieces({});
        // Three pieces of the first road template in a row, 48 apart, with the player at x = 24,
        // halfway between the origins of the last two.
        for (const float x : {-48.0f, 0.0f, 48.0f}) pieces.RoadTemplates.front()(set.AddChild("Piece", {x, 0, 0}));
        BuildHighwaySurroundings(set, set.AddChild("Player", {24, 0.32f, 0}), 100);
    };
    const Case cases[] = {
        {"quay", BuildQuay, showing, 3},
        {"lock-up", [](Object& set) { BuildGarageSet(set, GarageKind::LockUp); }, showing, 3},
        {"workshop", [](Object& set) { BuildGarageSet(set, GarageKind::Workshop); }, showing, 3},
        {"showroom", [](Object& set) { BuildGarageSet(set, GarageKind::Showroom); }, showing, 3},
        {"paint booth", BuildPaintBoothSet, showing, 3},
        {"start of the strip", BuildDragStrip, {0, 3, -19}, 8},
        {"end of the strip, from higher up", BuildDragStrip, {1300, 5.5f, -19}, 14},
        // Which its camera is not cleared under, from the quality that draws the city.
        {"highway, slow", highway, {27.3f, 5, -20.75f}, 10.6f},
        {"highway, fast", highway, {29.8f, 5.7f, -27.25f}, 10.6f},
        {"highway, fast in the slow lane", highway, {29.8f, 5.7f, -24.75f}, 10.6f},
    };
    for (const Case& test : cases) {
        Object& set = scene.Root().Instantiate(test.build);
        // What Low leaves out must not open a gap either; Potato shows the sky's own colour behind the strip.
        for (const int quality : {Graphics::kHighestQuality, 1}) {
            engine.graphics.SetQualityLevel(quality);
            // The shapes are 4:3 and 20:9: the wide one reaches further to the sides for its
            // height, where a set is most likely to end too soon.
            for (const Vec2i size : {Vec2i(320, 240), Vec2i(400, 180)}) {
                EXPECT_EQ(std::ranges::count(Photograph(test.camera, test.pitch, size).Pixels(), kGap.ToPixel()), 0)
                    << test.name << " at " << size.x << "x" << size.y << ", quality " << quality;
            }
        }
        // The level belongs to the engine's graphics and outlives the set, so it is put back for
        // the next set to be built at the highest again.
        engine.graphics.SetQualityLevel(Graphics::kHighestQuality);
        set.DestroyNow();
    }
}

/// Twice the area of the triangles in their own plane.
float Area(const Mesh& mesh) {
    float area = 0;
    // Takes the vertices three at a time, as separate triangles. A 2 by 3 quad gives 6 for each of
    // its two triangles, 12 in all; the doubling cancels out when two areas are compared.
    for (size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
        const Vec3 a = mesh.vertices[i + 1].position - mesh.vertices[i].position;
        area += glm::length(glm::cross(a, mesh.vertices[i + 2].position - mesh.vertices[i].position));
    }
    return area;
}

TEST_F(Sets, CutoutsAreDrawnAsWhatTheyHoldAndLookTheSame) {
    struct Case {
        const char* name;
        std::function<MeshRenderer&(Object&)> put;
        Mesh whole;
        Vec3 camera;
        float pitch;
    };
    // Mostly empty pictures: a crane standing, and the burnout marks lying on the track.
    const Case cases[] = {
        {"standing",
         [](Object& set) -> MeshRenderer& {
             return AddProp(set, {"places/strip/crane", 12}, {0, 0, 0});
         },
         Mesh().AddQuad({-124 / 24.0f, 0, 0}, kRight * (124 / 12.0f), kUp * 8.0f),
         {0, 4, -12},
         0},
        {"lying",
         [](Object& set) -> MeshRenderer& {
             AddMarking(set, {"places/strip/start", {32, 12}, 4, -4}, -7);
             // The marking just added is the set's last child.
             return *set.Children().back()->Get<MeshRenderer>();
         },
         Mesh().AddQuad({-7, 0, 0}, kRight * 14.0f, kForward * 8.0f, {{0, 1 - 8 / 8.333f}, {1, 1}}),
         {0, 4, -12},
         25},
    };
    for (const Case& test : cases) {
        Object& set = scene.Add("Set");
        MeshRenderer& strips = test.put(set);
        ASSERT_EQ(strips.GetMesh().vertices.size() % 6, 0) << test.name;
        // The strips must cover less than 60 % of the whole quad, or cutting the empty parts away
        // would save too little.
        EXPECT_LT(Area(strips.GetMesh()), Area(test.whole) * 0.6f) << test.name;
        const Bitmap drawn = Photograph(test.camera, test.pitch, {480, 270});
        const auto shown = [](const Pixel& pixel) { return !(pixel == kGap.ToPixel()); };
        // Without enough visible pixels, two empty pictures would compare equal below.
        EXPECT_GT(std::ranges::count_if(drawn.Pixels(), shown), 2000) << test.name << " is in view";
        // Puts the uncut quad on the same renderer, so that just the mesh differs and each pixel
        // has to match.
        strips.SetMesh(test.whole);
        EXPECT_TRUE(Photograph(test.camera, test.pitch, {480, 270}) == drawn) << test.name;
        set.DestroyNow();
    }
}

TEST_F(Sets, HighwayPiecesComeWithTheLengthsThatMeasuringThemGives) {
    const HighwayObjects given = HighwayPieces({});
    HighwayObjects measured = given;
    measured.CalculateRoadLengths(scene.Root());
    EXPECT_EQ(given.RoadLength, measured.RoadLength);
    EXPECT_EQ(given.TunneledRoadLength, measured.TunneledRoadLength);
    EXPECT_EQ(given.BridgedRoadLength, measured.BridgedRoadLength);
}

TEST_F(Sets, TheLightTreeCountsDown) {
    MeshRenderer& tree = BuildLightTree(scene.Root());
    struct Lit {
        int white = 0, amber = 0, green = 0;
    };
    // The three values go to the tree's material. The lamps are then told apart by exact colour,
    // so blended pixels at their edges do not count.
    const auto show = [&](float staging, float set, float started) {
        tree.material->SetFloat("_StagingFloat", staging);
        tree.material->SetFloat("_SetFloat", set);
        tree.material->SetFloat("_RaceStarted", started);
        const Bitmap picture = Photograph(tree.GetObject().Position() - kForward * 6.0f, 0, {480, 270});
        const auto count = [&](uint32_t color) {
            return static_cast<int>(std::ranges::count(picture.Pixels(), Color::Hex(color).ToPixel()));
        };
        return Lit{count(0xffffff), count(0xffb020), count(0x30f070)};
    };

    Lit before = show(0.75f, 0.8f, 0);
    EXPECT_GT(before.white, 0);
    EXPECT_EQ(before.amber, 0);
    for (const float set : {0.9f, 1.0f, 1.1f}) {
        const Lit lit = show(0.75f, set, 0);
        // Each step of 0.1 must show more amber than the one before, so the lamps have to add up
        // rather than take turns.
        EXPECT_GT(lit.amber, before.amber) << set;
        EXPECT_EQ(lit.green, 0) << set;
        before = lit;
    }
    const Lit go = show(0.5f, 0.8f, 1);
    EXPECT_GT(go.green, 0);
    EXPECT_EQ(go.white + go.amber, 0);
    // With the same values but no start the white is out too, so the lower staging value is enough
    // to turn it off.
    EXPECT_EQ(show(0.5f, 0.8f, 0).white, 0);
}

}  // namespace
}  // namespace holeshot
