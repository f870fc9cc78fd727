#pragma once
// Cue sheets: text files that cut audio files into tracks. The parser, the
// map from audio files to the sheets that name them, and the rows of the
// cue tracks.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "library/tags/scanned_track.h"

namespace zyv::library {

struct CueTrack {
    std::uint16_t number = 0;
    std::string title;
    std::string performer;
    std::uint32_t start_ms = 0;
    std::optional<std::uint32_t> end_ms;  // none: runs to the end of the file
    friend bool operator==(const CueTrack&, const CueTrack&) = default;
};

struct CueFile {
    std::string path;  // as written after FILE
    std::vector<CueTrack> tracks;
    friend bool operator==(const CueFile&, const CueFile&) = default;
};

struct CueSheet {
    std::string title, performer, genre;
    std::uint16_t year = 0;  // 0: none
    std::vector<CueFile> files;
};

/// What one sheet says about one audio file.
struct CueMapEntry {
    std::string sheet_path;
    std::int64_t sheet_mtime = 0;  // whole seconds, 0 when unknown
    std::string title, performer, genre;
    std::uint16_t year = 0;
    std::vector<CueTrack> tracks;
};

using CueMap = std::unordered_map<std::string, CueMapEntry>;  // keyed by audio path (native)

/// UTF-8 (after an optional BOM) or else Windows-1252. Never fails; none when
/// no FILE entry keeps a track. Any input is safe.
std::optional<CueSheet> parse_cue_sheet(std::string_view bytes);

/// Ties each sheet's FILE entries to audio files of the folder they name
/// (exact name, then ASCII case-blind name, then case-blind stem). Sheets
/// that cannot be read or match nothing are skipped; a later sheet naming
/// the same file wins.
CueMap build_cue_map(const std::vector<std::filesystem::path>& cue_sheets,
                     const std::vector<std::filesystem::path>& audio_files);

/// One row per cue track, in order, from the audio file's own row `file`.
std::vector<ScannedTrack> cue_track_records(const std::vector<CueTrack>& tracks,
                                            const ScannedTrack& file, const CueSheet& sheet,
                                            std::string_view audio_path, std::string_view cue_path,
                                            std::int64_t size, std::int64_t mtime);

/// cue_track_records for an entry of the cue map, whose sheet path is the
/// cue path text.
std::vector<ScannedTrack> cue_track_rows(const ScannedTrack& base, const CueMapEntry& entry,
                                         std::string_view audio_path, std::int64_t size,
                                         std::int64_t mtime);

}  // namespace zyv::library
