#include "panel_api/shaders/shader_file_watch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <map>
#include <utility>
#include <vector>

namespace zyv::panel_api {

namespace {

QString text_of(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// One kernel watch for every bound file: a watcher per surface would spend
// one of the user's few inotify instances each.
class Hub final : public QObject {
public:
    Hub() {
        connect(&watcher_, &QFileSystemWatcher::fileChanged, this,
                [this](const QString& file) { touched(file, false); });
        connect(&watcher_, &QFileSystemWatcher::directoryChanged, this,
                [this](const QString& folder) { touched(folder, true); });
    }

    std::uint64_t add(const std::filesystem::path& path, std::function<void()> changed) {
        const std::uint64_t id = next_++;
        Listener& l = listeners_[id];
        l.file = text_of(path);
        if (l.file.isEmpty()) return id;
        l.folder = text_of(path.parent_path());
        l.changed = std::move(changed);
        if (!l.folder.isEmpty() && !watcher_.directories().contains(l.folder) &&
            QFileInfo(l.folder).isDir())
            watcher_.addPath(l.folder);
        arm(l.file);
        return id;
    }

    void remove(std::uint64_t id) {
        auto it = listeners_.find(id);
        if (it == listeners_.end()) return;
        const QString file = it->second.file, folder = it->second.folder;
        listeners_.erase(it);
        bool file_used = false, folder_used = false;
        for (const auto& [other, l] : listeners_) {
            file_used = file_used || l.file == file;
            folder_used = folder_used || l.folder == folder;
        }
        if (!file_used && watcher_.files().contains(file)) watcher_.removePath(file);
        if (!folder_used && watcher_.directories().contains(folder)) watcher_.removePath(folder);
    }

private:
    struct Listener {
        QString file, folder;
        std::function<void()> changed;
    };

    // A file renamed over or removed leaves the watch: it is taken up again
    // once a file of that name is there.
    void arm(const QString& file) {
        if (!watcher_.files().contains(file) && QFileInfo(file).isFile()) watcher_.addPath(file);
    }

    void touched(const QString& path, bool folder) {
        std::vector<std::uint64_t> hit;
        for (auto& [id, l] : listeners_) {
            if ((folder ? l.folder : l.file) != path) continue;
            arm(l.file);
            hit.push_back(id);
        }
        // A listener may drop itself or another one while it is told.
        for (std::uint64_t id : hit)
            if (auto it = listeners_.find(id); it != listeners_.end()) {
                auto changed = it->second.changed;
                changed();
            }
    }

    QFileSystemWatcher watcher_{this};  // a child: it moves with the hub
    std::map<std::uint64_t, Listener> listeners_;
    std::uint64_t next_ = 1;
};

Hub& hub() {
    // Kept to the end of the process: surfaces may go after the application.
    static Hub* h = [] {
        auto* made = new Hub;
        if (auto* app = QCoreApplication::instance()) made->moveToThread(app->thread());
        return made;
    }();
    return *h;
}

}  // namespace

WatchedShaderFile::WatchedShaderFile(const std::filesystem::path& path,
                                     std::function<void()> changed)
    : path_(path) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(path, ec);
    if (ec) full = path;
    id_ = hub().add(full.lexically_normal(), std::move(changed));
}

WatchedShaderFile::~WatchedShaderFile() {
    hub().remove(id_);
}

}  // namespace zyv::panel_api
