// Cue sheets found beside audio files: parse anything and check the spans.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "library/scanner/cue_sheet.h"

// Traps if an accepted sheet has no files, a file has no tracks, or the conversion to records
// loses or adds a track.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto sheet = zyv::library::parse_cue_sheet(text);
    if (!sheet) return 0;
    if (sheet->files.empty()) __builtin_trap();
    for (const auto& f : sheet->files) {
        if (f.tracks.empty()) __builtin_trap();
        // A missing end is accepted; a present one must be later than the start, so 500 to 500
        // traps.
        for (const auto& t : f.tracks)
            if (t.end_ms && *t.end_ms <= t.start_ms) __builtin_trap();
        zyv::library::ScannedTrack file;
        // Sheet times may lie past this length, yet each track must still give one row.
        file.duration_ms = 1000;
        const auto rows =
            zyv::library::cue_track_records(f.tracks, file, *sheet, "/a.flac", "/a.cue", 1, 1);
        if (rows.size() != f.tracks.size()) __builtin_trap();
    }
    return 0;
}
