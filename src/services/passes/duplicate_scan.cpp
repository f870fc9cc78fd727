#include "services/passes/duplicate_scan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <system_error>
#include <thread>

#include "base/thread.h"
#include "library/scanner/duplicates.h"
#include "library/store/library_db.h"

namespace zyv::services::passes {

namespace fs = std::filesystem;

namespace {

// Below this many ids a second connection costs more than it saves.
constexpr std::size_t kIdsPerPart = 2048;

// Runs part(0) .. part(parts - 1) on threads of their own and waits for them.
base::Result<> run_parts(std::size_t parts,
                         const std::function<base::Result<>(std::size_t)>& part) {
    std::vector<std::optional<base::Result<>>> results(parts);
    try {
        std::vector<std::jthread> threads;
        threads.reserve(parts);
        for (std::size_t k = 0; k < parts; ++k)
            threads.push_back(base::spawn_named("zyv-duplicates", [&, k] {
                try {
                    results[k] = part(k);
                } catch (const std::exception& e) {
                    results[k] = base::fail(std::string("duplicate scan failed: ") + e.what());
                }
            }));
    } catch (const std::system_error& e) {
        // The threads already started are joined by the jthreads' destructors.
        return base::fail(std::string("duplicate scan could not start: ") + e.what());
    }
    for (auto& r : results)
        if (!r || !*r) return r ? *r : base::fail("duplicate scan part ended without a result");
    return {};
}

// The sets of `groups` (moved from), with their members' paths read in one
// query on a connection of its own; an id the table no longer has gives no
// copy.
base::Result<std::vector<DuplicateSet>> sets_of(const fs::path& library_db,
                                                std::span<library::DuplicateGroup> groups) {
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

}  // namespace

base::Result<std::vector<DuplicateSet>> scan_duplicates(const library::Projection& projection,
                                                        const fs::path& library_db) {
    auto groups = library::find_duplicate_groups(projection);
    if (groups.empty()) return std::vector<DuplicateSet>{};
    std::size_t members = 0;
    for (const auto& g : groups) members += g.members.size();
    // The look-ups and the copies' records are split across the CPUs as the
    // grouping is: on one connection they took as long as the grouping itself.
    const std::size_t parts =
        std::clamp<std::size_t>(members / kIdsPerPart, 1, base::usable_cpu_count());
    std::vector<std::vector<DuplicateSet>> done(parts);
    if (auto r = run_parts(parts,
                           [&](std::size_t k) -> base::Result<> {
                               const std::size_t lo = groups.size() * k / parts;
                               const std::size_t hi = groups.size() * (k + 1) / parts;
                               auto sets =
                                   sets_of(library_db, std::span(groups).subspan(lo, hi - lo));
                               if (!sets) return base::fail(sets.error());
                               done[k] = std::move(*sets);
                               return {};
                           });
        !r)
        return base::fail(r.error());
    std::vector<DuplicateSet> sets = std::move(done[0]);
    for (std::size_t k = 1; k < parts; ++k)
        std::move(done[k].begin(), done[k].end(), std::back_inserter(sets));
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
