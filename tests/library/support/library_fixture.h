/*
 * Gives each test a migrated library database in its own temporary folder, with short helpers to
 * insert tracks, run SQL and read single values. SetUp opens and migrates the database before the
 * test body runs, and the helpers all work on that one connection.
 */
#pragma once
// A migrated library.db in a temporary folder, with a compact row inserter.

#include <gtest/gtest.h>

#include <string>

#include "library/store/library_db.h"
#include "library/support/temp_dir.h"

namespace zyv::library::testing_support {

// The defaults fill the required columns, so a test names only the fields it cares about. Two
// seeds that share source, path and sub would clash, so tests vary the path.
struct TrackSeed {
    std::string source = "local";
    std::string path;
    int sub = 0;
    std::string title = "t";
    std::string artist = "a";
    std::string album_artist = "";
    std::string album = "b";
    int year = 2000;
    int disc_no = 0;
    int track_no = 1;
    std::int64_t duration_ms = 1000;
    std::int64_t size = 100;
    std::int64_t mtime = 1;
    std::string extra;  // further "column = value" assignments, applied after the insert
};

class LibraryDb : public ::testing::Test {
protected:
    void SetUp() override {
        auto c = open_library_connection(dir_ / "library.db");
        ASSERT_TRUE(c) << c.error().message;
        conn_.emplace(std::move(*c));
        // Opening leaves the schema untouched, so the tables exist only after this call.
        auto m = migrate_library_db(*conn_);
        ASSERT_TRUE(m) << m.error().message;
    }

    sqlite::Connection& conn() { return *conn_; }
    std::filesystem::path db_path() const { return dir_ / "library.db"; }

    std::int64_t add(const TrackSeed& s) {
        auto st = conn_->prepare(
            "INSERT INTO tracks (source, path, sub, title, artist, album_artist, album, genre, year, "
            "disc_no, track_no, duration_ms, size, mtime) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, '', ?8, "
            "?9, ?10, ?11, ?12, ?13)");
        EXPECT_TRUE(st);
        EXPECT_TRUE(st->bind_all(s.source, s.path, s.sub, s.title, s.artist, s.album_artist, s.album,
                                 s.year, s.disc_no, s.track_no, s.duration_ms, s.size, s.mtime));
        auto r = st->run();
        EXPECT_TRUE(r) << (r ? "" : r.error().message);
        const std::int64_t id = conn_->last_insert_rowid();
        // The text goes into the UPDATE as raw SQL, so string values in it need their own quotes.
        if (!s.extra.empty()) sql("UPDATE tracks SET " + s.extra + " WHERE id = " + std::to_string(id));
        return id;
    }

    void sql(const std::string& text) {
        auto r = conn_->exec(text);
        ASSERT_TRUE(r) << r.error().message << "\n" << text;
    }

    std::int64_t integer(const std::string& query) {
        auto v = conn_->query_int(query);
        EXPECT_TRUE(v) << (v ? "" : v.error().message) << "\n" << query;
        // A failed query is recorded and gives -1, so the test can go on.
        return v ? *v : -1;
    }

    std::string text(const std::string& query) {
        auto st = conn_->prepare(query);
        EXPECT_TRUE(st);
        if (!st) return {};
        auto row = st->step();
        if (!row || !*row) return "<none>";
        // The markers keep a missing row, a NULL and an empty string apart in comparisons.
        return st->is_null(0) ? "<null>" : st->value_text(0);
    }

private:
    // Declared before the connection, so the folder is destroyed after it.
    TempDir dir_;
    std::optional<sqlite::Connection> conn_;
};

}  // namespace zyv::library::testing_support
