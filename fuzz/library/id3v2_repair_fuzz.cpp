// Leading ID3v2 tags from audio files: the frame walks of the two repairs
// must stay inside the body and keep its length.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "library/tags/file_type.h"
#include "library/tags/id3v2_repair.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::uint8_t major = (data[0] & 1) ? 4 : 3;
    const std::uint8_t flags = data[1];
    std::vector<std::uint8_t> body(data + 2, data + size);
    (void)zyv::library::clear_redundant_unsync(flags, body);
    const std::size_t len = body.size();
    (void)zyv::library::trim_utf16_text_frames(major, flags, body);
    if (body.size() != len) __builtin_trap();
    (void)zyv::library::sniff_bytes(std::span<const std::uint8_t>(data, size));
    return 0;
}
