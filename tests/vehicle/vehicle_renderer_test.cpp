/*
 * Checks how a car body is baked from picture layers and drawn, mostly by comparing photographs of
 * it. The fixture turns the body side-on to a camera whose target matches the body texture, Dress
 * fits it out from a model's data, and Refresh must follow a change before Shoot can show it. The
 * paint, tint, livery and exhaust tip objects belong to the fixture and are shared by the bodies
 * it dresses. Later tests follow texture identities and counts to see when a bake is shared, made
 * once or released.
 */
#include "vehicle/rendering/vehicle_renderer.h"

#include <functional>

#include "engine/base/data_node.h"
#include "engine/gfx/camera.h"
#include "stores/items/cosmetic_parts.h"
#include "support/engine_test.h"
#include "vehicle/rendering/body_hull.h"
#include "vehicle/rendering/car_body.h"

namespace holeshot {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

TexturePtr Plain(int width, int height, Color color) { return LayeredBody::CreateTexture2D(width, height, color); }

// Counts pixels whose red, green and blue differences add up to more than 16, leaving alpha out.
// Five steps in each channel make 15 and pass as equal; six make 18 and count. Both bitmaps must
// have the same size, as the index runs over the first one's pixels.
int VisibleChanges(const Bitmap& a, const Bitmap& b) {
    int count = 0;
    for (size_t i = 0; i < a.Pixels().size(); ++i) {
        const Pixel p = a.Pixels()[i], q = b.Pixels()[i];
        count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 16;
    }
    return count;
}

/// The starter car's body, filling a camera's view pixel for pixel.
class VehicleRendererTest : public EngineTest {
protected:
    VehicleRendererTest() {
        Object& chassis = car.GetObject();
        chassis.SetRotation(AngleAxis(90, kUp));
        chassis.Add<SortGroup>();
        camera.orthographic = true;
        // An orthographic size is half the view's height, so the view is as high as the body
        // texture. With a target of the same pixel size, one texel falls on one pixel.
        camera.orthographicSize = kBodyTextureSize.y / 2.0f / kBodyPixelsPerUnit;
        camera.clearColor = Color::Hex(0x203040);
        camera.target = Texture::Create(kBodyTextureSize.x, kBodyTextureSize.y);
        Frames();
    }

    void Dress() { Dress(car); }

    void Dress(VehicleRenderer& body) {
        const DataNode model = DataNode::Load(ProgramFolder() + "/assets/cars/14_mame/model.json");
        // A field that the model leaves out gives no picture instead of a failed lookup.
        const auto picture = [&](const DataNode& owner, const char* field) {
            return owner.Find(field) ? engine.pictures.Get(owner[field].As<std::string>()) : nullptr;
        };
        // Replaces the named layer in its place in the list, so the drawing order stays. The layer
        // must already exist, because the result of FindLayer is used without a check. An offset
        // from an earlier dressing is lost unless the data sets it again.
        const auto fill = [&](const std::string& name, const DataNode& from) {
            VehicleTextures& layer = *body.FindLayer(name);
            layer = VehicleTextures(name, picture(from, "diffuse"), picture(from, "normal"), picture(from, "emission"),
                                    picture(from, "mask"));
            from.Read("offset", layer.offset);
        };
        fill("Base", model);
        for (const DataNode& kit : model["kits"].Items()) {
            // A kit that does not say whether it is stock is left off.
            if (kit.Get("stockItem", false)) fill(kit["kitSlot"].As<std::string>(), kit);
        }
        // The strengths lie between their extremes and pearl is on, so that a later change to one
        // of these settings has something visible to alter.
        paint.colorLow = tint.colorLow = Color::Hex(0x102860);
        paint.colorHigh = tint.colorHigh = Color::Hex(0x3080f0);
        paint.pearlColor = tint.pearlColor = paint.recoatColor = Color::Hex(0xf0c020);
        paint.pearlOn = tint.pearlOn = true;
        paint.paintContrast = tint.paintContrast = 1;
        paint.highlight = tint.highlight = paint.pearlEffect = tint.pearlEffect = tint.tintOpacity = 0.5f;
        paint.recoatStrength = paint.paintGloss = paint.paintMetal = 0.3f;
        livery.liveryDiffuse = Plain(1, 1, kWhite.WithAlpha(0.5f));
        // Made at the first dressing alone, so bodies dressed later share one tip picture.
        if (!tip.diffuse) tip.diffuse = Plain(16, 8, Color::Hex(0x808080));
        // The bodies point at the same objects, so a change to paint or tint reaches each dressed
        // body when it is next refreshed.
        body.paintObject = &paint;
        body.windowTintObject = &tint;
        body.liveryObject = &livery;
        body.exhaustTipObject = &tip;
        body.exhaustOffset = model["exhaustTipOffset"].As<Vec2>();
        body.seatingPosition = model["seatOffset"].As<Vec2>();
        body.wheelWellTexture = picture(model, "wheelWellDiffuse");
        body.rollcageTexture = picture(model, "cage");
        body.seatTexture = seat;
    }

    // Draws the body as it stands, without baking again, which lets a test look at something it
    // changed after the last refresh.
    Bitmap Shoot() {
        camera.Render();
        return engine.graphics.Read(camera.target.get());
    }

    Bitmap Refreshed() {
        car.Refresh();
        return Shoot();
    }

    PaintObject paint;
    WindowTintObject tint;
    LiveryObject livery;
    ExhaustTipObject tip;
    const TexturePtr seat = Plain(8, 48, kGreen);
    VehicleRenderer& car = BuildCarBody(scene.Root().AddChild("Chassis"));
    Camera& camera = scene.Root().AddChild("Camera", {0, 0, -10}).Add<Camera>();
};

TEST_F(VehicleRendererTest, BakesEnabledLayersInOrderAtTheirOffsets) {
    car.textureList = {VehicleTextures("under", Plain(4, 2, kRed), nullptr, nullptr, Plain(4, 2, kBlue)),
                       VehicleTextures("over", Plain(2, 2, kGreen)), VehicleTextures("off", Plain(64, 64, kBlue))};
    car.textureList[0].offset = {10, 5};
    car.textureList[1].offset = {11, 5};
    car.textureList[2].enabled = false;
    car.Refresh();

    // Offsets count from the middle of the 256 by 128 texture. The lower layer is 4 by 2 and
    // centred on 128 + 10 and 64 + 5, so it covers x 136 to 139 and y 68 to 69. The upper one,
    // centred on x 139, hides its right half. The upper layer has no mask, so the lower one's blue
    // remains across all four columns.
    Bitmap diffuse(256, 128), mask(256, 128);
    for (const int y : {68, 69}) {
        for (int x = 136; x < 140; ++x) {
            diffuse.At(x, y) = (x < 138 ? kRed : kGreen).ToPixel();
            mask.At(x, y) = kBlue.ToPixel();
        }
    }
    EXPECT_TRUE(engine.graphics.Read(car.texOutput.diffuse.get()) == diffuse);
    EXPECT_TRUE(engine.graphics.Read(car.texOutput.mask.get()) == mask);
    // Nothing is cut out, which the body's shader shows without a map.
    EXPECT_EQ(car.texOutput.cut, nullptr);
    EXPECT_EQ(car.textureList[0].size, Vec2i(4, 2));
}

TEST_F(VehicleRendererTest, EverySettingShows) {
// Pairs the statement's own text, which names it in a failure, with a function that runs it. A
// comma in the statement must stand inside parentheses, or the preprocessor takes it for a second
// argument.
#define CHANGE(statement)              \
    {                                  \
#statement, [&] { statement; } \
    }
    // The changes add up, so their order matters. The livery's gloss comes before the custom
    // livery, which replaces it, and the tint settings come before the tint is taken away; the
    // other way round they would have nothing to show on.
    const std::pair<const char*, std::function<void()>> changes[] = {
        CHANGE(paint.colorHigh = kRed),
        CHANGE(paint.colorLow = kGreen),
        CHANGE(paint.highlight = 1),
        CHANGE(paint.paintContrast = 1.5f),
        CHANGE(paint.paintGloss = 1),
        CHANGE(paint.paintMetal = 1),
        CHANGE(paint.pearlColor = kBlue),
        CHANGE(paint.pearlEffect = 1),
        CHANGE(paint.pearlOn = false),
        CHANGE(paint.recoatColor = kBlue),
        CHANGE(paint.recoatStrength = 0.8f),
        CHANGE(livery.liveryGloss = Plain(1, 1, kBlack)),
        CHANGE(car.customLiveryTexture = Plain(1, 1, kRed)),
        CHANGE(car.liveryEditorMode = true),
        CHANGE(car.customLiveryTexture = Plain(1, 1, kClear)),
        CHANGE(car.rimlightIntensity = 1),
        CHANGE(tint.colorHigh = kRed),
        CHANGE(tint.colorLow = kGreen),
        CHANGE(tint.tintOpacity = 0.9f),
        CHANGE(tint.highlight = 1),
        CHANGE(tint.paintContrast = 0.2f),
        CHANGE(tint.pearlColor = kBlue),
        CHANGE(tint.pearlEffect = 1),
        CHANGE(tint.pearlOn = false),
        CHANGE(car.tintFront = Color::Hex(0xf0c828)),
        CHANGE(car.tintRear = Color::Hex(0xdde4ee)),
        CHANGE(car.bulbFront = kBlue),
        CHANGE(car.bulbRear = kGreen),
        CHANGE(car.lightFrontIntensity = 100),
        CHANGE(car.lightRearIntensity = 50),
        CHANGE(car.lightBrakingMultiplier = 0.4f),
        CHANGE(car.lightSignalIntensity = 45),
        CHANGE(car.lightReverseIntensity = 50),
        CHANGE(tip.normal = Plain(16, 8, Color{0.5f, 0.9f, 0.8f, 1})),
        CHANGE(car.exhaustHeat = 1),
        CHANGE(car.exhaustOffset.y -= 12),
        CHANGE(car.cutRear = Plain(1, 1, kWhite)),
        CHANGE(car.windowTintObject = nullptr),
        CHANGE(car.seatingPosition.x += 10),
        CHANGE(car.wheelTexture = Plain(64, 64, kBlue)),
        CHANGE(car.rollcageColor = kRed),
        CHANGE(car.wheelWellTexture = nullptr),
    };
#undef CHANGE
    Dress();
    Bitmap before = Refreshed();
    // Two refreshes without a change must look alike, or the differences counted below would prove
    // nothing.
    ASSERT_EQ(VisibleChanges(before, Refreshed()), 0);
    for (const auto& [name, change] : changes) {
        change();
        const Bitmap after = Refreshed();
        EXPECT_GE(VisibleChanges(before, after), 3) << name;
        before = after;
    }
}

TEST_F(VehicleRendererTest, FittedMeshesHideNothing) {
    Dress();
    car.lightFrontIntensity = car.lightRearIntensity = 100;
    const Bitmap fitted = Refreshed();
    // Swaps the fitted meshes for ones as large as the whole body texture. If fitting had trimmed
    // off a visible pixel, it would appear now. The lamps are lit so that their glow is tested
    // too.
    for (MeshRenderer* mesh : car.GetObject().GetAllInChildren<MeshRenderer>()) {
        mesh->SetMesh(Mesh::Flank(Vec2(kBodyTextureSize) / kBodyPixelsPerUnit));
    }
    EXPECT_EQ(VisibleChanges(fitted, Shoot()), 0);
}

TEST_F(VehicleRendererTest, CustomLiveryReplacesTheWrapAndItsGloss) {
    Dress();
    // Without a gloss picture to begin with, finding none afterwards would show nothing.
    livery.liveryGloss = Plain(1, 1, kWhite);
    car.customLiveryTexture = Plain(1, 1, kRed);
    car.Refresh();
    for (const MaterialPtr& material : {car.vehicleMaterial, car.windowLiveryMaterial}) {
        EXPECT_EQ(material->GetTexture("_LiveryTexture"), car.customLiveryTexture);
        EXPECT_EQ(material->GetTexture("_LiveryGloss"), nullptr);
    }
}

TEST_F(VehicleRendererTest, BrakingBrightensOnlyLampsThatAreOn) {
    car.lightBrakingMultiplier = 0.4f;
    // Braking adds a share of the lamp's own strength: 50 and 40 percent more is 70, while 0 stays
    // 0.
    for (const auto& [intensity, strength] : {std::pair(50, 70), std::pair(0, 0)}) {
        car.lightRearIntensity = intensity;
        car.UpdateLights();
        EXPECT_EQ(car.emissionMaterial->GetFloat("_BrakelightStrength"), strength);
    }
}

TEST_F(VehicleRendererTest, AKeptBakeIsMadeOnceForEveryBodyDressedAlike) {
    Dress();
    car.keepsBake = true;
    const Bitmap baked = Refreshed();

    // Turned and sorted like the fixture's car, so that the two can be compared pixel for pixel.
    // It is dressed before its first frame, which then makes or finds its bake.
    const auto twin = [&](bool keeps) -> VehicleRenderer& {
        Object& chassis = scene.Root().AddChild("Twin");
        chassis.SetRotation(AngleAxis(90, kUp));
        chassis.Add<SortGroup>();
        VehicleRenderer& body = BuildCarBody(chassis);
        Dress(body);
        body.keepsBake = keeps;
        Frames();
        return body;
    };
    VehicleRenderer& kept = twin(true);
    EXPECT_EQ(kept.texOutput.diffuse, car.texOutput.diffuse);
    EXPECT_NE(twin(false).texOutput.diffuse, car.texOutput.diffuse);

    const auto meshes = [](const VehicleRenderer& body) {
        std::vector<size_t> sizes;
        for (const MeshRenderer* mesh : body.GetObject().GetAllInChildren<MeshRenderer>())
            sizes.push_back(mesh->GetMesh().vertices.size());
        return sizes;
    };
    EXPECT_EQ(meshes(kept), meshes(car));
    // The kept maps and meshes show the same car.
    for (Object* other : scene.Root().Children())
        other->SetActive(other == &kept.GetObject() || other->name == "Camera");
    EXPECT_EQ(VisibleChanges(baked, Shoot()), 0);

    // One step of offset is enough to make a different look, which must not take the shared bake.
    kept.FindLayer("Base")->offset.x += 1;
    kept.Refresh();
    EXPECT_NE(kept.texOutput.diffuse, car.texOutput.diffuse);
}

/// Dresses the car it sits on as it starts, as the game dresses its own.
class DressAtStart : public Component {
public:
    explicit DressAtStart(std::function<void()> dress) : dress(std::move(dress)) {}

private:
    void OnStart() override { dress(); }
    std::function<void()> dress;
};

TEST_F(VehicleRendererTest, ACarDressedAsItStartsIsBakedOnceAndOneLeftUndressedBeforeItIsDrawn) {
    // Whatever the dressing itself makes is made once here.
    Dress();
    // New textures draw their versions from a running count, so the gap between two probes tells
    // how many were made. The second probe counts itself: work that makes none gives 1. That extra
    // one is in both results and cancels when they are compared.
    const auto texturesMadeBy = [](const std::function<void()>& work) {
        const uint64_t before = Texture::Create(1, 1)->Version();
        work();
        return Texture::Create(1, 1)->Version() - before;
    };
    const uint64_t dressedFirst = texturesMadeBy([&] {
        VehicleRenderer& body = BuildCarBody(scene.Root().AddChild("Dressed first"));
        Dress(body);
        Frames();
    });
    VehicleRenderer* late = nullptr;
    const uint64_t dressedAsItStarts = texturesMadeBy([&] {
        Object& chassis = scene.Root().AddChild("Dressed as it starts");
        late = &BuildCarBody(chassis);
        // Dresses and refreshes the body within the frame in which it starts. A bake made before
        // the dressing as well as after it would raise the count above that of a body dressed
        // beforehand.
        chassis.Add<DressAtStart>([&] {
            Dress(*late);
            late->Refresh();
        });
        Frames();
    });
    EXPECT_EQ(dressedAsItStarts, dressedFirst);
    EXPECT_TRUE(late->texOutput.diffuse);

    // Nobody calls Refresh here, so the bake has to come from running the frames. The layer has no
    // offset and covers the middle, where the pixel is read.
    VehicleRenderer& alone = BuildCarBody(scene.Root().AddChild("Left alone"));
    alone.textureList = {VehicleTextures("only", Plain(4, 2, kRed))};
    Frames();
    ASSERT_TRUE(alone.texOutput.diffuse);
    EXPECT_EQ(engine.graphics.Read(alone.texOutput.diffuse.get()).At(kBodyTextureSize.x / 2, kBodyTextureSize.y / 2),
              kRed.ToPixel());
}

TEST_F(VehicleRendererTest, AKeptBakeShownAgainOutlastsThoseKeptAfterIt) {
    Dress();
    car.keepsBake = true;
    car.Refresh();
    const auto kept = [&](int look) -> VehicleRenderer& {
        VehicleRenderer& body = BuildCarBody(scene.Root().AddChild("Look"));
        Dress(body);
        body.keepsBake = true;
        body.FindLayer("Base")->offset.x += static_cast<float>(look);
        Frames();
        return body;
    };
    // The first is shown again when half of what is kept came after it; then come enough to have let it go otherwise.
    constexpr int kKept = VehicleRenderer::kKeptBakes, kShownAgain = kKept / 2, kLooks = kShownAgain + kKept - 4;
    // Holding this texture keeps its address from being used again, so the last comparison cannot
    // match a new bake by chance.
    const TexturePtr second = kept(1).texOutput.diffuse;
    // If 16 bakes were kept, look 0 would be shown again at 8 and the loop would end after 19.
    // Only 12 looks then follow that showing, so it stays; counted from its first use there would
    // be 19, enough to push it out.
    for (int look = 2; look < kLooks; ++look) {
        if (look == kShownAgain) {
            EXPECT_EQ(kept(0).texOutput.diffuse, car.texOutput.diffuse);
        }
        EXPECT_NE(kept(look).texOutput.diffuse, car.texOutput.diffuse);
    }
    EXPECT_EQ(kept(0).texOutput.diffuse, car.texOutput.diffuse);
    // The oldest of the others has been let go.
    EXPECT_NE(kept(1).texOutput.diffuse, second);
}

TEST_F(VehicleRendererTest, RefreshingReleasesTheLastBake) {
    Dress();
    // The first few also fill the pictures that the standing car's pieces and the camera keep, which later ones reuse.
    for (int i = 0; i < 5; ++i) Refreshed();
    const int textures = Texture::LiveCount();
    // Had each refresh left its old bake behind, five more would raise the count.
    for (int i = 0; i < 5; ++i) Refreshed();
    EXPECT_EQ(Texture::LiveCount(), textures);
}

}  // namespace
}  // namespace holeshot
