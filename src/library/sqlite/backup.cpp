/*
 * Copies a whole SQLite database into a fresh file and recognises SQLite files by their first
 * bytes. Both databases are opened on private handles that close themselves on every return path.
 * The copy runs as init, one step and finish, and an error text begins with the path it is
 * reported for.
 */
#include "library/sqlite/backup.h"

#include <sqlite3.h>

#include <array>
#include <fstream>
#include <string>
#include <system_error>

namespace zyv::library::sqlite {

namespace {

struct Handle {
    sqlite3* db = nullptr;
    ~Handle() {
        // A failed open can still leave a handle that needs closing, so this goes by the pointer
        // and not by the open's result.
        if (db) sqlite3_close(db);
    }
};

std::string message(sqlite3* db, const std::filesystem::path& path) {
    return path.string() + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
}

}  // namespace

base::Result<> backup_database(const std::filesystem::path& from, const std::filesystem::path& to) {
    Handle source, target;
    if (sqlite3_open_v2(from.c_str(), &source.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        return base::fail(message(source.db, from));
    sqlite3_busy_timeout(source.db, 5000);
    std::error_code ec;
    std::filesystem::remove(to, ec);
    if (sqlite3_open_v2(to.c_str(), &target.db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        return base::fail(message(target.db, to));
    sqlite3_backup* backup = sqlite3_backup_init(target.db, "main", source.db, "main");
    if (!backup) return base::fail(message(target.db, to));
    // -1 asks for all remaining pages in one step, so SQLITE_DONE is the only successful outcome.
    const int step = sqlite3_backup_step(backup, -1);
    // Finish has to run even after a failed step, as it releases the backup object before the
    // handles close.
    const int finish = sqlite3_backup_finish(backup);
    if (step != SQLITE_DONE || finish != SQLITE_OK) {
        std::string text = message(target.db, to);
        if (step != SQLITE_DONE) text = from.string() + ": " + sqlite3_errstr(step);
        return base::fail(std::move(text));
    }
    return {};
}

bool is_sqlite_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, 16> head{};
    // A file shorter than 16 bytes, or one that cannot be opened, fails the read and counts as not
    // SQLite.
    if (!in.read(head.data(), head.size())) return false;
    return std::string_view(head.data(), head.size()) == std::string_view("SQLite format 3\0", 16);
}

}  // namespace zyv::library::sqlite
