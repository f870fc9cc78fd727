#include "library/scanner/stored_stamps.h"

#include <algorithm>

namespace zyv::library {

void StoredStamps::add(std::string_view path, FileStamp stamp) {
    entries_.push_back({texts_.size(), static_cast<std::uint32_t>(path.size()), false, stamp});
    texts_.append(path);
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

base::Result<StoredStamps> load_stored_stamps(sqlite::Connection& conn) {
    StoredStamps out;
    auto read = for_each_local_stamp(
        conn, [&](std::string_view path, FileStamp stamp) { out.add(path, stamp); });
    if (!read) return base::fail(read.error());
    out.seal();
    return out;
}

}  // namespace zyv::library
