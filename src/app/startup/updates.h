#pragma once
// Whether a newer release has been published: the release list read from the
// code-hosting service's interface, versions ordered as semantic versions,
// the answer cached in the session state, and the one process-wide update
// notice the menubar shows.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

class QObject;

namespace zyv::core {
struct Settings;
struct UpdateCache;
}  // namespace zyv::core

namespace zyv::startup::updates {

struct ReleaseAsset {
    std::string name;
    std::uint64_t size = 0;
    std::string url;
    bool operator==(const ReleaseAsset&) const = default;
};

struct LatestRelease {
    std::string version;  // canonical text of the tag ("v1.33.0" gives "1.33.0")
    std::string url;      // the release page
    std::vector<ReleaseAsset> assets;
    bool operator==(const LatestRelease&) const = default;
};

struct Version {
    std::uint64_t major = 0, minor = 0, patch = 0;
    std::vector<std::string> pre;  // identifiers after '-'
    bool has_pre = false;
    std::string build;  // after '+', compared last
};

std::optional<Version> parse_version(std::string_view text);
std::string version_text(const Version& v);
/// Precedence, then build metadata: negative, zero or positive.
int compare_versions(const Version& a, const Version& b);

/// The program's own version.
const std::string& running_version();

/// The release list's body is at most this long.
inline constexpr std::size_t kListCap = 4u << 20;

/// Picks the highest usable release of a list body (later entries win ties).
base::Result<LatestRelease> choose_release(std::string_view body, bool prereleases_count);
/// GET of the release list; blocking, never on the UI thread.
base::Result<LatestRelease> fetch_latest_release();
/// Where the release list is asked for ("<base>/repos/…"); the build's
/// default until a test points it at a server of its own.
void set_release_api_base(std::string base);
std::string release_api_base();

bool newer_than(const LatestRelease& release, std::string_view running);
bool newer_than_running(const LatestRelease& release);
bool release_is_offered(const LatestRelease& release, const core::Settings& settings,
                        std::string_view running);
bool release_is_offered(const LatestRelease& release, const core::Settings& settings);
core::UpdateCache update_cache_from(const LatestRelease& release);

void reconcile_update_cache(const core::Settings& settings);
std::optional<std::string> available_update();
void dismiss_update(const std::string& version);
/// Runs `changed` on the UI thread, queued, each time the notice changes,
/// for as long as `context` lives (the menubar shows the notice). Called on
/// the UI thread.
void on_update_notice(QObject* context, std::function<void()> changed);

/// Whether the start-up check runs: not on a first run, not with checks off,
/// not within a day of the cached check.
bool check_due(const core::Settings& settings, bool first_run, std::int64_t now_secs);

/// Start-up: the cached notice, then a check in the background when due.
void check_updates_at_start();
/// Fetches, caches, and with `download` hands a newer release to the updater.
void check_in_background(bool download);

}  // namespace zyv::startup::updates
