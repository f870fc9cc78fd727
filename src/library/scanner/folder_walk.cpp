#include "library/scanner/folder_walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <oneapi/tbb/task_group.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_set>

#include "base/thread.h"
#include "library/scanner/file_kinds.h"

namespace zyv::library {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> canonical_form(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real) return std::nullopt;
    return std::string(real.get());
}

// The components of `path` after those of `root`; none when `root` is not a
// leading part of it.
std::optional<std::string> relative_to(const fs::path& root, const fs::path& path) {
    auto r = root.begin();
    auto p = path.begin();
    for (; r != root.end(); ++r, ++p) {
        if (r->empty()) continue;  // a trailing separator of the root
        if (p == path.end() || *p != *r) return std::nullopt;
    }
    std::string rel;
    for (; p != path.end(); ++p) {
        if (p->empty()) continue;
        if (!rel.empty()) rel.push_back('/');
        rel += p->native();
    }
    return rel;
}

// `folder` + "/" + `name`, in one allocation.
std::string joined(const std::string& folder, std::string_view name) {
    const bool slash = folder.empty() || folder.back() != '/';
    std::string out;
    out.reserve(folder.size() + (slash ? 1 : 0) + name.size());
    out.append(folder);
    if (slash) out.push_back('/');
    out.append(name);
    return out;
}

// A folder's entries read straight into a buffer of its own: opendir's
// stream takes a 32 KiB heap block per folder, and many listing threads
// taking and giving back such blocks at once meet in the allocator.
class FolderEntries {
public:
    explicit FolderEntries(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~FolderEntries() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderEntries(const FolderEntries&) = delete;
    FolderEntries& operator=(const FolderEntries&) = delete;

    bool is_open() const noexcept { return fd_ >= 0; }
    int fd() const noexcept { return fd_; }
    /// The next entry; null at the end or on a read error.
    const dirent64* next() noexcept {
        if (at_ >= end_) {
            const ssize_t n = ::getdents64(fd_, buffer_, sizeof buffer_);
            if (n <= 0) return nullptr;
            at_ = 0;
            end_ = static_cast<std::size_t>(n);
        }
        const auto* e = reinterpret_cast<const dirent64*>(buffer_ + at_);
        at_ += e->d_reclen;
        return e;
    }

private:
    int fd_;
    std::size_t at_ = 0, end_ = 0;
    alignas(dirent64) char buffer_[8192];
};

// One folder's listing: its audio files, cue sheets and subfolders in the
// order the file system listed them.
struct Folder {
    struct Item {
        enum Kind : std::uint8_t { Audio, Cue, RealFolder, LinkedFolder } kind;
        std::uint32_t name_at = 0, name_size = 0;  // files: the name in `names`
        std::unique_ptr<Folder> folder;            // folders: listed at once for a real one
        WalkedMeta meta{};                         // audio files, when asked for
    };
    std::string path;
    // The files' names back to back: their paths are made one by one when
    // the listings are walked, on one thread, rather than by every lister
    // at once in the allocator.
    std::string names;
    // Its canonical form (every symbolic link resolved); empty when unknown.
    std::string real;
    // Its path relative to the root (empty for the root, none when outside
    // it), worked out only when there are exclusions to match.
    std::optional<std::string> rel;
    std::vector<Item> items;
};

// Lists folders in parallel, then walks the listings in order. Only the
// ordered walk decides which folder is entered: each real folder once, the
// first way the listing order reaches it, as a walk one folder at a time
// would. Real folders are listed ahead on the shared pool (one reached
// through a link earlier is listed in vain); a folder behind a link is
// listed when the ordered walk enters it.
struct Walker {
    const LibraryExclude& exclude;
    bool read_meta;
    WalkTexts out;
    std::unordered_set<std::string> visited;

    bool excluded(std::string_view name, const std::optional<std::string>& rel) const {
        if (!rel || rel->empty()) return false;
        if (exclude.names && !name.empty() && exclude_matches(*exclude.names, name)) return true;
        return exclude.paths && exclude_matches(*exclude.paths, *rel);
    }

    // Fills `f.items`, and those of the real folders below it on `tasks`.
    void list(Folder& f, tbb::task_group& tasks) const {
        FolderEntries entries(f.path);
        if (!entries.is_open()) return;
        f.items.reserve(16);
        while (const dirent64* e = entries.next()) {
            const std::string_view name(e->d_name);
            if (name == "." || name == "..") continue;
            std::optional<std::string> child_rel;
            if (!exclude.empty()) {
                if (f.rel)
                    child_rel =
                        f.rel->empty() ? std::string(name) : *f.rel + "/" + std::string(name);
                if (excluded(name, child_rel)) continue;
            }

            bool is_folder = e->d_type == DT_DIR;
            bool linked = e->d_type == DT_LNK;
            if (e->d_type == DT_UNKNOWN) {
                struct stat st {};
                if (::fstatat(entries.fd(), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
                    is_folder = S_ISDIR(st.st_mode);
                    linked = S_ISLNK(st.st_mode);
                }
            }
            if (linked) {
                struct stat st {};
                is_folder = ::fstatat(entries.fd(), e->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
            }
            if (is_folder) {
                if (is_skipped_folder_name(name)) continue;
                auto child = std::make_unique<Folder>();
                child->path = joined(f.path, name);
                child->rel = std::move(child_rel);
                if (linked) {
                    f.items.push_back({Folder::Item::LinkedFolder, 0, 0, std::move(child)});
                    continue;
                }
                // A real folder inside a canonical one is canonical as it stands.
                if (!f.real.empty())
                    child->real = f.real.back() == '/' ? f.real + std::string(name)
                                                       : f.real + "/" + std::string(name);
                else
                    child->real = canonical_form(child->path).value_or(std::string());
                Folder* listed = child.get();
                f.items.push_back({Folder::Item::RealFolder, 0, 0, std::move(child)});
                tasks.run([this, listed, &tasks] { list(*listed, tasks); });
                continue;
            }
            const bool audio = is_audio_name(name);
            if (!audio && !is_cue_name(name)) continue;
            Folder::Item item{audio ? Folder::Item::Audio : Folder::Item::Cue,
                              static_cast<std::uint32_t>(f.names.size()),
                              static_cast<std::uint32_t>(name.size()), nullptr};
            f.names.append(name);
            struct stat st {};
            // Relative to the open folder: the kernel resolves one name, not
            // the whole path again.
            if (audio && read_meta && ::fstatat(entries.fd(), e->d_name, &st, 0) == 0)
                item.meta = {st.st_mtim.tv_sec < 0 ? 0 : st.st_mtim.tv_sec,
                             static_cast<std::int64_t>(st.st_size), true};
            f.items.push_back(std::move(item));
        }
    }

    void list_all(Folder& f) const {
        tbb::task_group tasks;
        tasks.run_and_wait([&] { list(f, tasks); });  // and every task it started
    }

    void walk(Folder& f) {
        for (auto& item : f.items) {
            switch (item.kind) {
                case Folder::Item::Audio:
                    out.audio_files.push(
                        f.path, std::string_view(f.names).substr(item.name_at, item.name_size));
                    if (read_meta) out.audio_meta.push_back(item.meta);
                    break;
                case Folder::Item::Cue:
                    out.cue_sheets.push_back(joined(
                        f.path, std::string_view(f.names).substr(item.name_at, item.name_size)));
                    break;
                case Folder::Item::RealFolder:
                    if (!item.folder->real.empty() && !visited.insert(item.folder->real).second)
                        break;
                    walk(*item.folder);
                    break;
                case Folder::Item::LinkedFolder: {
                    Folder& linked = *item.folder;
                    linked.real = canonical_form(linked.path).value_or(std::string());
                    if (!linked.real.empty() && !visited.insert(linked.real).second) break;
                    list_all(linked);
                    walk(linked);
                    break;
                }
            }
            item.folder.reset();  // what is walked is no longer needed
        }
    }
};

}  // namespace

void PathTexts::reserve(std::size_t paths, std::size_t bytes) {
    starts_.reserve(paths);
    buffer_.reserve(bytes);
}

void PathTexts::push(std::string_view folder, std::string_view name) {
    starts_.push_back(buffer_.size());
    buffer_.append(folder);
    if (folder.empty() || folder.back() != '/') buffer_.push_back('/');
    buffer_.append(name);
    buffer_.push_back('\0');
}

WalkTexts walk_music_folder_texts(const fs::path& root, const fs::path& start,
                                  const LibraryExclude& exclude, bool read_meta) {
    Walker w{exclude, read_meta, {}, {}};
    Folder top;
    top.path = start.native();
    top.real = canonical_form(top.path).value_or(std::string());
    if (!exclude.empty()) top.rel = relative_to(root, start);
    if (!top.real.empty()) w.visited.insert(top.real);
    w.list_all(top);
    w.walk(top);
    return std::move(w.out);
}

WalkResult walk_music_folder(const fs::path& root, const fs::path& start,
                             const LibraryExclude& exclude) {
    WalkTexts texts = walk_music_folder_texts(root, start, exclude);
    WalkResult out;
    out.audio_files.reserve(texts.audio_files.size());
    for (std::size_t i = 0; i < texts.audio_files.size(); ++i)
        out.audio_files.emplace_back(texts.audio_files[i]);
    out.cue_sheets.reserve(texts.cue_sheets.size());
    for (auto& t : texts.cue_sheets) out.cue_sheets.emplace_back(std::move(t));
    return out;
}

namespace {

struct WalkAhead {
    fs::path folder;
    WalkTexts walk;  // the thread's, once joined
    std::jthread thread;
};
std::mutex ahead_lock;
std::vector<std::unique_ptr<WalkAhead>> walks_ahead;  // under ahead_lock

}  // namespace

void walk_ahead(const fs::path& folder, bool read_meta) {
    auto ahead = std::make_unique<WalkAhead>();
    ahead->folder = folder;
    WalkAhead* self = ahead.get();
    try {
        ahead->thread = base::spawn_named("library-walk", [self, read_meta] {
            self->walk = walk_music_folder_texts(self->folder, self->folder, {}, read_meta);
        });
    } catch (const std::system_error&) {
        return;  // no thread to spare: the scan walks the folder itself
    }
    std::lock_guard guard(ahead_lock);
    walks_ahead.push_back(std::move(ahead));
}

std::optional<WalkTexts> take_walk_ahead(const fs::path& folder, const LibraryExclude& exclude) {
    if (!exclude.empty()) return std::nullopt;
    std::unique_ptr<WalkAhead> taken;
    {
        std::lock_guard guard(ahead_lock);
        const auto it = std::find_if(walks_ahead.begin(), walks_ahead.end(),
                                     [&](const auto& w) { return w->folder == folder; });
        if (it == walks_ahead.end()) return std::nullopt;
        taken = std::move(*it);
        walks_ahead.erase(it);
    }
    if (taken->thread.joinable()) taken->thread.join();
    return std::move(taken->walk);
}

void drop_walks_ahead() {
    std::vector<std::unique_ptr<WalkAhead>> dropped;
    {
        std::lock_guard guard(ahead_lock);
        dropped.swap(walks_ahead);
    }
    // Joined as they go, outside the lock.
}

std::vector<fs::path> list_audio_files(const fs::path& root, const fs::path& start,
                                       const LibraryExclude& exclude) {
    return walk_music_folder(root, start, exclude).audio_files;
}

std::vector<fs::path> list_folder_audio(const fs::path& folder, const LibraryExclude& exclude) {
    return list_audio_files(folder, folder, exclude);
}

}  // namespace zyv::library
