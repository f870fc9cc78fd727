/*
 * Keeps the label map behind a reader-writer lock; a writer replaces the whole map at once.
 * Readers get copies made under the lock, so nothing they hold points into a map that is later
 * replaced.
 */
#include "library/projection/source_labels.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <shared_mutex>

#include "library/fold_text.h"

namespace zyv::library {
namespace {

struct LabelTable {
    std::shared_mutex lock;
    std::unordered_map<std::string, std::string> labels;
    std::atomic<std::uint64_t> revision{0};
};

// Built on the first call, so it is ready even for callers that run during static initialisation.
LabelTable& table() {
    static LabelTable t;
    return t;
}

}  // namespace

void set_source_labels(std::unordered_map<std::string, std::string> labels) {
    auto& t = table();
    std::unique_lock guard(t.lock);
    t.labels = std::move(labels);
    // Raised after the new map is in place and still under the lock, so a caller that sees the new
    // count cannot then look up older labels.
    t.revision.fetch_add(1, std::memory_order_release);
}

std::uint64_t source_labels_revision() {
    return table().revision.load(std::memory_order_acquire);
}

std::string intern_name(std::string_view text) {
    auto& t = table();
    std::shared_lock guard(t.lock);
    if (auto it = t.labels.find(std::string(text)); it != t.labels.end()) return it->second;
    return std::string(text);
}

bool is_source_hidden(const std::unordered_set<std::string>& available, std::string_view source) {
    const bool remote = (source.starts_with("subsonic:") && source.size() >= 9) ||
                        source.starts_with("plugin:");
    return remote && !available.contains(std::string(source));
}

std::vector<std::string> folded_source_labels(const std::vector<std::string>& source_names) {
    std::vector<std::string> out;
    out.reserve(source_names.size());
    for (const auto& name : source_names) out.push_back(fold_text(intern_name(name)));
    return out;
}

bool source_matches(std::string_view source_name, std::string_view needle) {
    if (needle.empty()) return true;
    // A hit in the value itself returns before the label table is locked.
    if (fold_text(source_name).find(needle) != std::string::npos) return true;
    return fold_text(intern_name(source_name)).find(needle) != std::string::npos;
}

}  // namespace zyv::library
