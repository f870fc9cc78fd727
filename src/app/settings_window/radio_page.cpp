// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/radio_page.h"

#include <QFile>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <set>
#include <system_error>

#include "app/actions/action_targets.h"
#include "app/settings_window/page_dispatch.h"
#include "app/workspace/workspace_services.h"
#include "base/log.h"
#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "i18n/text_util.h"
#include "library/sqlite/statement.h"
#include "library/stations/stations.h"
#include "library/stations/stream_url.h"
#include "library/store/library_db.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panel_kit/slider/slider_spec.h"
#include "panel_kit/text/qt_text.h"
#include "playback/streams/icy.h"
#include "services/capture/capture_service.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/ui_job.h"

namespace zyv::settings_window {

namespace fs = std::filesystem;
using Kind = panel_api::SettingRow::Kind;

namespace {

// Builds the station list and the stream-saving options as rows, and carries out what those rows
// ask for. Each draw reads the window's record, so the handlers change that record, the settings
// store or the catalogue database first, and the next rebuild shows the result. A typed address
// goes from submit_station() through a background check to finish_station_add(), while an imported
// file goes through add_stations(); both end in save_stations(), which writes, refreshes the
// catalogue and reads the list back. Capture changes are stored before the capture service is
// told, because it reads them from the store. Pickers and checks answer later, when the window may
// have gone.
constexpr std::string_view kLogTarget = "zyv::settings::window::radio_page";

using panel_kit::qt_text;

std::string trimmed(std::string_view s) {
    return std::string(i18n::text::trim(s));
}

// Reading goes through operator[] as well, so a field nobody has typed in yet comes into being as
// an empty string. SettingsWindow::setField() writes the same map, which is how text typed into
// the form reaches submit_station() under the shared field ids.
std::string& field(SettingsWindow& w, std::string_view id) {
    return w.record().fields[std::string(id)];
}

// An empty path stands for "no catalogue", and open_db() tests for exactly that.
fs::path library_db(const SettingsWindow& w) {
    const auto* library = w.context().library.data();
    return library ? library->db_path() : fs::path();
}

// A connection of its own to the catalogue's database; none without a
// catalogue or a database file.
std::optional<library::sqlite::Connection> open_db(const SettingsWindow& w) {
    // The file has to exist before a connection is tried, and the error_code overload keeps a
    // failing lookup from throwing; a lookup that fails counts as no database. Callers get nullopt
    // for a missing catalogue, a missing file and a failed open alike, so they cannot tell the
    // three apart.
    const fs::path db = library_db(w);
    std::error_code ec;
    if (db.empty() || !fs::exists(db, ec)) return std::nullopt;
    auto conn = library::open_library_connection(db);
    if (!conn) return std::nullopt;
    return std::move(*conn);
}

// Follows each successful write made here through a separate connection, since the catalogue
// object has no part in that write.
void refresh_catalogue(SettingsWindow& w) {
    if (auto* library = w.context().library.data()) library->catalog_refresh_or_defer();
}

// The seam is optional, so null is an ordinary answer: the callers then fall back to the
// process-wide switch and the default preview sample.
services::capture::Capture* capture_of(const SettingsWindow& w) {
    return w.seams().capture ? w.seams().capture() : nullptr;
}

// The capture service re-reads its settings; without one the process-wide
// switch follows the stored one.
void capture_refresh(services::capture::Capture* capture) {
    if (capture)
        capture->apply_capture_settings();
    else
        playback::streams::set_capture_streams_enabled(core::shared_settings()->capture.enabled);
}

// Compares whole path components, not characters: /music/rips is inside /music, but /music2 is
// not, because "music2" differs from "music". Equal paths count as inside too, so a caller that
// wants a strict parent has to rule out same_path() first. The comparison is purely textual; links
// and ".." are not resolved.
bool inside(const fs::path& folder, const fs::path& root) {
    auto f = folder.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++f) {
        if (r->empty()) continue;  // a trailing separator
        if (f == folder.end() || *f != *r) return false;
    }
    return true;
}

// Containment both ways leaves neither path a component the other lacks.
bool same_path(const fs::path& a, const fs::path& b) {
    return inside(a, b) && inside(b, a);
}

// An existing folder is no error for create_directories, so this can be called before each use.
// The failure is logged here, and `ec` is handed back for callers that must stop on it, as
// reveal_capture_folder() does.
void make_folder(const fs::path& folder, std::error_code& ec) {
    fs::create_directories(folder, ec);
    if (!ec) return;
    base::log_warn(kLogTarget, "capture: creating the folder failed: {}", ec.message());
}

void stations_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    auto& r = w.record();
    const std::vector<std::string> words{"station", "radio", "stream", "internet", "url", "add"};
    panel_api::SectionBuilder b(search, "settings-sources-section-stations", "icons/radio.svg");
    note(out, b.add(Kind::Custom, "settings-sources-stations-intro", words), "muted");
    // Name and address join the search words of each station, so a search for part of either finds
    // that one row, while "radio" still finds them all.
    for (const StationRow& s : r.stations) {
        std::vector<std::string> keys = words;
        keys.push_back(s.name);
        keys.push_back(s.url);
        auto* row = b.add(Kind::Custom, "settings-sources-stations-intro", keys);
        // A row the search does not keep comes back as null, so each add() in these sections is
        // tested before its row is filled in.
        if (!row) continue;
        // A station saved without a name is stored under its address's
        // label; the list shows such a one by its whole address.
        const std::string name = trimmed(s.name);
        const bool unnamed =
            name.empty() || name == library::station_track({s.url, "", ""}).title;
        // The stations are all added under the same text id, so each needs an id of its own. It
        // must be set before the extras and actions are attached, because rebuild() looks both up
        // by the row's id; with a shared id the stations would get one another's buttons.
        row->id = "station:" + s.url;
        row->label = unnamed ? s.url : name;
        row->description = s.url;
        element(out, row, "station", {{QStringLiteral("url"), qt_text(s.url)}});
        // The address is copied into the handler because `s` belongs to a list that a reload
        // replaces, and remove_station() itself causes such a reload.
        out.actions[row->id] = [&w, url = s.url](const std::string& id) {
            if (id == "remove") remove_station(w, url);
        };
    }
    if (r.stations.empty())
        note(out, b.add(Kind::Custom, "settings-sources-stations-none", words), "muted");
    if (auto* row = b.add(Kind::Custom, "settings-sources-stations-url-placeholder", words)) {
        row->id = "station-form";
        row->description.reset();
        element(
            out, row, "station-form",
            {{QStringLiteral("url"), qt_text(field(w, kStationUrlField))},
             {QStringLiteral("name"), qt_text(field(w, kStationNameField))},
             {QStringLiteral("urlField"), qt_text(std::string(kStationUrlField))},
             {QStringLiteral("nameField"), qt_text(std::string(kStationNameField))},
             {QStringLiteral("urlPlaceholder"), qt_text(i18n::tr(kStationUrlField))},
             {QStringLiteral("namePlaceholder"), qt_text(i18n::tr(kStationNameField))},
             {QStringLiteral("button"), element_button("add", "settings-common-add",
                                                       "icons/plus.svg", !r.station_checking)}});
        // The button sends "add" and Enter in a field sends "submit"; both take the same path. The
        // button is disabled while a check runs, but Enter is not, which is why submit_station()
        // tests station_checking itself.
        out.actions[row->id] = [&w](const std::string& id) {
            if (id == "add" || id == "submit") submit_station(w);
        };
    }
    // The note borrows the placeholder's text id to be found by the same words, then replaces id,
    // label and description. It stays until a later step sets another text or resets it.
    if (r.station_note)
        if (auto* row = b.add(Kind::Custom, "settings-sources-stations-url-placeholder", words)) {
            row->id = "station-note";
            row->label = *r.station_note;
            row->description.reset();
            note(out, row, "warn");
        }
    const panel_api::PanelContext context = w.context();
    b.button({"find-stations", i18n::tr("settings-sources-stations-find"), "icons/search.svg", true,
              [context] { panel_api::open_station_directory(context); }});
    b.button({"import-stations", i18n::tr("settings-sources-stations-import"),
              "icons/download.svg", true, [&w] { choose_station_file(w); }});
    b.into(out.sections);
}

void capture_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    auto& r = w.record();
    panel_api::SectionBuilder b(search, "settings-playback-section-capture", "icons/download.svg");
    // The switch shows the live process-wide flag rather than the stored setting, so it agrees
    // with what toggle_capture() flips from outside the window.
    const bool on = playback::streams::capture_streams_enabled();
    // The handler ignores the value it is passed and asks for the opposite of the state that was
    // drawn.
    panel_api::toggle(b.add(Kind::Toggle, "settings-playback-capture-enable",
                            {"capture", "record", "save", "rip", "radio", "station", "stream"}),
                      on, [&w, on](bool) { set_capture_enabled(w, !on); });
    // With saving off, the section ends after its switch; the folder, name and album rows are not
    // built, so a search cannot find them either.
    if (!on) {
        b.into(out.sections);
        return;
    }
    // A caveat, not an instruction: drawn fainter than the notes around it.
    element(out,
            b.add(Kind::Custom, "settings-playback-capture-caveat",
                  {"capture", "boundary", "title", "buffer"}),
            "note",
            {{QStringLiteral("tone"), QStringLiteral("muted")}, {QStringLiteral("opacity"), 0.75}});
    const auto* player = w.context().player.data();
    // A running player knows the buffer length in force; without one the stored length is the best
    // figure there is.
    const std::uint32_t secs =
        player ? player->live_buffer_secs() : core::shared_settings()->live_buffer_secs;
    if (auto line = capture_buffer_note(secs))
        if (auto* row = b.add(Kind::Custom, "settings-playback-capture-buffer-title",
                              {"capture", "buffer", "short", "length"})) {
            row->id = "capture-buffer-warning";
            row->description.reset();
            element(out, row, "callout",
                    {{QStringLiteral("tone"), 2},
                     {QStringLiteral("title"), qt_text(row->label)},
                     {QStringLiteral("lines"), QStringList{qt_text(*line)}}});
        }
    if (auto* row = b.add(Kind::Custom, "settings-playback-capture-folder",
                          {"capture", "folder", "where", "destination", "save", "reveal"})) {
        element(
            out, row, "value",
            {{QStringLiteral("value"), qt_text(r.capture_folder.string())},
             {QStringLiteral("buttons"),
              QVariantList{
                  element_button("choose", "settings-playback-capture-choose", "icons/folder.svg"),
                  element_button("reveal", "settings-common-reveal", "icons/folder.svg")}}});
        out.actions[row->id] = [&w](const std::string& id) {
            // "reveal" falls through to the next test and leaves there, since it is not "choose".
            // A window without a folder picker ignores "choose".
            if (id == "reveal") reveal_capture_folder(w, w.record().capture_folder);
            if (id != "choose" || !w.seams().pick_folder) return;
            // The picker may answer after the window has been closed, so the answer holds a
            // guarded pointer instead of `w`. A cancelled picker gives no folder and changes
            // nothing.
            QPointer<SettingsWindow> self(&w);
            w.seams().pick_folder([self](std::optional<fs::path> folder) {
                if (self && folder) apply_capture_folder(*self, *folder);
            });
        };
    }
    {
        const auto* library = w.context().library.data();
        // Without a catalogue the roots are empty and idle is false, so the switch shows off and
        // cannot be operated.
        const CaptureLibrarySwitch sw = capture_library_switch(
            r.capture_folder, library ? library->catalog_roots() : std::vector<fs::path>{},
            library && library->idle());
        if (auto* row = b.add(Kind::Custom, "settings-playback-capture-library",
                              {"capture", "library", "source", "folder", "add"})) {
            if (sw.held_by)
                row->description = i18n::tr("settings-playback-capture-library-held",
                                            {{"source", sw.held_by->string()}});
            row->value = sw.on ? 1 : 0;
            // The state is captured as it was drawn, and the click asks for its opposite. The test
            // on `operable` is repeated here because the row still has a handler when the switch
            // is drawn as inoperable.
            row->set = [&w, sw](float) {
                if (sw.operable) toggle_capture_in_library(w, sw.on);
            };
            element(out, row, "switch",
                    {{QStringLiteral("on"), sw.on}, {QStringLiteral("operable"), sw.operable}});
        }
    }
    if (auto* row = b.add(Kind::Custom, "settings-playback-capture-pattern",
                          {"capture", "pattern", "name", "naming", "folder", "structure"})) {
        const std::string pattern = field(w, kCapturePatternField);
        const auto* capture = capture_of(w);
        std::optional<services::capture::PreviewSample> sample;
        if (capture) sample = capture->capture_preview_sample();
        // Names are previewed with a sample from the capture service if it has one, otherwise with
        // the built-in sample, so the preview line is filled even when nothing is playing.
        const CapturePreview preview =
            capture_preview(pattern, sample.value_or(services::capture::default_preview_sample()));
        row->text = pattern;
        // The field keeps what was typed; the setting takes it without its
        // surrounding blanks, which would end up in the file names.
        row->set_text = [&w](const std::string& text) {
            // The raw text goes into the record so that the rebuild after each edit does not take
            // away a blank the user has just typed. For "%artist% " the field keeps the final
            // blank and the setting gets "%artist%".
            field(w, kCapturePatternField) = text;
            core::update_settings(
                [value = trimmed(text)](core::Settings& s) { s.capture.pattern = value; });
        };
        QStringList placeholders;
        for (const char* p : {"%artist%", "%albumartist%", "%album%", "%title%", "%track%",
                              "%disc%", "%year%", "%date%", "%genre%", "%comment%", "%station%",
                              "%source%", "%format%"})
            placeholders.push_back(QString::fromLatin1(p));
        element(out, row, "pattern-field",
                {{QStringLiteral("fieldId"), qt_text(std::string(kCapturePatternField))},
                 // An empty field stores an empty pattern: the default applies.
                 {QStringLiteral("placeholder"), qt_text(core::CaptureSettings{}.pattern)},
                 {QStringLiteral("placeholders"), placeholders},
                 {QStringLiteral("help"),
                  QStringList{qt_text(i18n::tr("settings-playback-capture-pattern-station")),
                              qt_text(i18n::tr("settings-playback-capture-pattern-source")),
                              qt_text(i18n::tr("settings-playback-capture-pattern-date"))}},
                 {QStringLiteral("note"), qt_text(preview.text)},
                 {QStringLiteral("noteTone"), preview.error ? 2 : 0}});
    }
    if (auto* row = b.add(Kind::Custom, "settings-playback-capture-album",
                          {"capture", "album", "tag", "station", "singles", "radio"})) {
        row->text = field(w, kCaptureAlbumField);
        row->set_text = [&w](const std::string& text) {
            field(w, kCaptureAlbumField) = text;
            core::update_settings(
                [value = trimmed(text)](core::Settings& s) { s.capture.album = value; });
        };
        element(out, row, "text-row",
                {{QStringLiteral("placeholder"),
                  qt_text(i18n::tr("settings-playback-capture-album-placeholder"))}});
    }
    b.into(out.sections);
}

// A missing database and a failed query both give an empty list, which the page shows as having no
// stations. The path column holds the stream address and becomes the row's url, the key by which
// stations are removed and compared.
std::vector<StationRow> read_stations(const SettingsWindow& w) {
    auto conn = open_db(w);
    if (!conn) return {};
    auto rows = library::source_track_titles(*conn);
    if (!rows) return {};
    std::vector<StationRow> out;
    for (auto& [path, title, genre] : *rows) out.push_back({path, title, genre});
    return out;
}

}  // namespace

void radio_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    stations_section(w, search, out);
    capture_section(w, search, out);
}

void init_radio_page(SettingsWindow& w) {
    auto& r = w.record();
    const core::Settings s = core::load_settings();
    // An empty stored folder means the default captures folder. It is resolved once here, so the
    // rest of the page can rely on the record holding a real path.
    r.capture_folder = s.capture.folder.empty() ? core::captures_dir() : s.capture.folder;
    field(w, kCapturePatternField) = s.capture.pattern;
    field(w, kCaptureAlbumField) = s.capture.album;
    r.stations = read_stations(w);
    if (auto* library = w.context().library.data()) {
        QPointer<SettingsWindow> self(&w);
        // Stations the directory or the stations panel keep show here too.
        QObject::connect(library, &services::Library::changed, &w, [self] {
            if (self) self->record().stations = read_stations(*self);
        });
    }
}

// ---- stations

void reload_stations(SettingsWindow& w) {
    w.record().stations = read_stations(w);
}

void submit_station(SettingsWindow& w) {
    auto& r = w.record();
    const std::string url = trimmed(field(w, kStationUrlField));
    // The running-check test keeps a second Enter from starting another probe for the same form.
    // Blank input is ignored without a note.
    if (url.empty() || r.station_checking) return;
    // The kind is judged from the address alone, before any network use. Only a direct stream goes
    // on; the other kinds leave a note saying why and keep the typed text so it can be corrected.
    switch (library::classify_stream_url(url)) {
        case library::StreamUrlKind::NotStream:
            r.station_note = i18n::tr("stations-not-a-stream");
            return;
        case library::StreamUrlKind::Hls: r.station_note = i18n::tr("stations-is-hls"); return;
        case library::StreamUrlKind::Playlist:
            r.station_note = i18n::tr("stations-is-a-playlist");
            return;
        case library::StreamUrlKind::Direct: break;
    }
    r.station_checking = true;
    r.station_note = i18n::tr("stations-checking");
    const std::string name = trimmed(field(w, kStationNameField));
    // The probe works on its own copy of the address and touches no window state. Address and name
    // are captured now, so what is stored is what was submitted, even if the fields are edited
    // while the check runs.
    services::run_then_apply(
        &w, "settings-station-check", [url] { return net::probe_station_stream(url); },
        [url, name](SettingsWindow& window, net::StreamProbe outcome) {
            // Cleared before the outcome is handled, so that the form accepts input again
            // whichever way finish_station_add() returns.
            window.record().station_checking = false;
            finish_station_add(window, url, name, outcome);
            window.rebuild();
        });
}

void finish_station_add(SettingsWindow& w, const std::string& url, const std::string& name,
                        const net::StreamProbe& outcome) {
    auto& r = w.record();
    // An answer that is not audio is the one outcome that refuses the station. A failed connection
    // still stores it, with a note giving the reason, since a station may merely be off the air at
    // the moment.
    if (const auto* other = std::get_if<net::StreamNotAudio>(&outcome)) {
        r.station_note = i18n::tr("stations-not-audio", {{"kind", other->media_type}});
        return;
    }
    if (!save_stations(w, {StationRow{url, name, {}}})) return;
    if (const auto* failed = std::get_if<net::StreamFailed>(&outcome))
        r.station_note =
            i18n::tr("stations-added-unchecked", {{"reason", i18n::reason_text(failed->text)}});
    else
        r.station_note.reset();
    // Reached only after a successful save; a refused or unsaved address stays in the form.
    field(w, kStationUrlField).clear();
    field(w, kStationNameField).clear();
}

void remove_station(SettingsWindow& w, const std::string& url) {
    auto conn = open_db(w);
    if (!conn) return;
    // On failure the list is left as it was, so it keeps showing what the database still holds.
    if (auto done = library::remove_station(*conn, url); !done) {
        base::log_warn(kLogTarget, "stations: removing a station failed: {}", done.error().message);
        return;
    }
    refresh_catalogue(w);
    reload_stations(w);
}

// Returns the list as read back from the database, not the rows passed in, so it also contains the
// stations that were there before. Nullopt means nothing was written and the record is unchanged.
std::optional<std::vector<StationRow>> save_stations(SettingsWindow& w,
                                                     const std::vector<StationRow>& rows) {
    auto conn = open_db(w);
    if (!conn) return std::nullopt;
    std::vector<library::StationEntry> entries;
    for (const auto& row : rows) entries.push_back({row.url, row.name, row.genre});
    if (auto done = library::save_stations(*conn, entries); !done) {
        base::log_warn(kLogTarget, "stations: writing {} rows failed: {}", rows.size(),
                       done.error().message);
        return std::nullopt;
    }
    refresh_catalogue(w);
    reload_stations(w);
    return w.record().stations;
}

void choose_station_file(SettingsWindow& w) {
    if (!w.seams().pick_file) return;
    QPointer<SettingsWindow> self(&w);
    w.seams().pick_file([self](std::optional<fs::path> path) {
        // Window gone, picker cancelled and empty path all end here without a note.
        if (!self || !path || path->empty()) return;
        QFile file(QString::fromStdString(path->string()));
        if (!file.open(QIODevice::ReadOnly)) return;
        const QByteArray bytes = file.readAll();
        const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
        // Checked before parsing, because names and addresses from the file go on into the
        // database and the page as UTF-8 text. A file in another encoding is dropped whole.
        if (!library::sqlite::valid_utf8(text)) return;
        apply_station_import(*self, library::parse_station_list(text));
        self->rebuild();
    });
}

void apply_station_import(SettingsWindow& w, std::vector<library::StationEntry> entries) {
    if (entries.empty()) {
        w.record().station_note = i18n::tr("stations-import-empty");
        return;
    }
    // The old note goes only if something was added. A file whose stations are all known already
    // changes neither the list nor the note.
    if (add_stations(w, std::move(entries))) w.record().station_note.reset();
}

bool add_stations(SettingsWindow& w, std::vector<library::StationEntry> entries) {
    std::set<std::string> known;
    for (const auto& s : w.record().stations) known.insert(s.url);
    std::vector<StationRow> rows;
    for (const auto& e : entries) {
        auto entry = library::station_from_url(trimmed(e.url), e.name);
        // Entries that give no usable station are dropped, and insert() both tests and remembers
        // the address, so repeats within the file are caught as well. With A saved and a file
        // listing A, B, B, only one B is written. The comparison uses the address
        // station_from_url() returns, which is also the one stored.
        if (!entry || !known.insert(entry->url).second) continue;
        rows.push_back({entry->url, entry->name, e.genre});
    }
    if (rows.empty()) return false;
    return save_stations(w, rows).has_value();
}

// ---- capture

void set_capture_enabled(SettingsWindow& w, bool on) {
    // Stored first, because capture_refresh() makes the service, or the process-wide switch, take
    // its value from the store. The other way round it would pick up the old one.
    core::update_settings([on](core::Settings& s) { s.capture.enabled = on; });
    capture_refresh(capture_of(w));
}

void toggle_capture_in_library(SettingsWindow& w, bool current) {
    set_capture_library_source(w, !current);
}

void set_capture_library_source(SettingsWindow& w, bool on) {
    const fs::path folder = w.record().capture_folder;
    auto* library = w.context().library.data();
    if (on) {
        std::error_code ec;
        // The folder is made before it becomes a library source, so the catalogue is not given a
        // path that does not exist yet. A failure is only logged and the source is added all the
        // same. Switching off removes the source and leaves the folder on disk.
        make_folder(folder, ec);
        if (library) library->catalog_add_root(folder);
    } else if (library) {
        library->catalog_remove_root(folder);
    }
}

void apply_capture_folder(SettingsWindow& w, const fs::path& folder) {
    w.record().capture_folder = folder;
    core::update_settings([&folder](core::Settings& s) { s.capture.folder = folder; });
    w.rebuild();
}

void reveal_capture_folder(SettingsWindow& w, const fs::path& folder) {
    std::error_code ec;
    // Nothing may have been saved yet, so the folder is created first; if that fails there is
    // nothing to open.
    make_folder(folder, ec);
    if (ec) return;
    if (w.seams().open_path) w.seams().open_path(folder);
}

CaptureLibrarySwitch capture_library_switch(const fs::path& folder,
                                            const std::vector<fs::path>& roots, bool idle) {
    CaptureLibrarySwitch out;
    for (const auto& root : roots)
        if (!same_path(root, folder) && inside(folder, root)) {
            out.on = true;
            out.held_by = root;
            return out;
        }
    out.on = std::any_of(roots.begin(), roots.end(),
                         [&](const fs::path& root) { return same_path(root, folder); });
    // Sources can be changed only while the library is idle, so a busy one shows the true state
    // but takes no click.
    out.operable = idle;
    return out;
}

std::optional<std::string> capture_buffer_note(std::uint32_t secs) {
    // The limit is inclusive: 899 seconds gives the warning, 900 gives none.
    if (secs >= 900) return std::nullopt;
    return i18n::tr("settings-playback-capture-buffer-note",
                    {{"buffer", panel_kit::slider_time_text(float(secs))},
                     {"default", panel_kit::slider_time_text(900)}});
}

CapturePreview capture_preview(const std::string& pattern,
                               const services::capture::PreviewSample& sample) {
    // A blank field stores an empty pattern and songs get the default names:
    // the preview shows those.
    const std::string text = trimmed(pattern);
    auto name = services::capture::capture_name_preview(
        text.empty() ? core::CaptureSettings{}.pattern : pattern, sample);
    if (!name) return {name.error().message, true};
    return {i18n::tr("settings-playback-capture-pattern-preview", {{"name", *name}}), false};
}

void toggle_capture(services::capture::Capture* capture) {
    // Flips the live flag, not the stored setting, so the action reverses what is in force at that
    // moment. `capture` may be null; capture_refresh() then sets the flag itself.
    const bool on = !playback::streams::capture_streams_enabled();
    core::update_settings([on](core::Settings& s) { s.capture.enabled = on; });
    capture_refresh(capture);
    if (auto* w = open_settings_controller()) w->rebuild();
}

void install_capture_target() {
    app_actions::install_action_target("zyv::ToggleCapture", [](workspace::Workspace*) {
        // The services are looked up at each run rather than at installation, so the action works
        // on the workspace current at that time, or without one.
        auto* services = workspace::current_workspace_services();
        toggle_capture(services ? services->capture() : nullptr);
    });
}

}  // namespace zyv::settings_window
