#include "services/passes/duplicate_scan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

#include <fmt/format.h>

#include <unordered_map>

#include "library/scanner/duplicates.h"
#include "library/store/library_db.h"

namespace zyv::services::passes {

namespace {

namespace fs = std::filesystem;

std::string name_of(const fs::path& p) {
    const auto name = p.filename();
    return name.empty() ? p.string() : name.string();
}

}  // namespace

base::Result<std::vector<DuplicateSet>> scan_duplicates(const library::Projection& projection,
                                                        const fs::path& library_db) {
    auto groups = library::find_duplicate_groups(projection);
    if (groups.empty()) return std::vector<DuplicateSet>{};
    std::string ids = "[";
    for (const auto& g : groups)
        for (const auto& m : g.members) {
            if (ids.size() > 1) ids += ',';
            ids += std::to_string(m.id);
        }
    ids += ']';
    auto conn = library::open_library_connection(library_db);
    if (!conn) return base::fail(conn.error());
    auto st =
        conn->prepare("SELECT t.id, t.path FROM json_each(?1) j JOIN tracks t ON t.id = j.value");
    if (!st) return base::fail(st.error());
    if (auto b = st->bind(1, ids); !b) return base::fail(b.error());
    std::unordered_map<library::TrackId, std::string> paths;
    for (;;) {
        auto row = st->step();
        if (!row) return base::fail(row.error());
        if (!*row) break;
        auto id = st->integer(0);
        if (!id) return base::fail(id.error());
        paths.emplace(*id, std::string(st->text(1)));
    }
    std::vector<DuplicateSet> sets;
    sets.reserve(groups.size());
    for (auto& g : groups) {
        DuplicateSet set{std::move(g.title), std::move(g.artist), g.duration_ms, g.same_album, {}};
        for (const auto& m : g.members) {
            auto found = paths.find(m.id);
            if (found == paths.end() || found->second.empty()) continue;
            const fs::path p(found->second);
            set.copies.push_back(
                {m.id, name_of(p), p.parent_path().string(), m.codec, p, m.added, m.bitrate});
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
