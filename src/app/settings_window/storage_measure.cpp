/*
 * Measures how much room the program's stores take and gathers the figures in one StorageSnapshot.
 * measure_storage runs the job: it queries the library database over a connection opened for this,
 * then adds up file and folder sizes for the stores kept outside it, walking folders through
 * dir_size. The steps share nothing but the snapshot, so a store that cannot be read does not stop
 * the ones after it. program_storage_paths supplies the usual places, yet the measuring takes its
 * paths as an argument and works on others too. reclaimable judges a finished snapshot without
 * touching the disk.
 */
#include "app/settings_window/storage_measure.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "acoustic/models.h"
#include "core/settings/paths.h"
#include "library/embeddings/embedding_store.h"
#include "library/listens/listen_stats.h"
#include "library/store/library_db.h"
#include "library/store/maintenance.h"
#include "library/store/track_queries.h"
#include "services/waveform/peak_folder.h"

namespace zyv::settings_window {

namespace fs = std::filesystem;

namespace {

// The totals arrive signed. Casting -1 straight to unsigned would give a figure near 18
// quintillion, so anything below zero becomes 0.
std::uint64_t positive(std::int64_t n) {
    return n > 0 ? std::uint64_t(n) : 0;
}

std::uint64_t size_of_file(const fs::path& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? 0 : std::uint64_t(size);
}

void measure_database(const fs::path& db, StorageSnapshot& s) {
    std::error_code ec;
    // Opening would create the file: a library that never was stays so.
    if (!fs::exists(db, ec) || ec) return;
    auto conn = library::open_library_connection(db);
    if (!conn) return;
    // Each query stands alone: if one gives no result, its fields keep their zeros and the later
    // ones still run.
    if (auto totals = library::library_totals(*conn)) {
        s.tracks = positive(totals->tracks);
        s.albums = positive(totals->albums);
        s.music_bytes = positive(totals->bytes);
        s.folders = positive(totals->folders);
    }
    if (auto b = library::storage_breakdown(*conn)) {
        s.catalog_bytes = positive(b->tracks);
        s.vector_bytes = positive(b->embeddings);
        s.playlist_bytes = positive(b->playlists);
        s.listen_bytes = positive(b->listens);
        s.genre_bytes = positive(b->genre_meta);
        s.other_bytes = positive(b->other);
        s.free_bytes = positive(b->free);
    }
    if (auto models = library::embedding_model_stats(*conn))
        for (const auto& m : *models)
            s.models.push_back({m.model, positive(m.count), positive(m.dim)});
    if (auto listens = library::listen_totals(*conn)) {
        s.listens = positive(listens->first);
        s.imported_listens = positive(listens->second);
    }
}

}  // namespace

StoragePaths program_storage_paths(const fs::path& library_db) {
    StoragePaths p;
    p.library_db = library_db;
    p.thumbs_db = core::data_dir() / "thumbs.db";
    p.waveforms = services::peaks_dir();
    p.lyrics = core::lyrics_dir();
    p.artists = core::artists_dir();
    p.models = acoustic::models_dir();
    p.workspace_file = core::workspace_file_path();
    p.workspaces = core::workspaces_dir();
    p.shaders = core::shaders_dir();
    p.logs = core::log_file_path().parent_path();
    return p;
}

namespace {

// One folder read through its descriptor, each entry looked at relative to
// it: no path is resolved again from the root for every file.
std::uint64_t dir_size_at(int folder_fd) {
    // From here the stream owns folder_fd and closedir closes it. Only when fdopendir fails must
    // the descriptor be closed by hand.
    DIR* dir = fdopendir(folder_fd);
    if (!dir) {
        close(folder_fd);
        return 0;
    }
    const int fd = dirfd(dir);
    std::uint64_t total = 0;
    auto descend = [&](const char* name) {
        // O_NOFOLLOW also covers an entry replaced by a link after it was listed: the open fails
        // and the entry adds nothing. The child descriptor passes to the recursive call, which
        // closes it.
        const int child = openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child >= 0) total += dir_size_at(child);
    };
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        // Skips "." and "..", which would send the walk round in circles. Other names with a
        // leading dot are counted.
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
        if (entry->d_type == DT_DIR) {
            descend(name);
            continue;
        }
        struct stat st {};
        // Some file systems leave d_type as DT_UNKNOWN, so a folder can still turn up here, and
        // the stat result decides.
        if (fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        // A link counts its own length, never what it points to.
        if (S_ISDIR(st.st_mode))
            descend(name);
        else
            total += st.st_size > 0 ? std::uint64_t(st.st_size) : 0;
    }
    closedir(dir);
    return total;
}

}  // namespace

std::uint64_t dir_size(const fs::path& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd < 0 ? 0 : dir_size_at(fd);
}

StorageSnapshot measure_storage(const StoragePaths& paths) {
    StorageSnapshot s;
    measure_database(paths.library_db, s);
    // SQLite may keep recent writes in the -wal file beside the database, so the side files count
    // too. One that is absent adds 0.
    for (const char* tail : {"", "-wal", "-shm"})
        s.thumbnail_bytes += size_of_file(fs::path(paths.thumbs_db.string() + tail));
    s.waveform_bytes = dir_size(paths.waveforms);
    s.lyrics_bytes = dir_size(paths.lyrics);
    s.artist_bytes = dir_size(paths.artists);
    s.model_bytes = dir_size(paths.models);
    s.looks_bytes =
        size_of_file(paths.workspace_file) + dir_size(paths.workspaces) + dir_size(paths.shaders);
    s.log_bytes = paths.logs.empty() ? 0 : dir_size(paths.logs);
    return s;
}

bool reclaimable(const StorageSnapshot& s) {
    const std::uint64_t file = s.catalog_bytes + s.vector_bytes + s.playlist_bytes +
                               s.listen_bytes + s.genre_bytes + s.other_bytes + s.free_bytes;
    // Multiplying avoids the rounding of a division. With 2,000,000 bytes free, a file of
    // 15,000,000 passes (20,000,000 >= 15,000,000) and one of 30,000,000 does not.
    return s.free_bytes >= 1'000'000 && 10 * s.free_bytes >= file;
}

}  // namespace zyv::settings_window
