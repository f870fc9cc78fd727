/*
 * Fills a fresh SQLite database with made-up tracks, then builds a full-text index of their texts
 * in a second one. A single generator with a fixed seed drives the names, phrases and numbers, so
 * the content depends on the order of draws: adding or moving one changes the rows after it. The
 * track count matters too, since it sets how many artists are drawn first. The index is filled by
 * SQL from the finished library file, so the library has to be written before it. Both writers
 * return the first database error they meet.
 */
#include "synthetic_library.h"

#include <array>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "library/store/library_db.h"

namespace zyv::bench {
namespace {

constexpr auto words = std::to_array<const char*>({
    "love", "night", "heart", "blue", "dream", "fire", "light", "rain", "river", "song",
    "dance", "summer", "winter", "road", "home", "time", "world", "star", "moon", "sun",
    "ocean", "city", "shadow", "golden", "silver", "wild", "free", "lonely", "sweet", "broken",
    "forever", "tonight", "morning", "angel", "devil", "paradise", "memory", "whisper", "echo",
    "storm", "garden", "mirror", "velvet", "electric", "midnight", "ghost", "crystal", "fever",
    "café", "déjà", "naïve", "señor", "über", "Straße", "mañana", "rêve", "ça", "coração",
    "東京", "夜明け", "ラブソング", "사랑"});

constexpr auto syllables = std::to_array<const char*>({
    "ka", "lo", "mi", "ra", "ne", "so", "tu", "vi", "an", "el", "or", "is", "ja", "be", "do",
    "fa", "gu", "hi", "zo", "ri", "Mö", "Bjö", "Zoë", "Ré", "Ñu", "ström", "sen", "berg",
    "ton", "son", "ley", "man", "ez", "ova", "ski", "yama", "moto", "田", "中", "山"});

constexpr auto genres = std::to_array<const char*>({
    "Rock", "Pop", "Jazz", "Blues", "Electronic", "Hip-Hop", "Classical", "Folk", "Metal",
    "Soul", "Funk", "Reggae", "Country", "Ambient", "Techno", "House", "Punk", "Indie",
    "R&B", "Latin", "J-Pop", "K-Pop", "Soundtrack", "World"});

// Joins `parts` capitalized words with spaces, each made of two or three random syllables, so "ka"
// and "lo" give "Kalo". The same syllable may come twice.
std::string name_of(std::mt19937_64& rng, int parts) {
    std::string s;
    for (int i = 0; i < parts; ++i) {
        if (i) s += ' ';
        const int n = 2 + static_cast<int>(rng() % 2);
        std::string part;
        for (int k = 0; k < n; ++k) part += syllables[rng() % syllables.size()];
        // Shifts only ASCII a to z, where capitals lie 32 lower. A word that begins with a
        // multi-byte UTF-8 character is left alone, since changing one byte of it would break the
        // encoding.
        if (!part.empty() && part[0] >= 'a' && part[0] <= 'z') part[0] = static_cast<char>(part[0] - 32);
        s += part;
    }
    return s;
}

// Gives 1 to max_words random words, the first capitalized under the same ASCII-only rule: "night"
// becomes "Night", "über" stays as it is. max_words must be above zero, as it is the divisor of
// the draw.
std::string phrase(std::mt19937_64& rng, int max_words) {
    const int n = 1 + static_cast<int>(rng() % max_words);
    std::string s;
    for (int i = 0; i < n; ++i) {
        if (i) s += ' ';
        std::string w = words[rng() % words.size()];
        if (i == 0 && w[0] >= 'a' && w[0] <= 'z') w[0] = static_cast<char>(w[0] - 32);
        s += w;
    }
    return s;
}

}  // namespace

base::Result<> write_synthetic_library(const std::filesystem::path& db, std::int64_t tracks) {
    std::error_code ec;
    // SQLite keeps its write-ahead log and shared memory beside the database, so they go with it;
    // a stale log must not meet the new file. With `ec` passed, a file that can't be removed
    // raises no exception.
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(db.string() + suffix, ec);
    auto conn = library::open_library_connection(db);
    if (!conn) return base::fail(conn.error());
    if (auto r = library::migrate_library_db(*conn); !r) return r;
    std::mt19937_64 rng(42);
    // One artist for 50 tracks: a million tracks draw 20,000 names, some possibly equal. The
    // minimum of one keeps the modulo that picks an artist from dividing by zero when there are
    // fewer than 50 tracks.
    const std::int64_t artist_count = std::max<std::int64_t>(1, tracks / 50);
    std::vector<std::string> artists;
    for (std::int64_t i = 0; i < artist_count; ++i)
        artists.push_back(name_of(rng, 1 + static_cast<int>(rng() % 2)));
    // A single transaction spans the inserts, sparing a commit for each row. An error return
    // further down skips COMMIT.
    if (auto r = conn->exec("BEGIN"); !r) return r;
    // ?4 is used twice, so album_artist equals artist. The values in bind_all must follow the
    // numbering ?1 to ?16.
    auto st = conn->prepare(
        "INSERT INTO tracks (id, source, path, title, artist, album_artist, album, genre, year, "
        "disc_no, track_no, duration_ms, codec, bitrate, sample_rate, bit_depth, rating, added, "
        "size, mtime) VALUES (?1, 'local', ?2, ?3, ?4, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, "
        "?13, ?14, ?15, ?16, 1, 1)");
    if (!st) return base::fail(st.error());
    std::int64_t id = 0;
    // Artist, album, genre, year and format are drawn once an album and shared by its tracks. The
    // inner loop checks `id` too, so the last album is cut short to reach exactly `tracks` rows;
    // zero writes none.
    while (id < tracks) {
        // One album at a time: 8 to 14 tracks by one artist.
        const std::string& artist = artists[rng() % artists.size()];
        const std::string album = phrase(rng, 3);
        const std::string genre = genres[rng() % genres.size()];
        const int year = 1950 + static_cast<int>(rng() % 75);
        const bool flac = rng() % 3 == 0;
        const int count = 8 + static_cast<int>(rng() % 7);
        for (int t = 1; t <= count && id < tracks; ++t) {
            ++id;
            const std::string title = phrase(rng, 5);
            // The zero-padded id, such as 0000042, keeps paths distinct even when artist, album
            // and title repeat.
            const std::string path = fmt::format("/music/{}/{}/{:07} {}.{}", artist, album, id,
                                                 title, flac ? "flac" : "mp3");
            // SQLite refuses new bindings on a statement that has been stepped until it is reset.
            st->reset();
            // Track 11 starts disc 2 but keeps its number 11. Durations run from 120,000 to
            // 419,999 ms and ratings from 0 to 100 in steps of 20.
            auto b = st->bind_all(id, path, title, artist, album, genre, year, 1 + (t > 10 ? 1 : 0),
                                  t, 120000 + static_cast<std::int64_t>(rng() % 300000),
                                  flac ? "FLAC" : "MP3", flac ? 900 : 320, 44100,
                                  flac ? 16 : 0, static_cast<std::int64_t>(rng() % 6) * 20,
                                  1500000000 + static_cast<std::int64_t>(rng() % 200000000));
            if (!b) return b;
            if (auto r = st->run(); !r) return r;
        }
    }
    return conn->exec("COMMIT");
}

base::Result<> write_fts_reference(const std::filesystem::path& library_db,
                                   const std::filesystem::path& fts_db) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(fts_db.string() + suffix, ec);
    auto conn = library::sqlite::Connection::open(fts_db);
    if (!conn) return base::fail(conn.error());
    // With diacritics removed, a search for "cafe" finds "café" as well.
    if (auto r = conn->exec("CREATE VIRTUAL TABLE fts USING fts5(title, artist, album, genre, "
                            "tokenize = 'unicode61 remove_diacritics 2')");
        !r)
        return r;
    auto attach = conn->prepare("ATTACH DATABASE ?1 AS lib");
    if (!attach) return base::fail(attach.error());
    if (auto r = attach->bind(1, library_db.string()); !r) return r;
    if (auto r = attach->run(); !r) return r;
    *attach = library::sqlite::Statement{};
    // The rowid is the track's id, so a hit leads straight back to its library row.
    if (auto r = conn->exec("INSERT INTO fts (rowid, title, artist, album, genre) "
                            "SELECT id, title, artist, album, genre FROM lib.tracks");
        !r)
        return r;
    return conn->exec("DETACH DATABASE lib");
}

}  // namespace zyv::bench
