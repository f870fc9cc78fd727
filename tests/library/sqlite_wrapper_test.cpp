/*
 * Checks the SQLite wrapper against real databases: settings, typed column reads, UTF-8 checking,
 * statement reuse, checkpoints on another thread, transactions and error kinds. Where a test needs
 * a file, it makes a temporary folder first and opens the connection after it, so the connection
 * is destroyed before the folder. Wrapper calls return a result holding a value or an error, so
 * checks test the result and then dereference it. Statements are prepared or leased, bound,
 * stepped and then read, in that order.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "library/sqlite/connection.h"
#include "library/sqlite/error.h"
#include "library/sqlite/wal_checkpoints.h"
#include "library/store/library_db.h"
#include "library/support/temp_dir.h"

namespace zyv::library::sqlite {
namespace {

using testing_support::TempDir;

// EXPECT is used here because the ASSERT macros of gtest return without a value, which does not
// compile in a function that returns a connection.
Connection open_or_die(const std::filesystem::path& path, OpenOptions options = {}) {
    auto conn = Connection::open(path, options);
    EXPECT_TRUE(conn.has_value()) << (conn ? "" : conn.error().message);
    return std::move(*conn);
}

TEST(SqliteConnection, LibraryConnectionSettings) {
    TempDir dir;
    auto conn = open_library_connection(dir / "library.db");
    ASSERT_TRUE(conn) << conn.error().message;
    auto mode = conn->prepare("PRAGMA journal_mode");
    ASSERT_TRUE(mode);
    // A step gives two answers: the result says whether SQLite failed, and the bool inside it says
    // whether a row is ready to read.
    ASSERT_TRUE(*mode->step());
    EXPECT_EQ(mode->text(0), "wal");
    EXPECT_EQ(*conn->query_int("PRAGMA synchronous"), 1);  // NORMAL
    EXPECT_EQ(*conn->query_int("PRAGMA foreign_keys"), 1);
    EXPECT_EQ(*conn->query_int("PRAGMA busy_timeout"), 5000);
    EXPECT_EQ(*conn->query_int("PRAGMA user_version"), 0);  // opening never migrates
    ASSERT_TRUE(conn->file_name());
    EXPECT_EQ(std::filesystem::path(*conn->file_name()).filename(), "library.db");
}

TEST(SqliteConnection, OpenFailureIsReported) {
    TempDir dir;
    // SQLite creates a missing database file but not a missing parent folder, so this open has to
    // fail.
    auto conn = Connection::open(dir / "missing-folder" / "x.db");
    ASSERT_FALSE(conn);
    EXPECT_FALSE(conn.error().message.empty());
}

TEST(SqliteStatement, TypedReads) {
    TempDir dir;
    Connection c = open_or_die(dir / "t.db");
    // The columns have no declared type, so SQLite stores each value as written: the 3 in column b
    // stays an integer and x'41ff' stays a blob.
    ASSERT_TRUE(c.exec("CREATE TABLE t (a, b, c, d);"
                       "INSERT INTO t VALUES (7, 'n/a', 2.5, NULL);"
                       "INSERT INTO t VALUES (x'41ff', 3, 'x', 1);"));
    auto st = c.prepare("SELECT a, b, c, d FROM t ORDER BY rowid");
    ASSERT_TRUE(st);
    ASSERT_TRUE(*st->step());
    EXPECT_EQ(*st->integer(0), 7);
    auto bad = st->integer(1);
    ASSERT_FALSE(bad);
    EXPECT_EQ(error_kind(bad.error()), ErrorKind::InvalidColumnType);
    EXPECT_EQ(st->text(1), "n/a");
    EXPECT_DOUBLE_EQ(**st->opt_real(2), 2.5);
    // NULL is a successful read with an empty optional. A value of the wrong type makes the result
    // itself an error, which is why the check on column 1 below has no dereference.
    EXPECT_FALSE(*st->opt_real(3));
    EXPECT_FALSE(*st->opt_integer(3));
    EXPECT_FALSE(st->opt_real(1));  // text is not a real
    ASSERT_TRUE(*st->step());
    EXPECT_EQ(st->text(0), "");  // a blob reads as empty text
    EXPECT_EQ(st->blob(0).size(), 2u);
    EXPECT_DOUBLE_EQ(**st->opt_real(1), 3.0);  // integer converts
    EXPECT_FALSE(*st->step());
}

TEST(SqliteStatement, InvalidUtf8TextReadsEmpty) {
    TempDir dir;
    Connection c = open_or_die(dir / "t.db");
    ASSERT_TRUE(c.exec("CREATE TABLE t (a TEXT)"));
    auto ins = c.prepare("INSERT INTO t VALUES (?1)");
    ASSERT_TRUE(ins);
    // The explicit length passes the bytes 'o', 'k' and 0xc3. The last one opens a two-byte
    // character whose second byte is absent.
    ASSERT_TRUE(ins->bind(1, std::string_view("ok\xc3", 3)));
    ASSERT_TRUE(ins->run());
    // length() counts characters on text but bytes on a blob, so the cast is needed to see all
    // three stored bytes.
    auto st = c.prepare("SELECT a, length(CAST(a AS BLOB)) FROM t");
    ASSERT_TRUE(*st->step());
    EXPECT_EQ(st->text(0), "");
    EXPECT_EQ(*st->integer(1), 3);  // stored as given
}

TEST(SqliteText, Utf8CheckFindsFaultsAfterLongAsciiRuns) {
    // Prefixes of 8 and 16 bytes fill whole 8-byte words, which puts each fault at a chosen
    // offset: in a8 + "abc\xff" it is byte 11, inside the second word. The hyphen after \xff ends
    // the hex escape, which would otherwise take in the letters d, e and f.
    const std::string a8(8, 'a'), a16(16, 'b');
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"", true},
        {a16 + "tail", true},
        {a8 + "x\xff", false},                        // invalid byte after a whole ASCII word
        {a8 + "abc\xff-defg" + a8, false},            // invalid byte inside a word
        {a16 + "\xc3\xa9" + a8, true},                 // two-byte character between words
        {"abcdefg\xf0\x9f\x8e\xb5" + a8 + "z", true},  // four bytes across a word boundary
        {a8 + "\xed\xa0\x80", false},                  // encoded surrogate
        {a8 + "\xe0\x80\xaf", false},                  // overlong form
        {a16 + "abcdefg\xc3", false},                 // cut short at the very end
        {a16 + a8 + "\x80", false},                   // lone continuation byte
    };
    for (const auto& c : cases) EXPECT_EQ(valid_utf8(c.text), c.valid) << c.text;
}

TEST(SqliteStatement, CachedStatementsAreResetAndReentrant) {
    TempDir dir;
    Connection c = open_or_die(dir / "t.db");
    ASSERT_TRUE(c.exec("CREATE TABLE t (a); INSERT INTO t VALUES (1), (2), (3);"));
    const std::string_view sql = "SELECT a FROM t WHERE a >= ?1 ORDER BY a";
    {
        auto outer = c.cached(sql);
        ASSERT_TRUE(outer);
        // The outer lease stops on row 2 and the inner one on row 1. If both shared one statement,
        // the inner bind and step would disturb the outer result.
        ASSERT_TRUE((*outer)->bind(1, 2));
        ASSERT_TRUE(*(*outer)->step());
        // A second lease of the same text while the first is mid-result.
        auto inner = c.cached(sql);
        ASSERT_TRUE(inner);
        ASSERT_TRUE((*inner)->bind(1, 1));
        ASSERT_TRUE(*(*inner)->step());
        EXPECT_EQ(*(*inner)->integer(0), 1);
        EXPECT_EQ(*(*outer)->integer(0), 2);
    }
    // Both leases have ended, so this one may reuse a statement that was left mid-result. Had a
    // binding of 1 or 2 survived, the step would find a row.
    auto again = c.cached(sql);
    ASSERT_TRUE(again);
    // Bindings were cleared: NULL compares false, so no rows.
    EXPECT_FALSE(*(*again)->step());
}

TEST(SqliteCheckpoints, RunAsideWhileBatchesCommitAndComeBackAtTheEnd) {
    TempDir dir;
    Connection c = open_or_die(dir / "t.db");
    ASSERT_TRUE(c.exec("CREATE TABLE t (a INTEGER PRIMARY KEY, b TEXT); "
                       "PRAGMA wal_autocheckpoint = 500"));
    {
        // The block sets the lifetime: the connection gets its own checkpoint setting back when
        // this object is destroyed, so the check for 500 has to follow the block.
        CheckpointsAside aside(c);
        ASSERT_TRUE(aside.active());
        const std::string text(3000, 'x');  // most of a page per row
        // With the default page of 4096 bytes, two texts of 3000 bytes cannot share a page. A
        // batch of 200 rows thus logs at least 200 pages, and the third batch passes 500.
        for (int batch = 0; batch < 8; ++batch) {
            auto tx = Transaction::begin(c);
            ASSERT_TRUE(tx);
            auto ins = c.cached("INSERT INTO t (b) VALUES (?1)");
            ASSERT_TRUE(ins);
            for (int i = 0; i < 200; ++i) {
                (*ins)->reset();
                ASSERT_TRUE((*ins)->bind(1, text));
                ASSERT_TRUE((*ins)->run());
            }
            ASSERT_TRUE(tx->commit());
        }
        // Past 500 pages the thread aside checkpoints.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The count changes on another thread, so the test polls for up to ten seconds. Timing
        // decides how many checkpoints run, hence the check for at least one.
        while (aside.checkpoints_run() == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_GE(aside.checkpoints_run(), 1);
    }
    EXPECT_EQ(*c.query_int("PRAGMA wal_autocheckpoint"), 500);  // its own again
    EXPECT_EQ(*c.query_int("SELECT count(*) FROM t"), 1600);
    auto check = c.prepare("PRAGMA integrity_check");
    ASSERT_TRUE(check && *check->step());
    EXPECT_EQ(check->text(0), "ok");
}

TEST(SqliteCheckpoints, AConnectionWithoutAFileKeepsItsOwn) {
    auto c = Connection::open(":memory:");
    ASSERT_TRUE(c);
    // A memory database has no log file to checkpoint, so the object stays inactive and the
    // connection must go on working beside it.
    CheckpointsAside aside(*c);
    EXPECT_FALSE(aside.active());
    EXPECT_TRUE(c->exec("CREATE TABLE t (a); INSERT INTO t VALUES (1)"));
}

TEST(SqliteTransaction, RollsBackUnlessCommitted) {
    TempDir dir;
    Connection c = open_or_die(dir / "t.db");
    ASSERT_TRUE(c.exec("CREATE TABLE t (a)"));
    {
        // Leaving this block without a commit makes the destructor roll back, which the two checks
        // after the block confirm.
        auto tx = Transaction::begin(c);
        ASSERT_TRUE(tx);
        ASSERT_TRUE(c.exec("INSERT INTO t VALUES (1)"));
        EXPECT_TRUE(c.in_transaction());
    }
    EXPECT_FALSE(c.in_transaction());
    EXPECT_EQ(*c.query_int("SELECT COUNT(*) FROM t"), 0);
    {
        auto tx = Transaction::begin(c);
        ASSERT_TRUE(c.exec("INSERT INTO t VALUES (1)"));
        ASSERT_TRUE(tx->commit());
    }
    EXPECT_EQ(*c.query_int("SELECT COUNT(*) FROM t"), 1);
}

TEST(SqliteErrors, KindsAreTranslated) {
    TempDir dir;
    // The short timeout makes the blocked insert below give up after about 50 ms.
    Connection a = open_or_die(dir / "t.db", OpenOptions{.busy_timeout_ms = 50});
    ASSERT_TRUE(a.exec("CREATE TABLE t (a UNIQUE)"));
    ASSERT_TRUE(a.exec("INSERT INTO t VALUES (1)"));
    auto dup = a.exec("INSERT INTO t VALUES (1)");
    ASSERT_FALSE(dup);
    EXPECT_EQ(error_kind(dup.error()), ErrorKind::Constraint);

    Connection b = open_or_die(dir / "t.db", OpenOptions{.busy_timeout_ms = 50});
    // Declared after both connections, the transaction is destroyed first and rolls back while its
    // connection still exists.
    auto tx = Transaction::begin(a);
    ASSERT_TRUE(a.exec("INSERT INTO t VALUES (2)"));  // a holds the write lock
    auto busy = b.exec("INSERT INTO t VALUES (3)");
    ASSERT_FALSE(busy);
    EXPECT_EQ(error_kind(busy.error()), ErrorKind::Busy);

    auto syntax = a.prepare("SELEC 1");
    ASSERT_FALSE(syntax);
    EXPECT_EQ(error_kind(syntax.error()), ErrorKind::Sqlite);
}

}  // namespace
}  // namespace zyv::library::sqlite
