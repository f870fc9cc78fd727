// Playlist files given on the command line or dropped: M3U, PLS and XSPF,
// read by content; what is read is written back and read again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "library/scanner/playlist_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto locations = zyv::library::read_playlist(text);
    std::vector<zyv::library::PlaylistFileEntry> entries;
    for (const auto& l : locations) {
        if (l.empty()) __builtin_trap();
        entries.push_back({l, l, "", static_cast<std::int64_t>(l.size())});
        (void)zyv::library::split_sub_track_suffix(l);
    }
    for (auto format : {zyv::library::PlaylistFormat::M3u, zyv::library::PlaylistFormat::Pls,
                        zyv::library::PlaylistFormat::Xspf})
        (void)zyv::library::read_playlist(zyv::library::write_playlist(format, entries));
    return 0;
}
