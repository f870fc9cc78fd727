#pragma once
// The folders one inotify instance watches, and the translation of its raw
// events into WatchEvents: new folders under a recursive root are watched
// (and their contents reported), moves are paired by cookie, and the watch
// paths follow folders renamed inside the tree. Not thread-safe.

#include <sys/inotify.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/result.h"
#include "library/watch/inotify_instance.h"
#include "library/watch/watch_event.h"

namespace zyv::library {

/// True when `path` equals `folder` or lies below it, compared by components.
bool path_within(const std::filesystem::path& path, const std::filesystem::path& folder);

/// True when both paths have the same components ("/music/" is "/music").
bool same_path(const std::filesystem::path& a, const std::filesystem::path& b);

class WatchTree {
public:
    using Clock = std::chrono::steady_clock;

    WatchTree(const inotify::Fd& instance, std::uint64_t budget)
        : instance_(instance), budget_(budget) {}

    base::Result<> add_root(const std::filesystem::path& root, bool recursive);
    base::Result<> remove_root(const std::filesystem::path& root);

    /// Translates one kernel event into `out` (or `errors`).
    void handle(const inotify_event& event, Clock::time_point now, std::vector<WatchEvent>& out,
                std::vector<std::string>& errors);

    /// Moves whose other end has not come within `grace` left the tree: they
    /// become removals, and folders among them stop being watched.
    void expire_moves(Clock::time_point now, std::chrono::milliseconds grace,
                      std::vector<WatchEvent>& out);

    /// Whether a move still waits for its other end (expire_moves has work).
    bool moves_pending() const { return !moves_.empty(); }

    std::uint64_t over_budget() const { return over_budget_; }
    std::uint64_t watched() const { return folders_.size(); }

private:
    // A path's text alone: a std::filesystem::path also keeps a list of its
    // components, several times the text's size, and a library watches one
    // folder per album.
    struct Folder {
        std::string path;
        bool recursive = false;
    };
    struct Root {
        std::filesystem::path path;
        bool recursive = false;
    };
    struct Move {
        std::uint32_t cookie = 0;
        std::filesystem::path path;
        bool is_folder = false;
        Clock::time_point seen;
    };

    /// Watches `folder` (and below, when recursive); adds what it finds inside to `found`.
    base::Result<> add_folder(const std::filesystem::path& folder, bool recursive,
                              std::vector<std::filesystem::path>* found, bool follow_link = false);
    void count_unwatched_below(const std::filesystem::path& folder);
    void drop_below(const std::filesystem::path& folder);
    void move_folders(const std::filesystem::path& from, const std::filesystem::path& to,
                      bool recursive);
    void report_new_folder(const std::filesystem::path& folder, std::vector<WatchEvent>& out);

    const inotify::Fd& instance_;
    std::uint64_t budget_;
    std::uint64_t over_budget_ = 0;
    std::unordered_map<int, Folder> folders_;
    std::vector<Root> roots_;
    std::vector<Move> moves_;
};

}  // namespace zyv::library
