// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/library_page.h"

#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <system_error>

#include "app/settings_window/library_passes.h"
#include "app/settings_window/page_dispatch.h"
#include "app/settings_window/subsonic_editor.h"
#include "core/store/live_settings.h"
#include "core/store/record_helpers.h"
#include "core/store/settings_store.h"
#include "i18n/format.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "library/genre/genre_split.h"
#include "library/scanner/exclude.h"
#include "library/store/library_db.h"
#include "library/store/maintenance.h"
#include "library/store/track_queries.h"
#include "library/watch/watch_budget.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panel_api/toast/toast.h"
#include "panel_kit/text/qt_text.h"
#include "services/catalogue/library.h"
#include "services/plugins/registry.h"
#include "services/sources/accounts.h"
#include "services/sources/sources.h"
#include "services/sources/sync.h"
#include "services/ui_job.h"

namespace zyv::settings_window {

namespace fs = std::filesystem;
using Kind = panel_api::SettingRow::Kind;

namespace {

using panel_kit::qt_text;

// Strips the six ASCII white space characters from both ends; a text of nothing else gives an
// empty string. For " *.tmp " the first kept position is 1 and the last is 5, so five characters
// from position 1 remain.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return std::string(text.substr(first, last - first + 1));
}

// Compares part by part and does not touch the disk, so links are not resolved. Doubled separators
// make no difference, but a trailing one adds an empty last part: "/a/b/" is not the same as
// "/a/b". Passing both ends lets paths of different length be compared.
bool same_path(const fs::path& a, const fs::path& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// A variable that is set but empty counts as not set, so no portal path is built from an empty
// base.
std::optional<fs::path> runtime_dir() {
    const char* dir = std::getenv("XDG_RUNTIME_DIR");
    if (!dir || !*dir) return std::nullopt;
    return fs::path(dir);
}

// What the background count brings back to the window. `rows` follows the order of the roots asked
// for and `servers` is keyed by source key. `opened` tells a database that could not be opened
// from one that holds nothing, so that the first does not wipe the figures on show.
struct FigureJob {
    std::vector<FolderStats> rows;
    std::map<std::string, FolderStats> servers;
    std::vector<fs::path> unreachable;
    bool opened = false;
};

// The totals are signed and the row is not, so negatives are raised to 0 before the cast. Without
// that, -1 would turn into 18446744073709551615.
FolderStats figures_of(const library::SourceTotals& totals, fs::path path = {}) {
    FolderStats row{std::move(path)};
    row.tracks = std::uint64_t(std::max<std::int64_t>(0, totals.tracks));
    row.albums = std::uint64_t(std::max<std::int64_t>(0, totals.albums));
    row.bytes = std::uint64_t(std::max<std::int64_t>(0, totals.bytes));
    row.folders = std::uint64_t(std::max<std::int64_t>(0, totals.folders));
    return row;
}

// The plugin sources of the table: the loaded ones that declare a source,
// on or off as their record says.
std::vector<PluginSourceView> plugin_source_views() {
    const auto records = core::shared_settings()->accounts.plugins;
    std::vector<PluginSourceView> out;
    for (const auto& source : services::plugins::plugin_sources()) {
        PluginSourceView view;
        // Takes the part behind the first colon: "a:b" gives "b". With no colon, find returns
        // npos, adding 1 wraps to 0, and the whole key is kept.
        view.id = source.key.substr(source.key.find(':') + 1);
        view.label = source.label;
        // A source without a record keeps the view's default for `on`.
        for (const auto& r : records)
            if (r.id == view.id) view.on = r.enabled;
        out.push_back(std::move(view));
    }
    return out;
}

// Runs as the background half of refresh_library_figures and works only on its arguments and its
// own connection. The figures come from the database and the disk is only probed, so an
// unreachable folder keeps its row and its counts.
FigureJob count_folders(const fs::path& db, const std::vector<fs::path>& roots,
                        const std::vector<std::string>& servers) {
    FigureJob out;
    auto conn = library::open_library_connection(db);
    if (!conn) return out;
    out.opened = true;
    for (const auto& root : roots) {
        std::error_code ec;
        // Opening the directory is the whole test: it fails when the folder is missing, unreadable
        // or not a directory. The error_code form reports this without throwing, so one bad folder
        // does not end the count of the others.
        fs::directory_iterator probe(root, ec);
        if (ec) out.unreachable.push_back(root);
        FolderStats row{root};
        // If the query fails the row stays in the list with the zeros it started with, so the
        // result still has one row for each root.
        if (auto totals = library::folder_totals(*conn, root)) {
            row.tracks = std::uint64_t(std::max<std::int64_t>(0, totals->tracks));
            row.albums = std::uint64_t(std::max<std::int64_t>(0, totals->albums));
            row.bytes = std::uint64_t(std::max<std::int64_t>(0, totals->bytes));
            row.folders = std::uint64_t(std::max<std::int64_t>(0, totals->folders));
        }
        out.rows.push_back(std::move(row));
    }
    // Each key asked for gets an entry, with zeros when its query fails, so the window's lookup
    // finds it after the job.
    for (const auto& key : servers)
        out.servers[key] =
            figures_of(library::source_totals(*conn, key).value_or(library::SourceTotals{}));
    return out;
}

// The words shared by the rows of the sources table. Because they all carry the same list, a
// search for one of them, such as "navidrome", keeps the table together instead of picking out
// single rows. The list is built once, on first use.
const std::vector<std::string>& source_keywords() {
    static const std::vector<std::string> words{
        "scan",     "rescan",       "music",     "add",      "remove",  "folder",      "source",
        "subsonic", "opensubsonic", "navidrome", "airsonic", "gonic",   "server",      "url",
        "host",     "address",      "user",      "password", "login",   "credentials", "connect",
        "test",     "ping",         "sync",      "catalog",  "refresh", "delete",      "forget"};
    return words;
}

// Draws from the window's record and the catalogue's present state. Handlers are stored in `out`
// and run later, so they capture the window, a guarded library pointer and copies of values, not
// the loop's references.
void sources_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    auto& r = w.record();
    services::Library* library = w.context().library.data();
    // A missing catalogue counts as busy, so the actions that need one are dimmed instead of being
    // offered in vain.
    const bool busy = !library || !library->idle();
    const auto runtime = runtime_dir();
    std::vector<std::string> keywords = source_keywords();
    // The portal words join the search only when a folder really lies in the portal; otherwise a
    // search for "flatpak" would bring up rows that say nothing about it.
    const bool any_portal = std::any_of(r.folders.begin(), r.folders.end(), [&](const auto& f) {
        return in_document_portal(f.path, runtime);
    });
    if (any_portal)
        for (const char* word : {"flatpak", "portal", "permission", "override", "folder"})
            keywords.emplace_back(word);

    panel_api::SectionBuilder b(search, "settings-library-section-sources", "icons/folder.svg");
    note(out, b.add(Kind::Custom, "settings-library-folders-intro", keywords), "faint");

    // Watching needs one watch per folder; past the budget it stays off.
    std::uint64_t folders = 0;
    // Adds up the subfolders last counted for the local roots; servers and plugins have nothing to
    // watch. With 9000 folders and a budget of 8000 the note replaces the switch, while exactly
    // 8000 still shows the switch.
    for (const auto& f : r.folders) folders += f.folders;
    const std::uint64_t budget = library::watch_budget();
    if (folders > budget) {
        if (auto* row = b.add(Kind::Custom, "settings-library-watch-folders",
                              {"monitor", "auto", "rescan", "folder"})) {
            row->description = i18n::tr("settings-library-watch-over-budget",
                                        {{"folders", double(folders)}, {"budget", double(budget)}});
            element(out, row, "value", {{QStringLiteral("dimmed"), true}});
        }
    } else {
        // The handler may outlive the catalogue, so it holds a QPointer, which turns null when the
        // object is destroyed.
        QPointer<services::Library> lib(library);
        // On while the catalogue is set to watch and the budget did not refuse
        // it: with no folder yet, or while the watches are being set up, a
        // switch showing only live watches could not be turned on.
        const bool watching = library && library->watch_library() &&
                              library->watching() != services::Watching::OverBudget;
        panel_api::toggle(
            b.add(Kind::Toggle, "settings-library-watch-folders", {"monitor", "auto", "live"}),
            watching, [lib](bool on) {
                if (lib) lib->catalog_set_watch_library(on);
            });
    }
    QPointer<services::Library> lib(library);
    // The record, the live flag and the stored settings all get the new value before the catalogue
    // is asked to refresh, so the refresh cannot regroup by the old one.
    panel_api::toggle(b.add(Kind::Toggle, "settings-library-merge-case",
                            {"fold", "duplicates", "capitalization"}),
                      r.fold_case, [&w, lib](bool on) {
                          w.record().fold_case = on;
                          core::set_fold_case(on);
                          core::update_settings([on](core::Settings& s) { s.fold_case = on; });
                          if (lib) lib->catalog_refresh_or_defer();
                      });
    // Unlike the switches around it, this one asks for no catalogue refresh and keeps no copy in
    // the record: its state is read from the live flag.
    panel_api::toggle(b.add(Kind::Toggle, "settings-show-readings",
                            {"romaji", "reading", "pronunciation", "sort name"}),
                      core::show_readings(), [](bool on) {
                          core::update_settings([on](core::Settings& s) { s.show_readings = on; });
                          core::set_show_readings(on);
                      });
    panel_api::toggle(
        b.add(Kind::Toggle, "settings-library-split-genres", {"separator", "multi-genre"}),
        r.split_now, [&w, lib](bool on) {
            w.record().split_now = on;
            library::set_split_genre_compounds(on);
            core::update_settings([on](core::Settings& s) { s.split_genre_compounds = on; });
            if (lib) lib->catalog_refresh_or_defer();
        });
    // The hint appears only while the switch differs from its value when the window opened, so
    // switching back takes it away at the next build.
    if (r.split_now != r.split_at_open)
        note(out,
             b.add(Kind::Custom, "settings-library-genre-separator-nudge",
                   {"genre", "separator", "split", "rescan"}),
             "faint");

    // The sources table.
    if (auto* row = b.add(Kind::Custom, "settings-library-col-source", keywords)) {
        // Several rows use the same label id, and handlers are stored under the row's id. A
        // distinct id is therefore set by hand, before anything is registered under it.
        row->id = "sources-head";
        element(out, row, "table-head",
                {{QStringLiteral("labels"),
                  QStringList{qt_text(i18n::tr("settings-library-col-source")),
                              qt_text(i18n::tr("settings-library-folder-col-tracks")),
                              qt_text(i18n::tr("settings-library-folder-col-albums")),
                              qt_text(i18n::tr("settings-library-folder-col-size"))}}});
    }
    for (const auto& f : r.folders) {
        std::vector<std::string> words = keywords;
        // The path joins the search words, so a folder can also be found by its name.
        words.push_back(f.path.string());
        auto* row = b.add(Kind::Custom, "settings-library-col-source", words);
        if (!row) continue;
        row->id = "folder:" + f.path.string();
        row->label = f.path.string();
        row->description.reset();
        // `unreachable` comes from the last finished count, so a folder that was just added shows
        // as reachable until the next one is applied.
        const bool unreachable =
            std::any_of(r.unreachable.begin(), r.unreachable.end(),
                        [&](const fs::path& u) { return same_path(u, f.path); });
        const bool portal = in_document_portal(f.path, runtime);
        QVariantMap fields{
            {QStringLiteral("path"), qt_text(f.path.string())},
            {QStringLiteral("tracks"), qt_text(std::to_string(f.tracks))},
            {QStringLiteral("albums"), qt_text(std::to_string(f.albums))},
            {QStringLiteral("size"), qt_text(i18n::format_bytes(f.bytes))},
            {QStringLiteral("unreachable"), unreachable},
            {QStringLiteral("tip"), qt_text(i18n::tr("settings-library-unreachable-tip"))},
            {QStringLiteral("dimmed"), busy},
            {QStringLiteral("portal"), portal}};
        // The portal texts and the copy button are added only for such folders, whose paths point
        // into the sandbox's document store and not to the place the user picked.
        if (portal) {
            fields.insert(QStringLiteral("portalTitle"),
                          qt_text(i18n::tr("settings-library-portal-title")));
            fields.insert(QStringLiteral("portalNote"),
                          qt_text(i18n::tr("settings-library-portal-note")));
            fields.insert(QStringLiteral("portalHint"),
                          qt_text(i18n::tr("settings-library-portal-hint")));
            fields.insert(QStringLiteral("command"), qt_text(portal_override_command(f.path)));
            fields.insert(QStringLiteral("copy"),
                          element_button("copy", "settings-common-copy", "icons/copy.svg"));
        }
        element(out, row, "folder", std::move(fields));
        // The path is copied because the record's folder list is replaced whenever new figures
        // arrive, while this handler stays in use.
        const fs::path path = f.path;
        out.actions[row->id] = [lib, path](const std::string& id) {
            if (id == "remove") {
                // The catalogue itself refuses while busy.
                if (lib) lib->catalog_remove_root(path);
            } else if (id == "copy") {
                panel_api::copy_with_toast(portal_override_command(path));
            }
        };
    }
    // The count covers the Subsonic rows, and each plugin adds one more. Together with the folder
    // list it decides whether the "no sources" note appears.
    std::size_t servers = subsonic_source_rows(w, b, out, keywords);
    for (const auto& plugin : plugin_source_views()) {
        FolderStats counts;
        // A plugin that no finished job has counted yet has no entry, and its row then shows
        // zeros.
        if (auto it = r.server_figures.find(services::sources::plugin_source_key(plugin.id));
            it != r.server_figures.end())
            counts = it->second;
        plugin_source_row(b, out, plugin, counts, keywords);
        ++servers;
    }
    if (r.folders.empty() && servers == 0)
        note(out, b.add(Kind::Custom, "settings-library-no-sources", keywords), "faint");
    // The add-source menu, once at the table's foot and once in the actions.
    auto add_menu = [busy](const std::string& id) {
        QVariantMap add = element_button(id, "settings-common-add", "icons/plus.svg");
        add.insert(QStringLiteral("menu"),
                   QVariantList{element_button("add-folder", "settings-library-add-folder",
                                               "icons/folder.svg", !busy),
                                element_button("add-subsonic", "settings-library-add-subsonic",
                                               "icons/database.svg")});
        return add;
    };
    // Shared by both menus, which is why it is a named closure: the foot row uses it directly and
    // the actions row passes the two add ids on to it. Without a folder picker the first choice
    // does nothing.
    auto add_source = [&w, lib](const std::string& id) {
        if (!lib) return;
        if (id == "add-folder") {
            if (w.seams().pick_folder) lib->catalog_pick_root(w.seams().pick_folder);
        } else if (id == "add-subsonic") {
            add_subsonic_editor(w);
        }
    };
    if (auto* row = b.add(Kind::Custom, "settings-common-add", keywords)) {
        row->id = "sources-foot";
        element(out, row, "actions",
                {{QStringLiteral("buttons"), QVariantList{add_menu("add-source-foot")}}});
        out.actions[row->id] = add_source;
    }
    if (library) {
        // A current status goes before a notice; when both are empty there is no row.
        std::string status = library->status().value_or(library->notice());
        if (!status.empty())
            if (auto* row = b.add(Kind::Custom, "settings-library-col-source", keywords)) {
                row->id = "sources-status";
                row->label = status;
                row->description.reset();
                note(out, row, "faint");
            }
    }
    if (auto* row = b.add(Kind::Custom, "settings-common-rescan", keywords)) {
        row->id = "sources-actions";
        element(
            out, row, "actions",
            {{QStringLiteral("buttons"),
              QVariantList{
                  add_menu("add-source"),
                  element_button("rescan", "settings-common-rescan", "icons/refresh-cw.svg",
                                 !r.folders.empty() && !busy),
                  element_button("repair-tags", "settings-library-repair-tags",
                                 "icons/file-text.svg", !busy && bool(w.seams().open_tag_repair)),
                  element_button("duplicates", "settings-library-duplicates", "icons/copy.svg",
                                 !busy && bool(w.seams().open_duplicates))}}});
        // The buttons were enabled from the state at build time, so the library and the two
        // optional window hooks are tested again on the press. An empty std::function would throw
        // if it were called.
        out.actions[row->id] = [&w, lib, add_source](const std::string& id) {
            if (!lib) return;
            if (id == "add-folder" || id == "add-subsonic") {
                add_source(id);
            } else if (id == "rescan") {
                lib->catalog_rescan();
            } else if (id == "repair-tags") {
                if (w.seams().open_tag_repair) w.seams().open_tag_repair();
            } else if (id == "duplicates") {
                if (w.seams().open_duplicates) w.seams().open_duplicates();
            }
        };
    }

    // The exclusion patterns: one block, found by its own words alone (not by
    // the placeholder's example nor a pattern's text), kept or left out whole.
    const std::vector<std::string> exclude_words{"exclude", "ignore", "skip",
                                                 "pattern", "glob",   "rescan"};
    if (auto* row = b.add_note(Kind::Custom, "settings-library-exclude-col", exclude_words)) {
        row->id = "exclude-head";
        element(out, row, "table-head",
                {{QStringLiteral("labels"),
                  QStringList{qt_text(i18n::tr("settings-library-exclude-col"))}}});
    }
    for (const auto& pattern : r.exclude) {
        auto* row = b.add_note(Kind::Custom, "settings-library-exclude-col", exclude_words);
        if (!row) continue;
        row->id = "exclude:" + pattern;
        row->label = pattern;
        row->description.reset();
        element(out, row, "pattern", {});
        // The row has a single act, so the button id is not looked at. The pattern is captured by
        // value, which remove_exclude_pattern depends on.
        out.actions[row->id] = [&w, pattern](const std::string&) {
            remove_exclude_pattern(w, pattern);
        };
    }
    if (r.exclude.empty())
        note(out, b.add_note(Kind::Custom, "settings-library-exclude-none", exclude_words),
             "faint");
    if (auto* row =
            b.add_note(Kind::Custom, "settings-library-exclude-placeholder", exclude_words)) {
        row->id = std::string(kExcludeField);
        row->description.reset();
        // The first read creates an empty entry. Each edit is written back to the same entry, so a
        // half-typed pattern survives a rebuild of the page; nothing is added to the list until
        // the button's action runs.
        row->text = r.fields[std::string(kExcludeField)];
        row->set_text = [&w](const std::string& text) {
            w.record().fields[std::string(kExcludeField)] = text;
        };
        element(out, row, "field",
                {{QStringLiteral("placeholder"), qt_text(i18n::tr(kExcludeField))},
                 {QStringLiteral("button"),
                  element_button("add", "settings-common-add", "icons/plus.svg")}});
        out.actions[row->id] = [&w](const std::string&) { add_exclude_pattern(w); };
    }
    note(out, b.add_note(Kind::Custom, "settings-library-exclude-intro", exclude_words), "faint");
    if (r.exclude_error)
        if (auto* row = b.add_note(Kind::Custom, "settings-library-exclude-col", exclude_words)) {
            row->id = "exclude-error";
            row->label = *r.exclude_error;
            row->description.reset();
            note(out, row, "warn");
        }
    // Compares the list with its baseline, so the hint goes away again once the list is the same
    // as before, in the same order.
    if (r.exclude != r.exclude_baseline)
        note(out, b.add_note(Kind::Custom, "settings-library-exclude-nudge", exclude_words),
             "faint");
    b.into(out.sections);
}

}  // namespace

void library_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    sources_section(w, search, out);
    library_pass_sections(w, search, out);
}

// Works in two steps: the folder rows are matched to the catalogue's roots at once, and the slow
// counts follow from a background job. Without a catalogue only the editors are reloaded.
void refresh_library_figures(SettingsWindow& w) {
    // The editors need no catalogue; only their figures do.
    reload_subsonic_editors(w);
    services::Library* library = w.context().library.data();
    if (!library) return;
    auto& r = w.record();
    const std::vector<fs::path> roots = library->catalog_roots();
    std::vector<FolderStats> rows;
    for (const auto& root : roots) {
        // A root that is already shown keeps its last figures, so the numbers do not drop to zero
        // during the count. A new root starts with zeros, and a root that was removed simply gets
        // no row.
        FolderStats row{root};
        for (const auto& old : r.folders)
            if (same_path(old.path, root)) row = old;
        rows.push_back(std::move(row));
    }
    r.folders = std::move(rows);
    // Collects the source keys to count: the editors that have one, then the plugin sources. An
    // editor without a key is passed over.
    std::vector<std::string> servers;
    for (const auto& e : r.subsonic.editors)
        if (auto key = editor_source_key(e)) servers.push_back(std::move(*key));
    for (const auto& plugin : plugin_source_views())
        servers.push_back(services::sources::plugin_source_key(plugin.id));
    // The job captures the database path, the roots and the keys by value, so it reads neither the
    // record nor the catalogue while it runs. Only the second function, which is handed the
    // window, changes the record and rebuilds the page.
    services::run_then_apply(
        &w, "settings-folder-figures",
        [db = library->db_path(), roots, servers] { return count_folders(db, roots, servers); },
        [](SettingsWindow& window, FigureJob job) {
            // The last job to finish wins; no database leaves the rows as they are.
            if (!job.opened) return;
            window.record().folders = std::move(job.rows);
            window.record().server_figures = std::move(job.servers);
            window.record().unreachable = std::move(job.unreachable);
            window.rebuild();
        });
}

// Takes the pattern from the page's field. A blank text is ignored; an invalid one sets the error
// and leaves the text in place to be corrected. A pattern already in the list is not added again,
// but the field and an older error are still cleared.
void add_exclude_pattern(SettingsWindow& w) {
    auto& r = w.record();
    const std::string pattern = trimmed(r.fields[std::string(kExcludeField)]);
    if (pattern.empty()) return;
    if (auto error = library::check_exclude_pattern(pattern)) {
        r.exclude_error = i18n::tr("settings-library-exclude-invalid", {{"reason", *error}});
        return;
    }
    if (std::find(r.exclude.begin(), r.exclude.end(), pattern) == r.exclude.end()) {
        r.exclude.push_back(pattern);
        // The whole list is handed over, not just the new entry. With a catalogue the change goes
        // through it; without one it is written straight to the settings, so it is kept either
        // way.
        if (auto* library = w.context().library.data())
            library->catalog_set_library_exclude(r.exclude);
        else
            core::update_settings([&](core::Settings& s) { s.library_exclude = r.exclude; });
    }
    r.exclude_error.reset();
    r.fields[std::string(kExcludeField)].clear();
}

// `pattern` must not refer to an element of the record's own list: std::erase moves elements while
// it compares, and the value would change under it. If nothing matches, the same list is stored
// again.
void remove_exclude_pattern(SettingsWindow& w, const std::string& pattern) {
    auto& r = w.record();
    std::erase(r.exclude, pattern);
    if (auto* library = w.context().library.data())
        library->catalog_set_library_exclude(r.exclude);
    else
        core::update_settings([&](core::Settings& s) { s.library_exclude = r.exclude; });
}

// Compares whole path parts, so with a runtime directory of /run/user/1000 the folder
// /run/user/1000/doc/ab/Music is inside, while /run/user/1000/docs is not. The portal directory
// itself counts as inside, and a path that ends before it does not.
bool in_document_portal(const fs::path& folder, const std::optional<fs::path>& runtime) {
    if (!runtime || runtime->empty()) return false;
    const fs::path portal = *runtime / "doc";
    auto f = folder.begin();
    for (auto p = portal.begin(); p != portal.end(); ++p, ++f)
        if (f == folder.end() || *f != *p) return false;
    return true;
}

std::string portal_override_command(const fs::path& folder) {
    fs::path name = folder.filename();
    // A path with a trailing separator has an empty file name. For "/a/Music/" the parent is
    // "/a/Music", whose file name gives "Music".
    if (name.empty()) name = folder.parent_path().filename();
    // The folder's real location cannot be told from its portal path, so the command keeps
    // "/path/to/" for the user to fill in and supplies only the last part.
    return "flatpak override --user --filesystem=\"/path/to/" + name.string() +
           "\" com.quellmarrow.zyv";
}

}  // namespace zyv::settings_window
