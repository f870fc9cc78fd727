#pragma once
// Small tagged audio files made by the encoders at test time.

#include <filesystem>
#include <string>
#include <vector>

#include "library/support/run_tool.h"

namespace zyv::library::testing_support {

struct FixtureTags {
    std::string title, artist, album;
    int track = 0;
};

/// A tone of `seconds` at `path`, its format from the extension (flac, mp3,
/// m4a, opus, ogg, wav, aiff), tagged where the format takes tags.
inline bool make_tagged_audio(const std::filesystem::path& path, const FixtureTags& tags,
                              double seconds = 1.0) {
    const std::string ext = path.extension().string();
    std::vector<std::string> args = {"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                                     "sine=frequency=440:sample_rate=44100:duration=" + std::to_string(seconds)};
    auto meta = [&](const char* key, const std::string& value) {
        if (value.empty()) return;
        args.push_back("-metadata");
        args.push_back(std::string(key) + "=" + value);
    };
    meta("title", tags.title);
    meta("artist", tags.artist);
    meta("album", tags.album);
    if (tags.track > 0) meta("track", std::to_string(tags.track));
    if (ext == ".mp3") args.insert(args.end(), {"-c:a", "libmp3lame", "-b:a", "128k"});
    else if (ext == ".m4a") args.insert(args.end(), {"-c:a", "aac", "-b:a", "96k"});
    else if (ext == ".opus") args.insert(args.end(), {"-c:a", "libopus", "-b:a", "64k"});
    else if (ext == ".ogg") args.insert(args.end(), {"-c:a", "libvorbis"});
    else if (ext == ".flac") args.insert(args.end(), {"-c:a", "flac"});
    else if (ext == ".aiff") args.insert(args.end(), {"-write_id3v2", "1"});
    args.push_back(path.string());
    return run_tool(args);
}

}  // namespace zyv::library::testing_support
