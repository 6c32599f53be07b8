/*
 * Dresses an avatar with a layered, upright figure and flat marks on the floor. AddFigure picks
 * the clothes from one number, stacks them as textures in an AvatarRenderer, and returns the
 * animation control tied to the figure's mesh. The shadow and the owner's ring come from one
 * shared helper.
 */
#include "scenes/lobby/avatars.h"

#include "engine/engine.h"

namespace holeshot {
namespace {

constexpr float kPixelsPerUnit = 36;
/// The part of a frame that a figure fills, and the rows below its soles.
constexpr Vec2 kFigurePixels{25, 70};
constexpr float kRowsBelowSoles = 2;

// Lists of different lengths, so that no two of sixteen players look alike.
constexpr const char* kSkins[] = {"fair", "tan", "brown"};
constexpr const char* kTrousers[] = {"denim", "charcoal", "khaki", "moss"};
constexpr const char* kJackets[] = {"red", "sky", "yellow", "teal", "rose", "silver", "plum", "orange"};
constexpr const char* kHair[] = {"cap", "tail", "crop", "spikes", "beanie", "bob"};

void AddFloorMark(Object& avatar, const std::string& picture, Vec2 size) {
    Engine& engine = avatar.GetEngine();
    auto& mark = avatar.AddChild(picture).Add<MeshRenderer>(Mesh::Floor(size), engine.graphics.SharedMaterial("Sprite"),
                                                            engine.pictures.Get("people/avatar/" + picture));
    mark.queue = RenderQueue::OnFloor;
}

}  // namespace

Avatar_AnimatioinControl& AddFigure(Object& avatar, uint32_t look) {
    // A look of 13 gives tan skin, charcoal trousers, a silver jacket and the "tail" hair. With
    // lists of 3, 4, 8 and 6, a whole outfit comes round again after 24 looks.
    const auto pick = [look](const auto& choices) -> std::string { return choices[look % std::size(choices)]; };
    const auto layer = [&](const char* name, const std::string& picture) {
        return AvatarTextures(name, avatar.GetEngine().pictures.Get("people/avatar/" + picture));
    };
    AddFloorMark(avatar, "shadow", {0.9f, 0.7f});

    // The mesh is centred on its object, so raising it by (35 - 2) / 36, about 0.92 units, puts
    // the soles on the ground.
    Object& body = avatar.AddChild("Figure", kUp * (kFigurePixels.y / 2 - kRowsBelowSoles) / kPixelsPerUnit);
    // One frame, as a fraction of the whole texture.
    const Rect firstFrame{Vec2(0), kFigurePixels / Vec2(kBodyTextureSize)};
    auto& renderer = body.Add<MeshRenderer>(Mesh::Upright(kFigurePixels / kPixelsPerUnit, firstFrame));
    body.Add<AvatarRenderer>().textureList = {layer("BASE", "base_" + pick(kSkins) + "-" + pick(kTrousers)),
                                              layer("Jacket", "jacket_" + pick(kJackets)),
                                              layer("Hair", "hair_" + pick(kHair))};
    auto& animation = body.Add<Avatar_AnimatioinControl>();
    animation.rend = renderer;
    return animation;
}

void AddOwnerRing(Object& avatar) { AddFloorMark(avatar, "ring", {1.2f, 1.1f}); }

}  // namespace holeshot
