/*
 * Loads the traffic models into a list that the caller owns. ReadModel takes the driving behaviour
 * and choices from the catalogue entry, then ReadDrawn adds the pictures and measurements from the
 * model's own asset folder. That folder is found by the model's name, so the name has to be read
 * first.
 */
#include "app/content/content_reader.h"
#include "scenes/sets/highway.h"
#include "world/traffic/traffic_model.h"

namespace holeshot {
namespace {

/// What the asset tool made of the model's art.
void ReadDrawn(Engine& engine, TrafficModel& into) {
    const std::string folder = "traffic/" + into.name + "/";
    const auto picture = [&](const char* name) { return engine.pictures.Get(folder + name); };
    Traffic_Object& look = into.look;
    look.diffuse = picture("diffuse");
    // The driving and the parked car share the normal and mask pictures; their diffuse pictures
    // differ.
    look.normal = into.parked.normal = picture("normal");
    look.mask = into.parked.mask = picture("mask");
    look.emission = picture("emission");
    look.well = picture("well");
    into.parked.diffuse = picture("parked");
    into.wheel = picture("wheel");

    const DataNode drawn = DataNode::Load(engine.options.gameFolder + "/assets/" + folder + "model.json");
    into.length = drawn["length"].As<float>();
    // The asset file has a single wheel size, which serves both axles.
    look.frontWheelSize = look.rearWheelSize = drawn["wheelSize"].As<float>();
    look.wheelSpacingFrontRear = drawn["wheelSpacingFrontRear"].As<Vec2>();
    look.baseOffset = drawn["baseOffset"].As<Vec2>();
}

void ReadModel(const Entry& entry, TrafficModel& into) {
    // Refuses a field that is missing as well as one that is there but empty, so these lists have
    // at least one element to pick from.
    const auto requireSome = [&](const char* field, auto& list) {
        entry.Require(field, list);
        if (list.empty()) entry.node[field].Fail("needs at least one entry");
    };
    REQUIRE(name);
    READ(scale);
    READ(changesLanes);
    READ(blinkersOn);
    READ(hasAirBrake);
    READ(speed);
    READ(mass);
    READ(aggression);
    requireSome("lanes", into.lanes);
    requireSome("tones", into.tones);
    requireSome("stockPaints", into.look.stockPaints);
    requireSome("stockRims", into.look.stockRims);
    entry.Read("presetColors", into.parked.presetColors);
    // Lanes are indices into kHighwayLanes, counted from 0. If that table held four lanes, 0 to 3
    // would pass, and -1 or 4 would fail.
    for (const int lane : into.lanes) {
        if (lane < 0 || lane >= std::ssize(kHighwayLanes)) entry.node["lanes"].Fail("there is no such lane");
    }
    // The art field is not used here; the results come from model.json and the pictures.
    entry.node["art"].Skip();
    ReadDrawn(entry.reader.engine, into);
}

}  // namespace

void LoadTraffic(const ContentReader& reader, std::vector<TrafficModel>& models) {
    reader.ReadList("catalogues/traffic.json", models, ReadModel);
}

}  // namespace holeshot
