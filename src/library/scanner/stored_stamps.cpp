/*
 * Loads the stamps of the stored local tracks into a table searched by path. load_stored_stamps
 * splits the id range among several connections, lets each thread fill a piece of its own, then
 * appends the pieces in id order and seals the result. Path texts lie end to end in the strings of
 * `parts_`, and entries refer to them by part and offset. Adding or appending unseals the table:
 * until `seal` has run again, `find` gives null, `erase` does nothing and `size` is 0.
 */
#include "library/scanner/stored_stamps.h"

#include <oneapi/tbb/parallel_sort.h>

#include <algorithm>
#include <limits>
#include <thread>

#include "base/thread.h"
#include "library/store/library_db.h"

namespace zyv::library {

void StoredStamps::reserve(std::size_t rows, std::size_t bytes) {
    if (parts_.empty()) parts_.emplace_back();
    entries_.reserve(entries_.size() + rows);
    parts_.back().texts.reserve(parts_.back().texts.size() + bytes);
}

void StoredStamps::add(std::string_view path, FileStamp stamp) {
    if (parts_.empty()) parts_.emplace_back();
    std::string& texts = parts_.back().texts;
    // The offset is taken before the text is appended: after a first path of 5 bytes, the second
    // starts at 5.
    entries_.push_back({texts.size(), static_cast<std::uint32_t>(path.size()),
                        static_cast<std::uint32_t>(parts_.size() - 1),
                        static_cast<std::uint32_t>(entries_.size()), false, stamp});
    texts.append(path);
    sealed_ = false;
}

void StoredStamps::append(StoredStamps&& later) {
    const auto first_part = static_cast<std::uint32_t>(parts_.size());
    for (Part& p : later.parts_) parts_.push_back(std::move(p));
    entries_.reserve(entries_.size() + later.entries_.size());
    // Whole parts are moved, so offsets stay right and only the part number shifts: behind two
    // parts, part 0 of `later` becomes part 2. The new `order` ranks these entries after the
    // present ones, so they win over equal paths in seal.
    for (Entry e : later.entries_) {
        e.part += first_part;
        e.order = static_cast<std::uint32_t>(entries_.size());
        entries_.push_back(e);
    }
    later.parts_.clear();
    later.entries_.clear();
    sealed_ = false;
}

void StoredStamps::seal() {
    auto by_text = [this](const Entry& a, const Entry& b) { return text_of(a) < text_of(b); };
    // Rows usually come in path order already (a scan writes them sorted);
    // else the order of adding breaks ties, so the sort need not be stable.
    if (!std::is_sorted(entries_.begin(), entries_.end(), by_text))
        tbb::parallel_sort(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) {
            const std::string_view x = text_of(a), y = text_of(b);
            return x < y || (x == y && a.order < b.order);
        });
    // Of equal paths the last added stays.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // An entry gives way to an equal one right after it, so orders 3, 7 and 9 of one path
        // leave 9. `kept` never passes i, which makes the move in place possible.
        if (i + 1 < entries_.size() && text_of(entries_[i]) == text_of(entries_[i + 1])) continue;
        entries_[kept++] = entries_[i];
    }
    entries_.resize(kept);
    sealed_ = true;
}

const StoredStamps::Entry* StoredStamps::lookup(std::string_view path) const {
    const auto it =
        std::lower_bound(entries_.begin(), entries_.end(), path,
                         [this](const Entry& e, std::string_view p) { return text_of(e) < p; });
    return it != entries_.end() && text_of(*it) == path ? &*it : nullptr;
}

const FileStamp* StoredStamps::find(std::string_view path) const {
    if (!sealed_) return nullptr;
    const Entry* e = lookup(path);
    return e && !e->erased ? &e->stamp : nullptr;
}

void StoredStamps::erase(std::string_view path) {
    if (!sealed_) return;
    // The entry is only marked; the sorted order that lookup needs stays as it is.
    if (const Entry* e = lookup(path))
        entries_[static_cast<std::size_t>(e - entries_.data())].erased = true;
}

std::size_t StoredStamps::size() const {
    if (!sealed_) return 0;
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.erased; }));
}

namespace {

// Below this many ids one connection reads them all sooner than several
// connections are opened.
constexpr TrackId kIdsPerPart = 2048;
constexpr std::size_t kMostParts = 8;
constexpr TrackId kMostReserved = 1 << 20;  // rows per part
constexpr std::size_t kPathBytes = 96;      // per row, as a guess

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
    // Without a file name there is one part, since the other threads open the file by that name. A
    // highest id of 10000 gives 10000 / 2048 = 4 parts, or fewer with fewer usable CPUs.
    if (file && *max_id >= 2 * kIdsPerPart)
        parts = std::min<std::size_t>({kMostParts, static_cast<std::size_t>(*max_id / kIdsPerPart),
                                       std::max(1u, base::usable_cpu_count())});
    // Rounded up so that the parts cover all ids: 10000 in 4 parts makes 2500 each, and k = 1
    // reads 2501 to 5000.
    const TrackId chunk = (*max_id + static_cast<TrackId>(parts) - 1) / static_cast<TrackId>(parts);
    // Room for a part's rows up front (ids are mostly dense), so its buffers
    // are not moved as they grow.
    const auto expected = static_cast<std::size_t>(std::min<TrackId>(chunk, kMostReserved));
    std::vector<StoredStamps> pieces(parts);
    std::vector<base::Result<>> results(parts);
    // Threads of their own: the shared pool is busy listing the folder meanwhile.
    std::vector<std::jthread> others;
    for (std::size_t k = 1; k < parts; ++k) {
        // Each thread writes only slot k of `pieces` and `results`, so no lock is needed. `others`
        // is declared after both and therefore joins before they are destroyed.
        others.push_back(base::spawn_named("zyv-stamps", [&, k] {
            auto c = open_library_connection(*file);
            if (!c) {
                results[k] = base::fail(c.error());
                return;
            }
            const TrackId first = static_cast<TrackId>(k) * chunk + 1;
            // The last part is open at the top, so it also takes ids above the maximum read
            // earlier.
            const TrackId last =
                k + 1 == parts ? std::numeric_limits<TrackId>::max() : first + chunk - 1;
            pieces[k].reserve(expected, expected * kPathBytes);
            results[k] = read_range(*c, first, last, pieces[k]);
        }));
    }
    pieces[0].reserve(expected, expected * kPathBytes);
    // The connection stays on this thread; ids below 1 hold no track.
    results[0] = read_range(conn, std::numeric_limits<TrackId>::min(),
                            parts == 1 ? std::numeric_limits<TrackId>::max() : chunk, pieces[0]);
    // Only after this may the other threads' results and pieces be read.
    others.clear();  // joins
    for (const auto& r : results)
        if (!r) return base::fail(r.error());
    StoredStamps out = std::move(pieces[0]);
    for (std::size_t k = 1; k < parts; ++k) out.append(std::move(pieces[k]));
    out.seal();
    return out;
}

}  // namespace zyv::library
