/*
 * Gives tests real audio files by running ffmpeg on a generated sine tone, and can patch the
 * header of a fragmented MP4 afterwards. make_tagged_audio turns tags and extension into one
 * argument list for run_tool. add_fragment_duration works on a file that already exists: it loads
 * the file whole, edits the bytes and writes them back. Both report failure as false, so callers
 * should assert on the result.
 */
#pragma once
// Small tagged audio files made by the encoders at test time.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "library/support/run_tool.h"

namespace zyv::library::testing_support {

// An empty string or a track of 0 means that the tag is not written.
struct FixtureTags {
    std::string title, artist, album;
    int track = 0;
};

/// A tone of `seconds` at `path`, its format from the extension (flac, mp3,
/// m4a, opus, ogg, wav, aiff), tagged where the format takes tags.
inline bool make_tagged_audio(const std::filesystem::path& path, const FixtureTags& tags,
                              double seconds = 1.0) {
    // The comparison is case-sensitive, so the extension has to be given in lower case to select
    // an encoder below.
    const std::string ext = path.extension().string();
    std::vector<std::string> args = {
        "ffmpeg", "-v",
        "error",  "-y",
        "-f",     "lavfi",
        "-i",     "sine=frequency=440:sample_rate=44100:duration=" + std::to_string(seconds)};
    auto meta = [&](const char* key, const std::string& value) {
        if (value.empty()) return;
        args.push_back("-metadata");
        args.push_back(std::string(key) + "=" + value);
    };
    meta("title", tags.title);
    meta("artist", tags.artist);
    meta("album", tags.album);
    // Zero is tested here because to_string(0) gives "0", which the empty check in meta would let
    // through.
    if (tags.track > 0) meta("track", std::to_string(tags.track));
    // A .wav path matches no branch and leaves the codec to ffmpeg. For AIFF, ffmpeg writes ID3
    // tags only when told to.
    if (ext == ".mp3")
        args.insert(args.end(), {"-c:a", "libmp3lame", "-b:a", "128k"});
    else if (ext == ".m4a")
        args.insert(args.end(), {"-c:a", "aac", "-b:a", "96k"});
    else if (ext == ".opus")
        args.insert(args.end(), {"-c:a", "libopus", "-b:a", "64k"});
    else if (ext == ".ogg")
        args.insert(args.end(), {"-c:a", "libvorbis"});
    else if (ext == ".flac")
        args.insert(args.end(), {"-c:a", "flac"});
    else if (ext == ".aiff")
        args.insert(args.end(), {"-write_id3v2", "1"});
    // The output path comes last because ffmpeg applies the options before it to that output.
    args.push_back(path.string());
    return run_tool(args);
}

/// Declares `seconds` as the fragment duration of a fragmented MP4 file the
/// encoder wrote without one: an mehd box (version 0, in the mvhd timescale)
/// goes into its mvex, and the sizes of mvex and moov grow by its length.
inline bool add_fragment_duration(const std::filesystem::path& path, std::uint32_t seconds) {
    std::vector<std::uint8_t> b;
    {
        // The inner scope closes the input before the same path is opened for truncation.
        std::ifstream in(path, std::ios::binary);
        b.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Finds the first occurrence of the four type bytes without walking the box tree. A box's size
    // field precedes its type, so the search starts at 4 and returns the position of the size.
    auto find = [&](const char* type) -> std::size_t {
        for (std::size_t i = 4; i + 4 <= b.size(); ++i)
            if (std::equal(type, type + 4, b.begin() + static_cast<std::ptrdiff_t>(i)))
                return i - 4;
        return SIZE_MAX;
    };
    const std::size_t moov = find("moov"), mvex = find("mvex"), mvhd = find("mvhd");
    // Also taken when the file could not be read, since the buffer is then empty; nothing has been
    // written at this point.
    if (moov == SIZE_MAX || mvex == SIZE_MAX || mvhd == SIZE_MAX) return false;
    auto be32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
        return v;
    };
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    };
    // The timescale follows the 8-byte box header, 4 bytes of version and flags, and two times.
    // These take 4 bytes each in version 0 and 8 in version 1, so it sits at offset 20 or 28.
    const std::uint32_t timescale = be32(mvhd + 12 + (b[mvhd + 8] == 1 ? 16 : 8));
    // With a timescale of 1000, 3 seconds become 3000 units.
    const std::uint32_t duration = seconds * timescale;
    std::vector<std::uint8_t> mehd = {0,
                                      0,
                                      0,
                                      16,
                                      'm',
                                      'e',
                                      'h',
                                      'd',
                                      0,
                                      0,
                                      0,
                                      0,
                                      static_cast<std::uint8_t>(duration >> 24),
                                      static_cast<std::uint8_t>(duration >> 16),
                                      static_cast<std::uint8_t>(duration >> 8),
                                      static_cast<std::uint8_t>(duration)};
    // mvex lies inside moov, so both enclosing sizes must count the 16 new bytes, or a parser
    // would lose its place after them.
    put32(moov, be32(moov) + 16);
    put32(mvex, be32(mvex) + 16);
    // Offset 8 is just past the mvex header, which makes mehd its first child.
    b.insert(b.begin() + static_cast<std::ptrdiff_t>(mvex + 8), mehd.begin(), mehd.end());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return static_cast<bool>(out);
}

}  // namespace zyv::library::testing_support
