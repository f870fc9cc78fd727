/*
 * Classifies playable items by their source text, turns them into queue entries and keys, does the
 * arithmetic for skips and live seeks, and holds two process-wide plugin callbacks. The opener and
 * the probe each sit in a function-local static behind a shared mutex of their own: setters lock
 * it exclusively, readers share it.
 */
#include "services/player/player_types.h"

#include "core/store/live_settings.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <shared_mutex>

namespace zyv::services {

SourceKind source_kind_of(std::string_view source) {
    // Stations and placeholders must match in full, servers and plugins by prefix, so text such as
    // "radio:x" counts as local.
    if (source == "radio") return SourceKind::radio;
    if (source.starts_with("subsonic:")) return SourceKind::subsonic;
    if (source.starts_with("plugin:")) return SourceKind::plugin;
    if (source == "unknown") return SourceKind::unknown;
    return SourceKind::local;
}

bool same_item(const ItemKey& a, const ItemKey& b) {
    if (a.sub_track != b.sub_track || a.source != b.source) return false;
    if (a.path == b.path) return true;
    // Doubled and trailing separators and "." parts name the same file; a
    // ".." part stays a part of its own, as the folder before it may be a
    // link that leads elsewhere.
    auto parts = [](const std::string& p) {
        std::vector<std::string> out;
        for (const auto& c : std::filesystem::path(p)) {
            std::string s = c.string();
            if (!s.empty() && s != ".") out.push_back(std::move(s));
        }
        return out;
    };
    // /a//b/./c and /a/b/c reduce to the same parts and match, while a/b and /a/b do not. Only the
    // text is compared; no link is followed on disk.
    return parts(a.path) == parts(b.path) && a.path.starts_with('/') == b.path.starts_with('/');
}

bool same_item(const std::optional<ItemKey>& a, const std::optional<ItemKey>& b) {
    if (!a || !b) return !a && !b;
    return same_item(*a, *b);
}

playback::QueueEntry queue_entry_of(const ItemKey& item, std::string_view remote_url) {
    switch (source_kind_of(item.source)) {
        case SourceKind::unknown:
            return playback::PlaceholderEntry{};
        case SourceKind::radio:
            return playback::RemoteEntry{item.path, {}, {}, true};
        case SourceKind::subsonic:
            return playback::RemoteEntry{remote_url.empty() ? item.path : std::string(remote_url), {}, {}, false,
                                         item.source};
        case SourceKind::plugin:
            // Seven is the length of "plugin:", so "plugin:abc" passes on "abc".
            return playback::PluginEntry{item.source.substr(7), item.path, 0, 0, 0};
        case SourceKind::local:
            break;
    }
    return playback::LocalEntry{item.path};
}

bool item_is_live(const ItemKey& item) { return source_kind_of(item.source) == SourceKind::radio; }

std::string track_key_text(const ItemKey& item) {
    std::string out;
    if (item.source != "local") out = item.source + "|";
    out += item.path;
    if (item.sub_track != 0) out += "#" + std::to_string(item.sub_track);
    return out;
}

std::uint64_t skip_weight(std::uint32_t streak) {
    std::uint64_t weight = 1;
    for (std::uint32_t i = 0; i < streak; ++i) {
        // Tested before multiplying, as unsigned overflow would wrap to a small weight. A streak
        // of 31 gives 2^62, the last exact value; round 32 finds it above max / 4 and saturates,
        // which also ends the loop early for huge streaks.
        if (weight > std::numeric_limits<std::uint64_t>::max() / 4) return std::numeric_limits<std::uint64_t>::max();
        weight *= 4;
    }
    return weight;
}

std::uint32_t next_skip_streak(std::uint32_t streak, std::optional<std::chrono::steady_clock::time_point> last,
                               std::chrono::steady_clock::time_point now) {
    // The cast drops the fraction, so a gap of 29.9 s still extends the streak and 30 s restarts
    // it at 1.
    if (last && std::chrono::duration_cast<std::chrono::seconds>(now - *last).count() <= 29) return streak + 1;
    return 1;
}

std::optional<double> live_seek_target(double behind_secs, double window_secs, double delta) {
    // A positive delta moves towards the live edge at 0, a negative one back to at most the
    // window. From 30 s behind in a 60 s window, delta 10 gives 20 and delta -50 gives 60; from 1
    // s behind, delta 10 moves less than 2 s and gives none.
    const double target = std::min(std::max(window_secs, 0.0), std::max(behind_secs - delta, 0.0));
    if (std::abs(target - behind_secs) < 2.0) return std::nullopt;
    return std::max(target, 0.0);
}

namespace {
std::shared_mutex& opener_lock() {
    static std::shared_mutex m;
    return m;
}
std::shared_ptr<playback::PluginOpener>& opener_slot() {
    static std::shared_ptr<playback::PluginOpener> slot;
    return slot;
}
}  // namespace

namespace {
std::shared_mutex& probe_lock() {
    static std::shared_mutex m;
    return m;
}
std::function<bool()>& probe_slot() {
    static std::function<bool()> slot;
    return slot;
}
}  // namespace

void set_plugin_radio_probe(std::function<bool()> probe) {
    std::unique_lock lock(probe_lock());
    probe_slot() = std::move(probe);
}

bool any_plugin_radio() {
    if (!core::plugins_enabled()) return false;
    std::shared_lock lock(probe_lock());
    // The probe runs with the shared lock held, so it must not install another probe, which would
    // wait for that same lock.
    return probe_slot() && probe_slot()();
}

bool similar_available() { return core::similarity_available() || any_plugin_radio(); }

std::shared_ptr<playback::PluginOpener> plugin_stream_opener() {
    // The shared_ptr is copied under the lock, so the caller's opener stays alive even if another
    // is set meanwhile.
    std::shared_lock lock(opener_lock());
    return opener_slot();
}

void set_plugin_stream_opener(std::shared_ptr<playback::PluginOpener> opener) {
    std::unique_lock lock(opener_lock());
    opener_slot() = std::move(opener);
}

}  // namespace zyv::services
