/*
 * Appends little-endian fields to one growing vector, so the calls lay out the file in the order
 * they are made, with header() first. Nothing is validated or patched afterwards: the RIFF size
 * stays 0 and declared sizes may differ from the bytes that follow.
 */
#pragma once
// Builds RIFF/WAVE byte images for the impulse-response reader tests.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace zyv::playback::testing {

struct WavImage {
    std::vector<std::uint8_t> bytes;
    void tag(const char* t) { bytes.insert(bytes.end(), t, t + 4); }
    void u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(std::uint8_t(v >> (8 * i)));
    }
    void u16(std::uint16_t v) { bytes.push_back(std::uint8_t(v)), bytes.push_back(std::uint8_t(v >> 8)); }
    void header() {
        tag("RIFF");
        u32(0);
        tag("WAVE");
    }
    void fmt(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
             std::uint32_t size = 16, std::uint16_t sub = 0) {
        tag("fmt ");
        u32(size);
        u16(format);
        u16(channels);
        u32(rate);
        u32(rate * channels * bits / 8);
        u16(std::uint16_t(channels * bits / 8));
        u16(bits);
        // Past the basic 16 bytes the body is zeros, except for the low byte of sub at offset 24;
        // sub thus needs a size of 25 or more and a value below 256.
        for (std::uint32_t i = 16; i < size; ++i) bytes.push_back(i == 24 ? std::uint8_t(sub) : 0);
        if (size & 1) bytes.push_back(0);
    }
    void chunk(const char* id, std::uint32_t size) {
        tag(id);
        u32(size);
        // RIFF pads odd chunks: size 3 declares 3 but writes 4 bytes.
        bytes.insert(bytes.end(), size + (size & 1), 0x55);
    }
    void float_data(const std::vector<float>& interleaved, std::uint32_t declared = 0) {
        tag("data");
        // A nonzero declared replaces the true size in the chunk header without changing the
        // samples; 0 means the true size.
        u32(declared ? declared : std::uint32_t(interleaved.size() * 4));
        for (float f : interleaved) {
            std::uint32_t b;
            std::memcpy(&b, &f, 4);
            u32(b);
        }
    }
    void pcm16_data(const std::vector<std::int16_t>& interleaved) {
        tag("data");
        u32(std::uint32_t(interleaved.size() * 2));
        for (auto s : interleaved) u16(std::uint16_t(s));
    }
};

}  // namespace zyv::playback::testing
