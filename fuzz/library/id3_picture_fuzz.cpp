// ID3v2.4 tags with unsynchronisation from audio files: the direct picture
// reader and the APIC frame decoder.
#include <cstddef>
#include <cstdint>
#include <span>

#include "library/covers/id3_pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    for (int kind = 0; kind < 4; ++kind) {
        if (auto pic = zyv::library::read_embedded_art_bytes(bytes, static_cast<zyv::library::CoverKind>(kind))) {
            if (pic->mime.empty() || pic->bytes.size() > size) __builtin_trap();
        }
    }
    (void)zyv::library::parse_apic_frame(bytes);
    return 0;
}
