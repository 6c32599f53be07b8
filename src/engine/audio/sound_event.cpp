/*
 * Reads sound events from JSON files and checks them while loading, so that playing can rely on
 * them. Each event's parameters are read first, since its gain, pitch and layers may only follow
 * parameters it declares. Evaluating a response at play time then multiplies its factor by its
 * curves.
 */
#include "engine/audio/sound_event.h"

#include "engine/base/data_node.h"
#include "engine/base/files.h"

namespace holeshot {
namespace {

/// Reads a factor such as "gain" and its curves, "gainBy".
SoundResponse ReadResponse(const DataNode& node, const std::string& field, const SoundParameters& parameters) {
    SoundResponse response;
    node.Read(field, response.factor);
    if (response.factor <= 0) node[field].Fail("must be above 0");

    const auto curves = node.Find(field + "By");
    if (!curves) return response;
    for (const auto& [parameter, keys] : curves->Fields()) {
        if (!parameters.contains(parameter)) keys.Fail("is not one of the event's parameters");
        const auto curve = keys.As<AnimationCurve>();
        if (curve.Keys().empty()) keys.Fail("must have a key");
        // Checking the keys is enough, because a curve stays between neighbouring keys. Gains and
        // pitches therefore cannot turn negative.
        if (std::ranges::any_of(curve.Keys(), [](Vec2 key) { return key.y < 0; })) keys.Fail("must not go below 0");
        response.curves.emplace_back(parameter, curve);
    }
    return response;
}

SoundLayer ReadLayer(const DataNode& node, const std::string& sampleFolder, const SoundParameters& parameters) {
    SoundLayer layer{.samplePath = sampleFolder + "/" + node["sample"].As<std::string>() + ".wav",
                     .loop = node.Get("loop", false),
                     .gain = ReadResponse(node, "gain", parameters),
                     .pitch = ReadResponse(node, "pitch", parameters)};
    // A missing sample is reported while loading, though the sample itself is not decoded until it
    // is played.
    if (!FileExists(layer.samplePath)) node["sample"].Fail("there is no " + layer.samplePath);
    return layer;
}

SoundEvent ReadEvent(const DataNode& node, const std::string& sampleFolder) {
    SoundEvent event;
    if (const auto parameters = node.Find("parameters")) {
        // These values serve both as the defaults and as the list of names that curves may refer
        // to.
        for (const auto& [name, value] : parameters->Fields()) event.parameters[name] = value.As<float>();
    }
    event.gain = ReadResponse(node, "gain", event.parameters);
    node.Read("smoothing", event.smoothing);
    if (event.smoothing <= 0) node["smoothing"].Fail("must be above 0");
    for (const DataNode& layer : node["layers"].Items()) {
        event.layers.push_back(ReadLayer(layer, sampleFolder, event.parameters));
    }
    if (event.layers.empty()) node["layers"].Fail("must not be empty");
    return event;
}

}  // namespace

float SoundResponse::Evaluate(const SoundParameters& parameters) const {
    float value = factor;
    // `at` finds each parameter because loading rejected curves for undeclared ones, and a sound
    // starts with a copy of all the event's parameters. A factor of 0.5 with curves at 0.8 and 0.5
    // gives 0.2.
    for (const auto& [parameter, curve] : curves) value *= curve.Evaluate(parameters.at(parameter));
    return value;
}

SoundEvents LoadSoundEvents(const std::string& eventFolder, const std::string& sampleFolder) {
    SoundEvents events;
    for (const std::string& fileName : ListFiles(eventFolder, ".json")) {
        const DataNode file = DataNode::Load(eventFolder + "/" + fileName);
        for (const DataNode& entry : file.Items()) {
            // Events that differ only in their samples, as the engines do, share an entry.
            const DataNode names = entry["name"];
            for (const DataNode& nameNode : names.IsList() ? names.Items() : std::vector{names}) {
                const auto name = nameNode.As<std::string>();
                // The map spans all files, so a name may not be repeated in another file either.
                if (events.contains(name)) nameNode.Fail("is the name of another event");
                // The entry is read again for each name, because the sample paths depend on it:
                // sample "a" of event "b" is "b/a.wav" below the sample folder.
                events[name] = ReadEvent(entry, sampleFolder + "/" + name);
            }
        }
        // Has to wait until all entries are read, or fields still to be read would count as
        // unread.
        file.RejectUnreadFields();
    }
    return events;
}

}  // namespace holeshot
