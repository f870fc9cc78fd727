/*
 * Re-reads chosen files and brings their catalogue rows up to date outside a full scan.
 * refresh_files looks through the parent folders for cue sheets, builds the list of audio files to
 * read, and reads them in parallel through refresh_one. It then writes on the calling thread:
 * upsert first, then pruning of sub-tracks, then reattaching references. read_one_file is
 * separate: it builds a row for one file and touches no database.
 */
#include <dirent.h>
#include <sys/stat.h>

#include <oneapi/tbb/parallel_for.h>

#include <algorithm>
#include <memory>

#include "library/scanner/file_kinds.h"
#include "library/scanner/library_scan.h"
#include "library/scanner/reattach.h"
#include "library/scanner/scan_writes.h"
#include "library/store/query_helpers.h"
#include "library/tags/read_track.h"

namespace zyv::library {

namespace {

namespace fs = std::filesystem;

// std::unique removes only neighbouring duplicates, so the sort must come first.
void sort_unique(std::vector<fs::path>& paths) {
    std::stable_sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
}

// The folder's direct entries by name only (exclusions, skipped folder names
// and entry kinds do not apply to a refresh).
void list_folder(const fs::path& folder, std::vector<fs::path>& cues,
                 std::vector<fs::path>& audio) {
    DIR* dir = ::opendir(folder.c_str());
    // A folder that cannot be opened adds nothing and is not an error.
    if (dir == nullptr) return;
    struct Close {
        void operator()(DIR* d) const noexcept { ::closedir(d); }
    };
    std::unique_ptr<DIR, Close> guard(dir);
    while (dirent* e = ::readdir(dir)) {
        const std::string_view name(e->d_name);
        if (name == "." || name == ".." || is_resource_name(name)) continue;
        fs::path p = folder / std::string(name);
        if (is_cue_file(p))
            cues.push_back(std::move(p));
        else if (is_audio_file(p))
            audio.push_back(std::move(p));
    }
}

}  // namespace

std::vector<ScannedTrack> refresh_one(const fs::path& path, const CueMap& cue_map) {
    static const StoredStamps no_stamps;
    static const StoredCueSubs no_subs;
    std::vector<ScannedTrack> rows;
    // Audio claimed by a cue sheet is read only through the cue. If that yields no rows, the
    // result is empty and the whole file is not tried instead.
    if (auto it = cue_map.find(path.native()); it != cue_map.end()) {
        CueOutcome o = scan_cue_audio(path, it->second, no_stamps, no_subs);
        if (auto* read = std::get_if<CueRead>(&o)) rows = std::move(read->rows);
        return rows;
    }
    // The stamps passed are empty, so there is no stored state for the file to be compared with.
    FileOutcome o = scan_file(path, no_stamps);
    if (auto* read = std::get_if<FileRead>(&o)) rows.push_back(std::move(read->row));
    return rows;
}

base::Result<std::uint64_t> refresh_files(sqlite::Connection& conn,
                                          const std::vector<fs::path>& paths) {
    std::vector<fs::path> folders = parent_folders(paths);
    sort_unique(folders);

    std::vector<fs::path> cues;
    for (const auto& p : paths)
        if (is_cue_file(p)) cues.push_back(p);
    std::vector<fs::path> audio;
    // Looking at the whole folder finds cue sheets beside a requested audio file, and audio beside
    // a requested cue sheet.
    for (const auto& f : folders) list_folder(f, cues, audio);
    sort_unique(cues);
    const CueMap cue_map = build_cue_map(cues, audio);

    std::vector<fs::path> targets = keep_audio_files(paths);
    // Adds audio that was not asked for by name but belongs to a cue sheet: refreshing a.cue can
    // so re-read a.flac. The sort below removes files that came in both ways.
    for (const auto& e : cue_map) targets.emplace_back(e.first);
    sort_unique(targets);

    std::vector<std::vector<ScannedTrack>> per_target(targets.size());
    // Each task writes only its own slot and reads the shared cue map, so no lock is needed and
    // the rows keep target order.
    tbb::parallel_for(std::size_t{0}, targets.size(),
                      [&](std::size_t i) { per_target[i] = refresh_one(targets[i], cue_map); });
    std::vector<ScannedTrack> rows;
    for (auto& t : per_target)
        for (auto& r : t) rows.push_back(std::move(r));
    // With nothing read, return before any write, so pruning does not run either.
    if (rows.empty()) return std::uint64_t{0};

    ZYV_TRY(upsert_scanned_tracks(conn, rows));
    for (const auto& [audio_path, entry] : cue_map) {
        std::vector<std::uint16_t> subs;
        for (const auto& t : entry.tracks) subs.push_back(t.number);
        auto pruned = prune_sub_tracks(conn, path_text(fs::path(audio_path)), subs);
        if (!pruned) return base::fail(pruned.error());
    }
    // Files outside a cue sheet have just the whole-file row, sub number 0, so that is the only
    // number passed for them.
    const std::uint16_t whole_only[] = {0};
    for (const auto& t : targets) {
        if (cue_map.contains(t.native())) continue;
        auto pruned = prune_sub_tracks(conn, path_text(t), whole_only);
        if (!pruned) return base::fail(pruned.error());
    }
    // Must come last, when the upserts and pruning have settled which rows exist.
    ZYV_TRY(reattach_track_references(conn));
    // Counts rows, not files: one audio file with a 12-track cue sheet adds 12.
    return static_cast<std::uint64_t>(rows.size());
}

std::optional<ScannedTrack> read_one_file(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    ScannedTrack row;
    if (auto read = read_track_tags(path))
        row = std::move(*read);
    else
        row = file_name_row(path);
    // Set after both branches, because the assignments above replace the whole row. The result
    // stands for the whole file, so sub is 0 and cue data is cleared.
    row.path = path_text(path);
    row.size = static_cast<std::int64_t>(st.st_size);
    // Times before 1970 are negative and are stored as 0.
    row.mtime = st.st_mtim.tv_sec < 0 ? 0 : st.st_mtim.tv_sec;
    row.sub = 0;
    row.cue.reset();
    return row;
}

}  // namespace zyv::library
