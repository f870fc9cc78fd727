// Station list files picked by the user: M3U, PLS and XSPF.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "library/stations/stations.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& entry : zyv::library::parse_station_list(text)) {
        if (entry.url.empty()) __builtin_trap();
    }
    return 0;
}
