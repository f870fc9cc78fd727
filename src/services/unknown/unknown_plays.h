#pragma once
// Songs the library knows only by name (stub tracks of source `unknown`):
// which plugins can look one up and which one is asked, and folding a stub
// into the library track found for it, so that its listens, favourite mark
// and bookmarks follow the song.

#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/result.h"
#include "services/catalogue/library.h"
#include "services/player/player_types.h"

namespace zyv::services {

inline constexpr std::string_view kUnknownResolverTarget = "zyv_services::unknown_resolver";

using PluginNames = std::vector<std::pair<std::string, std::string>>;  // (id, name)

/// The plugins that can search for a song: switched on, starting or running,
/// with a declared source; by id, then name. Empty while plugins are off.
PluginNames lookup_plugins();
/// Every registered plugin whose process starts or runs, by id then name.
PluginNames running_plugin_names();
/// Drops the plugins that no longer exist or declare no source; order kept.
void keep_source_plugins(PluginNames& candidates);
/// The preferred id, else the setting, when it names a candidate; else the
/// only candidate; else none.
std::optional<std::string> choose_lookup_plugin(const std::optional<std::string>& preferred,
                                                const std::optional<std::string>& setting,
                                                const PluginNames& candidates);

struct AttachOutcome {
    std::uint64_t listens_moved = 0;
    bool was_favourite = false;
};
using AttachDone = std::function<void(base::Result<AttachOutcome>)>;

/// Folds the stub into the library track at `target` on a background job
/// with its own connection, then refreshes the catalogue's play counts (and
/// its playlists when the stub was a favourite) and hands the outcome to
/// `done` on the UI thread. Fails with the store's text, "unreadable track
/// key {path}" or "{source}|{path} isn't in the library". UI thread.
void attach_unknown(Library& catalogue, TrackId stub, ItemKey target, AttachDone done);

/// The background part of `attach_unknown`, on a connection of its own to `db`.
base::Result<AttachOutcome> attach_unknown_job(const std::filesystem::path& db, TrackId stub,
                                               const ItemKey& target);

}  // namespace zyv::services
