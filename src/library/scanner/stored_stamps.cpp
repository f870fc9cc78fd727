#include "library/scanner/stored_stamps.h"

#include <oneapi/tbb/task_group.h>

#include <algorithm>
#include <limits>

#include "base/thread.h"
#include "library/store/library_db.h"

namespace zyv::library {

void StoredStamps::add(std::string_view path, FileStamp stamp) {
    entries_.push_back({texts_.size(), static_cast<std::uint32_t>(path.size()), false, stamp});
    texts_.append(path);
    sealed_ = false;
}

void StoredStamps::append(StoredStamps&& later) {
    const std::size_t base = texts_.size();
    texts_.append(later.texts_);
    entries_.reserve(entries_.size() + later.entries_.size());
    for (Entry e : later.entries_) {
        e.offset += base;
        entries_.push_back(e);
    }
    sealed_ = false;
}

void StoredStamps::seal() {
    auto less = [this](const Entry& a, const Entry& b) { return text_of(a) < text_of(b); };
    // Rows usually come in path order already (a scan writes them sorted).
    if (!std::is_sorted(entries_.begin(), entries_.end(), less))
        std::stable_sort(entries_.begin(), entries_.end(), less);
    // Equal paths keep their order of adding: the last of each run stays.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (i + 1 < entries_.size() && text_of(entries_[i]) == text_of(entries_[i + 1])) continue;
        entries_[kept++] = entries_[i];
    }
    entries_.resize(kept);
    live_ = kept;
    sealed_ = true;
}

std::vector<StoredStamps::Entry>::const_iterator StoredStamps::lower_bound(
    std::string_view path) const {
    return std::lower_bound(entries_.begin(), entries_.end(), path,
                            [this](const Entry& e, std::string_view p) { return text_of(e) < p; });
}

const FileStamp* StoredStamps::find(std::string_view path) const {
    if (!sealed_) return nullptr;
    const auto it = lower_bound(path);
    if (it == entries_.end() || it->erased || text_of(*it) != path) return nullptr;
    return &it->stamp;
}

void StoredStamps::erase(std::string_view path) {
    if (!sealed_) return;
    const auto it = lower_bound(path);
    if (it == entries_.end() || it->erased || text_of(*it) != path) return;
    entries_[static_cast<std::size_t>(it - entries_.begin())].erased = true;
    --live_;
}

namespace {

// Below this many ids one connection reads them all sooner than several
// connections are opened.
constexpr TrackId kIdsPerPart = 8192;
constexpr std::size_t kMostParts = 4;

base::Result<> read_range(sqlite::Connection& conn, TrackId first, TrackId last,
                          StoredStamps& out) {
    return for_each_local_stamp(
        conn, first, last, [&](std::string_view path, FileStamp stamp) { out.add(path, stamp); });
}

}  // namespace

base::Result<StoredStamps> load_stored_stamps(sqlite::Connection& conn) {
    auto max_id = max_track_id(conn);
    if (!max_id) return base::fail(max_id.error());
    const auto file = conn.file_name();
    std::size_t parts = 1;
    if (file && *max_id >= 2 * kIdsPerPart)
        parts = std::min<std::size_t>({kMostParts, static_cast<std::size_t>(*max_id / kIdsPerPart),
                                       std::max(1u, base::usable_cpu_count())});
    const TrackId chunk = (*max_id + static_cast<TrackId>(parts) - 1) / static_cast<TrackId>(parts);
    std::vector<StoredStamps> pieces(parts);
    std::vector<base::Result<>> results(parts);
    tbb::task_group others;
    for (std::size_t k = 1; k < parts; ++k) {
        others.run([&, k] {
            auto c = open_library_connection(*file);
            if (!c) {
                results[k] = base::fail(c.error());
                return;
            }
            const TrackId first = static_cast<TrackId>(k) * chunk + 1;
            const TrackId last = k + 1 == parts ? std::numeric_limits<TrackId>::max()
                                                : first + chunk - 1;
            results[k] = read_range(*c, first, last, pieces[k]);
        });
    }
    // The connection stays on this thread; ids below 1 hold no track.
    results[0] = read_range(conn, std::numeric_limits<TrackId>::min(),
                            parts == 1 ? std::numeric_limits<TrackId>::max() : chunk, pieces[0]);
    others.wait();
    for (const auto& r : results)
        if (!r) return base::fail(r.error());
    StoredStamps out = std::move(pieces[0]);
    for (std::size_t k = 1; k < parts; ++k) out.append(std::move(pieces[k]));
    out.seal();
    return out;
}

}  // namespace zyv::library
