// A page of 60 FLAC files with embedded 1200 x 1200 JPEG covers, looked up
// through the thumbnail service the way a grid does (again at each change
// until every cover is ready):
// - page-hit-60: every thumbnail already in thumbs.db, against the bare
//   SELECT of the same images and their decodes, on the same pool;
// - page-make-60: thumbs.db empty, against a bare full-size decode of the 60
//   embedded pictures, on the same pool;
// - lookup-ui: 60 look-ups of held keys on the UI thread, against 50 µs.

#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "library/covers/embedded_cover.h"
#include "library/thumbs/thumb_store.h"
#include "services/thumbs/thumbs.h"

namespace {

namespace fs = std::filesystem;
using namespace zyv;
using Clock = std::chrono::steady_clock;

// Also the number of jobs on_pool starts, and the jobs index the key and picture lists by job
// number, so those lists must hold at least this many entries.
constexpr int kPage = 60;
constexpr int kRounds = 5;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

[[noreturn]] void die(const std::string& what) {
    std::fprintf(stderr, "thumbs bench: %s\n", what.c_str());
    std::exit(1);
}

// The command goes through the shell, which is why callers put paths in single quotes; any
// non-zero status ends the run.
void run(const std::string& command) {
    if (std::system(command.c_str()) != 0) die("failed: " + command);
}

// A photo-like cover: smooth colour fields with grain, so it encodes to a
// JPEG of a realistic size; each seed gives different bytes.
QByteArray cover_jpeg(unsigned seed) {
    QImage img(1200, 1200, QImage::Format_RGB32);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> grain(-12, 12);
    // The generator is seeded per cover and drawn in a fixed order, base colours first, so one
    // seed gives the same base colours each time. Bases run from 0 to 199.
    const int r0 = int(rng() % 200), g0 = int(rng() % 200), b0 = int(rng() % 200);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // The slope adds at most 1199 / 24 = 49 and the grain 12 either way, so red spans -12
            // to 199 + 49 + 12 = 260. Without the clamp, qRgb would keep only the low eight bits
            // and 260 would turn into 4.
            const int r = std::clamp(r0 + x / 24 + grain(rng), 0, 255);
            const int g = std::clamp(g0 + y / 24 + grain(rng), 0, 255);
            const int b = std::clamp(b0 + (x + y) / 48 + grain(rng), 0, 255);
            line[x] = qRgb(r, g, b);
        }
    }
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG", 90);
    return out;
}

std::vector<std::string> make_page(const fs::path& dir) {
    const fs::path tone = dir / "tone.flac";
    // The short silent tone is encoded once and copied for each track, so the files differ only in
    // their picture.
    run("ffmpeg -nostdin -loglevel error -y -f lavfi -i anullsrc=r=44100:cl=stereo -t 0.2 '" +
        tone.string() + "'");
    std::vector<std::string> paths;
    for (int i = 0; i < kPage; ++i) {
        const fs::path file = dir / ("track-" + std::to_string(i) + ".flac");
        const fs::path art = dir / "cover.jpg";
        fs::copy_file(tone, file, fs::copy_options::overwrite_existing);
        // Seeds 1 to 60 give each track its own picture. Stored images are joined by art hash, so
        // equal covers would not stand for 60 separate images.
        const QByteArray jpeg = cover_jpeg(unsigned(i) + 1);
        FILE* out = std::fopen(art.c_str(), "wb");
        if (!out) die("cannot write the cover");
        std::fwrite(jpeg.data(), 1, std::size_t(jpeg.size()), out);
        // Closing flushes the buffered bytes, so it has to come before metaflac opens the picture.
        // The next track overwrites the same cover.jpg.
        std::fclose(out);
        // Type 3 is the front cover, the kind main asks for when it extracts the pictures; the
        // empty fields leave MIME type, description and dimensions to metaflac. The quotes keep
        // the shell from reading the bars as pipes.
        run("metaflac '--import-picture-from=3||||" + art.string() + "' '" + file.string() + "'");
        paths.push_back(file.string());
    }
    return paths;
}

services::ThumbDb open_db(const fs::path& file, bool fresh) {
    if (fresh) {
        // SQLite's side files go with the database, since a write-ahead log left behind belongs to
        // the old contents. No connection may still be open here; removing a file that does not
        // exist is no error.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
    }
    auto conn = library::open_thumbs_db(file);
    if (!conn) die("thumbs.db: " + conn.error().message);
    return std::make_shared<library::ThumbCache>(std::move(*conn));
}

// Each call builds a new service over the given cache, so a caller chooses between a cold and a
// filled database by what it passes. The library pointer is null.
std::unique_ptr<services::Thumbs> service(const services::ThumbDb& db, const fs::path& dir) {
    services::ThumbsDeps deps;
    deps.db = db;
    deps.library_db = dir / "library.db";
    return std::make_unique<services::Thumbs>(QPointer<services::Library>(), std::move(deps));
}

// The grid's road: look every key up, and again at each change until all are ready.
double page(services::Thumbs& thumbs, const std::vector<std::string>& keys) {
    const auto start = Clock::now();
    std::vector<bool> ready(keys.size(), false);
    std::size_t left = keys.size();
    // Keys already ready are skipped, so `left` drops once per key and reaches zero exactly when
    // all are ready. A missing cover ends the run, as waiting for it would never finish.
    auto look = [&] {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (ready[i]) continue;
            const auto got = thumbs.thumbnail(keys[i]);
            if (got.state == services::ThumbLookup::State::Ready) {
                ready[i] = true;
                --left;
            } else if (got.state == services::ThumbLookup::State::Missing) {
                die("no cover for " + keys[i]);
            }
        }
    };
    // Connected before the first look, so no change in between is lost. With no receiver object
    // given, the lambda runs in whichever thread emits the signal; it writes plain locals, so it
    // must also be disconnected before they go.
    auto link = QObject::connect(&thumbs, &services::Thumbs::changed, look);
    look();
    while (left > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(link);
    return ms_since(start);
}

// Runs `job(i)` for every cover on the global pool and waits for all.
template <class Job>
void on_pool(Job job) {
    // The jobs hold `job` and `done` by reference, so this function may not return before
    // waitForDone; only the index is copied.
    std::atomic<int> done{0};
    for (int i = 0; i < kPage; ++i)
        QThreadPool::globalInstance()->start([&, i] {
            job(i);
            done.fetch_add(1);
        });
    QThreadPool::globalInstance()->waitForDone();
    if (done.load() != kPage) die("pool lost a job");
}

double bare_select_decode(const services::ThumbDb& db, const std::vector<std::string>& keys) {
    const auto start = Clock::now();
    on_pool([&](int i) {
        std::vector<std::uint8_t> bytes;
        {
            // The workers share one connection and its cached statement, so binding, stepping and
            // reading stay under the lock. The blob is copied out before the lock goes, which lets
            // the decodes below run in parallel.
            std::lock_guard guard(db->lock);
            auto st = db->conn.cached(
                "SELECT i.image FROM thumbs t JOIN images i ON i.hash = t.art_hash WHERE t.path = "
                "?1");
            if (!st || !(*st)->bind(1, keys[std::size_t(i)])) die("select");
            auto row = (*st)->step();
            // The first test catches a failed step, the second a query that found no row.
            if (!row || !*row) die("no stored thumbnail");
            const auto blob = (*st)->blob(0);
            bytes.assign(blob.begin(), blob.end());
        }
        QImage img;
        if (!img.loadFromData(bytes.data(), int(bytes.size()), "JPEG")) die("stored thumbnail");
    });
    return ms_since(start);
}

double bare_decode(const std::vector<QByteArray>& pictures) {
    const auto start = Clock::now();
    on_pool([&](int i) {
        // QBuffer wants a non-const array; this copy shares the picture's bytes rather than
        // duplicating them.
        QByteArray data = pictures[std::size_t(i)];
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        if (reader.read().isNull()) die("cover decode");
    });
    return ms_since(start);
}

}  // namespace

int main(int argc, char** argv) {
    // Must be set before the application object is built, which is when Qt picks its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const fs::path dir =
        fs::temp_directory_path() / ("zyv-bench-thumbs-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto keys = make_page(dir);
    std::vector<QByteArray> pictures;
    for (const auto& key : keys) {
        auto cover = library::embedded_cover(key, library::CoverKind::Front);
        if (!cover) die("no embedded cover in " + key);
        // This constructor copies the bytes, so the picture outlives `cover`. Extraction happens
        // here, outside the decode reference's timing.
        pictures.emplace_back(reinterpret_cast<const char*>(cover->bytes.data()),
                              qsizetype(cover->bytes.size()));
    }

    // Best of several rounds each, alternating, so a noisy moment does not decide a ratio.
    double make = 1e18, decode = 1e18;
    for (int round = 0; round < kRounds; ++round) {
        decode = std::min(decode, bare_decode(pictures));
        // Both `db` and the service end with the round, so the files are closed before the next
        // round deletes them.
        auto db = open_db(dir / "thumbs.db", true);
        auto thumbs = service(db, dir);
        make = std::min(make, page(*thumbs, keys));
    }
    std::printf("thumbs/page-make-60: %.1f ms ratio %.2f vs art-decode\n", make, make / decode);
    std::fflush(stdout);

    double hit = 1e18, select = 1e18, lookup_us = 1e18;
    // Keeps the database the last make round filled; the select reference and the hit rounds both
    // read from it.
    auto db = open_db(dir / "thumbs.db", false);
    for (int round = 0; round < kRounds; ++round) {
        select = std::min(select, bare_select_decode(db, keys));
        auto thumbs = service(db, dir);
        hit = std::min(hit, page(*thumbs, keys));

        constexpr int kRepeats = 1000;
        // The service that just served the page is reused, so its keys are already held. The
        // figure is for a sweep of all 60 keys, not one look-up: 30 ms over 1000 sweeps gives 30
        // µs, a ratio of 0.60.
        const auto start = Clock::now();
        std::size_t ready = 0;
        for (int r = 0; r < kRepeats; ++r)
            for (const auto& key : keys)
                ready += thumbs->thumbnail(key).state == services::ThumbLookup::State::Ready;
        const double us =
            std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kRepeats;
        // Expects 60 x 1000 = 60,000 ready answers; a single other state would mean the loop timed
        // something else.
        if (ready != keys.size() * kRepeats) die("a held thumbnail was not ready");
        lookup_us = std::min(lookup_us, us);
    }
    std::printf("thumbs/page-hit-60: %.1f ms ratio %.2f vs select-decode\n", hit, hit / select);
    std::fflush(stdout);
    std::printf("thumbs/lookup-ui: %.1f µs ratio %.2f vs target-50\n", lookup_us, lookup_us / 50.0);
    std::fflush(stdout);

    // Drops the last reference to the cache before its directory is deleted; the services that
    // shared it ended with their rounds.
    db.reset();
    if (dir.filename().string().starts_with("zyv-bench-thumbs-")) fs::remove_all(dir);
    return 0;
}
