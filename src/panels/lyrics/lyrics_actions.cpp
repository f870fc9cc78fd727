// The lyrics panel's finding and marking, and its popup menu.

#include <QCoreApplication>
#include <QPointer>

#include <filesystem>

#include "base/log.h"
#include "core/settings/paths.h"
#include "i18n/messages.h"
#include "library/lyrics/lrc.h"
#include "net/providers/lookups.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/options/option_submenu.h"
#include "panels/lyrics/lyrics_keys.h"
#include "panels/lyrics/lyrics_panel.h"
#include "services/plugins/source_calls.h"

namespace zyv::panels::lyrics {

namespace {

constexpr std::string_view kTarget = "zyv_panels::lyrics";

/// Posts `fn` to the UI thread; it runs even when the panel is gone.
void on_ui(std::function<void()> fn) {
    // The application object is the receiver, so the call is not tied to a panel's lifetime. Being
    // queued, it returns at once and `fn` runs later from the event loop.
    QMetaObject::invokeMethod(qApp, std::move(fn), Qt::QueuedConnection);
}

}  // namespace

// Asks the plugin first and lrclib second, and returns true only when a text was saved, which is
// the caller's cue to broadcast a reload. A plugin that fails or has no text falls through to
// lrclib; one that delivers a text ends the search there, even if saving it fails.
bool run_auto_search(const AutoSearch& job, const SearchProviders& p) {
    if (job.plugin && p.plugin) {
        auto got = p.plugin(*job.plugin, job.query);
        if (!got)
            base::log_warn(kTarget, "lyrics from {}: {}", job.plugin->label, got.error().message);
        else if (*got && !(*got)->empty())
            return p.save && bool(p.save(job.key, **got));
    }
    if (!job.lrclib || !p.lrclib) return false;
    auto found = p.lrclib(job.query);
    if (!found || found->empty()) return false;
    // Only the front candidate is considered, so the outcome depends on the order in which the
    // provider returns them.
    const auto& best = found->front();
    // Written as a negated comparison so that a NaN score is refused as well. A score of 0.9
    // passes, 0.89 does not.
    if (!(best.first >= 0.9f)) return false;
    return p.save && bool(p.save(job.key, best.second));
}

// The three closures capture nothing, so copies of them can go into a background job and outlive
// the panel.
SearchProviders default_search_providers() {
    SearchProviders p;
    p.plugin = [](const services::LyricsPlugin& plugin,
                  const services::LyricsFacts& q) -> base::Result<std::optional<std::string>> {
        services::plugins::LyricsSource asked{plugin.source, plugin.path, plugin.label};
        services::plugins::LyricsSubject subject{q.artist, q.title, q.album, 0};
        // An unknown duration stays 0. The clamp keeps the cast within 32 bits: 215.5 s becomes
        // 215500 ms, a negative length 0.
        if (q.duration)
            subject.duration_ms =
                static_cast<std::uint32_t>(std::clamp(*q.duration * 1000.0, 0.0, 4294967295.0));
        auto got = services::plugins::plugin_lyrics(asked, subject);
        if (!got) return base::Unexpected<base::Error>(got.error());
        // Finding no lyrics is a success with an empty optional, not an error, so run_auto_search
        // moves on without logging a warning.
        if (!*got) return std::optional<std::string>{};
        return std::optional<std::string>((*got)->text);
    };
    p.lrclib = [](const services::LyricsFacts& q)
        -> base::Result<std::vector<std::pair<float, std::string>>> {
        auto found = net::find_lyrics({q.duration, q.artist, q.title, q.album});
        if (!found) return base::Unexpected<base::Error>(found.error());
        std::vector<std::pair<float, std::string>> out;
        for (const auto& c : *found) out.emplace_back(c.score, c.lyrics);
        return out;
    };
    p.save = [](const zyv::library::LyricsKey& key, const std::string& text) {
        const std::filesystem::path folder = core::lyrics_dir();
        return zyv::library::save_lyrics(key, services::lyrics_save_target(key), text, &folder);
    };
    return p;
}

// Starts at most one search for a track however often it is called in a row. With no provider
// available it returns before the track is remembered, so enabling one later still lets the search
// happen.
void LyricsPanel::consider_auto_search() {
    if (!target_ || !config().auto_search) return;
    const bool lrclib = deps_.lrclib_enabled();
    if (!target_->plugin && !lrclib) return;
    const auto& key = target_->identity;
    if (auto_searched_ && same_key(*auto_searched_, key)) return;
    // Remembered before the checks below, so a marked or unnamed track is not considered again on
    // each call. Only the latest key is held: going from track A to B and back to A considers A
    // anew.
    auto_searched_ = key;
    if (deps_.is_marked(key)) return;
    const auto& q = target_->facts;
    const bool named = !q.artist.empty() && !q.title.empty();
    // lrclib needs both artist and title, while a plugin is asked even without them; the job's
    // last field switches lrclib off in that case.
    if (!target_->plugin && !named) return;
    AutoSearch job{key, q, target_->plugin, lrclib && named};
    // The task captures copies and never `this`, so the panel may be destroyed while the search
    // runs. The reload goes through on_ui because it belongs on the UI thread.
    deps_.run([job, providers = deps_.search, broadcast = deps_.broadcast_reload] {
        if (!run_auto_search(job, providers)) return;
        on_ui(broadcast);
    });
}

void LyricsPanel::open_search() {
    const auto shown = shown_track();
    if (!shown || !target_) return;
    panel_api::open_lyrics_search(context_, *shown);
}

void LyricsPanel::open_editor() {
    const auto shown = shown_track();
    // The menu lists the edit entry unconditionally, so this check is what makes it do nothing
    // while no sheet is shown.
    if (!shown || !target_ || !shown_sheet()) return;
    panel_api::open_lyrics_editor(context_, *shown);
}

void LyricsPanel::set_no_lyrics(bool wipe) {
    if (!shown_track() || !target_) return;
    const auto key = target_->identity;
    // Unmarking forgets that the track was searched, so consider_auto_search can try it again. A
    // wipe keeps the memory.
    if (!wipe && auto_searched_ && same_key(*auto_searched_, key)) auto_searched_.reset();
    deps_.run([key, wipe, mark = deps_.mark, broadcast = deps_.broadcast_reload] {
        auto done = mark(key, wipe);
        if (!done) {
            // A half-done wipe may have removed files already: say which.
            base::log_warn(kTarget, "{} lyrics of {}: {}", wipe ? "wiping" : "unmarking", key.text,
                           done.error().message);
            return;
        }
        on_ui(broadcast);
    });
}

QObject* LyricsPanel::contextMenu() {
    auto menu = panel_api::panel_menu(*this, {}, panel_api::shown_window(*this));
    return new panel_api::MenuModel(std::move(menu), this);
}

// Puts the panel's own entries before those passed in. Which entries appear is decided now, from
// the current track and sheet, whereas ticks and actions are evaluated later through callbacks and
// must cope with a panel that has gone.
panel_api::Menu LyricsPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    auto with = [weak](auto fn) {
        return [weak, fn] {
            // The locked pointer keeps the panel alive until `fn` returns, even if the action
            // leads to its closing. Once the panel is gone the action does nothing.
            if (auto self = std::static_pointer_cast<LyricsPanel>(weak.lock())) fn(*self);
        };
    };
    QPointer<LyricsPanel> self(this);
    panel_api::Menu own;
    // The values are positions in the choice list, 0 for playing and 1 for selected, and must stay
    // in step with followed_track_choices().
    panel_api::ChoiceBinding binding{
        [self]() -> std::uint8_t {
            return self && self->config().source == TrackSource::selected ? 1 : 0;
        },
        [self](std::uint8_t v) {
            if (self) self->set_source(v == 1 ? TrackSource::selected : TrackSource::playing);
        }};
    const QPointer<QObject> owner(this);
    own.add(panel_api::option_submenu(
        "source-track", owner,
        panel_api::choice_items(panel_api::followed_track_choices(), owner, binding)));
    own.separator();
    panel_api::MenuEntry follow;
    follow.id = "lyrics-follow-playback";
    follow.label = i18n::tr(follow.id);
    follow.action = with([](LyricsPanel& p) { p.toggle_follow(); });
    follow.checked = [self] { return self && self->config().follow; };
    own.add(std::move(follow));
    own.separator();
    own.action("lyrics-edit-lyrics", i18n::tr("lyrics-edit-lyrics"), "icons/pencil.svg",
               with([](LyricsPanel& p) { p.open_editor(); }));
    const auto shown = shown_track();
    const auto sheet = shown ? shown_sheet() : nullptr;
    if ((sheet && target_ && target_->plugin) || deps_.lrclib_enabled())
        own.action("lyrics-find-online", i18n::tr("lyrics-find-online"), "icons/download.svg",
                   with([](LyricsPanel& p) { p.open_search(); }));
    // Tells a track whose load has finished without a sheet from one still waiting, for which
    // neither the wipe nor the no-lyrics entry is offered.
    const bool loaded = target_ && loaded_key_ && same_key(*loaded_key_, target_->identity);
    if (shown && target_ && (sheet || loaded)) {
        // With no sheet, Tag stands in, which leads to the tick entry below. Wiping is offered
        // only for a sheet stored outside the tags.
        const auto kind = sheet ? sheet->location.kind : zyv::library::LyricsLocationKind::Tag;
        const bool stored_copy = sheet && kind != zyv::library::LyricsLocationKind::Tag;
        if (stored_copy) {
            own.action("lyrics-wipe-lyrics", i18n::tr("lyrics-wipe-lyrics"), "icons/trash-2.svg",
                       with([](LyricsPanel& p) { p.set_no_lyrics(true); }));
        } else {
            const auto key = target_->identity;
            auto is_marked = deps_.is_marked;
            panel_api::MenuEntry none;
            none.id = "lyrics-no-lyrics-track";
            none.label = i18n::tr(none.id);
            none.icon = "icons/minus.svg";
            none.checked = [is_marked, key] { return is_marked(key); };
            none.action =
                with([is_marked, key](LyricsPanel& p) { p.set_no_lyrics(!is_marked(key)); });
            own.add(std::move(none));
        }
    }
    // No separator when nothing follows it.
    if (!menu.empty()) own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

}  // namespace zyv::panels::lyrics
