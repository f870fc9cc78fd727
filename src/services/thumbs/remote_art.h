#pragma once
// Cover art of tracks and items that are not local files: Subsonic tracks
// and plugin tracks the library holds, plugin items of the source browser,
// and the full-size cover of a remote track. Failed fetches are remembered
// for 300 s, process-wide, so a failing server or plugin is asked at most
// once per key in that time whoever asks. Blocking; any thread but the UI
// thread. Nothing here logs or shows anything: every failure is none.

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/settings/accounts.h"
#include "services/thumbs/thumb_types.h"

namespace zyv::services {

/// When a failed key may be asked again.
inline constexpr std::chrono::seconds kArtFailureMemory{300};
/// Past this many entries a new failure first drops the expired ones.
inline constexpr std::size_t kArtFailurePrune = 4096;
/// Sizes asked of a Subsonic server, in pixels.
inline constexpr unsigned kSubsonicThumbSize = 512;
inline constexpr unsigned kSubsonicCoverSize = 1280;

/// Keys and the monotonic time of their last failure, behind one lock held
/// only for one check or one update.
class ArtFailures {
public:
    using Clock = std::chrono::steady_clock;
    bool recently_failed(const std::string& key, Clock::time_point now);
    void note_failure(const std::string& key, Clock::time_point now);
    void forget(const std::string& key);
    std::size_t size();

private:
    std::mutex lock_;
    std::unordered_map<std::string, Clock::time_point> failed_;
};

/// The process-wide failure memory; created on first use, never cleared.
ArtFailures& art_failures();

/// What remote art reads of the rest of the program; tests replace parts.
struct RemoteArtEnv {
    /// The saved accounts, read afresh at each call.
    std::function<core::AccountsState()> saved_accounts;
    std::function<bool(std::string_view plugin_id)> plugin_is_loaded;
    /// The plugin's `source.cover` of one item, unscaled.
    std::function<std::optional<ImageBytes>(const std::string& source, const std::string& key)>
        plugin_cover;
    /// A cover of a song of the first account whose source name is `source`.
    std::function<std::optional<ImageBytes>(const core::AccountsState&, const std::string& source,
                                            const std::string& song_id, unsigned size)>
        subsonic_cover;
    std::function<std::filesystem::path()> library_db;
    std::function<ArtFailures::Clock::time_point()> now;
    ArtFailures* failures = nullptr;
};
/// The program's: the state files, the plugin service, the Subsonic client,
/// library.db in the data folder, the steady clock and `art_failures`.
const RemoteArtEnv& remote_art_env();

/// The sources that can give art now: each switched-on Subsonic account's
/// source name, then "plugin:" + id of each switched-on record whose plugin
/// is loaded, in saved order.
std::vector<std::string> art_source_names(const core::AccountsState& accounts,
                                          const std::function<bool(std::string_view)>& loaded);

/// The thumbnail of a library track that is not a local file (a file that
/// exists gets none). A Subsonic track's thumbnail is stored under its path,
/// a plugin track's under source "|" path.
std::optional<ImageBytes> remote_thumbnail(const ThumbDb& db, std::string_view path,
                                           const RemoteArtEnv& env = remote_art_env());
/// A plugin item's thumbnail, cut to its centred square; with the failure memory.
std::optional<ImageBytes> plugin_thumbnail(const ThumbDb& db, const std::string& source,
                                           const std::string& key,
                                           const RemoteArtEnv& env = remote_art_env());
/// The same without the failure memory.
std::optional<ImageBytes> fetch_plugin_thumbnail(const ThumbDb& db, const std::string& source,
                                                 const std::string& key,
                                                 const RemoteArtEnv& env = remote_art_env());
/// The full-size cover of a remote library track as its server or plugin
/// sent it; never touches thumbs.db.
std::optional<ImageBytes> remote_cover(const std::string& source, const std::string& path,
                                       const RemoteArtEnv& env = remote_art_env());
/// The cover of a Subsonic song (its path is its id) at `size` pixels.
std::optional<ImageBytes> subsonic_cover(const core::AccountsState& accounts,
                                         const std::string& source, const std::string& song_id,
                                         unsigned size);

}  // namespace zyv::services
