// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/startup/updates.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QThreadPool>

#include <charconv>
#include <chrono>
#include <mutex>
#include <shared_mutex>

#include <fmt/format.h>

#include "app/startup/updater.h"
#include "base/log.h"
#include "base/version.h"
#include "core/json/json.h"
#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "http/curl/client.h"
#include "net/providers/web.h"

#ifndef ZYV_RELEASE_API
// Defined only when the build has not already set it, so a build can name another release host. It
// is the starting value of api_base().
#define ZYV_RELEASE_API "https://api.github.com"
#endif

namespace zyv::startup::updates {
namespace {

constexpr std::string_view kTarget = "zyv::startup::updates";
// In seconds, the unit of now_secs() and of the cached checked_at.
constexpr std::int64_t kDay = 86400;

bool is_digits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// An empty identifier is refused here, which is how parse_version turns down "1.2.3-", "1.2.3+"
// and "1.2.3-rc..1": split_dots yields an empty piece for each.
bool is_ident(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
              c == '-'))
            return false;
    return true;
}

// Refuses a leading zero ("01", though "0" is fine) and a value too large for 64 bits, which
// from_chars reports through ec.
std::optional<std::uint64_t> number(std::string_view s) {
    if (!is_digits(s) || (s.size() > 1 && s[0] == '0')) return std::nullopt;
    std::uint64_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// Yields one piece more than there are dots and keeps empty pieces, so the result has at least one
// element. The views point into `s` and must not outlive its text.
std::vector<std::string_view> split_dots(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const auto dot = s.find('.', start);
        out.push_back(
            s.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return out;
        start = dot + 1;
    }
}

// Orders pre-release identifiers: numbers by value, text by bytes, and a number below text. "2" is
// below "10", and "10" is below "rc".
int compare_identifier(const std::string& a, const std::string& b) {
    const bool na = is_digits(a), nb = is_digits(b);
    if (na && nb) {
        // With no leading zeros, which parse_version guarantees, the longer number is the larger.
        // Comparing as text also means no number can overflow.
        if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
        return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    }
    if (na != nb) return na ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Guards notice(): shared to read it, exclusive to change it.
std::shared_mutex& notice_lock() {
    static std::shared_mutex m;
    return m;
}
// Hold notice_lock() for as long as the returned reference is in use. Empty means there is nothing
// to show.
std::optional<std::string>& notice() {
    static std::optional<std::string> v;
    return v;
}

std::mutex& api_lock() {
    static std::mutex m;
    return m;
}
// Hold api_lock() while using the reference; release_api_base() hands out a copy instead.
std::string& api_base() {
    static std::string base = ZYV_RELEASE_API;
    return base;
}

// Wall-clock time, because checked_at is compared with the clock of a later run, which a monotonic
// clock could not serve.
std::int64_t now_secs() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The notice's listeners; only the UI thread reads or changes the list.
struct NoticeListener {
    // Turns null when the object is destroyed, which is what ends the registration.
    QPointer<QObject> context;
    std::function<void()> changed;
};
std::vector<NoticeListener>& listeners() {
    static std::vector<NoticeListener> v;
    return v;
}

void set_notice(std::optional<std::string> value) {
    {
        // The lock covers only the comparison and the change. It is released before listeners are
        // queued, so a listener can call available_update() without waiting on it. Setting an
        // equal value wakes nobody.
        std::unique_lock lock(notice_lock());
        if (notice() == value) return;
        notice() = std::move(value);
    }
    // A background check sets it too: the listeners hear of it on the UI
    // thread, where their objects live and die.
    auto* app = QCoreApplication::instance();
    // Without an application object there is no event loop to queue on; the new value is kept all
    // the same.
    if (!app) return;
    QMetaObject::invokeMethod(
        app,
        [] {
            auto& all = listeners();
            // Entries of destroyed objects are dropped only here, at the next change of the
            // notice.
            std::erase_if(all, [](const NoticeListener& l) { return l.context.isNull(); });
            // A listener may add another while it runs: walk a copy.
            const auto now = all;
            // The context is tested again just before each call, since an earlier listener may
            // have destroyed a later one's object. No value is passed: after two quick changes
            // both runs read the newest notice.
            for (const auto& l : now)
                if (l.context) l.changed();
        },
        Qt::QueuedConnection);
}

}  // namespace

// Cuts the text from the right: "1.33.0-rc.2+linux" gives build "linux", then pre {"rc", "2"},
// then the core 1, 33, 0. Any malformed part makes the whole result empty.
std::optional<Version> parse_version(std::string_view text) {
    Version v;
    // The build part goes first because it may itself hold a '-': "1.2.3+a-b" has no pre-release.
    const auto plus = text.find('+');
    if (plus != std::string_view::npos) {
        const auto build = text.substr(plus + 1);
        for (auto id : split_dots(build))
            if (!is_ident(id)) return std::nullopt;
        v.build = std::string(build);
        text = text.substr(0, plus);
    }
    const auto dash = text.find('-');
    if (dash != std::string_view::npos) {
        v.has_pre = true;
        for (auto id : split_dots(text.substr(dash + 1))) {
            if (!is_ident(id)) return std::nullopt;
            // "rc.01" is refused while "rc.0" passes. compare_identifier relies on this when it
            // orders numbers by length.
            if (is_digits(id) && id.size() > 1 && id[0] == '0') return std::nullopt;
            v.pre.emplace_back(id);
        }
        text = text.substr(0, dash);
    }
    const auto core = split_dots(text);
    if (core.size() != 3) return std::nullopt;
    auto ma = number(core[0]), mi = number(core[1]), pa = number(core[2]);
    if (!ma || !mi || !pa) return std::nullopt;
    v.major = *ma;
    v.minor = *mi;
    v.patch = *pa;
    return v;
}

// The inverse of parse_version: a parsed version gives back the text it came from, so the result
// can be stored and parsed again.
std::string version_text(const Version& v) {
    std::string out = fmt::format("{}.{}.{}", v.major, v.minor, v.patch);
    if (v.has_pre) {
        out += '-';
        for (std::size_t i = 0; i < v.pre.size(); ++i) {
            if (i) out += '.';
            out += v.pre[i];
        }
    }
    if (!v.build.empty()) out += '+' + v.build;
    return out;
}

int compare_versions(const Version& a, const Version& b) {
    for (auto [x, y] : {std::pair{a.major, b.major}, {a.minor, b.minor}, {a.patch, b.patch}})
        if (x != y) return x < y ? -1 : 1;
    // A pre-release comes before its release: 1.33.0-rc.1 is below 1.33.0.
    if (a.has_pre != b.has_pre) return a.has_pre ? -1 : 1;
    for (std::size_t i = 0; i < a.pre.size() && i < b.pre.size(); ++i)
        if (int c = compare_identifier(a.pre[i], b.pre[i])) return c;
    // When the shared identifiers are equal, the shorter list is lower: 1.0.0-rc is below
    // 1.0.0-rc.1.
    if (a.pre.size() != b.pre.size()) return a.pre.size() < b.pre.size() ? -1 : 1;
    // Plain text order, with no build at all lowest, so two versions compare equal only if their
    // builds match too.
    const int c = a.build.compare(b.build);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

const std::string& running_version() {
    static const std::string v(base::program_version());
    return v;
}

// Reads the whole list before answering, and does not rely on the order of its entries. A
// structural error in any entry fails the call, while a release that merely does not qualify is
// passed over.
base::Result<LatestRelease> choose_release(std::string_view body, bool prereleases_count) {
    core::Json list;
    try {
        list = core::Json::parse(body);
    } catch (const std::exception& e) {
        return base::fail(e.what());
    }
    if (!list.is_array()) return base::fail("the release list is not a JSON array");
    std::optional<std::pair<Version, LatestRelease>> best;
    try {
        for (const auto& entry : list) {
            if (!entry.is_object()) return base::fail("a release is not a JSON object");
            if (!entry.contains("tag_name")) return base::fail("missing field `tag_name`");
            if (!entry.contains("html_url")) return base::fail("missing field `html_url`");
            const std::string tag = entry.at("tag_name").get<std::string>();
            const std::string page = entry.at("html_url").get<std::string>();
            const bool draft = entry.value("draft", false);
            const bool prerelease = entry.value("prerelease", false);
            std::vector<ReleaseAsset> assets;
            // A release without "assets" is accepted with an empty list, but an asset that is
            // present must carry all three fields.
            if (auto it = entry.find("assets"); it != entry.end())
                for (const auto& a : *it) {
                    for (const char* key : {"name", "size", "browser_download_url"})
                        if (!a.contains(key))
                            return base::fail(fmt::format("missing field `{}`", key));
                    assets.push_back(ReleaseAsset{a.at("name").get<std::string>(),
                                                  a.at("size").get<std::uint64_t>(),
                                                  a.at("browser_download_url").get<std::string>()});
                }
            // Comes after the field checks, so a malformed draft still fails the whole list.
            if (draft) continue;
            // Strips leading 'v's: "v1.33.0" becomes "1.33.0". A tag of nothing else gives npos,
            // which substr would throw on, hence the separate branch below.
            const auto vstart = tag.find_first_not_of('v');
            auto version = parse_version(
                vstart == std::string::npos ? "" : std::string_view(tag).substr(vstart));
            // Tags that are not versions, such as "nightly", are skipped without an error.
            if (!version) continue;
            // Either sign is enough: a '-' part in the tag or the service's own prerelease flag.
            if (!prereleases_count && (version->has_pre || prerelease)) continue;
            if (!best || compare_versions(*version, best->first) >= 0)
                best.emplace(*version,
                             LatestRelease{version_text(*version), page, std::move(assets)});
        }
    } catch (const std::exception& e) {
        // A field of the wrong type ends up here and becomes an ordinary failure.
        return base::fail(e.what());
    }
    // Also the answer for an empty list, or when only drafts and excluded pre-releases were found.
    if (!best) return base::fail("no published release carries a version tag");
    return std::move(best->second);
}

void set_release_api_base(std::string base) {
    std::lock_guard lock(api_lock());
    api_base() = std::move(base);
}

std::string release_api_base() {
    std::lock_guard lock(api_lock());
    return api_base();
}

// Transport errors, HTTP statuses from 400 up and an oversized body each become a failure before
// anything is parsed, so a cut-off body never reaches choose_release.
base::Result<LatestRelease> fetch_latest_release() {
    http::curl::Request request;
    // One page of ten entries is requested, and the highest version is picked from those alone.
    request.url = release_api_base() + "/repos/quellmarrow/zyv/releases?per_page=10";
    request.headers = {{"Accept", "application/vnd.github+json"}};
    auto got = http::curl::fetch(net::web_agent(), request, kListCap);
    if (!got) return base::fail(net::net_error_text(got.error()));
    if (got->response.status >= 400) return base::fail(net::net_error_text(got->response.status));
    if (got->over_limit)
        return base::fail(fmt::format("the release list exceeds the {} byte cap", kListCap));
    auto running = parse_version(running_version());
    // Someone already running a pre-release gets further ones even with the setting off.
    const bool prereleases =
        core::load_settings().prerelease_updates || (running && running->has_pre);
    return choose_release(got->body, prereleases);
}

// False when either text does not parse, so an unreadable version never counts as newer.
bool newer_than(const LatestRelease& release, std::string_view running) {
    auto v = parse_version(release.version);
    auto r = parse_version(running);
    return v && r && compare_versions(*v, *r) > 0;
}

bool newer_than_running(const LatestRelease& release) {
    return newer_than(release, running_version());
}

bool release_is_offered(const LatestRelease& release, const core::Settings& settings,
                        std::string_view running) {
    if (!newer_than(release, running)) return false;
    // Both optionals hold a value here, because newer_than is true only when both texts parsed.
    // The setting is tested again since a cached pre-release may date from when it was on.
    auto v = parse_version(release.version);
    auto r = parse_version(running);
    return !v->has_pre || settings.prerelease_updates || r->has_pre;
}

bool release_is_offered(const LatestRelease& release, const core::Settings& settings) {
    return release_is_offered(release, settings, running_version());
}

core::UpdateCache update_cache_from(const LatestRelease& release) {
    core::UpdateCache cache;
    // A clock set before 1970 gives a negative time, which would turn into a huge unsigned number
    // without the clamp.
    cache.checked_at = static_cast<std::uint64_t>(std::max<std::int64_t>(0, now_secs()));
    cache.latest = release.version;
    cache.url = release.url;
    return cache;
}

// Derives the notice from the cache alone, with no network. With no cache, a version no longer
// offered or a dismissed one, the value stays empty and any notice is cleared.
void reconcile_update_cache(const core::Settings& settings) {
    std::optional<std::string> value;
    if (const auto& cache = settings.session.update_cache) {
        // The assets can stay empty because the offer depends only on the version.
        const LatestRelease release{cache->latest, cache->url, {}};
        if (release_is_offered(release, settings) &&
            settings.session.update_dismissed != cache->latest)
            value = cache->latest;
    }
    set_notice(std::move(value));
}

std::optional<std::string> available_update() {
    std::shared_lock lock(notice_lock());
    return notice();
}

// The dismissal is saved first, so a later reconcile keeps this version hidden. A different
// version shows again.
void dismiss_update(const std::string& version) {
    core::update_settings([&](core::Settings& s) { s.session.update_dismissed = version; });
    set_notice(std::nullopt);
}

// There is no call to unregister; the entry lasts as long as `context` does.
void on_update_notice(QObject* context, std::function<void()> changed) {
    listeners().push_back({context, std::move(changed)});
}

bool check_due(const core::Settings& settings, bool first_run, std::int64_t now) {
    if (first_run || !settings.check_updates) return false;
    const auto& cache = settings.session.update_cache;
    if (!cache) return true;
    if (now < 0) return false;
    const auto unow = static_cast<std::uint64_t>(now);
    // A check time in the future counts as age 0, where plain subtraction would wrap to a huge
    // age. With checked_at 1000, the next check is due at 87400.
    const std::uint64_t age = cache->checked_at > unow ? 0 : unow - cache->checked_at;
    return age >= static_cast<std::uint64_t>(kDay);
}

// Runs on the calling thread and blocks on the network. A failed fetch is only logged and leaves
// the cache and its time alone, so the next start tries again.
void check_in_background(bool download) {
    auto release = fetch_latest_release();
    if (!release) {
        base::log_warn(kTarget, "update check: {}", release.error().message);
        return;
    }
    const auto cache = update_cache_from(*release);
    core::update_settings([&](core::Settings& s) { s.session.update_cache = cache; });
    // Settings are loaded afresh so that the new cache entry and a dismissal made during the fetch
    // both count.
    reconcile_update_cache(core::load_settings());
    if (download && newer_than_running(*release) && updater::can_self_update())
        if (auto started = updater::begin_download(*release))
            updater::stage_update(std::move(started->first), std::move(started->second));
}

// The cached notice is set before the due check, so it appears even when no request is made.
void check_updates_at_start() {
    const core::Settings settings = core::load_settings();
    reconcile_update_cache(settings);
    if (!check_due(settings, core::is_first_run(), now_secs())) return;
    // Copied out as a plain bool, so the pool thread does not touch the local settings.
    const bool download = settings.download_updates;
    QThreadPool::globalInstance()->start([download] {
        // However the check ends, every window is redrawn so the menubar and
        // an open About window show what it found.
        struct Redraw {
            ~Redraw() {
                // allWindows() needs a GUI application; with a plain core application, or none,
                // there is nothing to redraw.
                if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [] {
                        for (QWindow* w : QGuiApplication::allWindows()) {
                            if (auto* quick = qobject_cast<QQuickWindow*>(w))
                                quick->update();
                            else
                                w->requestUpdate();
                        }
                    },
                    Qt::QueuedConnection);
            }
        } redraw;
        // `redraw` is declared before this call, so its destructor runs after the check, including
        // its early return.
        check_in_background(download);
    });
}

}  // namespace zyv::startup::updates
