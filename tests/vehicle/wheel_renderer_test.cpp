/*
 * Builds wheels from rim, brake and tire pictures and compares small photographs of them.
 * Photograph carries most tests: it adds a wheel, applies one change, sets the wheel up, draws it
 * and removes it again. A table of single changes serves twice, to show that each can be seen and
 * that drawing the wheel in one pass matches drawing it in three layers. The remaining tests cover
 * turning, blur, hidden brakes, reused materials and rim icons.
 */
#include "vehicle/rendering/wheel_renderer.h"

#include "engine/gfx/renderer.h"
#include "stores/items/cosmetic_parts.h"
#include "support/engine_test.h"
#include "vehicle/rendering/rim_icons.h"

namespace holeshot {
namespace {

using enum WheelComponentType;

constexpr Color kGreen{0, 1, 0, 1};

// Returns the wheel's own entry, so switching it off takes effect at the next setup. The type must
// be in the list, as the search result is used without a check.
WheelTextures& Entry(WheelRenderer& wheel, WheelComponentType type) {
    return *std::ranges::find(wheel.textureList, type, &WheelTextures::type);
}

// Counts pixels that are not exactly equal, with no tolerance, so a result of 0 means identical
// pictures. Both must have the same size.
int PixelsApart(const Bitmap& a, const Bitmap& b) {
    int count = 0;
    for (size_t i = 0; i < a.Pixels().size(); ++i) count += a.Pixels()[i] != b.Pixels()[i];
    return count;
}

class WheelTest : public EngineTest {
protected:
    WheelTest() {
        camera.orthographic = true;
        // Half the view's height equals the wheel's radius, so the wheel fills the 64 pixel
        // picture from edge to edge.
        camera.orthographicSize = kWheelRadius;
        camera.target = Texture::Create(64, 64);
    }

    TexturePtr Picture(const std::string& key) { return engine.pictures.Get("parts/" + key); }

    /// Has something of its own in each of the nine textures.
    RimObject Rim() {
        RimObject rim;
        rim.spokeADiffuse = Picture("rims/six_shooter_diffuse");
        rim.spokeADecal = Picture("rims/six_shooter_decal");
        rim.spokeANormal = Picture("rims/six_shooter_normal");
        rim.spokeBDiffuse = Picture("rims/forged_y_diffuse");
        rim.spokeBDecal = Picture("rims/turbofan_decal");
        rim.spokeBNormal = Picture("rims/forged_y_normal");
        rim.lipDiffuse = Picture("rims/lip_riveted_diffuse");
        rim.lipDecal = Picture("rims/lip_riveted_decal");
        rim.lipNormal = Picture("rims/lip_riveted_normal");
        rim.spokeCountA = rim.spokeCountB = 3;
        rim.stockColorA = rim.stockColorB = Color::Hex(0xb0b0b0);
        return rim;
    }

    WheelRenderer& AddWheel() {
        // Stands one unit in front of the camera, turned so that its face looks at it.
        WheelRenderer& wheel = *scene.Root().Instantiate(BuildWheel, kForward, AngleAxis(90, kUp)).Get<WheelRenderer>();
        wheel.StoreStockRim(Rim());
        wheel.UpdateTireTextures(Picture("tires/drag_slick_diffuse"), Picture("tires/drag_slick_normal"),
                                 Picture("tires/occlusion"), Picture("tires/drag_slick_decal"), Color::Hex(0x383a44));
        wheel.UpdateBrakeTextures(Picture("brakes/caliper_front_3"), Picture("brakes/disk_front_3"),
                                  Picture("brakes/disk_glow"));
        // A little glow has to be there already, or taking away the disk's emission picture would
        // change nothing. It stays below 1 so that the brake fade change can still raise it.
        wheel.brakeFadeIntensity = 0.3f;
        wheel.wheelRotationSpeed = 0;
        return wheel;
    }

    // The change goes in after the wheel has its stock parts, which would overwrite it, and before
    // SetupWheel, which carries the fields into the materials. Blur is updated by hand because no
    // frame runs here. The wheel is destroyed at once so that it cannot appear in the next
    // photograph; the picture is already in the camera's target by then.
    Bitmap Photograph(const std::function<void(WheelRenderer&)>& change) {
        WheelRenderer& wheel = AddWheel();
        change(wheel);
        wheel.SetupWheel();
        wheel.UpdateMotionBlur();
        camera.Render();
        wheel.GetObject().DestroyNow();
        return engine.graphics.Read(camera.target.get());
    }

    Camera& camera = scene.Root().AddChild("Camera").Add<Camera>();
};

/// One of everything that a rim, brake or tire sets.
const std::pair<const char*, void (*)(WheelRenderer&)> kChanges[] = {
    {"spoke A diffuse", [](auto& w) { w.spokeADiffuse = nullptr; }},
    {"spoke A decal", [](auto& w) { w.spokeADecal = w.spokeBDecal; }},
    {"spoke A normal", [](auto& w) { w.spokeANormal = nullptr; }},
    {"spoke B diffuse", [](auto& w) { w.spokeBDiffuse = nullptr; }},
    {"spoke B decal", [](auto& w) { w.spokeBDecal = nullptr; }},
    {"spoke B normal", [](auto& w) { w.spokeBNormal = nullptr; }},
    {"lip diffuse", [](auto& w) { w.lipDiffuse = nullptr; }},
    {"lip decal", [](auto& w) { w.lipDecal = nullptr; }},
    {"lip normal", [](auto& w) { w.lipNormal = nullptr; }},
    {"spoke count A", [](auto& w) { w.spokeCountA = 4; }},
    {"spoke count B", [](auto& w) { w.spokeCountB = 0; }},
    {"colour A", [](auto& w) { w.rimColorA = kGreen; }},
    {"colour B", [](auto& w) { w.rimColorB = kGreen; }},
    {"spoke A off", [](auto& w) { Entry(w, SpokeA).enabled = false; }},
    {"spoke B off", [](auto& w) { Entry(w, SpokeB).enabled = false; }},
    {"barrel off", [](auto& w) { Entry(w, Barrel).enabled = false; }},
    {"rim mask", [](auto& w) { w.rimMaskSize = 1.55f; }},
    {"tire diffuse", [](auto& w) { w.tireDiffuse = nullptr; }},
    {"tire normal", [](auto& w) { w.tireNormal = nullptr; }},
    {"tire decal", [](auto& w) { w.tireDecal = nullptr; }},
    {"tire occlusion", [](auto& w) { w.tireAO = nullptr; }},
    {"tire colour", [](auto& w) { w.tireColor = kGreen; }},
    {"tire off", [](auto& w) { w.SetEnabled(false); }},
    {"caliper", [](auto& w) { w.caliperDiffuse = nullptr; }},
    {"caliper colour", [](auto& w) { w.caliperColor = kGreen; }},
    {"caliper offset", [](auto& w) { w.sizeOffset.x = -0.05f; }},
    {"disk", [](auto& w) { w.diskDiffuse = nullptr; }},
    {"disk emission", [](auto& w) { w.diskEmission = nullptr; }},
    {"brake fade", [](auto& w) { w.brakeFadeIntensity = 1; }},
    {"rotation", [](auto& w) { w.wheelRotation = 2; }},
    {"speed", [](auto& w) { w.wheelRotationSpeed = 300; }},
};

TEST_F(WheelTest, EverythingThatARimBrakeOrTireSetsIsSeen) {
    const Bitmap plain = Photograph([](auto&) {});
    // Two untouched wheels must match exactly, or the counts below could come from noise.
    ASSERT_EQ(PixelsApart(plain, Photograph([](auto&) {})), 0);
    for (const auto& [what, change] : kChanges) EXPECT_GE(PixelsApart(plain, Photograph(change)), 10) << what;
}

TEST_F(WheelTest, AWheelDrawnWholeLooksAsItsThreeLayersDo) {
    // One pass blends once where three rounded each layer to a byte.
    constexpr int kRounding = 2;
    // Takes the worst single channel, alpha included, where a count of differing pixels would also
    // flag harmless rounding.
    const auto largestDifference = [](const Bitmap& a, const Bitmap& b) {
        int largest = 0;
        for (size_t i = 0; i < a.Pixels().size(); ++i) {
            const Pixel p = a.Pixels()[i], q = b.Pixels()[i];
            for (const int apart : {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a})
                largest = std::max(largest, std::abs(apart));
        }
        return largest;
    };
    // The unchanged wheel comes first, followed by the whole table of changes.
    std::vector<std::pair<const char*, void (*)(WheelRenderer&)>> cases{{"as it is", [](auto&) {}}};
    cases.insert(cases.end(), std::begin(kChanges), std::end(kChanges));
    for (const auto& [what, change] : cases) {
        const Bitmap layered = Photograph(change);
        const Bitmap whole = Photograph([&](WheelRenderer& wheel) {
            wheel.drawnWhole = true;
            change(wheel);
        });
        EXPECT_LE(largestDifference(layered, whole), kRounding) << what;
    }
}

TEST_F(WheelTest, AWheelRollingForwardTurnsClockwise) {
    const auto spokeAfterAQuarterTurn = Photograph([](WheelRenderer& wheel) {
        // A single green spoke makes the picture lopsided, so the side it lands on gives the
        // direction. A quarter turn clockwise brings it to the right of the centre at 32, where x
        // 47 is tested; turning the other way would put it at x 16.
        wheel.spokeCountA = 1;
        wheel.rimColorA = kGreen;
        wheel.wheelRotation = kPi * kPi;
    });
    // The rest of the rim is grey, with green close to red, so a clear lead of green marks the
    // spoke.
    const auto isSpoke = [](Pixel pixel) { return pixel.g > pixel.r + 50; };
    EXPECT_TRUE(isSpoke(spokeAfterAQuarterTurn.At(47, 32)));
    EXPECT_FALSE(isSpoke(spokeAfterAQuarterTurn.At(16, 32)));
}

TEST_F(WheelTest, BlurFollowsSpeedWithinLimitsAndCanBeSwitchedOff) {
    const auto at = [&](float rpm, bool motionBlur = true) {
        return Photograph([=](WheelRenderer& wheel) {
            wheel.wheelRotationSpeed = rpm;
            wheel.motionBlur = motionBlur;
        });
    };
    // Backward speed blurs no more than standing still, and neither does high speed with blur
    // switched off. The pictures at 600 and 1000 are the same while 300 differs from 600, so the
    // blur reaches its limit somewhere above 300 and no later than 600.
    EXPECT_EQ(PixelsApart(at(-300), at(0)), 0);
    EXPECT_EQ(PixelsApart(at(1000, false), at(0)), 0);
    EXPECT_EQ(PixelsApart(at(1000), at(600)), 0);
    EXPECT_GT(PixelsApart(at(300), at(600)), 100);
}

TEST_F(WheelTest, OneBrakePartSwitchedOffHidesTheWholeBrake) {
    // The reference has no brake pictures at all. Switching off either the disk or the caliper
    // must give the same result, so the other part may not stay visible alone.
    const Bitmap withoutBrake =
        Photograph([](WheelRenderer& wheel) { wheel.diskDiffuse = wheel.caliperDiffuse = nullptr; });
    for (const WheelComponentType type : {BrakeDisk, BrakeCaliper}) {
        EXPECT_EQ(PixelsApart(withoutBrake, Photograph([=](auto& wheel) { Entry(wheel, type).enabled = false; })), 0);
    }
}

TEST_F(WheelTest, SettingUpAgainStartsEachMaterialAfreshInItsPlace) {
    WheelRenderer& wheel = AddWheel();
    Frames();
    const std::array<Material*, 3> before{wheel.rimMaterial.get(), wheel.brakeMaterial.get(), wheel.tireMaterial.get()};
    // Marks the materials with a value that a setup does not write. It reads as 0 afterwards only
    // if the material was cleared rather than merely filled in again.
    for (Material* material : before) material->SetFloat("_Leftover", 1);
    wheel.SetupWheel();
    // In the same places, so that what was painted with them can be kept, but with nothing left of the old setup.
    const std::array<Material*, 3> after{wheel.rimMaterial.get(), wheel.brakeMaterial.get(), wheel.tireMaterial.get()};
    EXPECT_EQ(after, before);
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i]->GetFloat("_Leftover"), 0) << i;
    // The renderers must still draw with one of the three materials, or a new setup would never
    // reach the screen.
    for (Object* part : {wheel.rim.Get(), wheel.brake.Get(), wheel.tire.Get()}) {
        EXPECT_NE(std::ranges::find(after, part->Get<Renderer>()->material.get()), after.end()) << part->name;
    }
}

TEST_F(WheelTest, RimIconsShowTheirOwnRimAndLeaveNothingBehind) {
    IconRimRenderer& stage = BuildRimIconStage(scene.Root());
    const RimObject grey = Rim();
    RimObject green = grey;
    green.stockColorA = kGreen;
    // Reads the icon into a bitmap and lets go of its texture at once, so the count of live
    // textures below does not include it.
    const auto iconOf = [&](IconRimRenderer& renderer, const RimObject& rim) {
        return engine.graphics.Read(renderer.RenderIcon(&rim).get());
    };

    const Bitmap first = iconOf(stage, grey);
    ASSERT_EQ(first.Size(), Vec2i(128, 128));
    // The corner lies outside the round wheel and must be clear, while the centre must be solid.
    EXPECT_EQ(first.At(0, 0).a, 0);
    EXPECT_EQ(first.At(64, 64).a, 255);

    // Counted after the first icon, so whatever the stage keeps for itself is already included. A
    // second stage then draws a green rim between two icons of the grey one, which shows that
    // neither the rim nor any texture carries over.
    const int textures = Texture::LiveCount();
    EXPECT_GT(PixelsApart(first, iconOf(BuildRimIconStage(scene.Root()), green)), 100);
    EXPECT_EQ(PixelsApart(first, iconOf(stage, grey)), 0);
    EXPECT_EQ(Texture::LiveCount(), textures);
}

}  // namespace
}  // namespace holeshot
