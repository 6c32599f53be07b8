/*
 * Renders the game's sounds into memory and measures them: peaks for loudness, single frequencies
 * for pitch, and steps between neighbouring samples for clicks. A Booth holds an engine with an
 * empty scene; a test plays events in it, changes parameters and then records by running frames.
 * Changes take time to settle, so steady sounds are measured through Settled, while Record serves
 * where the timing itself matters. The remaining tests check the sample files and the errors for
 * bad event files.
 */
#include "engine/audio/audio.h"

#include <complex>
#include <numeric>

#include "engine/audio/sound_emitter.h"
#include "engine/audio/sound_listener.h"
#include "engine/base/data_node.h"
#include "engine/base/files.h"
#include "engine/base/wav.h"
#include "support/engine_test.h"

namespace holeshot {
namespace {

using Samples = std::vector<float>;

const std::pair<std::string, float> kFiringsPerTurn[] = {
    {"engine/three", 1.5f}, {"engine/four", 2}, {"engine/boxer", 2},  {"engine/six", 3},
    {"engine/v8", 4},       {"engine/v12", 6},  {"engine/rotary", 2},
};

/// An engine with one empty scene, and what it plays.
struct Booth {
    explicit Booth(AudioOutput output = AudioOutput::Loopback)
        : engine({.dataFolder = folder.Path(), .audio = output}) {
        engine.scenes.Register("Booth", [](Scene&) {});
        engine.scenes.Load("Booth");
        engine.RunFrame(0, 0);
    }

    Object& Add() { return engine.scenes.Active()->Add(""); }

    // The parameters are set once the sound is already playing, so they count as changes that need
    // time to take hold.
    SoundEmitter& Play(const std::string& event, const SoundParameters& parameters = {}) {
        auto& emitter = Add().Add<SoundEmitter>(event);
        emitter.Play();
        for (const auto& [name, value] : parameters) emitter.SetParameter(name, value);
        return emitter;
    }

    // Time passes in whole frames of a sixtieth, so 0.1 seconds is 6 frames. Calls follow on from
    // each other without a gap, which the timed tests rely on.
    Samples Record(float seconds) {
        for (int frame = 0; frame < RoundHalfEven(seconds * 60); ++frame) engine.RunFrame(1.0f / 60, 0);
        return engine.GetAudio().TakeRendered();
    }

    /// Once the last change has taken hold.
    Samples Settled(float seconds = 0.5f) {
        // Taken and thrown away, so that the next recording holds nothing from before the change
        // settled.
        Record(0.8f);
        return Record(seconds);
    }

    // Must stay above the engine: members are made in this order, and the engine is given the
    // folder's path. It also outlives the engine.
    TempFolder folder;
    Engine engine;
};

// The recording must not be empty, since minmax needs at least one sample.
float Peak(const Samples& samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

// A click is a sudden jump between two samples, so it shows here even when it is no louder than
// the sound around it.
float LargestStep(const Samples& samples) {
    float largest = 0;
    for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

/// The amplitude of one frequency.
float Strength(const Samples& samples, float frequency) {
    // Turning the sum by one sample's angle at each step adds up one term of a Fourier transform.
    // Doubling it and dividing by the sample count gives about A for a sine of amplitude A, if the
    // recording holds many of its cycles.
    const auto turn = std::polar(1.0, 2.0 * kPi * frequency / kSampleRate);
    std::complex<double> sum;
    for (double sample : samples) sum = sum * turn + sample;
    return static_cast<float>(2 * std::abs(sum) / static_cast<double>(samples.size()));
}

/// The strongest frequency in a range, to half a percent.
float Pitch(const Samples& samples, float low, float high) {
    std::pair<float, float> best;
    // Pairs compare by strength first, so the frequency only rides along with the strongest.
    for (float at = low; at < high; at *= 1.005f) best = std::max(best, {Strength(samples, at), at});
    return best.second;
}

TEST(Audio, PitchFollowsAParameter) {
    Booth booth;
    auto& turbo = booth.Play("car/turbo", {{"Throttle", 1}});
    for (const auto& [spool, hertz] : {std::pair{0.5f, 3060.0f}, {1.0f, 4680.0f}}) {
        turbo.SetParameter("Spool", spool);
        EXPECT_NEAR(Pitch(booth.Settled(0.1f), 1000, 8000), hertz, hertz * 0.02f);
    }
}

TEST(Audio, EachEngineSoundsItsFiringNoteAtAnyRevsAndIsLouderOnThrottle) {
    for (const auto& [event, firings] : kFiringsPerTurn) {
        Booth booth;
        auto& engine = booth.Play(event);
        for (float rpm : {900, 3200, 6000, 9000}) {
            SCOPED_TRACE(testing::Message() << event << " at " << rpm);
            // For the V8 at 900 rpm: 15 turns a second times 4 firings is 60 Hz.
            const float note = rpm / 60 * firings;
            engine.SetParameter("RPM", rpm);
            engine.SetParameter("Throttle", 0);
            const Samples coasting = booth.Settled();
            engine.SetParameter("Throttle", 1);
            const Samples pulling = booth.Settled();

            // Searched only within 15 percent of the note, since an overtone may well be stronger
            // than the note itself.
            EXPECT_NEAR(Pitch(coasting, note * 0.85f, note * 1.15f), note, note * 0.02f);
            EXPECT_NEAR(Pitch(pulling, note * 0.85f, note * 1.15f), note, note * 0.02f);
            EXPECT_GT(Peak(pulling), Peak(coasting));
        }
    }
}

TEST(Audio, NoTwoEnginesHaveTheSameOvertones) {
    constexpr float kRpm = 4200;
    std::map<std::string, std::vector<float>> overtones;
    for (const auto& [event, firings] : kFiringsPerTurn) {
        Booth booth;
        booth.Play(event, {{"RPM", kRpm}, {"Throttle", 1}});
        const Samples sound = booth.Settled(0.2f);
        // Orders count in half turns, because an engine may fire 1.5 times a turn. At 4200 rpm
        // they lie 35 Hz apart, and that engine's note of 105 Hz is order 3.
        for (float order = 1; order <= 64; ++order) overtones[event].push_back(Strength(sound, order * kRpm / 120));
    }
    // The 0.0 makes the sum a double; a plain 0 would cut it to a whole number at each step.
    const auto dot = [](const auto& a, const auto& b) {
        return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
    };
    for (const auto& [first, a] : overtones) {
        for (const auto& [second, b] : overtones) {
            // Leaves out each engine against itself and the second look at each pair.
            if (first >= second) continue;
            // The cosine between the two lists: 1 for the same mix of overtones however loud
            // either is, lower the more the mixes differ.
            EXPECT_LT(dot(a, b) / std::sqrt(dot(a, a) * dot(b, b)), 0.9) << first << " and " << second;
        }
    }
}

TEST(Audio, NoSampleJumpsWhereItEndsOrRepeats) {
    const std::string folder = ProgramFolder() + "/assets/sounds/";
    const auto files = ListFiles(folder, ".wav");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const auto whole = DecodeWav(ReadFile(folder + file)).value();
        const Samples samples(whole.begin(), whole.end());
        // Going from the last sample back to the first may be no bigger a jump than the sound
        // makes within itself.
        EXPECT_LE(std::abs(samples.front() - samples.back()), LargestStep(samples)) << file;
    }
}

TEST(Audio, ADragRaceAtFullCryDoesNotClip) {
    for (const auto& [event, firings] : kFiringsPerTurn) {
        Booth booth;
        SoundEmitter* engines[] = {&booth.Play(event, {{"Throttle", 1}}),
                                   &booth.Play("engine/v8", {{"Throttle", 1}, {"MasterVolume", 0.5f}})};
        for (float volume : {0.6f, 0.3f})
            booth.Play("car/turbo", {{"Throttle", 1}, {"Spool", 1}, {"MasterVolume", volume}});
        booth.Play("car/tire", {{"Traction", 0}});
        booth.Play("car/nitrous", {{"Active", 1}});
        booth.Play("race/countdown");
        float peak = 0;
        // Forty steps of 0.1 seconds, so the sweep lasts 4 seconds and spans the whole countdown.
        for (float rpm = 3000; rpm < 9000; rpm += 150) {
            for (SoundEmitter* engine : engines) engine->SetParameter("RPM", rpm);
            peak = std::max(peak, Peak(booth.Record(0.1f)));
        }
        // The lower bound keeps silence from passing as a mix that does not clip.
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.5f), testing::Lt(1))) << event;
    }
}

TEST(Audio, TheCountdownBeepsEachSecondAndEndsHigher) {
    Booth booth;
    booth.engine.GetAudio().PlayOneShot("race/countdown");
    for (float hertz : {660, 660, 660}) {
        // The three recordings of each round add up to exactly one second, so every round starts
        // on a beep. The beep must be over within 0.4 seconds, as the last 0.6 are silent.
        EXPECT_NEAR(Pitch(booth.Record(0.1f), 400, 2000), hertz, 10);
        booth.Record(0.3f);
        EXPECT_LT(Peak(booth.Record(0.6f)), 0.001f);
    }
    EXPECT_NEAR(Pitch(booth.Record(0.1f), 400, 2000), 1320, 10);
}

TEST(Audio, TheMasterVolumeScalesTheOutput) {
    Booth booth;
    EXPECT_EQ(booth.engine.GetAudio().FindVolumeControl("vca:/Music"), nullptr);
    VolumeControl* master = booth.engine.GetAudio().FindVolumeControl("vca:/Master");
    booth.Play("car/horn");
    const float full = Peak(booth.Settled(1));
    ASSERT_GT(full, 0.1f);
    // The volume is held to at most 1: setting 7 sounds no louder than the untouched master.
    for (const auto& [set, heard] : {std::pair{0.25f, 0.25f}, {0.0f, 0.0f}, {7.0f, 1.0f}}) {
        master->SetVolume(set);
        EXPECT_NEAR(Peak(booth.Settled(1)) / full, heard, 0.01f);
    }
}

TEST(SoundEmitter, StopsWithItsObject) {
    Booth booth;
    Object& car = booth.Add();
    car.Add<SoundEmitter>("car/horn").playOnStart = true;
    EXPECT_GT(Peak(booth.Settled()), 0.1f);
    car.SetActive(false);
    // Exactly zero and not merely quiet, once any fade has run out in the part that Settled drops.
    EXPECT_EQ(Peak(booth.Settled()), 0);
    car.SetActive(true);
    EXPECT_GT(Peak(booth.Settled()), 0.1f);
    car.Destroy();
    EXPECT_EQ(Peak(booth.Settled()), 0);

    booth.Play("car/horn");
    // Loading the scene anew must silence what played in the old one, though nothing stopped the
    // horn itself.
    booth.engine.scenes.Load("Booth");
    EXPECT_EQ(Peak(booth.Settled()), 0);
}

TEST(SoundEmitter, StartsChangesAndStopsWithoutAClick) {
    Booth booth;
    // Coasting at idle is the smoothest sound there is, so a click stands out.
    auto& engine = booth.Play("engine/v8", {{"RPM", 1000}});
    const float steady = LargestStep(booth.Settled(3));
    Samples sound;
    for (int round = 0; round < 30; ++round) {
        // The rounds take turns at playing, changing the volume and stopping. The first Play comes
        // while the engine is already running, and the volume alternates between 1 and 0.1.
        if (round % 3 == 0) engine.Play();
        if (round % 3 == 1) engine.SetParameter("MasterVolume", round % 2 ? 0.1f : 1);
        if (round % 3 == 2) engine.Stop();
        // Joined end to end, so a jump between two recordings is measured too.
        std::ranges::copy(booth.Record(0.25f), std::back_inserter(sound));
    }
    EXPECT_LT(LargestStep(sound), steady * 1.5f);
}

TEST(SoundEmitter, FadesWithDistanceFromTheListener) {
    Booth booth;
    auto& horn = booth.Play("car/horn");
    horn.fade = SoundFade{.fullWithin = 10, .silentBeyond = 110};
    // Taken before there is a listener, when distance does not count; the last check returns to
    // this once the listener is gone.
    const float full = Peak(booth.Settled(1));
    Object& ears = booth.Add();
    ears.Add<SoundListener>();
    // At 60, halfway from 10 to 110, half of the range is left, and its square is the 0.25 heard.
    for (const auto& [distance, heard] : {std::pair{8.0f, 1.0f}, {60.0f, 0.25f}, {120.0f, 0.0f}}) {
        ears.SetPosition({distance, 0, 0});
        EXPECT_NEAR(Peak(booth.Settled(1)) / full, heard, 0.01f);
    }
    ears.Destroy();
    EXPECT_NEAR(Peak(booth.Settled(1)), full, 0.01f);
}

TEST(SoundEmitter, BehavesTheSameWithOrWithoutAnOutput) {
    // Without an output there is nothing to record, but the frames must still move the sounds'
    // time on.
    for (AudioOutput output : {AudioOutput::None, AudioOutput::Loopback}) {
        Booth booth(output);
        auto& countdown = booth.Play("race/countdown");
        auto& tire = booth.Play("car/tire");
        EXPECT_EQ(tire.GetParameter("Traction"), 1);
        tire.SetParameter("Traction", 0.5f);
        // Not a number, so it must be ignored: the 0.5 set before it is what is read at the end,
        // even after Stop.
        tire.SetParameter("Traction", std::nanf(""));
        // The countdown ends between 3.8 and 4 seconds, while the tire plays on until it is
        // stopped.
        booth.Record(3.8f);
        EXPECT_TRUE(countdown.IsPlaying());
        booth.Record(0.2f);
        EXPECT_FALSE(countdown.IsPlaying());
        EXPECT_TRUE(tire.IsPlaying());
        tire.Stop();
        EXPECT_FALSE(tire.IsPlaying());
        EXPECT_EQ(tire.GetParameter("Traction"), 0.5f);

        EXPECT_TRUE(booth.engine.GetAudio().HasEvent("police/siren"));
        EXPECT_FALSE(booth.engine.GetAudio().HasEvent("police/whistle"));
        EXPECT_THROW(booth.Play("police/whistle"), ContentError);
    }
}

TEST(SoundEvents, ABadFileIsRefusedWithThePlaceOfTheFault) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("name": "a", "layers": [{"sample": "s"}])", R"(field "name": is the name of another event)"},
        {R"("name": "b", "layers": [])", R"(field "layers": must not be empty)"},
        {R"("name": "b", "layers": [{"sample": "t"}])", R"(field "layers", entry 0, field "sample": there is no)"},
        {R"("name": "b", "layers": [{"sample": "s", "pitch": 0}])", R"(field "layers", entry 0, field "pitch": must)"},
        {R"("name": "b", "layers": [{"sample": "s"}], "gian": 1)", R"(field "gian": is not known)"},
        {R"("name": "b", "gainBy": {"RPM": [[0, 1]]})", R"(field "gainBy", field "RPM": is not one of)"},
    };
    const TempFolder folder;
    // Both event names have a sample s in the folder of their name, so a complaint about a missing
    // sample can only mean t.
    for (const char* sample : {"a/s.wav", "b/s.wav"}) WriteFile(folder / sample, EncodeWav({0}));
    for (const auto& [entry, complaint] : cases) {
        // The faulty entry follows a good one, so the message must name entry 1 and the field
        // within it.
        WriteFile(folder / "bad.json", R"([{"name": "a", "layers": [{"sample": "s"}]}, {)" + entry + "}]");
        EXPECT_THAT([&] { LoadSoundEvents(folder.Path(), folder.Path()); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("bad.json: entry 1, " + complaint)));
    }
}

}  // namespace
}  // namespace holeshot
