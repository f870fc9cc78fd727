/*
 * Exercises the thumbnail cache with real audio files, pictures and an SQLite file in a temporary
 * folder. A fixture test puts art in or beside a track, asks thumb_get_or_make for a path or key,
 * then counts rows. A row in thumbs ties a path or key to an art_hash, and images holds the
 * picture for that hash, so several rows can share one picture. File and folder times decide
 * whether a stored answer still holds, so the order of writes, ageing and lookups matters. Other
 * tests cover make_thumbnail alone, the schema upgrade and clearing.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "library/store/migration.h"
#include "library/support/images.h"
#include "library/support/run_tool.h"
#include "library/support/schema_fixture.h"
#include "library/support/temp_dir.h"
#include "library/thumbs/thumb_store.h"
#include "library/thumbs/thumbnail.h"

namespace zyv::library {
namespace {

using namespace testing_support;
using Bytes = std::vector<std::uint8_t>;

// Bytes that don't decode give a null image with width and height 0, so a bad thumbnail shows up
// as a failed size check.
QImage decode(const Bytes& b) {
    QImage img;
    img.loadFromData(b.data(), static_cast<int>(b.size()));
    return img;
}

class Thumbs : public testing::Test {
protected:
    void SetUp() override {
        auto c = open_thumbs_db(dir / "thumbs.db");
        ASSERT_TRUE(c) << c.error().message;
        store = std::make_shared<ThumbCache>(std::move(*c));
        std::filesystem::create_directories(dir / "album");
    }
    // The result is dereferenced unchecked, so sql must be a valid query that yields an integer.
    std::int64_t count(const char* sql) { return *store->conn.query_int(sql); }
    // A FLAC file with `art` as its front cover.
    std::filesystem::path flac_with(const std::string& name, const Bytes& art) {
        const auto p = dir / "album" / name;
        // EXPECT and not ASSERT, because the fatal macros need a function that returns void.
        EXPECT_TRUE(make_audio(p));
        // The picture goes beside album, not into it, so the album folder gains nothing but the
        // audio file.
        write_bytes(dir / "art.bin", art);
        // The empty fields between the bars leave metaflac to read the MIME type and dimensions
        // from the picture itself.
        EXPECT_TRUE(run_tool({"metaflac", "--import-picture-from=3||||" + (dir / "art.bin").string(), p.string()}));
        return p;
    }
    // Moves the stamp back an hour, so that a write made moments later gets a clearly different
    // time even where file times are coarse.
    void age(const std::filesystem::path& p) {
        std::filesystem::last_write_time(p, std::filesystem::last_write_time(p) - std::chrono::hours(1));
    }
    // Declared before store, so it is destroyed after it: the fixture lets go of the database
    // before its folder object.
    TempDir dir;
    ThumbStore store;
};

TEST_F(Thumbs, OneImageForAnAlbumSharingItsPicture) {
    auto name = [](int i) { return (i < 10 ? "0" : "") + std::to_string(i) + ".flac"; };
    const auto first = flac_with(name(1), make_image(40, 40, "JPG"));
    // The copies are byte for byte the same, so all ten tracks carry the same embedded picture.
    for (int i = 2; i <= 10; ++i) std::filesystem::copy_file(first, dir / "album" / name(i));
    for (int i = 1; i <= 10; ++i) {
        auto t = thumb_get_or_make(store, (dir / "album" / name(i)).string());
        ASSERT_TRUE(t);
        EXPECT_EQ(decode(*t).width(), 256);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM thumbs"), 10);
    EXPECT_EQ(count("SELECT COUNT(*) FROM images"), 1);
    // An empty art_path marks art taken from the track itself; folder lookups store a path there
    // instead.
    EXPECT_EQ(count("SELECT COUNT(*) FROM thumbs WHERE art_path = ''"), 10);
}

TEST_F(Thumbs, FolderArtIsRecheckedByItsStamp) {
    const auto track = dir / "album" / "a.flac";
    ASSERT_TRUE(make_audio(track));
    write_bytes(dir / "album" / "cover.jpg", make_image(10, 10, "JPG", 0xff0000));
    age(dir / "album" / "cover.jpg");
    auto a = thumb_get_or_make(store, track.string());
    ASSERT_TRUE(a);
    // Nothing changed between the two calls, so the second must give the same bytes and add no
    // picture.
    EXPECT_EQ(thumb_get_or_make(store, track.string()), a);
    EXPECT_EQ(count("SELECT COUNT(*) FROM images"), 1);
    write_bytes(dir / "album" / "cover.jpg", make_image(20, 10, "JPG", 0x00ff00));
    auto b = thumb_get_or_make(store, track.string());
    ASSERT_TRUE(b);
    EXPECT_NE(*a, *b);
    // The new 20x10 cover scales to 256x128, whereas the old 10x10 one would give a height of 256.
    EXPECT_EQ(decode(*b).height(), 128);
}

TEST_F(Thumbs, NoArtIsRememberedUntilTheFolderChanges) {
    const auto track = dir / "album" / "a.flac";
    ASSERT_TRUE(make_audio(track));
    // Adding the track touched the folder's time, so the ageing has to come after it. Writing
    // folder.png later then moves the stamp forward by about an hour.
    age(dir / "album");
    EXPECT_FALSE(thumb_get_or_make(store, track.string()));
    // Absence of art is stored as a row with art_hash 0 whose art_path is the folder to watch.
    EXPECT_EQ(count("SELECT COUNT(*) FROM thumbs WHERE art_hash = 0"), 1);
    EXPECT_EQ(testing_support::scalar_text(store->conn, "SELECT art_path FROM thumbs"), (dir / "album").string());
    write_bytes(dir / "album" / "folder.png", make_image(10, 10, "PNG"));
    EXPECT_TRUE(thumb_get_or_make(store, track.string()));
}

TEST_F(Thumbs, UnreadableFolderArtIsNotRememberedAsNoArt) {
    const auto track = dir / "album" / "a.flac";
    ASSERT_TRUE(make_audio(track));
    write_bytes(dir / "album" / "cover.jpg", Bytes{'n', 'o', 't'});
    age(dir / "album" / "cover.jpg");
    age(dir / "album");
    EXPECT_FALSE(thumb_get_or_make(store, track.string()));
    // A file that looks like art but won't decode leaves no row, so the next lookup searches again
    // and doesn't repeat a stored "no art".
    EXPECT_EQ(count("SELECT COUNT(*) FROM thumbs"), 0);
    // Mending the file in place (the folder's stamp stays) is found at once.
    write_bytes(dir / "album" / "cover.jpg", make_image(10, 10, "JPG"));
    age(dir / "album");
    EXPECT_TRUE(thumb_get_or_make(store, track.string()));
}

TEST_F(Thumbs, TruncatedArtIsNeitherStoredNorRemembered) {
    const auto track = dir / "album" / "a.flac";
    ASSERT_TRUE(make_audio(track));
    Bytes jpeg = make_image(64, 64, "JPG");
    // Cutting the last 40 bytes leaves the header whole, so the file still looks like a JPEG.
    jpeg.resize(jpeg.size() - 40);
    write_bytes(dir / "album" / "cover.jpg", jpeg);
    // Holds whether or not the decoder makes a picture from the partial data: the caller gets what
    // make_thumbnail gives, and neither table gains a row.
    EXPECT_EQ(thumb_get_or_make(store, track.string()), make_thumbnail(jpeg, false));
    EXPECT_EQ(count("SELECT COUNT(*) FROM thumbs"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM images"), 0);
}

TEST_F(Thumbs, KeyedThumbsAndSquareKeys) {
    const Bytes art = make_image(300, 200, "PNG", 0xffffff);
    std::optional<Bytes> plain, square;
    {
        // The two store calls work on the bare connection, so the lock is held around them and
        // released before the lookups that take the whole store.
        std::lock_guard guard(store->lock);
        plain = store_keyed_thumb(store->conn, art, "station:1");
        square = store_keyed_square_thumb(store->conn, art, "Artist|Album");
    }
    ASSERT_TRUE(plain && square);
    EXPECT_EQ(thumb_get_or_make(store, "station:1"), plain);
    EXPECT_EQ(thumb_get_or_make(store, "Artist|Album"), square);
    EXPECT_FALSE(thumb_get_or_make(store, "missing-key"));
    // The same art gives two pictures, since the plain and the square version are stored apart.
    EXPECT_EQ(count("SELECT COUNT(*) FROM images"), 2);
    // Keys are written to the database as art_hash, so a changed key function would no longer
    // match rows already on disk.
    EXPECT_EQ(thumb_image_key({}, true), 0x98a3c9a5d6672325ULL);
    // The crop starts at x = 50: the dark half (x < 150) covers the left half of the square.
    const QImage sq = decode(*square);
    EXPECT_EQ(sq.size(), QSize(256, 256));
    // The 200 px crop is scaled to 256, so x = 60 comes from source column 50 + 60 * 200 / 256,
    // about 97 (dark), and x = 196 from about 203 (light).
    EXPECT_LT(qGray(sq.pixel(60, 128)), 60);
    EXPECT_GT(qGray(sq.pixel(196, 128)), 200);
    EXPECT_EQ(decode(*make_thumbnail(make_image(100, 50, "PNG"), false)).size(), QSize(256, 128));
    EXPECT_FALSE(make_thumbnail(Bytes{1, 2, 3}, false));
}

TEST(Thumbnail, LargeJpegsKeepTheirShapeAndCrop) {
    struct Case {
        int w, h;
        bool square;
        QSize want;
    };
    // Sizes around the reduced-scale decode steps, whose output must still fill 256 px.
    const Case cases[] = {{1200, 1200, false, {256, 256}}, {2000, 1000, false, {256, 128}},
                          {1600, 1000, true, {256, 256}},  {600, 300, false, {256, 128}},
                          {513, 513, false, {256, 256}},   {4100, 300, true, {256, 256}}};
    for (const auto& c : cases) {
        const auto thumb = make_thumbnail(make_image(c.w, c.h, "JPG", 0xf0f0f0), c.square);
        ASSERT_TRUE(thumb) << c.w << "x" << c.h;
        const QImage img = decode(*thumb);
        EXPECT_EQ(img.size(), c.want) << c.w << "x" << c.h;
        const int y = c.want.height() / 2;
        // The dark left half stays on the left (a centred square crop keeps half of it).
        EXPECT_LT(qGray(img.pixel(c.want.width() / 4 - 4, y)), 60) << c.w << "x" << c.h;
        // For a 256 px wide result the samples lie at x = 60 and x = 196, well away from the
        // blurred edge between dark and light in the middle.
        EXPECT_GT(qGray(img.pixel(c.want.width() * 3 / 4 + 4, y)), 200) << c.w << "x" << c.h;
    }
}

TEST_F(Thumbs, AKeyThatIsAnExistingFileIsThatFile) {
    const auto track = flac_with("k.flac", make_image(8, 8, "JPG"));
    {
        std::lock_guard guard(store->lock);
        // Stores a key row under the path of a real file; the lookup below must use the file and
        // write its stamp into that row.
        ASSERT_TRUE(store_keyed_thumb(store->conn, make_image(50, 50, "PNG", 0xff0000), track.string()));
    }
    auto t = thumb_get_or_make(store, track.string());
    ASSERT_TRUE(t);
    EXPECT_EQ(count("SELECT COUNT(*) FROM thumbs WHERE mtime <> 0"), 1);  // the key row was replaced
}

TEST(ThumbsDb, UpgradesPreDedupFilesAndDropsOrphans) {
    TempDir dir;
    const auto path = dir / "thumbs.db";
    const Bytes img = {1, 2, 3};
    {
        // Builds the older layout by hand, with the picture inside each thumbs row: /a and /b hold
        // equal bytes, /c an empty blob.
        auto c = sqlite::Connection::open(path, {.wal = false, .foreign_keys = false});
        ASSERT_TRUE(c->exec("CREATE TABLE thumbs (path TEXT PRIMARY KEY, mtime INTEGER NOT NULL, "
                            "size INTEGER NOT NULL, image BLOB NOT NULL);"
                            "INSERT INTO thumbs VALUES ('/a', 1, 2, x'010203'), ('/b', 1, 2, x'010203'), "
                            "('/c', 1, 2, x'');"));
    }
    {
        auto c = open_thumbs_db(path);
        ASSERT_TRUE(c) << c.error().message;
        EXPECT_EQ(*c->query_int("PRAGMA user_version"), 2);
        EXPECT_EQ(*c->query_int("SELECT COUNT(*) FROM images"), 1);
        EXPECT_EQ(*c->query_int("SELECT COUNT(DISTINCT art_hash) FROM thumbs WHERE path IN ('/a', '/b')"), 1);
        // SQLite integers are signed 64-bit, so the unsigned key is compared after a cast.
        EXPECT_EQ(*c->query_int("SELECT art_hash FROM thumbs WHERE path = '/a'"),
                  static_cast<std::int64_t>(thumb_image_key(img, false)));
        // An empty picture turns into art_hash 0, the same mark as "no art", and adds no row to
        // images.
        EXPECT_EQ(*c->query_int("SELECT art_hash FROM thumbs WHERE path = '/c'"), 0);
        EXPECT_EQ(*c->query_int("SELECT COUNT(*) FROM pragma_table_info('thumbs') WHERE name = 'image'"), 0);
        EXPECT_EQ(*c->query_int("SELECT COUNT(*) FROM pragma_table_info('thumbs') WHERE name = 'art_path'"), 1);
        // Picture 42 has no thumbs row. Deleting /b doesn't orphan the shared picture, because /a
        // still refers to it.
        ASSERT_TRUE(c->exec("INSERT INTO images VALUES (42, x'00'); DELETE FROM thumbs WHERE path = '/b'"));
    }
    auto c = open_thumbs_db(path);
    ASSERT_TRUE(c);
    EXPECT_EQ(*c->query_int("SELECT COUNT(*) FROM images"), 1);  // 42 had no row
    auto store = std::make_shared<ThumbCache>(std::move(*c));
    clear_thumbs(store);
    EXPECT_EQ(*store->conn.query_int("SELECT COUNT(*) FROM thumbs"), 0);
    // Clears again with both tables already empty.
    clear_thumbs(store);
}

// The store runs in WAL mode: a VACUUM alone writes its compacted copy into
// the -wal file, so the files on disk grow after a clear unless it is folded
// back and truncated.
TEST_F(Thumbs, ClearingShrinksTheFilesOnDisk) {
    ASSERT_TRUE(store->conn.exec(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
        "INSERT INTO images SELECT i, randomblob(4000) FROM n;"
        "INSERT INTO thumbs (path, mtime, size, art_hash) SELECT 'k' || hash, 1, 2, hash "
        "FROM images;"));
    // Folds the inserted rows into the main file first, so that they aren't counted twice, once
    // there and once in the -wal file.
    ASSERT_TRUE(store->conn.exec("PRAGMA wal_checkpoint(TRUNCATE);"));
    const auto on_disk = [&] {
        std::uintmax_t total = 0;
        for (const char* name : {"thumbs.db", "thumbs.db-wal"}) {
            std::error_code ec;
            // The -wal file may be absent; the error_code overload then reports it without
            // throwing, and it adds nothing.
            const auto size = std::filesystem::file_size(dir / name, ec);
            if (!ec) total += size;
        }
        return total;
    };
    const auto before = on_disk();
    // Proves that the 1.2 MB of blobs really reached the disk, without which the comparison below
    // would mean little.
    ASSERT_GT(before, 300u * 4000u);
    clear_thumbs(store);
    EXPECT_EQ(count("SELECT COUNT(*) FROM images"), 0);
    EXPECT_LT(on_disk(), before / 10);
}

}  // namespace
}  // namespace zyv::library
