#pragma once
// The lyrics model: parsed lines with optional word times, and saved lyrics
// with the place they came from.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zyv::library {

struct LyricWord {
    std::size_t start = 0;  // byte offsets into the line's text, start < end
    std::size_t end = 0;
    double time = 0;  // seconds
};

struct LyricLine {
    std::optional<double> time;  // start, seconds
    std::optional<double> end;   // from a trailing word tag
    std::string text;
    std::vector<LyricWord> words;
    friend bool operator==(const LyricLine&, const LyricLine&) = default;
};

struct ParsedLyrics {
    std::vector<LyricLine> lines;
    bool synced = false;  // every line timed, ascending
};

inline bool operator==(const LyricWord& a, const LyricWord& b) {
    return a.start == b.start && a.end == b.end && a.time == b.time;
}

enum class LyricsLocationKind : std::uint8_t { Tag = 0, Sidecar = 1, Folder = 2 };

struct LyricsLocation {
    LyricsLocationKind kind = LyricsLocationKind::Tag;
    std::filesystem::path path;  // for Sidecar and Folder
    friend bool operator==(const LyricsLocation&, const LyricsLocation&) = default;
};

struct SavedLyrics {
    LyricsLocation location;
    std::string raw;  // as stored, untrimmed
    ParsedLyrics parsed;
};

using SharedLyrics = std::shared_ptr<const SavedLyrics>;

}  // namespace zyv::library
