// Speed of similarity ranking over a library of 100,000 tracks with
// 512-value vectors, against the plainest way of doing the same in the same
// run on the same data.
//
//   similarity/rank-100k: similar_tracks for one query with the statistics
//       and the corpus cached (the score list is not), against a float dot
//       product of the query with every stored vector.
//   similarity/corpus-100k: statistics and corpus built from library.db,
//       against a bare SELECT of the same blobs.

#include <unistd.h>
#include <Eigen/Core>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include "library/embeddings/embedding_store.h"
#include "library/embeddings/similarity.h"
#include "library/embeddings/write_counter.h"
#include "library/store/library_db.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace zyv::library;

namespace {

constexpr std::size_t kTracks = 100000, kDim = 512;
constexpr const char* kModel = "panns-cnn10";

double seconds_since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

template <class F>
double best_of(int n, F&& f) {
    double best = 1e30;
    for (int i = 0; i < n; ++i) best = std::min(best, f());
    return best;
}

}  // namespace

int main() {
    char tmpl[] = "/tmp/zyv-bench-similarity-XXXXXX";
    if (!::mkdtemp(tmpl)) return 1;
    const fs::path dir = tmpl;
    auto conn = open_library_connection(dir / "library.db");
    if (!conn || !migrate_library_db(*conn)) return 1;

    // Vectors around 64 centres, as a network's are around kinds of sound.
    std::mt19937 gen(17);
    std::normal_distribution<float> noise(0.0f, 0.3f);
    std::vector<std::vector<float>> centres(64, std::vector<float>(kDim));
    for (auto& c : centres)
        for (float& v : c) v = std::max(0.0f, noise(gen) * 3.0f);
    Eigen::MatrixXf matrix(static_cast<Eigen::Index>(kDim), static_cast<Eigen::Index>(kTracks));
    {
        if (!conn->exec("BEGIN")) return 1;
        for (std::size_t i = 0; i < kTracks; ++i)
            if (!conn->exec(
                    "INSERT INTO tracks (path, title, artist, album, genre, year, track_no, "
                    "duration_ms, size, mtime, bpm) VALUES ('/m/" +
                    std::to_string(i) + ".flac', 't', 'a', 'b', '', 0, 1, 200000, 1, 1, " +
                    (i % 3 ? std::to_string(60 + i % 120) : std::string("NULL")) + ")"))
                return 1;
        if (!conn->exec("COMMIT")) return 1;
        std::vector<std::pair<TrackId, std::vector<float>>> batch;
        for (std::size_t i = 0; i < kTracks; ++i) {
            std::vector<float> v = centres[i % centres.size()];
            for (float& x : v) x = std::max(0.0f, x + noise(gen));
            for (std::size_t k = 0; k < kDim; ++k) matrix(Eigen::Index(k), Eigen::Index(i)) = v[k];
            batch.emplace_back(TrackId(i + 1), std::move(v));
            if (batch.size() == 5000) {
                if (!store_embeddings(*conn, kModel, batch)) return 1;
                batch.clear();
            }
        }
    }
    // Measured on a connection of its own, as a request would open one.
    *conn = std::move(*sqlite::Connection::open(":memory:"));  // closes and checkpoints the file
    conn = open_library_connection(dir / "library.db");
    if (!conn) return 1;
    const auto path = database_path(*conn);

    {
        // The first request builds and caches the statistics and the corpus.
        if (!similar_tracks(*conn, 1, kModel, 128)) return 1;
        TrackId query = 1;
        const double ours = best_of(15, [&] {
            query += 997;  // a new query each time: the score cache misses
            const auto t = Clock::now();
            auto top = similar_tracks(*conn, query, kModel, 128);
            if (!top || top->size() != 128) std::fprintf(stderr, "rank: no neighbours\n");
            return seconds_since(t);
        });
        Eigen::VectorXf scores(static_cast<Eigen::Index>(kTracks));
        const double reference = best_of(15, [&] {
            query += 997;
            const auto t = Clock::now();
            scores.noalias() = matrix.transpose() * matrix.col(Eigen::Index(query % kTracks));
            return seconds_since(t) + (scores(0) == 12345.0f ? 1e-9 : 0);
        });
        std::printf("similarity/rank-100k: %.2f ms ratio %.2f vs float-scan\n", ours * 1e3,
                    ours / reference);
    }
    {
        const double ours = best_of(3, [&] {
            note_library_write(*conn);  // a new stamp: both caches miss
            const auto t = Clock::now();
            auto stamp = corpus_stamp(*conn, kModel, path);
            auto stats = corpus_stats(*conn, kModel, path, *stamp);
            auto corpus = build_corpus(*conn, kModel, **stats, path, *stamp);
            if (!corpus || (*corpus)->track_ids.size() != kTracks)
                std::fprintf(stderr, "corpus: incomplete\n");
            return seconds_since(t);
        });
        const double reference = best_of(3, [&] {
            const auto t = Clock::now();
            auto st = conn->prepare("SELECT track_id, vec FROM embeddings WHERE model = ?1");
            (void)st->bind(1, std::string_view(kModel));
            std::size_t bytes = 0;
            while (*st->step()) bytes += st->blob(1).size() + std::size_t(*st->integer(0) & 1);
            return seconds_since(t) + (bytes == 1 ? 1e-9 : 0);
        });
        std::printf("similarity/corpus-100k: %.0f ms ratio %.2f vs bare-select\n", ours * 1e3,
                    ours / reference);
    }
    *conn =
        sqlite::Connection(std::move(*sqlite::Connection::open(":memory:")));  // closes the file
    std::error_code ec;
    if (dir.string().starts_with("/tmp/zyv-bench-similarity-")) fs::remove_all(dir, ec);
    return 0;
}
