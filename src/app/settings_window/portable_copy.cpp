/*
 * Copies a folder tree entry by entry: copy_dir recurses into folders, skips database side files,
 * backs up SQLite files and copies the rest as bytes. copy_data_folder points that walk at a part
 * folder and owns the cleanup, since copy_dir leaves behind what it had written when it fails.
 */
#include "app/settings_window/portable_copy.h"

#include <string>
#include <system_error>

#include "library/sqlite/backup.h"

namespace zyv::settings_window {

namespace fs = std::filesystem;

namespace {

base::Unexpected<base::Error> error(const fs::path& path, const std::error_code& ec) {
    return base::fail(path.string() + ": " + ec.message());
}

// A database's write-ahead log and shared memory: the backup holds them.
bool database_side_file(const fs::path& path) {
    // Both the name and its neighbour decide: "library.db-wal" loses 4 characters to give
    // "library.db" and counts only if that is a SQLite file. A "notes-wal" without such a
    // neighbour is copied like other files.
    const std::string name = path.filename().string();
    for (const char* tail : {"-wal", "-shm", "-journal"}) {
        const std::string t(tail);
        if (name.size() > t.size() && name.ends_with(t)) {
            fs::path db = path;
            db.replace_filename(name.substr(0, name.size() - t.size()));
            if (library::sqlite::is_sqlite_file(db)) return true;
        }
    }
    return false;
}

}  // namespace

base::Result<> copy_dir(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to, ec);
    if (ec) return error(to, ec);
    fs::directory_iterator it(from, ec);
    if (ec) return error(from, ec);
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return error(from, ec);
        const fs::path source = it->path();
        const fs::path target = to / source.filename();
        // symlink_status describes the link itself, so a link to a folder is never recursed into
        // and a link cycle cannot trap the walk.
        const fs::file_status own = it->symlink_status(ec);
        if (ec) return error(source, ec);
        if (fs::is_directory(own)) {
            if (auto r = copy_dir(source, target); !r) return r;
            continue;
        }
        if (database_side_file(source)) continue;
        if (fs::is_regular_file(own) && library::sqlite::is_sqlite_file(source)) {
            if (auto r = library::sqlite::backup_database(source, target); !r) return r;
            continue;
        }
        fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
        if (ec) return error(source, ec);
    }
    return {};
}

base::Result<> copy_data_folder(const fs::path& from, const fs::path& to) {
    fs::path part = to;
    // Appends to the last name without a separator, so "data" gives its sibling "data.part", not a
    // file inside it.
    part += ".part";
    std::error_code ec;
    fs::remove_all(part, ec);
    if (ec) return error(part, ec);
    auto copied = copy_dir(from, part);
    if (copied) {
        fs::rename(part, to, ec);
        if (!ec) return {};
        copied = error(to, ec);
    }
    // A separate code keeps a failed cleanup from replacing the error being returned; a failed
    // rename ends up here too.
    std::error_code ignored;
    fs::remove_all(part, ignored);
    return copied;
}

}  // namespace zyv::settings_window
