/*
 * Keeps a map from watch descriptors to folder paths in step with the disk, and turns a kernel
 * event into a full path by looking its descriptor up there. Adding a root fills the map through
 * add_folder, which calls itself for subfolders; handle then extends, renames and prunes the
 * entries as events arrive. The first half of a move waits in moves_ until handle meets the second
 * half or expire_moves gives it up, so expire_moves has to be called while moves are pending.
 */
#include "library/watch/watch_tree.h"

#include <algorithm>
#include <system_error>

namespace zyv::library {

namespace fs = std::filesystem;
using Kind = WatchEvent::Kind;

// Comparing whole components keeps siblings apart: "/music/rock" is within "/music", but "/music2"
// is not, although its text starts the same.
bool path_within(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty()) continue;  // a trailing separator adds an empty last component
        if (p == path.end() || *p != *f) return false;
    }
    return true;
}

bool same_path(const fs::path& a, const fs::path& b) { return path_within(a, b) && path_within(b, a); }

namespace {

// From the type the listing gave, where it gave one: a library's folders hold
// thousands of files, and a status call for each of them was most of a set-up.
bool is_real_folder(const fs::directory_entry& entry) {
    std::error_code ec;
    if (entry.is_symlink(ec) || ec) return false;
    return entry.is_directory(ec) && !ec;
}

// `path` with its leading `from` replaced by `to`.
fs::path rebase(const fs::path& path, const fs::path& from, const fs::path& to) {
    fs::path rel = path.lexically_relative(from);
    // With from "/m/a" and to "/m/b", "/m/a/x" becomes "/m/b/x". The folder itself gives ".",
    // which must not be appended.
    return rel.empty() || rel == "." ? to : to / rel;
}

}  // namespace

base::Result<> WatchTree::add_root(const fs::path& root, bool recursive) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return base::fail(root.string() + ": not a folder");
    // The root alone may be a symbolic link. It is recorded only after its own watch succeeded;
    // failures further down don't fail the call, and the contents already there are not reported.
    auto added = add_folder(root, recursive, nullptr, true);
    if (!added) return added;
    auto same = [&](const Root& r) { return same_path(r.path, root); };
    auto it = std::find_if(roots_.begin(), roots_.end(), same);
    if (it == roots_.end()) {
        roots_.push_back({root, recursive});
    } else {
        // Adding a root again can widen it to recursive but never narrows it.
        it->recursive = it->recursive || recursive;
    }
    return {};
}

base::Result<> WatchTree::remove_root(const fs::path& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const Root& r) { return same_path(r.path, root); });
    if (it == roots_.end()) return base::fail(root.string() + ": not watched");
    // Copied because the erase ends the entry's life. The erase comes before the scan so that
    // roots_ holds just the remaining roots when `kept` is worked out.
    const bool recursive = it->recursive;
    roots_.erase(it);
    for (auto f = folders_.begin(); f != folders_.end();) {
        const fs::path at(f->second.path);
        bool covered = recursive ? path_within(at, root) : same_path(at, root);
        // A folder a remaining root still covers keeps its watch.
        bool kept = std::any_of(roots_.begin(), roots_.end(), [&](const Root& r) {
            // With "/music" recursive and "/music/live" not, removing "/music" keeps the watch of
            // "/music/live" but drops that of "/music/live/2020".
            return r.recursive ? path_within(at, r.path) : same_path(at, r.path);
        });
        if (covered && !kept) {
            inotify::remove_watch(instance_, f->first);
            f = folders_.erase(f);
        } else {
            ++f;
        }
    }
    return {};
}

base::Result<> WatchTree::add_folder(const fs::path& folder, bool recursive, std::vector<fs::path>* found,
                                     bool follow_link) {
    if (folders_.size() >= budget_) {
        // The folder counts as one and the folders below it are added, so a refused folder with
        // three subfolders raises the count by four.
        ++over_budget_;
        if (recursive) count_unwatched_below(folder);
        return base::fail(folder.string() + ": exceeds the watch budget");
    }
    auto added = inotify::add_folder_watch(instance_, folder, follow_link);
    if (added.wd < 0) {
        if (added.no_space) {
            ++over_budget_;
            if (recursive) count_unwatched_below(folder);
        }
        return base::fail(folder.string() + ": " + added.error);
    }
    // The kernel returns the same descriptor for a folder it already watches, so this may be an
    // existing entry: the path is replaced and the recursive flag only ever gets set.
    Folder& entry = folders_[added.wd];
    entry.path = folder.native();
    entry.recursive = entry.recursive || recursive;
    if (!recursive) return {};
    // Listing after the watch is in place: a file that lands in between is
    // both listed and reported, and the debounce merges the two.
    std::error_code ec;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        // Stored before descending, so a folder precedes its own contents in `found`. A subfolder
        // that can't be watched doesn't stop its siblings.
        if (found) found->push_back(it->path());
        if (is_real_folder(*it)) (void)add_folder(it->path(), true, found);
    }
    return {};
}

void WatchTree::count_unwatched_below(const fs::path& folder) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (is_real_folder(*it)) ++over_budget_;
    }
}

void WatchTree::drop_below(const fs::path& folder) {
    for (auto f = folders_.begin(); f != folders_.end();) {
        if (path_within(fs::path(f->second.path), folder)) {
            // The kernel answers a removal with an IN_IGNORED event; handle finds no entry for it
            // by then and returns.
            inotify::remove_watch(instance_, f->first);
            f = folders_.erase(f);
        } else {
            ++f;
        }
    }
}

void WatchTree::move_folders(const fs::path& from, const fs::path& to, bool recursive) {
    // The new parent is not watched recursively, so the moved folder needs no watches of its own
    // there.
    if (!recursive) {
        drop_below(from);
        return;
    }
    bool any = false;
    for (auto& [wd, folder] : folders_) {
        const fs::path at(folder.path);
        if (path_within(at, from)) {
            // A watch stays with the folder through a rename, so only the stored text has to
            // change.
            folder.path = rebase(at, from, to).native();
            any = true;
        }
    }
    // Moved in from a part of the tree that was not watched below.
    if (!any) (void)add_folder(to, true, nullptr);
}

void WatchTree::report_new_folder(const fs::path& folder, std::vector<WatchEvent>& out) {
    std::vector<fs::path> found;
    (void)add_folder(folder, true, &found);
    for (auto& path : found) out.push_back({Kind::Create, {std::move(path)}});
}

void WatchTree::handle(const inotify_event& event, Clock::time_point now, std::vector<WatchEvent>& out,
                       std::vector<std::string>& errors) {
    // Must come before the lookup: an overflow event carries descriptor -1, which belongs to no
    // folder.
    if (event.mask & IN_Q_OVERFLOW) {
        errors.push_back("inotify: event queue overflowed; some changes were lost");
        return;
    }
    auto it = folders_.find(event.wd);
    if (it == folders_.end()) return;
    if (event.mask & IN_IGNORED) {
        // The kernel has already ended this watch, after a deletion for instance, so only the
        // entry is left to erase.
        folders_.erase(it);
        return;
    }
    // A copy, because the calls below can add or erase map entries, this one included.
    const Folder folder = it->second;
    if (event.mask & IN_MOVE_SELF) {
        // A moved root: its watches would report paths that no longer exist.
        auto root = std::find_if(roots_.begin(), roots_.end(), [&](const Root& r) {
            return same_path(r.path, fs::path(folder.path));
        });
        if (root != roots_.end()) {
            const fs::path gone = root->path;
            roots_.erase(root);
            drop_below(gone);
        }
        // For a folder that is no root, the parent's pair of move events does the work.
        return;
    }
    // Without a name the event is about the watched folder itself, not something in it.
    if (event.len == 0 || event.name[0] == '\0') return;
    fs::path path = fs::path(folder.path) / event.name;
    const bool is_folder = event.mask & IN_ISDIR;

    if (event.mask & IN_CREATE) {
        out.push_back({Kind::Create, {path}});
        // Files may have been put into the new folder before its watch existed, so its contents
        // are listed and reported too.
        if (is_folder && folder.recursive) report_new_folder(path, out);
    } else if (event.mask & IN_MOVED_FROM) {
        // Nothing is reported yet: the same cookie on a later IN_MOVED_TO makes this a rename, and
        // its absence a removal.
        moves_.push_back({event.cookie, std::move(path), is_folder, now});
    } else if (event.mask & IN_MOVED_TO) {
        auto move = std::find_if(moves_.begin(), moves_.end(), [&](const Move& m) { return m.cookie == event.cookie; });
        if (move != moves_.end()) {
            out.push_back({Kind::Rename, {move->path, path}});
            if (is_folder) move_folders(move->path, path, folder.recursive);
            moves_.erase(move);
        } else {
            // The other end lay outside the watched folders or has already expired, so the arrival
            // looks like something new.
            out.push_back({Kind::Create, {path}});
            if (is_folder && folder.recursive) report_new_folder(path, out);
        }
    } else if (event.mask & IN_DELETE) {
        // A deleted folder's own watch is not touched here; its IN_IGNORED event clears the entry.
        out.push_back({Kind::Remove, {std::move(path)}});
    } else if (event.mask & (IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE)) {
        out.push_back({Kind::Modify, {std::move(path)}});
    }
}

void WatchTree::expire_moves(Clock::time_point now, std::chrono::milliseconds grace, std::vector<WatchEvent>& out) {
    for (auto m = moves_.begin(); m != moves_.end();) {
        // With a grace of 100 ms, a move seen 99 ms ago still waits and one seen 100 ms ago
        // becomes a removal.
        if (now - m->seen < grace) {
            ++m;
            continue;
        }
        // The folder lives on elsewhere and its watches with it; left in place, they would keep
        // reporting under the old path. This runs first because the next line moves the path away.
        if (m->is_folder) drop_below(m->path);
        out.push_back({Kind::Remove, {std::move(m->path)}});
        m = moves_.erase(m);
    }
}

}  // namespace zyv::library
