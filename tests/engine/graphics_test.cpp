#include <ctime>
#include <fmt/core.h>
#include <fstream>
#include <random>
#include <thread>

#include "engine/base/data_node.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/particle_system.h"
#include "support/engine_test.h"

namespace holeshot {
namespace {

constexpr Pixel kRedPixel{255, 0, 0, 255}, kWhitePixel{255, 255, 255, 255}, kGreenPixel{0, 255, 0, 255},
    kBlackPixel{0, 0, 0, 255};

class GraphicsTest : public EngineTest {
protected:
    MeshRenderer& AddSquare(Object& parent, Vec3 position, Pixel color) {
        auto& square = parent.AddChild("Square", position).Add<MeshRenderer>(Mesh::Upright({1, 1}), sprite);
        square.color = Color::From(color);
        return square;
    }

    Pixel SeenAt(Vec3 point) {
        Frames();
        const Vec2i at = camera.WorldToScreenPoint(point);
        return engine.Screenshot().At(at.x, at.y);
    }

    /// A renderer of the shaders in the folder, readying on threads of its own the mixes that `variants` lists.
    std::unique_ptr<Graphics> ReadyingGraphics(const std::string& variants, int threads) {
        WriteFile(folder / "variants.txt", variants);
        engine.graphics.CompileNext();
        auto graphics = std::make_unique<Graphics>(*engine.platform, engine.clock, folder.Path());
        graphics->ReadyInBackground(threads);
        return graphics;
    }

    /// A car's map of random texels.
    TexturePtr Noise() {
        Bitmap pixels(256, 128);
        for (Pixel& pixel : pixels.Pixels()) pixel = std::bit_cast<Pixel>(static_cast<uint32_t>(engine.random.Next()));
        return Texture::Create(pixels);
    }

    Object& AddCar(Vec3 at, const MaterialPtr& look) {
        Object& car = scene.Add("Car", at);
        car.Add<MeshRenderer>(Mesh::Upright({1.2f, 1.2f}), look).color = {1, 0.8f, 0.6f, 0.9f};
        Frames();
        return car;
    }

    MaterialPtr sprite = engine.graphics.SharedMaterial("Sprite");
    Camera& camera = scene.Add("Camera", {0, 2, -10}).Add<Camera>();
};

TEST_F(GraphicsTest, BlitAndPngKeepEveryPixel) {
    Bitmap noise(256, 128);
    for (Pixel& pixel : noise.Pixels()) pixel = std::bit_cast<Pixel>(static_cast<uint32_t>(engine.random.Next()));
    const MaterialPtr copy = engine.graphics.CreateMaterial("Sprite/Opaque");
    copy->SetTexture("_MainTex", Texture::Create(*DecodePng(EncodePng(noise))));
    const TexturePtr target = Texture::Create(256, 128);
    engine.graphics.Blit(*copy, target.get());
    EXPECT_TRUE(engine.graphics.Read(target.get()) == noise);
}

TEST_F(GraphicsTest, AWhiteCoveragePictureDrawsWhiteWithItsOwnAlpha) {
    // Five wide, so that its rows of one byte a pixel do not fill whole words; a patch written over it keeps its place.
    Bitmap pixels(5, 3);
    for (Pixel& pixel : pixels.Pixels()) pixel = std::bit_cast<Pixel>(static_cast<uint32_t>(engine.random.Next()));
    const TexturePtr coverage = Texture::Create(pixels);
    coverage->whiteCoverage = true;
    coverage->Write(Bitmap(3, 1, {10, 20, 30, 77}), {1, 1});
    for (int x = 1; x < 4; ++x) pixels.At(x, 1).a = 77;
    for (Pixel& pixel : pixels.Pixels()) pixel = {255, 255, 255, pixel.a};

    const MaterialPtr copy = engine.graphics.CreateMaterial("Sprite/Opaque");
    copy->SetTexture("_MainTex", coverage);
    const TexturePtr target = Texture::Create(5, 3);
    engine.graphics.Blit(*copy, target.get());
    EXPECT_TRUE(engine.graphics.Read(target.get()) == pixels);
}

TEST_F(GraphicsTest, TexturesCountTheBytesOfTheirPixelsWaitingAndDrawn) {
    const MaterialPtr copy = engine.graphics.CreateMaterial("Sprite/Opaque");
    const TexturePtr target = Texture::Create(4, 4);
    engine.graphics.Clear(target.get(), kClear);
    const struct {
        Texture::Filter filter;
        bool whiteCoverage;
        int64_t drawn;
    } cases[] = {{Texture::Filter::Point, false, 48 * 48 * 4},
                 {Texture::Filter::Point, true, 48 * 48},
                 {Texture::Filter::Mipmapped, false, 48 * 48 * 4 * 4 / 3}};
    for (const auto& [filter, whiteCoverage, drawn] : cases) {
        const int64_t before = Texture::LiveBytes();
        TexturePtr texture = Texture::Create(48, 48);
        texture->filter = filter;
        texture->whiteCoverage = whiteCoverage;
        EXPECT_EQ(Texture::LiveBytes() - before, 48 * 48 * 4);
        copy->SetTexture("_MainTex", texture);
        engine.graphics.Blit(*copy, target.get());
        EXPECT_EQ(Texture::LiveBytes() - before, drawn);
        texture->Write(Bitmap(8, 8), {4, 4});
        EXPECT_EQ(Texture::LiveBytes() - before, drawn + 8 * 8 * 4);
        copy->SetTexture("_MainTex", nullptr);
        texture = nullptr;
        EXPECT_EQ(Texture::LiveBytes(), before);
    }
}

TEST_F(GraphicsTest, AWhiteSpriteDrawnPlainLooksTheSameAndATintedOneKeepsItsTint) {
    const MaterialPtr tinted = engine.graphics.CreateMaterial("Sprite");
    const struct {
        Pixel vertex;
        std::optional<Color> parameter;
        Pixel seen;
    } cases[] = {
        {kRedPixel, {}, kRedPixel},
        {{255, 255, 255, 255}, Color::From(kGreenPixel), kGreenPixel},
        {{255, 255, 255, 255}, {}, {255, 255, 255, 255}},
    };
    for (const auto& [vertex, parameter, seen] : cases) {
        tinted->SetColor("_Color", parameter.value_or(kWhite));
        auto& square = AddSquare(scene.Root(), {0, 2, 0}, vertex);
        square.material = tinted;
        EXPECT_EQ(SeenAt({0, 2, 0}), seen);
        square.GetObject().DestroyNow();
    }
}

TEST_F(GraphicsTest, AMaterialDrawsWithValuesGivenAfterItsFirstDrawAndACopyWithItsOwn) {
    const TexturePtr target = Texture::Create(4, 4);
    const auto drawn = [&](const Material& material) {
        engine.graphics.Blit(material, target.get());
        return engine.graphics.Read(target.get()).At(1, 1);
    };
    const MaterialPtr original = engine.graphics.CreateMaterial("Sprite/Opaque");
    EXPECT_EQ(drawn(*original), kWhitePixel);
    // A parameter that it had no value for until now.
    original->SetColor("_Color", Color::From(kRedPixel));
    EXPECT_EQ(drawn(*original), kRedPixel);
    Material copy = *original;
    copy.SetColor("_Color", Color::From(kGreenPixel));
    EXPECT_EQ(drawn(copy), kGreenPixel);
    EXPECT_EQ(drawn(*original), kRedPixel);
}

TEST_F(GraphicsTest, AShrunkMipmappedPictureShowsItsMean) {
    // Odd sides and a side of one, which the smaller levels round down; a level missing would read black.
    for (const Vec2i size : {Vec2i{7, 5}, Vec2i{1, 6}, Vec2i{16, 16}}) {
        Bitmap checker(size.x, size.y);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) checker.At(x, y) = (x + y) % 2 ? Pixel{255, 255, 255, 255} : kBlackPixel;
        }
        const TexturePtr picture = Texture::Create(checker);
        picture->filter = Texture::Filter::Mipmapped;
        const MaterialPtr copy = engine.graphics.CreateMaterial("Sprite/Opaque");
        copy->SetTexture("_MainTex", picture);
        const TexturePtr target = Texture::Create(1, 1);
        engine.graphics.Blit(*copy, target.get());
        const Pixel seen = engine.graphics.Read(target.get()).At(0, 0);
        EXPECT_NEAR(seen.r, 128, 3) << size.x << "x" << size.y;
        EXPECT_NEAR(seen.b, 128, 3) << size.x << "x" << size.y;
    }
}

TEST_F(GraphicsTest, NearCoversFarUnlessTheyAreOneGroup) {
    Object& pair = scene.Add("Pair");
    pair.SetActive(false);
    AddSquare(pair, {2, 2, 0}, kRedPixel);
    AddSquare(pair, {2, 2, 0.1f}, kGreenPixel).order = 1;
    pair.SetActive(true);
    for (const float scale : {1.0f, 0.5f}) {
        engine.graphics.SetRenderScale(scale);
        EXPECT_EQ(SeenAt({2, 2, 0}), kRedPixel);
        EXPECT_EQ(SeenAt({-2, 2, 0}), kBlackPixel);
    }
    pair.SetActive(false);
    pair.Add<SortGroup>();
    pair.SetActive(true);
    EXPECT_EQ(SeenAt({2, 2, 0}), kGreenPixel);
}

TEST_F(GraphicsTest, ScreenRaysPassThroughWhatIsSeenThere) {
    camera.GetObject().SetRotation(FromEuler({20, 15, 0}));
    const Vec3 point{3, -1, 2};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(point));
        EXPECT_LT(glm::length(glm::cross(point - ray.origin, ray.direction)), 1e-3f);
    }
}

TEST_F(GraphicsTest, DecalLandsOnTheFloorWithinItsReach) {
    Object& lamp = scene.Add("Lamp", {0, 0.5f, 0});
    lamp.SetRotation(FromEuler({90, 0, 0}));
    auto& decal = lamp.Add<DecalProjector>();
    decal.material = sprite;
    decal.color = Color::From(kGreenPixel);
    EXPECT_EQ(SeenAt({0, 0, 0}), kGreenPixel);
    lamp.SetPosition({0, 1.5f, 0});
    EXPECT_EQ(SeenAt({0, 0, 0}), kBlackPixel);
}

TEST_F(GraphicsTest, LowQualityDrawsLess) {
    AddSquare(scene.Root(), {0, 0, 0}, kRedPixel).minQuality = 2;
    auto& smoke = scene.Add("Smoke", {4, 0, 0}).Add<ParticleSystem>();
    Seconds(2);
    const int atBest = smoke.ParticleCount();
    EXPECT_EQ(SeenAt({0, 0, 0}), kRedPixel);
    engine.graphics.SetQualityLevel(0);
    Seconds(2);
    EXPECT_LT(smoke.ParticleCount(), atBest / 2);
    EXPECT_EQ(SeenAt({0, 0, 0}), kBlackPixel);
}

TEST_F(GraphicsTest, ACameraWhoseViewCoversItsTargetIsClearedOnlyBelowThatQuality) {
    Camera& covering = scene.Add("Covering camera", {0, 2, -10}).Add<Camera>();
    covering.target = Texture::Create(4, 4);
    covering.coversTargetFrom = 1;
    for (const auto& [quality, seen] :
         {std::pair{1, kRedPixel}, {Graphics::kHighestQuality, kRedPixel}, {0, kBlackPixel}}) {
        engine.graphics.SetQualityLevel(quality);
        engine.graphics.Clear(covering.target.get(), Color{1, 0, 0, 1});
        covering.Render();
        EXPECT_EQ(engine.graphics.Read(covering.target.get()).At(1, 1), seen) << "quality " << quality;
    }
}

/// The largest difference of any channel of any pixel.
int Difference(const Bitmap& a, const Bitmap& b) {
    int most = 0;
    for (size_t i = 0; i < a.Pixels().size(); ++i) {
        const Pixel p = a.Pixels()[i], q = b.Pixels()[i];
        most = std::max({most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
    return most;
}

TEST_F(GraphicsTest, AKeptPictureLooksAsDrawnAndFollowsWhatItReads) {
    const auto noise = [&] {
        Bitmap pixels(256, 128);
        for (Pixel& pixel : pixels.Pixels()) pixel = std::bit_cast<Pixel>(static_cast<uint32_t>(engine.random.Next()));
        return pixels;
    };
    const MaterialPtr body = engine.graphics.CreateMaterial("Shader Graphs/vehicleLit");
    ASSERT_NE(body->GetShader().keptSize, Vec2i(0));
    const TexturePtr diffuse = Texture::Create(noise());
    body->SetTexture("_DiffuseTexture", diffuse);
    body->SetTexture("_NormalTexture", Texture::Create(noise()));
    body->SetTexture("_MaskTexture", Texture::Create(noise()));
    // Fewer pixels than the picture has texels, so it is drawn as it is until it has held still for a frame.
    scene.Add("Car", {0, 2, 0}).Add<MeshRenderer>(Mesh::Upright({1.2f, 1.2f}), body).color = {1, 0.8f, 0.6f, 0.9f};

    // Each change is drawn at once, and then kept.
    // The first also makes the canvas that pictures of its size are painted on.
    const auto drawnThenKept = [&](const char* what, int made = 1) {
        Frames();
        const Bitmap drawn = engine.Screenshot();
        const int textures = Texture::LiveCount();
        const Bitmap kept = engine.Screenshot();
        EXPECT_EQ(Texture::LiveCount(), textures + made) << what;
        EXPECT_LE(Difference(drawn, kept), 1) << what;
        return kept;
    };
    const Bitmap first = drawnThenKept("at first", 2);
    EXPECT_TRUE(engine.Screenshot() == first);

    body->SetColor("_ColorHigh", {1, 0, 0, 1});
    const Bitmap repainted = drawnThenKept("after a parameter");
    EXPECT_GT(Difference(first, repainted), 40);

    diffuse->Write(noise());
    EXPECT_GT(Difference(repainted, drawnThenKept("after its texture")), 40);
}

TEST_F(GraphicsTest, PicturesUnwrappedTogetherComeOutAsEachAlone) {
    const auto noise = [&](Vec2i size) {
        Bitmap pixels(size.x, size.y);
        for (Pixel& pixel : pixels.Pixels()) pixel = std::bit_cast<Pixel>(static_cast<uint32_t>(engine.random.Next()));
        return Texture::Create(pixels);
    };
    // More than one canvas holds, of two sizes, so that some share a row and some wait for the next canvas. Each reads
    // maps of its own size, texel for texel, which no rounding can tell apart.
    std::vector<MaterialPtr> looks;
    std::vector<TexturePtr> pictures;
    for (int i = 0; i < 12; ++i) {
        const bool body = i % 3 != 2;
        const Vec2i size = body ? Vec2i(256, 128) : Vec2i(160, 96);
        looks.push_back(engine.graphics.CreateMaterial(body ? "Shader Graphs/vehicleLit" : "Shader Graphs/wheelWell"));
        for (const char* map : {"_DiffuseTexture", "_NormalTexture", "_MaskTexture", "_WellDiffuse"}) {
            looks.back()->SetTexture(map, noise(size));
        }
        pictures.push_back(Texture::Create(size.x, size.y));
    }
    const auto unwrap = [&](int i) {
        DrawList list;
        list.With({looks[i].get()}).AddQuad({0, 0, 0}, kRight, kUp);
        engine.graphics.Unwrap(list, pictures[i]);
    };
    for (int i = 0; i < std::ssize(pictures); ++i) unwrap(i);
    std::vector<Bitmap> together;
    for (const TexturePtr& picture : pictures) together.push_back(engine.graphics.Read(picture.get()));
    for (int i = 0; i < std::ssize(pictures); ++i) {
        unwrap(i);
        EXPECT_TRUE(engine.graphics.Read(pictures[i].get()) == together[i]) << "picture " << i;
        EXPECT_GT(Difference(together[i], Bitmap(together[i].Width(), together[i].Height())), 40) << "picture " << i;
    }
}

TEST_F(GraphicsTest, AKeptPictureOfAShaderThatIgnoresItsPlaceMovesWithItsTriangles) {
    // The body's lamp streak slides along it as it drives; the cabin behind the glass is the same wherever it is.
    EXPECT_TRUE(engine.graphics.CreateMaterial("Shader Graphs/vehicleLit")->GetShader().readsWorld);
    const MaterialPtr cabin = engine.graphics.CreateMaterial("Shader Graphs/wheelWell");
    ASSERT_FALSE(cabin->GetShader().readsWorld);
    ASSERT_NE(cabin->GetShader().keptSize, Vec2i(0));
    cabin->SetTexture("_WellDiffuse", Noise());
    cabin->SetTexture("_RollcageDiffuse", Noise());

    // Kept where it first held still, then shown from that picture wherever it goes.
    Object& car = AddCar({0, 2, 0}, cabin);
    for (int i = 0; i < 2; ++i) engine.Screenshot();
    const Vec3 elsewhere{1.37f, 2.21f, 0};
    car.SetPosition(elsewhere);
    Frames();
    const Bitmap moved = engine.Screenshot();
    car.Destroy();
    // Drawn as it is, on its first frame.
    AddCar(elsewhere, cabin);
    const Bitmap drawn = engine.Screenshot();
    EXPECT_LE(Difference(moved, drawn), 1);
    EXPECT_GT(Difference(moved, Bitmap(moved.Width(), moved.Height(), kBlackPixel)), 40) << "something is drawn";
}

TEST_F(GraphicsTest, ADrivingBodyIsShownFromItsTwoLayersWithTheStreakWhereItStands) {
    // The body's wide streak, and the glass's narrow one.
    const char* shaders[] = {"Shader Graphs/vehicleLit", "Shader Graphs/windowLit", "Shader Graphs/windowLiveryLit"};
    for (const char* name : shaders) {
        const MaterialPtr body = engine.graphics.CreateMaterial(name);
        ASSERT_NE(body->GetShader().keptShownBy, nullptr) << name;
        for (const char* map : {"_DiffuseTexture", "_NormalTexture", "_MaskTexture", "_LiveryTexture", "_LiveryGloss"})
            body->SetTexture(map, Noise());
        // Bright, so that a streak in the wrong place shows.
        body->SetFloat("_Highlight", 1);

        // Bands of the streak cross the body at each place it passes, different texels each time.
        Object& car = AddCar({0, 2, 0}, body);
        Bitmap driving = engine.Screenshot();
        const int textures = Texture::LiveCount();
        for (int step = 1; step <= 4; ++step) {
            car.SetPosition({0.37f * step, 2, 0});
            Frames();
            driving = engine.Screenshot();
        }
        // Both layers, and the first time the canvas that they are painted on.
        const int canvas = name == shaders[0] ? 1 : 0;
        EXPECT_EQ(Texture::LiveCount(), textures + canvas + 2) << name;
        const Vec3 last = car.Position();
        // Out of sight, it lets go of them.
        car.SetPosition({0, 2, -20});
        Frames();
        engine.Screenshot();
        EXPECT_EQ(Texture::LiveCount(), textures + canvas) << name;
        car.Destroy();
        // Drawn as it is, on its first frame.
        Object& drawn = AddCar(last, body);
        EXPECT_LE(Difference(driving, engine.Screenshot()), 1) << name;
        drawn.Destroy();
    }
}

TEST_F(GraphicsTest, TheWorldIsStretchedOverTheScreenPixelForPixel) {
    // At four fifths, where every fifth pixel's centre falls on the edge between two of the picture's.
    const Vec2i screen = engine.graphics.ScreenSize(), size = screen * 4 / 5;
    Bitmap noise(size.x, size.y);
    for (Pixel& pixel : noise.Pixels()) {
        pixel = std::bit_cast<Pixel>(static_cast<uint32_t>(engine.random.Next()));
        pixel.a = 255;
    }
    for (const bool screenOrder : {true, false}) {
        const TexturePtr world = Texture::Create(noise);
        world->screenOrder = screenOrder;
        engine.graphics.Stretch(*world, nullptr);
        const Bitmap shown = engine.graphics.Read(nullptr);
        int wrong = 0;
        for (int y = 0; y < screen.y; ++y) {
            for (int x = 0; x < screen.x; ++x) {
                // The picture's pixel under the centre, (x + 0.5) * 4 / 5, where a tie goes to the pixel after.
                const Pixel expected = noise.At((4 * x + 2) / 5, (4 * y + 2) / 5);
                wrong += shown.At(x, y) != expected;
            }
        }
        EXPECT_EQ(wrong, 0) << (screenOrder ? "in the screen's order" : "in the usual order");
    }
}

TEST_F(GraphicsTest, WhatHoldsStillIsShownFromAPictureAndEveryChangeShowsAtOnce) {
    engine.graphics.SetRenderScale(0.5f);
    const TexturePtr wall = Texture::Create(Bitmap(4, 4, kRedPixel));
    auto& back = scene.Add("Wall", {0, 2, 5}).Add<MeshRenderer>(Mesh::Upright({12, 12}), sprite, wall);
    MeshRenderer& front = AddSquare(scene.Root(), {0, 2, 0}, kGreenPixel);
    // Kept once the camera and the wall have stood still for two frames.
    EXPECT_EQ(SeenAt({0, 2, 0}), kGreenPixel);
    const int textures = Texture::LiveCount();
    EXPECT_EQ(SeenAt({0, 2, 0}), kGreenPixel);
    EXPECT_EQ(SeenAt({0, 2, 0}), kGreenPixel);
    EXPECT_EQ(Texture::LiveCount(), textures + 1) << "the wall is kept";
    // Shown from that picture, the wall still counts as shown, and its pixels are not let go.
    Texture::BeginUseRound();
    engine.Screenshot();
    EXPECT_TRUE(wall->UsedThisRound());

    // Whatever changes after the wall has been kept, in front or behind, shows in the next frame.
    const auto changed = [&](const auto& change, Vec3 point) {
        for (int i = 0; i < 2; ++i) engine.Screenshot();
        change();
        return SeenAt(point);
    };
    EXPECT_EQ(changed([&] { front.GetObject().SetPosition({2, 2, 0}); }, {0, 2, 0}), kRedPixel);
    // Moved again and again, it is drawn over a picture of the wall alone, which is kept beside the whole start.
    for (const float x : {-2.0f, 0.0f, 2.0f}) {
        const Vec3 was = front.GetObject().Position();
        EXPECT_EQ(changed([&] { front.GetObject().SetPosition({x, 2, 0}); }, {x, 2, 0}), kGreenPixel) << x;
        EXPECT_EQ(SeenAt(was), kRedPixel) << x;
    }
    EXPECT_EQ(Texture::LiveCount(), textures + 2) << "the wall, and the wall with the square";
    EXPECT_EQ(changed([&] { back.color = Color::From(kBlackPixel); }, {0, 2, 0}), kBlackPixel);
    EXPECT_EQ(changed([&] { back.color = kWhite; }, {0, 2, 0}), kRedPixel);
    EXPECT_EQ(changed([&] { wall->Write(Bitmap(4, 4, kGreenPixel)); }, {-2, 2, 0}), kGreenPixel);
    // Beyond the wall's end, where the wall was on the screen before.
    EXPECT_EQ(changed([&] { camera.GetObject().SetPosition({-5, 2, -10}); }, {-7, 2, 5}), kBlackPixel);

    // Drawn over from elsewhere once, its picture is put back once, and then left as it is.
    camera.target = Texture::Create(64, 64);
    for (int i = 0; i < 4; ++i) engine.Screenshot();
    engine.graphics.Clear(camera.target.get(), kWhite);
    for (int i = 0; i < 2; ++i) engine.Screenshot();
    const uint64_t version = camera.target->Version();
    for (int i = 0; i < 3; ++i) engine.Screenshot();
    EXPECT_EQ(camera.target->Version(), version);
    EXPECT_NE(engine.graphics.Read(camera.target.get()).At(32, 32), kWhitePixel);
}

TEST_F(GraphicsTest, AStillViewKeepsWhatItDrewWhileItsCarsArePaintedAndShowsThePicturesOnceItMoves) {
    const MaterialPtr cabin = engine.graphics.CreateMaterial("Shader Graphs/wheelWell");
    ASSERT_NE(cabin->GetShader().keptSize, Vec2i(0));
    cabin->SetTexture("_WellDiffuse", Noise());
    cabin->SetTexture("_RollcageDiffuse", Noise());
    camera.target = Texture::Create(64, 64);
    Object* car = &AddCar({0, 2, 0}, cabin);
    const auto drawn = [&] {
        engine.Draw();
        return engine.graphics.Read(camera.target.get());
    };
    // The view is kept once two frames have drawn alike, after the first uploaded the maps; only then is the car's
    // picture painted.
    const Bitmap first = drawn();
    for (int i = 0; i < 2; ++i) drawn();
    const int textures = Texture::LiveCount();
    const uint64_t version = camera.target->Version();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(drawn() == first) << "frame " << i;
    EXPECT_EQ(Texture::LiveCount(), textures + 2) << "the car's picture, and the canvas it is painted on";
    EXPECT_EQ(camera.target->Version(), version) << "nothing is drawn again for the painting";

    // On the move the car is shown from its picture, as it would be drawn there.
    camera.GetObject().SetPosition({0.5f, 2, -10});
    const Bitmap moved = drawn();
    EXPECT_NE(camera.target->Version(), version);
    car->Destroy();
    AddCar({0, 2, 0}, cabin);
    EXPECT_LE(Difference(moved, drawn()), 1);
    EXPECT_GT(Difference(moved, Bitmap(moved.Width(), moved.Height(), kBlackPixel)), 40) << "something is drawn";
}

TEST_F(GraphicsTest, ACameraThatTakesAnothersPlaceKeepsItsStartInThePictureLeftAndOnlyOneUntakenStays) {
    engine.graphics.SetRenderScale(0.5f);
    const TexturePtr wall = Texture::Create(Bitmap(4, 4, kRedPixel));
    scene.Add("Wall", {0, 2, 5}).Add<MeshRenderer>(Mesh::Upright({12, 12}), sprite, wall);
    const auto seenAt = [&](const Camera& from, Vec3 point) {
        Frames();
        const Vec2i at = from.WorldToScreenPoint(point);
        return engine.Screenshot().At(at.x, at.y);
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(seenAt(camera, {0, 2, 5}), kRedPixel);
    const int textures = Texture::LiveCount();

    camera.GetObject().Destroy();
    wall->Write(Bitmap(4, 4, kGreenPixel));
    const Camera& next = scene.Add("Next camera", {1, 2, -10}).Add<Camera>();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(seenAt(next, {1, 2, 5}), kGreenPixel) << "frame " << i;
    EXPECT_EQ(Texture::LiveCount(), textures) << "the first camera's picture is kept by the next";

    // Two cameras' pictures left, then a second of frames drawn without a camera that could take them: one goes, and
    // one stays for the camera of a scene after one that keeps none.
    Camera& other = scene.Add("Other camera", {1, 2, -10}).Add<Camera>();
    other.order = next.order + 1;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(seenAt(other, {1, 2, 5}), kGreenPixel) << "frame " << i;
    EXPECT_EQ(Texture::LiveCount(), textures + 1) << "each camera keeps its own start";
    next.GetObject().Destroy();
    other.GetObject().Destroy();
    Frames();
    for (int i = 0; i < 30; ++i) engine.Draw();
    EXPECT_EQ(Texture::LiveCount(), textures + 1);
    for (int i = 0; i < 31; ++i) engine.Draw();
    EXPECT_EQ(Texture::LiveCount(), textures);
    for (int i = 0; i < 120; ++i) engine.Draw();
    EXPECT_EQ(Texture::LiveCount(), textures);
}

TEST_F(GraphicsTest, ShadersThatDifferOnlyInTheirBlendEachBlendAsTheySay) {
    const TexturePtr halfRed = Texture::Create(Bitmap(2, 2, {255, 0, 0, 128}));
    const struct {
        const char* shader;
        Pixel seen;
    } cases[] = {{"Plain/Opaque", {255, 0, 0, 128}},
                 {"Plain", {128, 0, 127, 255}},
                 {"Plain/Additive", {128, 0, 255, 255}},
                 {"Plain/Opaque", {255, 0, 0, 128}}};
    for (const auto& [shader, seen] : cases) {
        const TexturePtr target = Texture::Create(Bitmap(2, 2, {0, 0, 255, 255}));
        const MaterialPtr material = engine.graphics.CreateMaterial(shader);
        material->SetTexture("_MainTex", halfRed);
        engine.graphics.Blit(*material, target.get());
        const Pixel pixel = engine.graphics.Read(target.get()).At(0, 0);
        EXPECT_NEAR(pixel.r, seen.r, 1) << shader;
        EXPECT_EQ(pixel.b, seen.b) << shader;
        EXPECT_EQ(pixel.a, seen.a) << shader;
    }
}

TEST_F(GraphicsTest, ShadersOfTheSameCodeShareOneProgramAndKeepTheirOwnValues) {
    WriteFile(folder / "dim.frag",
              "#pragma name \"Dim\"\n// Dim.\nuniform float _Level = 0.25;\nvoid main() { fragment = vec4(_Level); }");
    WriteFile(folder / "bright.frag",
              "#pragma name \"Bright\"\n#pragma blend opaque\n\n// Bright, and said at more length.\n"
              "uniform float _Level = 0.75;\n\nvoid main() { fragment = vec4(_Level); }  // the same");
    WriteFile(folder / "half.frag",
              "#pragma name \"Half\"\nuniform float _Level = 0.25;\nvoid main() { fragment = vec4(_Level * 0.5); }");
    // Readies the context to compile in.
    engine.graphics.CompileNext();
    auto shaders = Shader::LoadFolder(folder.Path());
    for (auto& [name, shader] : shaders) shader.Use();
    const Shader &dim = shaders.at("Dim"), &bright = shaders.at("Bright"), &half = shaders.at("Half");
    EXPECT_EQ(dim.Program(), bright.Program());
    EXPECT_NE(dim.Program(), half.Program());
    // Every draw sets each parameter, so each shader still draws with its own value.
    EXPECT_EQ(dim.uniforms.at(0).fallback.x, 0.25f);
    EXPECT_EQ(bright.uniforms.at(0).fallback.x, 0.75f);
    // The game's own: glass and bodies in the paint booth, and the interface's unfiltered reads.
    for (const auto& [first, second] : {std::pair{"Shader Graphs/windowLiveryLit", "Shader Graphs/windowLiveryEditor"},
                                        {"Shader Graphs/vehicleLit", "Shader Graphs/vehicleLitEditor"},
                                        {"Interface", "Interface/Exact"},
                                        {"Bake/Over", "Bake/Emission"}}) {
        for (const char* name : {first, second}) engine.graphics.CreateMaterial(name)->GetShader().Use();
        EXPECT_EQ(engine.graphics.CreateMaterial(first)->GetShader().Program(),
                  engine.graphics.CreateMaterial(second)->GetShader().Program())
            << first;
    }
}

TEST_F(GraphicsTest, AShaderFirstDrawnAfterTheCompilerWasLetGoStillDraws) {
    const TexturePtr target = Texture::Create(4, 4);
    const MaterialPtr first = engine.graphics.CreateMaterial("Sprite/Opaque");
    first->SetTexture("_MainTex", Texture::Create(Bitmap(4, 4, kRedPixel)));
    engine.graphics.Blit(*first, target.get());
    // Quiet for longer than the driver keeps what compiling needs, which the next draw lets go.
    Seconds(2);
    engine.graphics.Blit(*first, target.get());
    const MaterialPtr second = engine.graphics.CreateMaterial("Plain/Additive");
    ASSERT_FALSE(second->GetShader().IsCompiled());
    engine.graphics.Blit(*second, target.get());
    EXPECT_TRUE(engine.graphics.Read(target.get()) == Bitmap(4, 4, kWhitePixel));
}

/// What of the renderer's compiler's code is in memory, in KB.
/// In KB, of the files whose name holds `library`, or of every file.
int64_t CodeResident(std::string_view library = {}) {
    std::ifstream maps("/proc/self/smaps");
    int64_t kilobytes = 0;
    bool code = false;
    for (std::string line; std::getline(maps, line);) {
        if (line.find('-') < line.find(' ')) {
            // "start-end perms offset device inode path": only code, mapped readable and executable from a file.
            code = line.find(library) != line.npos && line.find(" r-xp ") != line.npos && line.find(" /") != line.npos;
        } else if (code && line.starts_with("Rss:")) {
            kilobytes += std::stoll(line.substr(4));
        }
    }
    return kilobytes;
}

/// A shader named `name` of code that no earlier run compiled, so that the renderer's cache holds nothing for it.
void WriteUnseenShader(const std::string& file, const std::string& name) {
    const std::string run = std::to_string(std::random_device()()) + std::to_string(std::time(nullptr));
    WriteFile(file, fmt::format("#pragma name \"{}\"\n#pragma blend opaque\nuniform vec4 _{}{};\n"
                                "void main() {{ fragment = _{}{} + tint; }}",
                                name, name, run, name, run));
}

int64_t CompilerCodeResident() { return CodeResident("libLLVM"); }

TEST_F(GraphicsTest, TheCompilersCodeIsGivenBackAtASceneChangeAndReadAgainToCompile) {
    const TexturePtr target = Texture::Create(4, 4);
    const MaterialPtr first = engine.graphics.CreateMaterial("Sprite/Opaque");
    first->SetTexture("_MainTex", Texture::Create(Bitmap(4, 4, kRedPixel)));
    engine.graphics.Blit(*first, target.get());
    const int64_t compiling = CompilerCodeResident();
    if (compiling == 0) GTEST_SKIP() << "this renderer has no compiler library of its own";

    engine.scenes.Load("Test");
    Frames();
    EXPECT_LT(CompilerCodeResident(), compiling / 2);
    // A new program and a new mix of pictures and target: the compiler runs again from the pages read back, and
    // its data, which is never given back, is whole.
    const MaterialPtr second = engine.graphics.CreateMaterial("Plain/Additive");
    const TexturePtr wide = Texture::Create(8, 2);
    engine.graphics.Blit(*second, wide.get());
    EXPECT_TRUE(engine.graphics.Read(wide.get()) == Bitmap(8, 2, kWhitePixel));
    engine.graphics.Blit(*first, target.get());
    EXPECT_TRUE(engine.graphics.Read(target.get()) == Bitmap(4, 4, kRedPixel));
}

TEST_F(GraphicsTest, TheCompilersCodeThatANewMixBringsBackMidSceneIsGivenBackASecondLater) {
    const TexturePtr target = Texture::Create(4, 4);
    const MaterialPtr material = engine.graphics.CreateMaterial("Plain/Opaque");
    material->SetTexture("_MainTex", Texture::Create(Bitmap(4, 4, kRedPixel)));
    engine.graphics.Blit(*material, target.get());
    if (CompilerCodeResident() == 0) GTEST_SKIP() << "this renderer has no compiler library of its own";
    engine.scenes.Load("Test");
    Frames();
    const int64_t released = CompilerCodeResident();

    // The same linked shader over a smoothed picture: the renderer compiles a variant for it, and links nothing.
    const TexturePtr smooth = Texture::Create(Bitmap(4, 4, kGreenPixel));
    smooth->filter = Texture::Filter::Smooth;
    material->SetTexture("_MainTex", smooth);
    engine.graphics.Blit(*material, target.get());
    const int64_t compiling = CompilerCodeResident();
    ASSERT_GT(compiling, released + 4096);
    Seconds(2.5f);
    EXPECT_LT(CompilerCodeResident(), released + (compiling - released) / 4);
    engine.graphics.Blit(*material, target.get());
    EXPECT_TRUE(engine.graphics.Read(target.get()) == Bitmap(4, 4, kGreenPixel));
}

TEST_F(GraphicsTest, AListedMixIsCompiledBesideTheGameSoItsFirstDrawCompilesNothing) {
    // Names no earlier run used, so that the renderer's cache holds nothing for either.
    const std::string run = std::to_string(std::random_device()()) + std::to_string(std::time(nullptr));
    for (const char* name : {"Listed", "Unlisted"}) {
        WriteFile(folder / (std::string(name) + ".frag"),
                  fmt::format("#pragma name \"{}\"\n#pragma blend opaque\nuniform sampler2D _MainTex;\n"
                              "uniform vec4 _{}{};\nvoid main() {{ fragment = texture(_MainTex, uv) + _{}{}; }}",
                              name, name, run, name, run));
    }
    const auto readied = ReadyingGraphics("# The one mix.\nListed | rgba | rgba point clamp pot pot\n", 2);
    Graphics& graphics = *readied;
    while (graphics.CompileNext()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (CompilerCodeResident() == 0) GTEST_SKIP() << "this renderer has no compiler library of its own";

    const auto firstDraw = [&](const char* shader, Pixel color) {
        graphics.ReleaseCompilerCode();
        const int64_t before = CompilerCodeResident();
        const TexturePtr target = Texture::Create(4, 4);
        const MaterialPtr material = graphics.CreateMaterial(shader);
        material->SetTexture("_MainTex", Texture::Create(Bitmap(4, 4, color)));
        graphics.Blit(*material, target.get());
        EXPECT_TRUE(graphics.Read(target.get()) == Bitmap(4, 4, color)) << shader;
        return CompilerCodeResident() - before;
    };
    // Its code is taken from the cache, which reads a small part of what a compile runs through.
    const int64_t listed = firstDraw("Listed", kRedPixel), unlisted = firstDraw("Unlisted", kGreenPixel);
    EXPECT_LT(listed, unlisted / 2) << listed << " KB read for the listed mix, " << unlisted << " for the other";
    EXPECT_EQ(graphics.MetVariants(),
              (std::vector<std::string>{"Listed | rgba | rgba point clamp pot pot", "read | rgba",
                                        "Unlisted | rgba | rgba point clamp pot pot"}));
}

TEST_F(GraphicsTest, AListedClearOfAPieceOfTheCanvasIsReadiedSoTheFirstUnwrapCompilesNothing) {
    // The renderer clears less than a whole target by drawing, with code of its own that a kept picture's first
    // unwrap would otherwise compile in the middle of a scene.
    WriteUnseenShader(folder / "unlisted.frag", "Unlisted");
    const auto readied = ReadyingGraphics("clear | rgba\nread | rgba\n", 1);
    Graphics& graphics = *readied;
    while (graphics.CompileNext()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (CompilerCodeResident() == 0) GTEST_SKIP() << "this renderer has no compiler library of its own";

    const TexturePtr picture = Texture::Create(Bitmap(8, 8, kRedPixel));
    const auto compiledFor = [&](const auto& draw) {
        graphics.ReleaseCompilerCode();
        const int64_t before = CompilerCodeResident();
        draw();
        graphics.Finish();
        return CompilerCodeResident() - before;
    };
    // Nothing is drawn into it: what the unwrap leaves is the cleared piece.
    const int64_t cleared = compiledFor([&] { graphics.Unwrap(DrawList(), picture); });
    EXPECT_TRUE(graphics.Read(picture.get()) == Bitmap(8, 8));
    const int64_t unlisted = compiledFor([&] { graphics.Blit(*graphics.CreateMaterial("Unlisted"), picture.get()); });
    EXPECT_LT(cleared, unlisted / 2) << cleared << " KB read for the clear, " << unlisted << " for the unlisted mix";
    EXPECT_THAT(graphics.MetVariants(), testing::Contains("clear | rgba"));
}

TEST_F(GraphicsTest, TheCodeThatLoadingRanGoesBackAfterTheFirstFrameAndACompilersAsTheReadyingGoesOn) {
    // Their first draws compile, each bringing the compiler's code back.
    WriteUnseenShader(folder / "fresh.frag", "Fresh");
    WriteUnseenShader(folder / "later.frag", "Later");
    const auto readied = ReadyingGraphics("read | rgba\n", 1);
    Graphics& graphics = *readied;
    const auto compileOn = [&](const char* shader) {
        graphics.Blit(*graphics.CreateMaterial(shader), Texture::Create(4, 4).get());
        graphics.Finish();
        return CodeResident();
    };
    // As loading does, and then the first frame.
    const int64_t loaded = compileOn("Fresh");
    graphics.CompileNext();
    EXPECT_LT(CodeResident(), loaded / 2) << loaded << " KB of code resident before the first frame";
    const int64_t compiled = compileOn("Later");
    while (graphics.CompileNext()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // What ran since, this test's own code and the renderer's, is read back as it runs.
    EXPECT_LT(CodeResident(), compiled / 2) << compiled << " KB of code resident before the readying ended";
}

TEST_F(GraphicsTest, AListedProgramIsLinkedFromWhatItsReadyingStoredNotCompiledAgainInTheGame) {
    // Nothing for it is stored before its readying.
    WriteUnseenShader(folder / "fresh.frag", "Fresh");
    const auto readied = ReadyingGraphics("Fresh | rgba\n", 1);
    Graphics& graphics = *readied;
    const MaterialPtr material = graphics.CreateMaterial("Fresh");
    // Its readying takes a compile; linked at once, the game's thread would compile it again beside it.
    graphics.CompileNext();
    EXPECT_EQ(material->GetShader().Program(), 0U);
    while (graphics.CompileNext()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_NE(material->GetShader().Program(), 0U);
}

TEST_F(GraphicsTest, ABadLineOfTheListedMixesIsNamed) {
    WriteFile(folder / "two.frag",
              "#pragma name \"Two\"\nuniform sampler2D _A;\nuniform sampler2D _B;\n"
              "void main() { fragment = texture(_A, uv) + texture(_B, uv) * tint; }");
    WriteFile(folder / "variants.txt",
              "Two | screen | rgba point clamp pot npot | coverage smooth repeat npot pot\n"
              "Two | bgra | bgra mipmapped clamp npot npot | rgba point repeat pot pot nearest\n"
              "read | bgra\n");
    EXPECT_NO_THROW(Graphics(*engine.platform, engine.clock, folder.Path()));
    for (const char* bad : {"Nobody | screen", "Two | somewhere", "Two | rgba | rgba point clamp pot", "Two",
                            "Two | screen | rgba point clamp pot pot far"}) {
        WriteFile(folder / "variants.txt", bad);
        EXPECT_THAT([&] { Graphics(*engine.platform, engine.clock, folder.Path()); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("variants.txt")))
            << bad;
    }
}

TEST_F(GraphicsTest, ShadersCompileAndBadAssetsAreNamed) {
    int compiled = 0;
    EXPECT_NO_THROW(while (engine.graphics.CompileNext())++ compiled);
    EXPECT_GT(compiled, 10);
    EXPECT_FALSE(engine.graphics.CompileNext());
    // Those marked late are left to their first draw, which links them.
    int late = 0;
    for (auto& [name, shader] : Shader::LoadFolder(engine.ContentPath("shaders"))) {
        if (!shader.late) continue;
        ++late;
        const MaterialPtr material = engine.graphics.CreateMaterial(name);
        EXPECT_FALSE(material->GetShader().IsCompiled()) << name;
        EXPECT_NO_THROW(engine.graphics.Blit(*material, Texture::Create(4, 4).get())) << name;
        EXPECT_TRUE(material->GetShader().IsCompiled()) << name;
    }
    EXPECT_GT(late, 0);
    WriteFile(folder / "bad.frag", "#pragma name \"Bad\"\nvoid main() { fragment = nonsense; }");
    const auto names = [](const char* what) { return testing::ThrowsMessage<ContentError>(testing::HasSubstr(what)); };
    EXPECT_THAT([&] { Shader::LoadFolder(folder.Path()).at("Bad").Use(); }, names("bad.frag"));
    WriteFile(folder / "kept.frag", "#pragma name \"Kept\"\n#pragma keep 8 8\nuniform float _Time;\nvoid main() {}");
    EXPECT_THAT([&] { Shader::LoadFolder(folder.Path()); }, names("kept.frag"));
    std::filesystem::remove(folder / "kept.frag");
    WriteFile(folder / "tinted.frag", "#pragma name \"Tinted\"\n#pragma untinted \"Nothing\"\nvoid main() {}");
    EXPECT_THAT([&] { Shader::LoadFolder(folder.Path()); }, names("tinted.frag"));
    EXPECT_THAT([&] { engine.pictures.Get("no/such"); }, names("no/such"));
    EXPECT_THAT([&] { engine.graphics.CreateMaterial("Nothing"); }, names("Nothing"));
}

}  // namespace
}  // namespace holeshot
