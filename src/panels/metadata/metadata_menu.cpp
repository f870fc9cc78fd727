// The metadata panel's menus: the copy entry of a right-clicked row, the
// source and fields submenus, the cover choice, finding tags online,
// romanising and copying the shown track.
#include "core/store/live_settings.h"
#include "i18n/messages.h"
#include "net/providers/switches.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/track_entries.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/options/option_submenu.h"
#include "panel_api/toast/toast.h"
#include "panels/metadata/field_catalog.h"
#include "panels/metadata/metadata_panel.h"
#include "services/catalogue/library.h"

namespace zyv::panels::metadata {

// body_menu_ is up only while the menu is being built. popup_menu reads it to offer the copy entry
// of the pressed row here and not in menus opened elsewhere.
QObject* MetadataPanel::contextMenu() {
    body_menu_ = true;
    auto menu = panel_api::panel_menu(*this, {}, panel_api::shown_window(*this));
    body_menu_ = false;
    return new panel_api::MenuModel(std::move(menu), this);
}

// Puts the panel's own entries first and appends those of `menu` after a last separator.
panel_api::Menu MetadataPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId window) {
    // A menu can outlive the panel, so its entries hold the panel weakly. The locked pointer in
    // `with` keeps it alive while an action runs, and an action on a panel that is gone does
    // nothing.
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    auto with = [weak](auto fn) {
        return [weak, fn] {
            if (auto self = std::static_pointer_cast<MetadataPanel>(weak.lock())) fn(*self);
        };
    };
    // Wraps a test of the configuration for a tick mark. The configuration is read whenever the
    // mark is asked for, and a panel that is gone gives no mark.
    auto checked = [weak](auto test) -> std::function<bool()> {
        return [weak, test] {
            auto self = std::static_pointer_cast<MetadataPanel>(weak.lock());
            return self && test(self->config());
        };
    };
    panel_api::Menu own;
    if (body_menu_ && context_row_ && !context_row_->second.empty()) {
        // Copied out of the row now, because the next press replaces context_row_ while this
        // menu's action may still be waiting.
        const std::string text = context_row_->second;
        own.action("metadata-copy-field",
                   i18n::tr("metadata-copy-field", {{"field", context_row_->first}}),
                   "icons/copy.svg", [text, window] {
                       if (const auto& copy = panel_api::desktop_ops().copy_text) copy(text);
                       panel_api::show_toast(panel_api::copied_toast(), window);
                   });
        own.separator();
    }

    QPointer<MetadataPanel> self(this);
    const QPointer<QObject> owner(this);
    const panel_api::ChoiceBinding source_binding{
        [self]() -> std::uint8_t { return self ? std::uint8_t(self->config().source) : 0; },
        [self](std::uint8_t v) {
            // Choices above 2 are cut to 2 before the cast, so 5 selects the same source as 2.
            if (self) self->set_source(MetadataSource(std::min<int>(v, 2)));
        }};
    own.add(panel_api::option_submenu(
        "metadata-source", owner,
        panel_api::choice_items(panel_api::metadata_source_choices(), owner, source_binding)));

    panel_api::Menu fields;
    const bool tempo = core::tempo_analysis();
    for (const auto& f : metadata_field_catalog()) {
        // Without tempo analysis the field is not offered here, but a "bpm" already in the
        // configuration's list stays there.
        if (f.key == "bpm" && !tempo) continue;
        panel_api::MenuEntry e;
        e.id = std::string(f.key);
        e.label = f.label;
        // An owned copy: the lambdas below run long after this loop over the catalogue has ended.
        const std::string key(f.key);
        auto shown = [key](const MetadataConfig& cfg) {
            return std::find(cfg.shown.begin(), cfg.shown.end(), key) != cfg.shown.end();
        };
        // Flips the state found at the click, not the one found when the menu was built.
        e.action =
            with([key, shown](MetadataPanel& p) { p.set_field_shown(key, !shown(p.config())); });
        e.checked = checked(shown);
        fields.add(std::move(e));
    }
    own.submenu("metadata-fields", i18n::tr("metadata-fields"), "", std::move(fields));

    own.separator();
    {
        panel_api::MenuEntry e;
        e.id = "metadata-cover-background";
        e.label = i18n::tr("metadata-cover-background");
        e.action = with([](MetadataPanel& p) { p.set_cover(!p.config().cover); });
        e.checked = checked([](const MetadataConfig& cfg) { return cfg.cover; });
        own.add(std::move(e));
    }

    std::optional<zyv::library::TrackLocation> track;
    // The library source has no track, so `track` stays empty and the entries for a single track
    // are left out below.
    if (config().source != MetadataSource::library)
        track = panel_api::source_track(followed_, config().source == MetadataSource::selected,
                                        context_);
    // A location without a source does not count as local, so it gets neither the online search
    // nor romanising.
    const bool local = track && track->source && *track->source == "local";
    const bool find_online = local && net::musicbrainz_enabled();
    if (find_online) {
        own.separator();
        QPointer<services::Library> library = context_.library;
        QPointer<services::Player> player = context_.player;
        // The track is captured by value: the entry acts on the track the menu was opened for,
        // even if the player has moved on since.
        own.action("metadata-find-online", i18n::tr("metadata-find-online"), "icons/download.svg",
                   [library, player, at = *track] {
                       panel_api::open_metadata_compare(library, player, at);
                   });
    }
    if (local) {
        // Romanising follows finding online directly, in one group.
        if (!find_online) own.separator();
        // No track is captured here, unlike in the entry above: request_romanize works on the
        // track shown at the click, or on the session already open.
        own.action("metadata-romanize-sort-names", i18n::tr("metadata-romanize-sort-names"),
                   "icons/globe.svg", with([](MetadataPanel& p) { p.request_romanize(); }));
    }
    if (track) {
        QPointer<services::Library> library = context_.library;
        // Builds the record when called, not while the menu is put together. The path is filled in
        // any case; title, artist and album only if the library is still there and knows the
        // track.
        auto source = std::make_shared<const std::function<std::vector<panel_api::CopyRecord>()>>(
            [library, at = *track] {
                panel_api::CopyRecord r;
                r.path = at.path;
                if (library)
                    if (auto t = library->catalog_track(at)) {
                        r.title = t->title;
                        r.artist = t->artist;
                        r.album = t->album;
                    }
                return std::vector<panel_api::CopyRecord>{r};
            });
        own = panel_api::menu_copy_submenu(std::move(own), window, std::move(source));
    }
    own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

}  // namespace zyv::panels::metadata
