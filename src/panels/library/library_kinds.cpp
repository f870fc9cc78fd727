/*
 * Builds five kinds of panel, library, filter, search, playlists and history, each along two
 * routes. The `new_*_panel` functions take a ready context and start from a default configuration.
 * The `*_panel_factory` functions return a lambda that the dock calls later; it derives the
 * context from the dock area and reads the configuration out of the saved panel info, with the
 * same default as fallback. Both routes look up the kind under the same name, so a restored panel
 * and a new one share their identity. The playlists panel also gets its file choosers here.
 */
#include "panels/library/library_kinds.h"

#include <variant>

#include "dock/kinds/panel_kinds.h"
#include "dock/tree/dock_area.h"
#include "i18n/messages.h"
#include "panel_api/panel/panel_config.h"
#include "panel_api/windows/file_dialogs.h"
#include "panels/common/saved_config.h"
#include "panels/filter/filter_panel.h"
#include "panels/history/history_panel.h"
#include "panels/library/library_panel.h"
#include "panels/playlists/playlists_panel.h"
#include "panels/search/search_panel.h"

namespace zyv::panels {
namespace {

// The playlist files the panel reads and writes, then any file.
std::vector<panel_api::FileFilter> playlist_file_types() {
    // Built on each call, so the descriptions come out in the language set when a chooser opens. A
    // playlist in a format outside the four patterns can still be reached through the second
    // entry.
    return {{i18n::tr("file-chooser-playlists"), {"*.m3u", "*.m3u8", "*.pls", "*.xspf"}},
            {i18n::tr("file-chooser-all-files"), {"*"}}};
}

// Import and export ask through the platform's file chooser.
playlists::PlaylistsPanelDeps playlist_file_dialogs() {
    // Both callbacks capture nothing, so they hold no panel alive and every playlists panel can be
    // given its own copy.
    playlists::PlaylistsPanelDeps deps;
    deps.pick_import = [](panel_api::FileAnswer done) {
        // The call hands `done` on and returns nothing itself: the chosen file reaches the panel
        // through that callback.
        panel_api::pick_file_to_open(std::move(done), playlist_file_types(),
                                     i18n::tr("playlists-import-tooltip"));
    };
    deps.pick_export = [](std::optional<std::filesystem::path> folder, std::string name,
                          panel_api::FileAnswer done) {
        // The folder is optional, so the panel can ask for a place to save without naming one;
        // `name` is passed along with it.
        panel_api::pick_file_to_save(std::move(folder), std::move(name), std::move(done),
                                     playlist_file_types(), i18n::tr("playlists-export-tooltip"));
    };
    return deps;
}

}  // namespace

// The workspace and window arguments are left unnamed because this panel needs neither; they stay
// so that the signature matches the other `new_*_panel` functions.
std::shared_ptr<panel_api::PanelView> new_library_panel(const panel_api::PanelContext& context,
                                                        QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<library::LibraryPanel>(kind_named("library"), context,
                                                   library::columns::LibraryConfig{});
}

// The filter's default comes from a function, not from `FilterConfig{}`; `filter_panel_factory`
// must fall back on the same one, or new and restored panels would start out differently.
std::shared_ptr<panel_api::PanelView> new_filter_panel(const panel_api::PanelContext& context,
                                                       QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<filter::FilterPanel>(kind_named("filter"), context,
                                                 filter::filter_config_default());
}

std::shared_ptr<panel_api::PanelView> new_search_panel(const panel_api::PanelContext& context,
                                                       QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<search::SearchPanel>(kind_named("search"), context,
                                                 search::SearchConfig{});
}

// The panel state argument is unused: what is restored comes from `info`. The type name passed
// along is plain text and does not follow a rename of the C++ type.
dock::PanelFactory library_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        return std::make_shared<library::LibraryPanel>(
            kind_named("library"), area_context(area),
            saved_panel_config(info, "zyv_panels::library::columns::LibraryConfig",
                               library::columns::LibraryConfig{}));
    };
}

dock::PanelFactory filter_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        return std::make_shared<filter::FilterPanel>(
            kind_named("filter"), area_context(area),
            saved_panel_config(info, "zyv_panels::filter::FilterConfig",
                               filter::filter_config_default()));
    };
}

dock::PanelFactory search_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        return std::make_shared<search::SearchPanel>(
            kind_named("search"), area_context(area),
            saved_panel_config(info, "zyv_panels::search::SearchConfig", search::SearchConfig{}));
    };
}

// The dialogs must be passed on this route and in `playlists_panel_factory` alike, so that import
// and export ask the same way in a new and in a restored panel.
std::shared_ptr<panel_api::PanelView> new_playlists_panel(const panel_api::PanelContext& context,
                                                          QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<playlists::PlaylistsPanel>(kind_named("playlists"), context,
                                                       playlists::playlists_config_default(),
                                                       playlist_file_dialogs());
}

dock::PanelFactory playlists_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        return std::make_shared<playlists::PlaylistsPanel>(
            kind_named("playlists"), area_context(area),
            saved_panel_config(info, "zyv_panels::playlists::PlaylistsConfig",
                               playlists::playlists_config_default()),
            playlist_file_dialogs());
    };
}

std::shared_ptr<panel_api::PanelView> new_history_panel(const panel_api::PanelContext& context,
                                                        QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<history::HistoryPanel>(kind_named("history"), context,
                                                   history::history_config_default());
}

dock::PanelFactory history_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        return std::make_shared<history::HistoryPanel>(
            kind_named("history"), area_context(area),
            saved_panel_config(info, "zyv_panels::history::HistoryConfig",
                               history::history_config_default()));
    };
}

}  // namespace zyv::panels
