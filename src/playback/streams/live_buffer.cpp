/*
 * Works out the byte limit of a live tape from the MemTotal line of /proc/meminfo. The memory size
 * and the limit are each computed on first use and then kept in function statics. A file that
 * cannot be read or parsed gives no total, which selects the fixed fallback.
 */
#include "playback/streams/live_buffer.h"

#include <fstream>
#include <sstream>
#include <string>

#include "i18n/text_util.h"
#include "playback/streams/http.h"

namespace zyv::playback::streams {

std::optional<std::uint64_t> meminfo_total(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.starts_with("MemTotal:")) continue;
        std::string_view rest = i18n::text::trim(line.substr(9));
        const std::size_t space = rest.find_first_of(" \t");
        if (space == std::string_view::npos) return std::nullopt;
        auto value = parse_decimal(rest.substr(0, space));
        if (i18n::text::trim(rest.substr(space)) != "kB" || !value || *value == 0) return std::nullopt;
        // Larger values would wrap around in the multiplication below.
        if (*value > UINT64_MAX / 1024) return std::nullopt;
        return *value * 1024;
    }
    return std::nullopt;
}

std::uint64_t live_buffer_cap_for(std::optional<std::uint64_t> total) {
    if (!total) return 838860800;
    // For example, 256 MiB of memory gives about 25.6 MiB, which is raised to 33554432 bytes,
    // while 8 GiB gives about 819 MiB.
    return std::max<std::uint64_t>(*total / 10, 33554432);
}

std::optional<std::uint64_t> total_memory() {
    static const std::optional<std::uint64_t> total = [] {
        std::ifstream in("/proc/meminfo");
        std::stringstream text;
        text << in.rdbuf();
        return meminfo_total(text.str());
    }();
    return total;
}

std::uint64_t live_buffer_cap() {
    static const std::uint64_t cap = live_buffer_cap_for(total_memory());
    return cap;
}

}  // namespace zyv::playback::streams
