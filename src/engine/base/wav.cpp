/*
 * Converts samples to and from WAV bytes by way of one fixed 44-byte header, whose memory layout
 * is the file layout. Encoding writes the header and then the raw samples; decoding rebuilds the
 * header that the input's length calls for and demands an exact match.
 */
#include "engine/base/wav.h"

#include <bit>
#include <cstring>

namespace holeshot {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are copied to and from memory as they are");

struct Header {
    explicit Header(size_t sampleCount) : dataSize(static_cast<uint32_t>(sampleCount * sizeof(int16_t))) {
        // Counts what follows this field: two samples give a `dataSize` of 4 and a `riffSize` of
        // 40.
        riffSize = dataSize + sizeof(Header) - offsetof(Header, wave);
    }

    std::string_view Bytes() const { return {reinterpret_cast<const char*>(this), sizeof(Header)}; }

    char riff[4] = {'R', 'I', 'F', 'F'};
    uint32_t riffSize;
    char wave[4] = {'W', 'A', 'V', 'E'};
    char format[4] = {'f', 'm', 't', ' '};
    uint32_t formatSize = 16;
    uint16_t linearCoding = 1;
    uint16_t channels = 1;
    uint32_t rate = kSampleRate;
    uint32_t bytesPerSecond = kSampleRate * sizeof(int16_t);
    uint16_t bytesPerSample = sizeof(int16_t);
    uint16_t bitsPerSample = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    uint32_t dataSize;
};

}  // namespace

std::string EncodeWav(const std::vector<int16_t>& samples) {
    const Header header(samples.size());
    return std::string(header.Bytes()).append(reinterpret_cast<const char*>(samples.data()), header.dataSize);
}

std::optional<std::vector<int16_t>> DecodeWav(std::string_view bytes) {
    // At least one sample is required, so a header alone gives nullopt.
    if (bytes.size() < sizeof(Header) + sizeof(int16_t)) return std::nullopt;
    // The division drops an odd last byte.
    std::vector<int16_t> samples((bytes.size() - sizeof(Header)) / sizeof(int16_t));
    const Header header(samples.size());
    // Compares each field at once, sizes included, so another rate, channel count or extra chunk
    // is refused.
    if (!bytes.starts_with(header.Bytes())) return std::nullopt;
    std::memcpy(samples.data(), &bytes[sizeof(Header)], header.dataSize);
    return samples;
}

}  // namespace holeshot
