#pragma once
// An MP3 whose ID3v2.3 title is UTF-16 ending in one stray zero byte, in
// front of real MPEG audio: damage a rewrite of the tags repairs.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "library/tags/tag_fixtures.h"

namespace zyv::tags::testing {

inline bool make_damaged_mp3(const std::filesystem::path& p) {
    const std::filesystem::path raw = p.string() + ".raw.mp3";
    if (!library::tag_testing::run({"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-f",
                                    "lavfi", "-i", "sine=frequency=440:duration=1", "-c:a",
                                    "libmp3lame", "-write_id3v2", "0", "-write_xing", "0",
                                    raw.string()}))
        return false;
    const std::vector<std::uint8_t> text = {1, 0xFF, 0xFE, 'A', 0, 'B', 0, 0};
    std::vector<std::uint8_t> body = {'T', 'I', 'T', '2', 0, 0, 0, std::uint8_t(text.size()), 0, 0};
    body.insert(body.end(), text.begin(), text.end());
    body.resize(body.size() + 16, 0);
    std::string out = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, char(body.size())};
    out.append(body.begin(), body.end());
    out += library::tag_testing::slurp(raw);
    library::tag_testing::spit(p, out);
    std::filesystem::remove(raw);
    return true;
}

}  // namespace zyv::tags::testing
