/*
 * Leaves a parking place empty or fills it: a roll against `spawnChance` switches the car's object
 * on or off, and a car that stays gets its own material with one model's textures and colour.
 */
#include "world/road/parked_car_handler.h"

#include "engine/engine.h"
#include "engine/gfx/renderer.h"

namespace holeshot {

void ParkedCarHandler::RandomizeCar() {
    obj->SetActive(GetRandom().Range(0, 100) < spawnChance);
    if (!obj->IsActive()) return;

    mat = obj->Get<Renderer>()->material =
        GetEngine().graphics.CreateMaterial("Shader Graphs/parkedShader", "m_parked (Instance)");
    const ParkedCarObject& model = *GetRandom().Pick(carObjects);
    mat->SetTexture("_DiffuseTexture", model.diffuse);
    mat->SetTexture("_NormalTexture", model.normal);
    mat->SetTexture("_MaskTexture", model.mask);
    mat->SetColor("_Color", GetRandom().Pick(model.presetColors));
}

}  // namespace holeshot
