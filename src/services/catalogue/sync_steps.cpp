/*
 * Brings the store in line with paths reported as changed or renamed. run_sync_steps works in
 * order: renames rewrite stored paths or fall back to the list of changed paths, that list is then
 * sorted by what stands on disk into files to read again and paths to forget, and finally both
 * sets are applied. Ids of affected tracks gather in out.touched and out.removed, counts in
 * out.report. The first store error ends the run, and whatever out holds by then stays there.
 */
#include <algorithm>
#include <system_error>

#include "core/settings/paths.h"
#include "library/scanner/file_kinds.h"
#include "library/scanner/folder_walk.h"
#include "library/store/maintenance.h"
#include "library/store/track_queries.h"
#include "services/catalogue/job_body.h"
#include "services/catalogue/path_compare.h"

namespace zyv::services {
namespace {

using library::sqlite::Connection;
namespace fs = std::filesystem;

fs::path relative_to(const fs::path& path, const fs::path& root) {
    auto p = path.begin();
    for (const auto& c : root) {
        // A root written "/music/" ends in an empty component; without the skip it would be
        // compared with the first name below the root and the path would seem to lie outside.
        if (c.empty()) continue;
        if (p == path.end() || *p != c) return {};
        ++p;
    }
    fs::path rel;
    for (; p != path.end(); ++p)
        if (!p->empty()) rel /= *p;
    return rel;
}

bool matches(const std::optional<library::GlobSet>& set, const std::string& text) {
    return set && library::exclude_matches(*set, text);
}

/// The audio files directly in a folder, in listing order; a listing that
/// fails gives none.
PathList audio_files_in(const fs::path& folder) {
    PathList out;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return out;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        out.push_back(it->path());
    }
    return library::keep_audio_files(out);
}

}  // namespace

// Tests the path and then each folder above it up to the root, so excluding a folder covers what
// lies in it. For root /music and path /music/Live/a.flac the names tried are a.flac and Live, the
// relative paths Live/a.flac and Live. The root itself is not tested, as its relative path is
// empty.
bool is_excluded(const library::LibraryExclude& exclude, const fs::path& root,
                 const fs::path& path) {
    if (exclude.empty()) return false;
    if (!core::path_starts_with(path, root)) return false;
    fs::path rel = relative_to(path, root);
    while (!rel.empty()) {
        if (matches(exclude.names, rel.filename().string())) return true;
        if (matches(exclude.paths, rel.generic_string())) return true;
        rel = rel.parent_path();
    }
    return false;
}

PathList cue_sheet_folders(const PathList& paths) {
    PathList out;
    for (const auto& p : paths)
        if (library::is_cue_file(p) && p.has_parent_path()) out.push_back(p.parent_path());
    return out;
}

base::Result<std::vector<TrackId>> cue_folder_track_ids(Connection& conn, const PathList& paths) {
    auto folders = cue_sheet_folders(paths);
    if (folders.size() >= 2) {
        // unique drops only neighbouring duplicates, hence the sort; two sheets in one folder then
        // cost one query.
        std::sort(folders.begin(), folders.end());
        folders.erase(std::unique(folders.begin(), folders.end(),
                                  [](const auto& a, const auto& b) { return path_equal(a, b); }),
                      folders.end());
    }
    std::vector<TrackId> ids;
    for (const auto& f : folders) {
        auto under = library::local_track_ids_under(conn, f);
        if (!under) return base::fail(under.error());
        ids.insert(ids.end(), under->begin(), under->end());
    }
    return ids;
}

base::Result<> run_sync_steps(const JobOps& ops, Connection& conn, const SyncJob& job,
                              const library::LibraryExclude& exclude, SyncOutput& out) {
    // A copy, since renames that cannot be applied as such are added to it below.
    PathList changed = job.changed;
    for (const auto& [from, to] : job.renames) {
        const auto from_root = enclosing_root(job.roots, from);
        const auto to_root = enclosing_root(job.roots, to);
        if (!from_root || !to_root) continue;
        // With either side excluded, both paths are judged singly in the next pass, which forgets
        // an excluded one and treats the other by its state on disk.
        if (is_excluded(exclude, *from_root, from) || is_excluded(exclude, *to_root, to)) {
            changed.push_back(from);
            changed.push_back(to);
            continue;
        }
        auto under = library::local_track_ids_under(conn, from);
        if (!under) return base::fail(under.error());
        if (under->empty()) {
            // Nothing was stored under the old name: a file that arrives by a
            // rename (a copy or download finished under its real name, another
            // program saving through a temporary file) is read under the new one.
            changed.push_back(to);
            continue;
        }
        // A move over a stored file replaces it: its rows go first, else the
        // rewrite collides with them and every later sync fails on it again.
        auto replaced = library::local_track_ids_under(conn, to);
        if (!replaced) return base::fail(replaced.error());
        if (!replaced->empty()) {
            // The ids are taken before forget_path, while the rows can still be found.
            out.removed.insert(out.removed.end(), replaced->begin(), replaced->end());
            auto gone = forget_path(conn, to);
            if (!gone) return base::fail(gone.error());
            out.report.removed += *gone;
        }
        // These ids were read under the old name, before the rewrite moves the rows away from it.
        out.touched.insert(out.touched.end(), under->begin(), under->end());
        auto n = library::rename_track_paths(conn, from, to);
        if (!n) return base::fail(n.error());
        out.report.renamed += static_cast<std::uint64_t>(*n);
    }

    PathList refresh, gone;
    for (const auto& p : changed) {
        const auto root = enclosing_root(job.roots, p);
        // Exclusion is decided before the disk is looked at, so an excluded path is forgotten even
        // when its file still exists.
        if (root && is_excluded(exclude, *root, p)) {
            gone.push_back(p);
            continue;
        }
        std::error_code ec;
        const auto st = fs::status(p, ec);
        if (!ec && fs::is_directory(st)) {
            // A folder without an enclosing root is not walked; that includes a configured root
            // which lies in no other root.
            if (root && !library::is_skipped_folder(p)) {
                auto walk = library::walk_music_folder(*root, p, exclude);
                refresh.insert(refresh.end(), walk.audio_files.begin(), walk.audio_files.end());
                refresh.insert(refresh.end(), walk.cue_sheets.begin(), walk.cue_sheets.end());
            }
        } else if (!ec && fs::exists(st)) {
            if (library::is_audio_or_cue(p)) refresh.push_back(p);
        } else if (root) {
            // The root condition above keeps such a configured root out of here too, so its
            // disappearance alone does not put its tracks on the list to forget.
            if (!library::is_cue_file(p)) {
                gone.push_back(p);
            } else if (p.has_parent_path()) {
                // A vanished sheet: its folder's audio files are read again whole.
                for (auto& file : audio_files_in(p.parent_path())) {
                    // The plain folder listing, unlike walk_music_folder, is not given the exclude
                    // rules, so they are checked for each file.
                    const auto file_root = enclosing_root(job.roots, file);
                    if (!file_root || !is_excluded(exclude, *file_root, file))
                        refresh.push_back(std::move(file));
                }
            }
        }
    }

    if (!refresh.empty()) {
        // Runs before and after the refresh: first for the ids stored at these paths now, then for
        // those the refresh has added. An id found both times stands in out.touched twice.
        auto gather = [&]() -> base::Result<> {
            auto at = track_ids_at_paths(conn, refresh);
            if (!at) return base::fail(at.error());
            out.touched.insert(out.touched.end(), at->begin(), at->end());
            auto cue = cue_folder_track_ids(conn, refresh);
            if (!cue) return base::fail(cue.error());
            out.touched.insert(out.touched.end(), cue->begin(), cue->end());
            return {};
        };
        if (auto r = gather(); !r) return r;
        // Checked only when there is something to read, so a sync of mere renames or removals
        // works without this operation.
        if (!ops.refresh_files) return base::fail("refreshing files is not available");
        auto updated = ops.refresh_files(conn, refresh);
        if (!updated) return base::fail(updated.error());
        out.report.updated = *updated;
        if (auto r = gather(); !r) return r;
    }
    for (const auto& p : gone) {
        auto under = library::local_track_ids_under(conn, p);
        if (!under) return base::fail(under.error());
        out.removed.insert(out.removed.end(), under->begin(), under->end());
        auto n = forget_path(conn, p);
        if (!n) return base::fail(n.error());
        out.report.removed += *n;
    }
    return {};
}

}  // namespace zyv::services
