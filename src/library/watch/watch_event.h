#pragma once
// What the folder watcher delivers: debounced events, or the errors of the
// watching itself.

#include <filesystem>
#include <string>
#include <vector>

namespace zyv::library {

struct WatchEvent {
    enum class Kind { Create, Modify, Remove, Rename };
    Kind kind = Kind::Modify;
    /// One path; a Rename carries the old path, then the new one.
    std::vector<std::filesystem::path> paths;

    friend bool operator==(const WatchEvent&, const WatchEvent&) = default;
};

/// One delivery. Either `events` or `errors` is filled, never both.
struct WatchBatch {
    std::vector<WatchEvent> events;
    std::vector<std::string> errors;
};

}  // namespace zyv::library
