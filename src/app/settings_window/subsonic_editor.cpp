// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/subsonic_editor.h"

#include <QPointer>
#include <QTimer>
#include <QVariantList>

#include <algorithm>

#include "app/settings_window/library_page.h"
#include "app/settings_window/page_dispatch.h"
#include "core/settings/white_space.h"
#include "core/store/record_helpers.h"
#include "core/store/settings_store.h"
#include "i18n/format.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "i18n/time_texts.h"
#include "library/text_trim.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panel_kit/rows/settings_search.h"
#include "panel_kit/text/qt_text.h"
#include "services/catalogue/library.h"
#include "services/sources/accounts.h"
#include "services/sources/sources.h"
#include "services/sources/sync.h"

namespace zyv::settings_window {

namespace {

using Kind = panel_api::SettingRow::Kind;

using panel_kit::qt_text;

// The editors live in the window's record, so they outlast the rows, which are built anew on each
// rebuild. References and pointers into the editor list do not last as long: a reload, an added
// server or a removal can move or destroy the elements.
SubsonicPageState& state(SettingsWindow& w) {
    return w.record().subsonic;
}

std::string trimmed(std::string_view text) {
    return std::string(core::trim_white(text));
}

// After a sources job: the rows follow what it changed.
void refresh_after(QPointer<SettingsWindow> window) {
    // The window may have been closed while the job ran, which leaves the guarded pointer null.
    // The editors are reloaded before the rebuild, since the rows are drawn from them.
    if (!window) return;
    reload_subsonic_editors(*window);
    refresh_library_figures(*window);
    window->rebuild();
}

// The progress text advances while any source sync runs.
void follow_sync_progress(QPointer<SettingsWindow> window) {
    // Each tick arms the next one, 500 ms later, and the chain ends at the first tick that finds
    // no sync running or no window. A sync of 1.2 seconds is redrawn at 0.5 and 1.0; the tick at
    // 1.5 stops without drawing, so the final state has to come from the callback of the sync
    // itself.
    QTimer::singleShot(500, window.data(), [window] {
        if (!window || !services::sources::source_sync_running()) return;
        window->rebuild();
        follow_sync_progress(window);
    });
}

void sync_all_sources(SettingsWindow& w) {
    services::Library* library = w.context().library.data();
    if (!library) return;
    // Comes before the sync, so that the sources are opened from the settings as saved now,
    // including the edit that led here.
    services::sources::open_saved_sources();
    QPointer<SettingsWindow> window(&w);
    // The report is not looked at: whether the sync worked or failed, the rows are reloaded from
    // what was stored.
    services::sources::sync_sources(
        *library, [window](base::Result<services::sources::SyncReport>) { refresh_after(window); });
    // The rows' progress texts advance while it runs.
    follow_sync_progress(window);
}

// Until the server has listed its albums the total is 0: "album 0 of 0"
// would read as an empty server.
std::string syncing_text(std::pair<std::uint64_t, std::uint64_t> progress) {
    if (progress.second == 0) return i18n::tr("settings-integrations-subsonic-syncing-start");
    return i18n::tr("settings-integrations-subsonic-syncing",
                    {{"done", double(progress.first)}, {"total", double(progress.second)}});
}

// Chooses the text in order: progress while this very server syncs, then the date and track count
// of its last sync, then "never". A last_sync of 0 stands for never. The track count stays 0 when
// the record holds no figures for this server's key.
std::string sync_line(SettingsWindow& w, const SubsonicSourceEditor& e) {
    if (auto progress = subsonic_sync_progress_for(e)) return syncing_text(*progress);
    if (e.saved.last_sync != 0) {
        double tracks = 0;
        if (auto key = editor_source_key(e)) {
            const auto& figures = w.record().server_figures;
            if (auto it = figures.find(*key); it != figures.end())
                tracks = double(it->second.tracks);
        }
        return i18n::tr("settings-integrations-subsonic-sync-count",
                        {{"n", tracks}, {"date", i18n::format_local_date(e.saved.last_sync)}});
    }
    return i18n::tr("settings-integrations-subsonic-sync-never");
}

// A labelled group of the dialog's inputs. The password never reaches the
// view: it shows whether one is stored, and typing replaces it.
struct DialogInput {
    const char* id;
    const char* placeholder_id;
    int width;
};

void inputs_row(SettingsWindow& w, PageOut& out, panel_api::SettingRow* row, std::uint64_t id,
                const SubsonicSourceEditor& e, std::initializer_list<DialogInput> inputs) {
    if (!row) return;
    QVariantList views;
    for (const DialogInput& in : inputs) {
        const std::string field = in.id;
        const bool masked = field == kSubsonicPassword;
        const std::string& value = field == kSubsonicName   ? e.saved.name
                                   : field == kSubsonicUrl  ? e.saved.url
                                   : field == kSubsonicUser ? e.saved.user
                                                            : e.saved.password;
        views.push_back(
            QVariantMap{{QStringLiteral("id"), qt_text(field)},
                        {QStringLiteral("placeholder"), qt_text(i18n::tr(in.placeholder_id))},
                        {QStringLiteral("width"), in.width},
                        {QStringLiteral("masked"), masked},
                        {QStringLiteral("stored"), masked && !value.empty()},
                        {QStringLiteral("text"), qt_text(value)}});
    }
    element(out, row, "inputs",
            {{QStringLiteral("inputs"), views}, {QStringLiteral("buttons"), QVariantList{}}});
    // The view sends the field id and the new text as one string, split at the first line break,
    // so a later break would remain part of the text. A string without one is ignored. The edit is
    // stored at once, but no sync starts until the field is committed.
    row->set_text = [&w, id](const std::string& encoded) {
        const auto cut = encoded.find('\n');
        if (cut == std::string::npos) return;
        on_subsonic_field_changed(w, id, encoded.substr(0, cut), encoded.substr(cut + 1));
    };
    out.actions[row->id] = [&w, id](const std::string& press) {
        // Only leaving a field counts here; other presses on the row are dropped. If nothing was
        // edited since the last sync was asked for, apply_subsonic_changes returns without
        // starting one.
        if (!press.starts_with("commit:")) return;
        // A server still being added syncs at Add, or goes at Cancel: a sync
        // started as a field is left would make Add's own sync refuse.
        if (const auto* e = find_subsonic_editor(w, id); e && e->is_new) return;
        apply_subsonic_changes(w);
    };
}

// A status text with its one button; a dimmed button still acts. The row
// keeps its catalogue description when `described` (it says what the button
// does).
void status_row(PageOut& out, panel_api::SettingRow* row, std::string text, const char* button_id,
                const char* icon, bool dimmed, bool described, std::function<void()> press) {
    // A null row is skipped. The caller has to set the row's id beforehand, because the action
    // below is stored under the id the row has at that moment.
    if (!row) return;
    row->label = std::move(text);
    if (!described) row->description.reset();
    QVariantMap button = element_button("account", button_id, icon);
    button.insert(QStringLiteral("dimmed"), dimmed);
    button.insert(QStringLiteral("active"), true);
    element(out, row, "account", {{QStringLiteral("button"), button}});
    out.actions[row->id] = [press = std::move(press)](const std::string&) { press(); };
}

}  // namespace

// The pointer aims into the editor list and is good only until that list changes. Callbacks
// therefore keep the id and look the editor up again, and a null result means the server was
// removed in the meantime.
SubsonicSourceEditor* find_subsonic_editor(SettingsWindow& w, std::uint64_t id) {
    for (auto& e : state(w).editors)
        if (e.id == id) return &e;
    return nullptr;
}

// Empty when the account yields no key, as with a server whose address has not been entered.
// Callers must allow for that before looking up figures.
std::optional<std::string> editor_source_key(const SubsonicSourceEditor& editor) {
    return services::sources::account_source_key(editor.saved);
}

// Rebuilds the editors from the saved servers, in the saved order, while an editor that still has
// its entry keeps its id, status and flags. Say editors 1 and 2 hold servers A and B, and the
// settings now hold B with a new sync time and C. B matches editor 2 by key, C gets a fresh id,
// and editor 1 is dropped.
void reload_subsonic_editors(SettingsWindow& w) {
    auto& st = state(w);
    const auto saved = core::shared_settings()->accounts.subsonic_servers;
    std::vector<SubsonicSourceEditor> old = std::move(st.editors);
    // Each old editor can be given to one saved entry at most. Two equal entries, such as two
    // servers just added and still blank, thus get two different editors and not the same one
    // twice.
    std::vector<bool> claimed(old.size(), false);
    // For each saved entry, the index in `old` of the editor that keeps it, or empty while none is
    // found.
    std::vector<std::optional<std::size_t>> owner(saved.size());
    // The entry each editor holds first, then its key: a sync stamps the
    // entry it syncs, an edit elsewhere may have changed the rest.
    for (std::size_t i = 0; i < saved.size(); ++i)
        for (std::size_t j = 0; j < old.size(); ++j)
            if (!claimed[j] && old[j].saved == saved[i]) {
                claimed[j] = true;
                owner[i] = j;
                break;
            }
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (owner[i]) continue;
        const auto key = services::sources::account_source_key(saved[i]);
        // Entries without a key are left out of the second pass. An empty key would compare equal
        // to that of any other blank editor, and unrelated entries would be paired.
        if (!key) continue;
        for (std::size_t j = 0; j < old.size(); ++j)
            if (!claimed[j] && editor_source_key(old[j]) == key) {
                claimed[j] = true;
                owner[i] = j;
                break;
            }
    }
    st.editors.clear();
    for (std::size_t i = 0; i < saved.size(); ++i) {
        SubsonicSourceEditor e;
        if (owner[i]) {
            e = std::move(old[*owner[i]]);
        } else {
            // Ids come from a counter and are not positions in the list, so an action or callback
            // that still holds the id of a removed server cannot hit a different one.
            e.id = st.next_id++;
        }
        // Done for kept editors too: one matched by key may hold an older copy, and later edits
        // look up the stored entry by this copy.
        e.saved = saved[i];
        st.editors.push_back(std::move(e));
    }
    // If the server whose dialog is open has vanished from the settings, the dialog closes with
    // it.
    if (st.dialog && !find_subsonic_editor(w, *st.dialog)) st.dialog.reset();
}

std::string source_title(const core::SubsonicAccount& account) {
    // A server that has no display name yet gets the text for a new one, so rows and prompts are
    // not left without a title.
    std::string name = core::subsonic_display_name(account);
    return name.empty() ? i18n::tr("settings-integrations-subsonic-new") : name;
}

// An address made of white space alone counts as not filled in.
bool server_field_filled(const SubsonicSourceEditor& editor) {
    return !library::is_blank(editor.saved.url);
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> subsonic_sync_progress_for(
    const SubsonicSourceEditor& editor) {
    const auto syncing = services::sources::syncing_source();
    // An editor without a key compares unequal to the syncing source, so a blank server does not
    // pick up another server's progress.
    if (!syncing || *syncing != editor_source_key(editor)) return std::nullopt;
    return services::sources::source_sync_progress();
}

std::string subsonic_status_text(const base::Result<net::SubsonicServerInfo>& ping) {
    if (!ping)
        return i18n::tr("settings-integrations-subsonic-status-failed",
                        {{"error", i18n::reason_text(ping.error().message)}});
    // A server that names its type is shown with its own version: type "demo" and server version
    // "2.1" give "demo 2.1". With no type the `version` field stands alone.
    const std::string server =
        ping->type.empty() ? ping->version : ping->type + " " + ping->server_version;
    return i18n::tr("settings-integrations-subsonic-status-ok", {{"server", server}});
}

// The blank entry goes into the settings right away, not at Add, because field edits work on a
// stored account and need one to find. Until Add, is_new marks the editor as provisional, and
// cancelling takes the entry out again.
void add_subsonic_editor(SettingsWindow& w) {
    auto& st = state(w);
    SubsonicSourceEditor e;
    e.id = st.next_id++;
    e.is_new = true;
    e.saved.enabled = true;
    core::update_settings(
        [&](core::Settings& s) { s.accounts.subsonic_servers.push_back(e.saved); });
    st.editors.push_back(e);
    st.dialog = e.id;
    w.rebuild();
}

void open_subsonic_dialog(SettingsWindow& w, std::uint64_t id) {
    // An id that no longer exists is ignored, so the dialog is not left pointing at a missing
    // server.
    if (!find_subsonic_editor(w, id)) return;
    state(w).dialog = id;
    w.rebuild();
}

void add_subsonic_source(SettingsWindow& w, std::uint64_t id) {
    auto* e = find_subsonic_editor(w, id);
    // This is the test that counts: the Add button is merely dimmed while the address is blank,
    // and its press still arrives here.
    if (!e || !server_field_filled(*e)) return;
    e->is_new = false;
    state(w).dialog.reset();
    // The new server's own sync reports on its line; a sync of every
    // source started first would make it refuse with "a sync is already
    // running".
    for (auto& other : state(w).editors) other.changed = false;
    services::sources::open_saved_sources();
    // Called last, after is_new and the dialog are settled, since it rebuilds the rows, and a
    // server still marked new would be missing from the list.
    sync_subsonic_source_now(w, id);
    w.rebuild();
}

// Closes the dialog in one of three ways. A server that was never added is removed, or kept as a
// normal one if a sync is running. An existing server keeps its edits, and they are synced if
// there are any.
void close_subsonic_dialog(SettingsWindow& w, std::uint64_t id) {
    auto& st = state(w);
    if (st.dialog == id) st.dialog.reset();
    auto* e = find_subsonic_editor(w, id);
    if (!e) {
        w.rebuild();
        return;
    }
    if (e->is_new) {
        // Sources are never removed during a sync: the entry stays a server.
        if (services::sources::source_sync_running())
            e->is_new = false;
        else
            remove_subsonic_source(w, id);
    } else {
        // Edits are already stored when the dialog closes; this starts the sync for those not yet
        // committed by leaving their field. After a removal in the branch above, `e` points at an
        // erased element and must not be used.
        apply_subsonic_changes(w);
    }
    w.rebuild();
}

void remove_subsonic_source(SettingsWindow& w, std::uint64_t id) {
    // The check belongs here because the prompt may be confirmed during a sync. Nothing has been
    // changed at this point, so the server stays listed and the removal can be asked for again.
    if (services::sources::source_sync_running()) return;
    auto& st = state(w);
    auto it = std::find_if(st.editors.begin(), st.editors.end(),
                           [id](const SubsonicSourceEditor& e) { return e.id == id; });
    if (it == st.editors.end()) return;
    // Copied before the erase, which destroys the element `it` refers to. The copy then tells the
    // service or the settings which account is meant.
    const core::SubsonicAccount seen = it->saved;
    st.editors.erase(it);
    if (st.dialog == id) st.dialog.reset();
    // An account with a key may have tracks in the library, so its removal goes through the
    // sources service and the rows refresh when that has finished.
    if (services::sources::account_source_key(seen)) {
        if (services::Library* library = w.context().library.data()) {
            QPointer<SettingsWindow> window(&w);
            services::sources::remove_subsonic_account(
                seen, *library, [window](std::uint64_t) { refresh_after(window); });
        }
    } else {
        // Without an address it never was a source: no tracks, no login kept.
        core::update_settings([&](core::Settings& s) {
            auto& list = s.accounts.subsonic_servers;
            if (auto found = std::find(list.begin(), list.end(), seen); found != list.end())
                list.erase(found);
        });
    }
    w.rebuild();
}

// The prompt opens even while a sync runs (leaving an edited field starts
// one, so that is most times): the removal itself refuses until it ended,
// and the user can ask again.
void ask_remove_subsonic_source(SettingsWindow& w, std::uint64_t id) {
    auto* e = find_subsonic_editor(w, id);
    if (!e) return;
    PendingConfirm confirm;
    confirm.kind = PendingConfirm::Kind::RemoveSubsonic;
    // The prompt carries the title for its text and the editor id for the removal. The id decides
    // which server goes, so two servers with the same name are not mixed up.
    confirm.name = source_title(e->saved);
    confirm.editor = id;
    w.ask(std::move(confirm));
}

void set_subsonic_source_in_use(SettingsWindow& w, std::uint64_t id, bool on) {
    auto* e = find_subsonic_editor(w, id);
    if (!e) return;
    auto stored = services::sources::edit_subsonic_account(
        e->saved, [on](core::SubsonicAccount& a) { a.enabled = on; });
    // If the edit was not stored, the editor keeps its old copy and no sync starts, so the switch
    // goes on showing what the settings hold.
    if (!stored) return;
    e->saved = *stored;
    sync_all_sources(w);
    w.rebuild();
}

void test_subsonic_source(SettingsWindow& w, std::uint64_t id) {
    auto* e = find_subsonic_editor(w, id);
    if (!e) return;
    QPointer<SettingsWindow> window(&w);
    // A blank address names no server: the test reports "no server configured".
    services::sources::test_subsonic_account(
        e->saved, &w, [window, id](base::Result<net::SubsonicServerInfo> ping) {
            if (!window) return;
            // A server removed meanwhile takes its result with it.
            if (auto* editor = find_subsonic_editor(*window, id)) {
                editor->status = subsonic_status_text(ping);
                window->rebuild();
            }
        });
}

void sync_subsonic_source_now(SettingsWindow& w, std::uint64_t id) {
    auto& st = state(w);
    auto* e = find_subsonic_editor(w, id);
    services::Library* library = w.context().library.data();
    // `syncing` is one flag for the whole page, not one per server: while a sync started here is
    // running, asking for another server's sync does nothing.
    if (!e || st.syncing || !library) return;
    // Set before the start and not after it. Should the callback run at once, with a refusal for
    // instance, its reset to false would otherwise be overwritten and the flag would stay on.
    st.syncing = true;
    // Drops the result of an earlier test or sync, so an old failure is not read as the outcome of
    // this one.
    e->status.reset();
    QPointer<SettingsWindow> window(&w);
    services::sources::start_source_sync(
        e->saved, *library, [window, id](base::Result<services::sources::SyncReport> result) {
            if (!window) return;
            state(*window).syncing = false;
            // The reload replaces the editor list, so the editor is looked up after it; a status
            // written earlier through an old pointer would be lost or worse. Success sets no
            // status: the new sync date in the row tells it.
            refresh_subsonic_counts(*window);
            if (!result)
                if (auto* editor = find_subsonic_editor(*window, id))
                    editor->status =
                        i18n::tr("settings-integrations-subsonic-sync-failed",
                                 {{"error", i18n::reason_text(result.error().message)}});
            window->rebuild();
        });
    follow_sync_progress(window);
    w.rebuild();
}

void on_subsonic_field_changed(SettingsWindow& w, std::uint64_t id, const std::string& field,
                               const std::string& text) {
    auto* e = find_subsonic_editor(w, id);
    if (!e) return;
    // Spaces around a name, address or user are taken for typing slips and removed. In a password
    // they may be meant, so it is stored exactly as typed.
    const std::string value = field == kSubsonicPassword ? text : trimmed(text);
    // The account to edit is found by the copy the editor holds, and the call returns the account
    // as stored. That is why the copy has to be renewed after each edit: the next one would
    // otherwise look for an entry that no longer looks like that.
    auto stored = services::sources::edit_subsonic_account(e->saved, [&](core::SubsonicAccount& a) {
        if (field == kSubsonicName) a.name = value;
        if (field == kSubsonicUrl) a.url = value;
        if (field == kSubsonicUser) a.user = value;
        if (field == kSubsonicPassword) a.password = value;
    });
    if (!stored) return;
    // The copy carries the new key from here on.
    e->saved = *stored;
    // Marks the edit as not synced yet; committing a field or closing the dialog acts on the mark.
    // There is no rebuild here, so the input being typed in is left alone.
    e->changed = true;
    // A new name changes nothing about the connection, so the last test result still holds. A new
    // address, user or password makes it stale.
    if (field != kSubsonicName) e->status.reset();
}

void apply_subsonic_changes(SettingsWindow& w) {
    auto& editors = state(w).editors;
    if (std::none_of(editors.begin(), editors.end(),
                     [](const SubsonicSourceEditor& e) { return e.changed; }))
        return;
    // All marks are cleared together because the one sync that follows covers every source. Two
    // edited servers lead to one sync, and committing again without an edit leads to none.
    for (auto& e : editors) e.changed = false;
    sync_all_sources(w);
}

void refresh_subsonic_counts(SettingsWindow& w) {
    reload_subsonic_editors(w);
    refresh_library_figures(w);
}

void subsonic_dialog(SettingsWindow& w, PageOut& out) {
    auto& st = state(w);
    if (!st.dialog) return;
    SubsonicSourceEditor* found = find_subsonic_editor(w, *st.dialog);
    if (!found) return;
    // A copy, so that drawing the dialog does not depend on the editor list. The actions below
    // take just the id and find the current editor when pressed.
    const SubsonicSourceEditor e = *found;
    const std::uint64_t id = e.id;
    const bool filled = server_field_filled(e);
    const auto search = panel_kit::settings_search("");
    panel_api::SectionBuilder b(search, "", "icons/database.svg");

    if (auto* row = b.add(Kind::Custom, "settings-integrations-subsonic-name", {})) {
        // The head and the name input are made from the same catalogue entry. With a shared id the
        // input row, added later, would replace the head's action, and its buttons would do
        // nothing.
        row->id = "subsonic-dialog-head";
        row->label =
            e.is_new ? i18n::tr("settings-library-subsonic-add-title") : source_title(e.saved);
        row->description.reset();
        QVariantList buttons;
        if (e.is_new) {
            buttons.push_back(
                element_button("cancel", "settings-common-cancel", "icons/close.svg"));
            QVariantMap add = element_button("add", "settings-common-add", "icons/plus.svg");
            add.insert(QStringLiteral("dimmed"), !filled);
            buttons.push_back(add);
        } else {
            buttons.push_back(element_button("remove", "settings-integrations-subsonic-remove",
                                             "icons/trash-2.svg"));
            buttons.push_back(element_button("done", "settings-common-done", "icons/check.svg"));
        }
        element(out, row, "dialog-head", {{QStringLiteral("buttons"), buttons}});
        out.actions[row->id] = [&w, id](const std::string& press) {
            // Cancel, Done and dismissing the dialog share one path, and close_subsonic_dialog
            // tells them apart by whether the server is new. Dismissing a server that was never
            // added therefore discards it, just as Cancel does.
            if (press == "add") add_subsonic_source(w, id);
            if (press == "cancel" || press == "done" || press == "dismiss")
                close_subsonic_dialog(w, id);
            if (press == "remove") ask_remove_subsonic_source(w, id);
        };
    }
    if (e.is_new)
        note(out, b.add(Kind::Custom, "settings-library-subsonic-add-note", {}), "faint");
    else
        panel_api::toggle(b.add(Kind::Toggle, "settings-integrations-subsonic-use", {}),
                          e.saved.enabled,
                          [&w, id](bool on) { set_subsonic_source_in_use(w, id, on); });
    // A server that is switched off shows its head and the switch alone. One being added has no
    // switch, but it starts out enabled, so its inputs are shown.
    if (!e.saved.enabled) {
        b.into(out.sections);
        return;
    }
    inputs_row(w, out, b.add(Kind::Custom, "settings-integrations-subsonic-name", {}), id, e,
               {{kSubsonicName, "settings-integrations-subsonic-name-placeholder", 260}});
    inputs_row(w, out, b.add(Kind::Custom, "settings-integrations-subsonic-server", {}), id, e,
               {{kSubsonicUrl, "settings-integrations-subsonic-url-placeholder", 260}});
    inputs_row(w, out, b.add(Kind::Custom, "settings-integrations-subsonic-credentials", {}), id, e,
               {{kSubsonicUser, "settings-integrations-subsonic-user-placeholder", 120},
                {kSubsonicPassword, "settings-integrations-subsonic-password-placeholder", 140}});
    if (auto* row = b.add(Kind::Custom, "settings-integrations-subsonic-connect", {})) {
        // The id must be set before status_row, which files the action under it. The status is the
        // last test or sync result, or "not connected" while there is none.
        row->id = "subsonic-status";
        status_row(
            out, row,
            e.status.value_or(i18n::tr("settings-integrations-scrobble-status-not-connected")),
            "settings-integrations-subsonic-connect", "icons/link.svg", !filled, false,
            [&w, id] { test_subsonic_source(w, id); });
    }
    // A server still being added has no sync row, as its first sync belongs to Add. The button
    // dims during a sync from this page or without an address, and sync_subsonic_source_now makes
    // its own checks on a press.
    if (!e.is_new)
        if (auto* row = b.add(Kind::Custom, "settings-integrations-subsonic-sync-now", {})) {
            row->id = "subsonic-sync";
            status_row(out, row, sync_line(w, e), "settings-integrations-subsonic-sync-now",
                       "icons/refresh-cw.svg", st.syncing || !filled, true,
                       [&w, id] { sync_subsonic_source_now(w, id); });
        }
    b.into(out.sections);
}

// Returns how many rows were really added: servers still being added and rows that `b` did not
// give are left out, so 0 can also mean that the search matched none.
std::size_t subsonic_source_rows(SettingsWindow& w, panel_api::SectionBuilder& b, PageOut& out,
                                 const std::vector<std::string>& keywords) {
    const bool sync_running = services::sources::source_sync_running();
    std::size_t shown = 0;
    for (const auto& e : state(w).editors) {
        // A server being added is listed once Add has kept it.
        if (e.is_new) continue;
        const std::string title = source_title(e.saved);
        // A fresh copy for each server, so that one server's title does not become a search word
        // for the next.
        std::vector<std::string> words = keywords;
        words.push_back(title);
        auto* row = b.add(Kind::Custom, "settings-library-col-source", words);
        if (!row) continue;
        ++shown;
        const std::uint64_t id = e.id;
        // Built from the editor id, so the action stays with its server when the order changes:
        // editor 3 has "subsonic-row-3" wherever it is listed.
        row->id = "subsonic-row-" + std::to_string(id);
        row->label = title;
        row->description.reset();
        std::string line;
        // Being switched off wins over the rest, so a disabled server shows neither progress nor
        // an old sync date.
        if (!e.saved.enabled)
            line = i18n::tr("settings-library-source-off");
        else if (auto progress = subsonic_sync_progress_for(e))
            line = syncing_text(*progress);
        else if (e.saved.last_sync != 0)
            line = i18n::tr("settings-library-source-synced",
                            {{"date", i18n::format_local_date(e.saved.last_sync)}});
        else
            line = i18n::tr("settings-integrations-subsonic-sync-never");
        // Keeps its default values when the server has no key or nothing has been counted for it,
        // and the row is still shown.
        FolderStats figures;
        if (auto key = editor_source_key(e)) {
            const auto& all = w.record().server_figures;
            if (auto it = all.find(*key); it != all.end()) figures = it->second;
        }
        element(out, row, "source",
                {{QStringLiteral("name"), qt_text("subsonic-name-" + std::to_string(id))},
                 {QStringLiteral("title"), qt_text(title)},
                 {QStringLiteral("state"), qt_text(line)},
                 {QStringLiteral("tracks"),
                  qt_text(i18n::format_integer(std::int64_t(figures.tracks)))},
                 {QStringLiteral("albums"),
                  qt_text(i18n::format_integer(std::int64_t(figures.albums)))},
                 {QStringLiteral("size"), qt_text(i18n::format_bytes(figures.bytes))},
                 {QStringLiteral("editable"), true},
                 {QStringLiteral("dimmed"), sync_running}});
        out.actions[row->id] = [&w, id](const std::string& press) {
            if (press == "edit") open_subsonic_dialog(w, id);
            // Opens the prompt and removes nothing yet, so it may be pressed while a sync runs
            // even though the row is dimmed.
            if (press == "remove") ask_remove_subsonic_source(w, id);
        };
    }
    return shown;
}

void plugin_source_row(panel_api::SectionBuilder& b, PageOut& out, const PluginSourceView& source,
                       const FolderStats& counts, const std::vector<std::string>& keywords) {
    // A plugin that gives no label is listed under its id, which then also serves as its search
    // word.
    const std::string title = source.label.empty() ? source.id : source.label;
    std::vector<std::string> words = keywords;
    words.push_back(title);
    auto* row = b.add(Kind::Custom, "settings-library-col-source", words);
    if (!row) return;
    row->id = "plugin-row-" + source.id;
    row->label = title;
    row->description.reset();
    // Same "source" view as the server rows, but no action is stored for it here and it is marked
    // as not editable: the row shows the plugin's state and figures and offers no editing or
    // removal.
    element(
        out, row, "source",
        {{QStringLiteral("icon"), QStringLiteral("icons/plug.svg")},
         {QStringLiteral("title"), qt_text(title)},
         {QStringLiteral("state"), qt_text(i18n::tr(source.on ? "settings-library-source-on"
                                                              : "settings-library-source-off"))},
         {QStringLiteral("chip"), true},
         {QStringLiteral("tracks"), qt_text(i18n::format_integer(std::int64_t(counts.tracks)))},
         {QStringLiteral("albums"), qt_text(i18n::format_integer(std::int64_t(counts.albums)))},
         {QStringLiteral("size"), qt_text(i18n::format_bytes(counts.bytes))},
         {QStringLiteral("editable"), false}});
}

}  // namespace zyv::settings_window
