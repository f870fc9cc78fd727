#include "services/passes/duplicate_scan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "library/scanner/duplicates.h"
#include "library/store/library_db.h"

namespace zyv::services::passes {

namespace fs = std::filesystem;

base::Result<std::vector<DuplicateSet>> scan_duplicates(const library::Projection& projection,
                                                        const fs::path& library_db) {
    auto groups = library::find_duplicate_groups(projection);
    if (groups.empty()) return std::vector<DuplicateSet>{};
    std::vector<library::TrackId> wanted;
    for (const auto& g : groups)
        for (const auto& m : g.members) wanted.push_back(m.id);
    // In id order the look-ups walk the table's tree forwards.
    std::sort(wanted.begin(), wanted.end());
    std::string ids = "[";
    for (const auto id : wanted) {
        if (ids.size() > 1) ids += ',';
        ids += std::to_string(id);
    }
    ids += ']';
    auto conn = library::open_library_connection(library_db);
    if (!conn) return base::fail(conn.error());
    // Read through the mapped file rather than the small page cache.
    (void)conn->exec("PRAGMA mmap_size = 1073741824");
    auto st =
        conn->prepare("SELECT t.id, t.path FROM json_each(?1) j JOIN tracks t ON t.id = j.value");
    if (!st) return base::fail(st.error());
    if (auto b = st->bind(1, ids); !b) return base::fail(b.error());
    // Paths parallel to `wanted`; an id the table no longer has keeps none.
    std::vector<std::string> paths(wanted.size());
    auto slot = [&wanted](library::TrackId id) -> std::optional<std::size_t> {
        const auto at = std::lower_bound(wanted.begin(), wanted.end(), id);
        if (at == wanted.end() || *at != id) return std::nullopt;
        return static_cast<std::size_t>(at - wanted.begin());
    };
    for (;;) {
        auto row = st->step();
        if (!row) return base::fail(row.error());
        if (!*row) break;
        auto id = st->integer(0);
        if (!id) return base::fail(id.error());
        if (auto i = slot(*id)) paths[*i] = st->text(1);
    }
    std::vector<DuplicateSet> sets;
    sets.reserve(groups.size());
    for (auto& g : groups) {
        DuplicateSet set{std::move(g.title), std::move(g.artist), g.duration_ms, g.same_album, {}};
        set.copies.reserve(g.members.size());
        for (auto& m : g.members) {
            const auto i = slot(m.id);
            if (!i || paths[*i].empty()) continue;
            std::string& path = paths[*i];
            const std::size_t slash = path.rfind('/');
            DuplicateCopy c;
            c.id = m.id;
            // The file name (the whole path when it has none) and its folder.
            c.name = slash == std::string::npos || slash + 1 == path.size()
                         ? path
                         : path.substr(slash + 1);
            c.folder =
                slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
            c.codec = std::move(m.codec);
            c.added = m.added;
            c.bitrate = m.bitrate;
            c.path = std::move(path);
            set.copies.push_back(std::move(c));
        }
        if (set.copies.size() >= 2) sets.push_back(std::move(set));
    }
    return sets;
}

base::Result<> move_to_trash(const fs::path& path) {
    const QString original = QString::fromStdString(path.string());
    QFile file(original);
    if (!file.exists()) return base::fail("No such file or directory");
    // Without the data folder the home trash resolves to a relative folder,
    // and the file would land under the working folder.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data)) return base::fail("no usable trash");
    if (!file.moveToTrash()) {
        const QString why = file.errorString();
        return base::fail(why.isEmpty() ? std::string("could not be moved to the trash")
                                        : why.toStdString());
    }
    if (QFileInfo(file.fileName()).isRelative()) {
        QFile::rename(file.fileName(), original);  // put back where it was
        return base::fail("no usable trash");
    }
    return {};
}

}  // namespace zyv::services::passes
