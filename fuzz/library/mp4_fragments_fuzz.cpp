// MP4 files from the music folders: the movie-extends walk over any bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "library/scanner/mp4_fragments.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto seconds =
        zyv::library::mp4_fragment_duration_of(std::span<const std::uint8_t>(data, size));
    if (seconds && !(*seconds > 0)) __builtin_trap();
    return 0;
}
