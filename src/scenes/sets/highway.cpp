#include "scenes/sets/highway.h"

#include "engine/engine.h"
#include "scenes/sets/scenery.h"
#include "vehicle/car_templates.h"
#include "vehicle/rendering/anim_gif.h"
#include "world/road/follow_in_steps.h"
#include "world/road/road_layers.h"
#include "world/traffic/traffic_car.h"

namespace holeshot {
namespace {

constexpr float kLength = 48, kPixelsPerUnit = 24;
constexpr Row kWhole{0, kLength};
constexpr float kParapetZ = -8.7f, kLayByZ = 8.6f, kWallZ = 10.5f, kSignZ = 10.8f, kStreetZ = 26;
/// The road is elevated, so what stands beside it begins out of sight below.
constexpr float kStreetY = -1.8f, kStreetPixelsPerUnit = 17;

Flat Art(const std::string& name, float pixelsPerUnit = kPixelsPerUnit, Flat::Kind kind = Flat::Kind::Cutout) {
    return {"places/highway/" + name, pixelsPerUnit, kind};
}

/// What every piece has. The deck is its widest picture, and so gives it its length.
void AddRoadway(Object& piece, const std::string& deck = "deck") {
    // From the cruise camera, at any speed in any lane, the parapet hides the deck's first unit behind it.
    AddFloor(piece, {Art(deck).picture, {kPixelsPerUnit, 10}, kWallZ, kParapetZ + 1}, kWhole);
    AddProps(piece, Art("wall"), kWhole, kWallZ);
    // Its foot goes on below the screen's edge, however tall the view.
    Flat parapet = Art("parapet", 48, Flat::Kind::Solid);
    parapet.skirt = 6;
    AddProps(piece, parapet, kWhole, kParapetZ, -4.5f);
    AddProps(piece, Art("lamp"), {10, kLength, kLength / 2}, kWallZ + 0.1f);
    // Under the surface, where traffic that looks for a clear lane finds them.
    for (const float x : {kLength / 4, kLength * 3 / 4}) {
        Object& pier = piece.AddChild("Pier", {x, -3, 0});
        pier.layer = kRoadLayer;
        pier.Add<BoxCollider>(Vec3(1, 1, kWallZ - kParapetZ));
    }
}

void AddSign(Object& piece, const char* name, float x = kLength / 2) { AddProp(piece, Art(name), {x, 0, kSignZ}); }

/// The street below the road, which low qualities leave out.
Flat Street(const std::string& name) {
    Flat flat = Art(name, kStreetPixelsPerUnit);
    flat.minQuality = Graphics::kFarLayers;
    return flat;
}

void AddBuildings(Object& piece, const char* name) { AddProp(piece, Street(name), {kLength / 2, kStreetY, kStreetZ}); }

void AddMovingSign(Object& piece, const Flat& board, Vec3 foot) {
    constexpr float kFps = 6;
    const TexturePtr picture = piece.GetEngine().pictures.Get(board.picture);
    const Vec2 size = Vec2(picture->Size()) / board.pixelsPerUnit;
    AddFlipBook(piece.AddChild("Sign", foot + kUp * (size.y / 2)), Mesh::Upright(size), picture, board.picture, kFps)
        .minQuality = board.minQuality;
}

void BuildOpenRoad(Object& piece) { AddRoadway(piece); }

void BuildSoundWall(Object& piece) {
    AddRoadway(piece);
    AddProps(piece, Art("sound_wall"), kWhole, kSignZ, 0.5f);
}

void BuildJunction(Object& piece) {
    AddRoadway(piece, "deck_no_passing");
    AddProps(piece, Art("chevrons"), kWhole, kWallZ - 0.05f, 0.12f);
    AddSign(piece, "sign_exit");

    Object& zone = piece.AddChild("No passing", {kLength / 2, 1, 0});
    auto& triggers = zone.Add<RoadLaneTriggers>();
    for (Ref<BoxCollider>* side : {&triggers.leftLanesBlockedCollider, &triggers.rightLanesBlockedCollider}) {
        // Short of the ends, so that a bus has left one zone before it enters the next.
        *side = zone.Add<BoxCollider>(Vec3(kLength - 12, 1, kWallZ - kParapetZ));
        (*side)->isTrigger = true;
    }
}

void BuildBridge(Object& piece) {
    AddRoadway(piece);
    AddSign(piece, "pylon");
}

void BuildTunnel(Object& piece) {
    AddRoadway(piece);
    AddProps(piece, Art("tunnel", kPixelsPerUnit, Flat::Kind::Solid), kWhole, kSignZ);
}

void BuildLayBy(Object& piece, const std::vector<const ParkedCarObject*>& cars) {
    constexpr float kBodyHeight = 0.85f;
    AddRoadway(piece, "deck_lay_by");
    AddSign(piece, "phone", 9);
    for (const float x : {16.0f, 24.0f, 32.0f}) {
        auto& place = piece.AddChild("Parking place", {x, 0, kLayByZ}).Add<ParkedCarHandler>();
        place.carObjects = cars;
        place.obj = place.GetObject().AddChild("Parked car", {0, kBodyHeight, 0});
        place.obj->Add<MeshRenderer>(Mesh::Upright(Vec2(kBodyTextureSize) / kCarPixelsPerUnit));
        AddCarShadow(*place.obj).minQuality = Graphics::kMinorDetail;
    }
}

/// Open road with one thing beside it.
Template RoadWith(Template add) {
    return [add](Object& piece) {
        AddRoadway(piece);
        add(piece);
    };
}

Object& AddFollower(Object& parent, std::string name, Object& player, float step) {
    Object& follower = parent.AddChild(std::move(name));
    follower.Add<FollowInSteps>(player, step);
    return follower;
}

}  // namespace

HighwayObjects HighwayPieces(std::vector<const ParkedCarObject*> parkedCars) {
    HighwayObjects pieces;
    pieces.RoadTemplates = {
        BuildOpenRoad,
        BuildSoundWall,
        BuildJunction,
        BuildBridge,
        [parkedCars](Object& piece) { BuildLayBy(piece, parkedCars); },
        RoadWith([](Object& piece) { AddSign(piece, "sign_limit"); }),
        RoadWith([](Object& piece) { AddSign(piece, "sign_port"); }),
        RoadWith([](Object& piece) { AddBuildings(piece, "offices"); }),
        RoadWith([](Object& piece) { AddBuildings(piece, "flats"); }),
        RoadWith([](Object& piece) { AddBuildings(piece, "refinery"); }),
        RoadWith([](Object& piece) {
            AddMovingSign(piece, Art("matrix"), {kLength / 2, 0, kSignZ});
        }),
        RoadWith([](Object& piece) {
            AddMovingSign(piece, Street("billboard"), {kLength / 2, kStreetY, kStreetZ});
        }),
    };
    pieces.TunneledRoadTemplates = {BuildTunnel};
    pieces.BridgedRoadTemplates = {BuildBridge};
    // Every piece is as long as its deck. Measuring them would build each one, and wait for all their pictures.
    for (const auto& [templates, lengths] : {std::pair{&pieces.RoadTemplates, &pieces.RoadLength},
                                             {&pieces.TunneledRoadTemplates, &pieces.TunneledRoadLength},
                                             {&pieces.BridgedRoadTemplates, &pieces.BridgedRoadLength}}) {
        lengths->assign(templates->size(), kLength);
    }
    return pieces;
}

void StartDecodingPieces(Pictures& pictures) {
    for (const char* name : {"wall", "lamp", "sound_wall", "chevrons", "sign_exit", "pylon", "phone", "sign_limit",
                             "sign_port", "offices", "flats", "refinery"}) {
        pictures.Get(Art(name).picture)->StartDecoding();
    }
}

void BuildHighwaySurroundings(Object& parent, Object& player, float reach) {
    AddRoadCollider(AddFollower(parent, "Ground", player, kLength), -reach - kLength, reach + kLength).layer =
        kRoadLayer;

    // Each picture is 1024 pixels wide, and moves on by its own width.
    constexpr float kSkylineWidth = 2048, kRooftopsWidth = 320;
    const auto threeWide = [](float width) { return Row{-1.5f * width, 1.5f * width}; };
    // The lowest quality shows the night sky instead of the city. The road hides its foot, and the wall's solid foot
    // the next 28 units or more from the cruise camera; 24 of them are left out.
    constexpr float kSkylineHidden = 24.0f / (208 * kSkylineWidth / 1024);
    AddBackdrop(AddFollower(parent, "Skyline", player, kSkylineWidth), "places/skyline", 1024 / kSkylineWidth,
                threeWide(kSkylineWidth), 1266, -207, kHighwayCoversViewFrom, true, kSkylineHidden);
    Flat rooftops = Art("rooftops", 1024 / kRooftopsWidth);
    rooftops.minQuality = Graphics::kFarLayers;
    AddProps(AddFollower(parent, "Rooftops", player, kRooftopsWidth), rooftops, threeWide(kRooftopsWidth), 222, -29.6f);
}

MeshRenderer& AddFlipBook(Object& object, Mesh mesh, TexturePtr picture, const std::string& frames, float fps) {
    Engine& engine = object.GetEngine();
    auto& renderer = object.Add<MeshRenderer>(std::move(mesh), engine.graphics.CreateMaterial("Sprite/Emissive"),
                                              std::move(picture));
    auto& book = object.Add<AnimGif>();
    book.fps = fps;
    const auto next = [&] { return frames + "_" + std::to_string(book.frames.size()); };
    while (engine.pictures.Has(next())) book.frames.push_back(engine.pictures.Get(next()));
    return renderer;
}

}  // namespace holeshot
