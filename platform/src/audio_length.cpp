/*
 * Works out a sound's playing time in milliseconds from the file's bytes alone. The entry point at
 * the end reads the whole file into memory and picks a parser by the leading signature, with MP3
 * as the fallback. WAV divides data bytes by the byte rate, Ogg divides the last sample position
 * by the sample rate, and MP3 walks the frames and adds up their samples. A parser that finds no
 * usable header returns nullopt rather than zero.
 */
#include "audio_length.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace plat::internal {
namespace {

using Bytes = std::vector<unsigned char>;

// Neither byte reader checks bounds, so four bytes must be available at p.
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint32_t be32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
           std::uint32_t(p[3]);
}

std::optional<double> wavLength(const Bytes& b) {
    std::uint32_t byteRate = 0;
    for (size_t pos = 12; pos + 8 <= b.size();) {
        std::uint32_t size = le32(&b[pos + 4]);
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && pos + 8 + 16 <= b.size()) {
            // The byte rate sits 8 bytes into the chunk body, after format tag, channel count and
            // sample rate.
            byteRate = le32(&b[pos + 8 + 8]);
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            // The format chunk has to come before the data; without a rate the division below has
            // no meaning.
            if (byteRate == 0) return std::nullopt;
            // A truncated file plays only what it holds.
            size_t avail = b.size() - (pos + 8);
            size_t bytes = size < avail ? size : avail;
            return double(bytes) * 1000.0 / byteRate;
        }
        pos += 8 + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<double> oggLength(const Bytes& b) {
    // The identification header of the first page carries the rate; the last page's granule
    // position is the number of samples.
    std::uint32_t rate = 0;
    for (size_t i = 0; i + 16 <= b.size() && i < 512; ++i) {
        if (b[i] == 1 && std::memcmp(&b[i + 1], "vorbis", 6) == 0) {
            // Type byte and "vorbis" take 7 bytes, version 4 and channel count 1, which puts the
            // rate at offset 12.
            rate = le32(&b[i + 12]);
            break;
        }
    }
    if (rate == 0) return std::nullopt;
    // Searches backwards from the last place a 14-byte header start fits. The index is unsigned,
    // so zero is tested inside the loop before the decrement.
    for (size_t i = b.size() >= 14 ? b.size() - 14 : 0;; --i) {
        if (std::memcmp(&b[i], "OggS", 4) == 0) {
            std::uint64_t granule = std::uint64_t(le32(&b[i + 6])) |
                                    std::uint64_t(le32(&b[i + 10])) << 32;
            return double(granule) * 1000.0 / rate;
        }
        if (i == 0) break;
    }
    return std::nullopt;
}

struct Mp3Frame {
    size_t size = 0;
    int samples = 0;
    int rate = 0;
    int sideInfo = 0;  // bytes of side information after the 4-byte header
};

std::optional<Mp3Frame> mp3Frame(const unsigned char* p) {
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return std::nullopt;
    int version = (p[1] >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    int layer = (p[1] >> 1) & 3;    // 1: layer III
    int bitrateIndex = p[2] >> 4;
    int rateIndex = (p[2] >> 2) & 3;
    // Rejects reserved versions and rates, other layers, and bitrate indexes 0 and 15, which give
    // no computable frame size.
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    static constexpr std::array<int, 15> kBitratesV1{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static constexpr std::array<int, 15> kBitratesV2{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static constexpr std::array<int, 3> kRatesV1{44100, 48000, 32000};
    bool v1 = version == 3;
    int rate = kRatesV1[size_t(rateIndex)] / (v1 ? 1 : version == 2 ? 2 : 4);
    int bitrate = (v1 ? kBitratesV1 : kBitratesV2)[size_t(bitrateIndex)] * 1000;
    int samples = v1 ? 1152 : 576;
    int padding = (p[2] >> 1) & 1;
    bool mono = (p[3] >> 6) == 3;
    Mp3Frame f;
    // Integer division is intended: 1152 samples at 128000 bit/s and 44100 Hz give 417 bytes, or
    // 418 with padding.
    f.size = size_t(samples / 8 * bitrate / rate + padding);
    f.samples = samples;
    f.rate = rate;
    f.sideInfo = v1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    return f;
}

std::optional<double> mp3Length(const Bytes& b) {
    size_t pos = 0;
    if (b.size() >= 10 && std::memcmp(b.data(), "ID3", 3) == 0) {
        // The tag size holds 7 bits per byte: 0, 0, 2, 1 means 257, so the search starts at 267.
        pos = 10 + (size_t(b[6] & 0x7F) << 21 | size_t(b[7] & 0x7F) << 14 |
                    size_t(b[8] & 0x7F) << 7 | size_t(b[9] & 0x7F));
    }
    // Find the first of two frames in a row, so stray 0xFF bytes are not taken for one.
    std::optional<Mp3Frame> first;
    for (; pos + 4 <= b.size(); ++pos) {
        first = mp3Frame(&b[pos]);
        if (first && pos + first->size + 4 <= b.size() && mp3Frame(&b[pos + first->size])) break;
        // A lone frame that ends exactly at the end of the file has no successor to confirm it and
        // is accepted.
        if (first && pos + first->size == b.size()) break;
        first.reset();
    }
    if (!first) return std::nullopt;
    long long samples = 0;
    int rate = first->rate;
    long long gap = 0;
    // A Xing/Info frame carries no audio; its LAME tag says how many samples the encoder
    // added at the start and the end.
    size_t tag = pos + 4 + size_t(first->sideInfo);
    if (tag + 4 <= b.size() && (std::memcmp(&b[tag], "Xing", 4) == 0 || std::memcmp(&b[tag], "Info", 4) == 0)) {
        std::uint32_t flags = be32(&b[tag + 4]);
        // Each flag bit announces an optional field, so the LAME tag's position shifts; with all
        // four set it lies 120 bytes after the tag start.
        size_t lame = tag + 8 + ((flags & 1) ? 4 : 0) + ((flags & 2) ? 4 : 0) + ((flags & 4) ? 100 : 0) +
                      ((flags & 8) ? 4 : 0);
        if (lame + 24 <= b.size() && std::memcmp(&b[lame], "LAME", 4) == 0) {
            const unsigned char* d = &b[lame + 21];
            // Two 12-bit counts share three bytes: 0x24 0x04 0x50 gives 576 and 1104, a gap of
            // 1680.
            gap = ((d[0] << 4) | (d[1] >> 4)) + (((d[1] & 0x0F) << 8) | d[2]);
        }
        pos += first->size;
    }
    while (pos + 4 <= b.size()) {
        auto f = mp3Frame(&b[pos]);
        if (!f) {
            ++pos;  // resynchronise past junk (a trailing tag and the like)
            continue;
        }
        samples += f->samples;
        pos += f->size;
    }
    samples -= gap;
    // A gap larger than the counted samples yields length 0, not a negative one.
    if (samples < 0) samples = 0;
    return double(samples) * 1000.0 / rate;
}

}  // namespace

std::optional<double> soundFileLengthMs(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Bytes b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(&b[8], "WAVE", 4) == 0)
        return wavLength(b);
    if (b.size() >= 28 && std::memcmp(b.data(), "OggS", 4) == 0) return oggLength(b);
    // MP3 comes last because it has no fixed signature at the start.
    if (b.size() >= 4) return mp3Length(b);
    return std::nullopt;
}

}  // namespace plat::internal
