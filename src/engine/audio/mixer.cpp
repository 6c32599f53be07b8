/*
 * Plays WAV samples through OpenAL, either to a device or into memory, and falls back on the
 * silent base mixer when neither can be set up. Opening picks the mixer; the mixer then hands out
 * voices, each owning one source that plays a buffer shared by all voices of the same sample.
 * Every OpenAL call acts on the current context, so methods select their own context first. Voices
 * must go before their mixer, which deletes the buffers and the context they use.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

#include "engine/base/data_node.h"
#include "engine/base/files.h"
#include "engine/base/wav.h"

namespace holeshot {
namespace {

std::vector<int16_t> LoadSample(const std::string& path) {
    auto samples = DecodeWav(ReadFile(path));
    if (!samples) throw ContentError(path + ": is not one of the game's WAV files");
    return std::move(*samples);
}

/// The system's sound drivers print a page of complaints when they find no card, and cannot be asked not to.
class MutedErrorStream {
public:
    // The member `original` is initialised before this body runs, so it already holds a copy of
    // the real stream when descriptor 2 is redirected.
    MutedErrorStream() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrorStream(const MutedErrorStream&) = delete;
    MutedErrorStream& operator=(const MutedErrorStream&) = delete;
    ~MutedErrorStream() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    const int original = dup(STDERR_FILENO);
};

/// The current context belongs to the process, and a process may hold several engines.
void Use(ALCcontext* context) {
    // Skips the switch when the context is already current, which is the usual case with one
    // engine. Null leaves no context current.
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
}

class SourceVoice final : public Voice {
public:
    SourceVoice(ALCcontext* context, ALuint source) : context(context), source(source) {}
    ~SourceVoice() override {
        Use(context);
        alDeleteSources(1, &source);
    }

    void Set(float gain, float pitch) override {
        Use(context);
        alSourcef(source, AL_GAIN, gain);
        alSourcef(source, AL_PITCH, pitch);
        // Gain and pitch are set before the source starts, so its first samples already have them.
        // Later calls must not play again, since that would restart the sample from its beginning.
        if (!std::exchange(started, true)) alSourcePlay(source);
    }

private:
    ALCcontext* context;
    ALuint source;
    bool started = false;
};

class DeviceMixer : public Mixer {
public:
    DeviceMixer(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}
    ~DeviceMixer() override {
        Use(context);
        for (const auto& [path, buffer] : buffers) alDeleteBuffers(1, &buffer);
        // OpenAL wants this order: a context should not be current when it is destroyed, and a
        // device cannot be closed while it still has a context.
        Use(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    std::unique_ptr<Voice> NewVoice(const std::string& samplePath, bool loop) override {
        Use(context);
        // Fetched before the source is made, so a sample that fails to load throws without leaving
        // a source behind.
        const ALuint buffer = BufferOf(samplePath);
        ALuint source = 0;
        alGenSources(1, &source);
        // OpenAL can run out of sources. The sound then carries on without this voice and still
        // keeps its time.
        if (!source) return nullptr;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source, AL_LOOPING, loop);
        return std::make_unique<SourceVoice>(context, source);
    }

    void SetGain(float gain) override {
        Use(context);
        alListenerf(AL_GAIN, gain);
    }

protected:
    ALCdevice* device;

private:
    ALuint BufferOf(const std::string& samplePath) {
        if (const auto found = buffers.find(samplePath); found != buffers.end()) return found->second;
        // Loaded before the map entry is made. If loading throws, no entry with buffer 0 is left
        // to be found next time.
        const auto samples = LoadSample(samplePath);
        ALuint& buffer = buffers[samplePath];
        alGenBuffers(1, &buffer);
        // The size is in bytes, not samples. OpenAL copies the data, so the vector may go
        // afterwards.
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                     kSampleRate);
        return buffer;
    }

    ALCcontext* context;
    std::map<std::string, ALuint> buffers;
};

class LoopbackMixer final : public DeviceMixer {
public:
    using DeviceMixer::DeviceMixer;

    void Render(float seconds, std::vector<float>& samples) override {
        owed += double{seconds} * kSampleRate;
        // Only whole samples can be rendered, so the remainder carries over and rounding never
        // adds up to drift. With 735.6 owed, 736 are rendered and -0.4 is kept for the next frame.
        const int count = RoundHalfEven(owed);
        if (count <= 0) return;
        owed -= count;
        samples.resize(samples.size() + count);
        alcRenderSamplesSOFT(device, &samples[samples.size() - count], count);
    }

private:
    double owed = 0;
};

template <class Kind>
std::unique_ptr<Mixer> Start(ALCdevice* device, std::initializer_list<std::pair<ALCint, ALCint>> settings) {
    if (!device) return std::make_unique<Mixer>();
    std::vector<ALCint> list;
    // OpenAL takes the settings as one flat list of names and values, ended by a zero.
    for (const auto& [setting, value] : settings) list.insert(list.end(), {setting, value});
    list.push_back(0);
    if (ALCcontext* context = alcCreateContext(device, list.data())) return std::make_unique<Kind>(device, context);
    // No mixer has taken over the device at this point, so it has to be closed here.
    alcCloseDevice(device);
    return std::make_unique<Mixer>();
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open(AudioOutput output) {
    if (output == AudioOutput::None) return std::make_unique<Mixer>();
    // Lives until the function returns, so it covers both opening the device and creating the
    // context.
    const MutedErrorStream muted;
    if (output == AudioOutput::Device) {
        // Nothing is placed in space, so headphone filters would only colour the sound.
        return Start<DeviceMixer>(alcOpenDevice(nullptr), {{ALC_HRTF_SOFT, ALC_FALSE}});
    }
    // Without the limiter, so that a mix that is too loud shows.
    return Start<LoopbackMixer>(alcLoopbackOpenDeviceSOFT(nullptr), {{ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT},
                                                                     {ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT},
                                                                     {ALC_FREQUENCY, kSampleRate},
                                                                     {ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE}});
}

// Works in the silent mixer too, which is how sounds end on time without a device. The length is
// the sample count over kSampleRate, and is kept so that each file is decoded for it only once.
float Mixer::SampleLength(const std::string& samplePath) {
    if (const auto found = lengths.find(samplePath); found != lengths.end()) return found->second;
    return lengths[samplePath] = static_cast<float>(LoadSample(samplePath).size()) / kSampleRate;
}

}  // namespace holeshot
