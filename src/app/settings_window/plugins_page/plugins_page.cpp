// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/plugins_page/plugins_page.h"

#include <QPointer>
#include <QTimer>
#include <QVariantList>

#include <algorithm>
#include <memory>
#include <system_error>
#include <utility>

#include "app/settings_window/page_dispatch.h"
#include "base/log.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "library/projection/filter_set.h"
#include "library/sources/membership_queries.h"
#include "library/store/library_db.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panel_api/query/shared_query.h"
#include "panel_kit/rows/tone.h"
#include "panel_kit/text/qt_text.h"
#include "plugins/manifest/manifest.h"
#include "services/catalogue/library.h"
#include "services/plugins/catalogue.h"
#include "services/plugins/favourites.h"
#include "services/plugins/json_equal.h"
#include "services/plugins/library_rows.h"
#include "services/plugins/plugin_operations.h"
#include "services/plugins/reload.h"
#include "services/ui_job.h"

namespace zyv::settings_window {

namespace fs = std::filesystem;
using Kind = panel_api::SettingRow::Kind;
using Json = core::Json;
using services::plugins::source_key_of;

namespace {

constexpr std::string_view kLogTarget = "zyv::settings::window::plugins_page";

using panel_kit::qt_text;

// The operations given in the window's context come first and the shared ones are the fallback.
// Handlers call this again at the time of the press instead of keeping the pointer from the
// render.
std::shared_ptr<services::plugins::PluginOperations> ops(const SettingsWindow& w) {
    return w.context().plugins ? w.context().plugins : services::plugins::plugin_operations();
}

PluginsPageState& state(SettingsWindow& w) {
    return w.record().plugins;
}

// The result points into p.entries, so it must not be used after reload_plugins_page, which
// replaces that list.
const zyv::plugins::ScannedPlugin* entry_of(const PluginsPageState& p, const std::string& id) {
    return services::plugins::find_scanned(p.entries, id);
}

// Points into p.records and is writable: edit_plugin_option changes the page's copy through it.
// Assigning the records again, as a reload or a finished sync does, leaves the pointer dangling.
core::PluginRecord* record_of(PluginsPageState& p, const std::string& id) {
    for (auto& r : p.records)
        if (r.id == id) return &r;
    return nullptr;
}

bool usable(const zyv::plugins::ScannedPlugin* e) {
    return e && e->manifest && !e->failure;
}

// Approval belongs to the id and the digest together, so changed files need a new approval. An
// entry without a digest counts as not approved.
bool approved(const std::string& id, const zyv::plugins::ScannedPlugin* e) {
    return e && !e->digest.empty() && core::is_plugin_approved(id, e->digest);
}

// Null stands for no record, a config that is not an object, and a key never set, so callers need
// a single test for "nothing stored".
Json config_value(const core::PluginRecord* r, const std::string& key) {
    if (!r || !r->config.is_object()) return Json();
    const auto it = r->config.find(key);
    return it == r->config.end() ? Json() : *it;
}

std::string tracks_count(std::uint64_t n) {
    return i18n::tr("settings-common-tracks-count", {{"count", double(n)}});
}

// What one count off the UI thread brings back.
// Every text and number option of the switched-on plugins gets its input
// once, with the value stored when it was made.
void make_inputs(PluginsPageState& p) {
    for (const auto& r : p.records) {
        if (!r.enabled) continue;
        const auto* e = entry_of(p, r.id);
        if (!e || !e->manifest) continue;
        for (const auto& [key, schema] : zyv::plugins::config_schema_properties(*e->manifest)) {
            const PropertyKind kind = property_field_kind(schema);
            if (kind.kind != PropertyKind::Kind::Text && kind.kind != PropertyKind::Kind::Number)
                continue;
            // try_emplace leaves an existing input alone, so text that does not parse yet, such as
            // "12x" in a number field, survives the next render instead of being replaced by the
            // stored value.
            p.inputs.try_emplace({r.id, key},
                                 PluginInput{value_display(config_value(&r, key)), kind});
        }
    }
}

QVariantMap menu_entry(const std::string& id, const std::string& label, bool checked) {
    return {{QStringLiteral("id"), qt_text(id)},
            {QStringLiteral("label"), qt_text(label)},
            {QStringLiteral("icon"), QString()},
            {QStringLiteral("enabled"), true},
            {QStringLiteral("checked"), checked}};
}

// A drop-down showing `current` (muted: nothing chosen) whose entries come
// back as presses of their ids.
void select_element(PageOut& out, panel_api::SettingRow* row, const std::string& select_id,
                    const std::string& current, bool muted, QVariantList menu) {
    // The drop-down is one button that carries the whole menu. The row's action later receives the
    // id of the chosen entry, not its label.
    QVariantMap select{{QStringLiteral("id"), QStringLiteral("select")},
                       {QStringLiteral("label"), QString()},
                       {QStringLiteral("icon"), QString()},
                       {QStringLiteral("enabled"), true},
                       {QStringLiteral("menu"), menu}};
    element(out, row, "select",
            {{QStringLiteral("selectId"), qt_text(select_id)},
             {QStringLiteral("current"), qt_text(current)},
             {QStringLiteral("muted"), muted},
             {QStringLiteral("enabled"), true},
             {QStringLiteral("buttons"), QVariantList{select}}});
}

void switch_element(PageOut& out, panel_api::SettingRow* row, bool on,
                    std::function<void(bool)> set) {
    row->value = on ? 1 : 0;
    // The row passes its value as a float, so the switch is mapped to 1 or 0 for display and any
    // value other than zero counts as on when it comes back.
    row->set = [set = std::move(set)](float v) { set(v != 0); };
    element(out, row, "switch", {{QStringLiteral("on"), on}, {QStringLiteral("operable"), true}});
}

// The rows of one plugin's entry share the page's words, so they pass or
// fail the search together with the cards block.
class CardRows {
public:
    CardRows(panel_api::SectionBuilder& b, std::vector<std::string> words)
        : b_(b), words_(std::move(words)) {}
    /// A row titled by the message `label_id`, under the id `row_id`.
    panel_api::SettingRow* add(const std::string& label_id, const std::string& row_id,
                               bool keep_description = false) {
        // Each row is added with the same words, which is what makes the whole entry pass or fail
        // together. A null result means the search left the row out, and callers must test for it.
        auto* row = b_.add(Kind::Custom, label_id, words_);
        if (!row) return nullptr;
        // Several rows are built from the same message, so the id is replaced with a unique one.
        // Actions and extras are looked up by row id, and a shared id would make rows overwrite
        // each other.
        row->id = row_id;
        if (!keep_description) row->description.reset();
        added_.push_back(row_id);
        return row;
    }
    /// The ids of the rows added since the last call, in order.
    std::vector<std::string> take_added() { return std::exchange(added_, {}); }

private:
    panel_api::SectionBuilder& b_;
    std::vector<std::string> words_;
    std::vector<std::string> added_;
};

// One bordered box round an entry's rows: its header line, notices and
// section, each row drawing its share.
void box_rows(PageOut& out, const std::vector<std::string>& ids) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Only extras that already exist are changed, so the box must be drawn after the rows'
        // elements have been stored.
        auto it = out.extras.find(ids[i]);
        if (it == out.extras.end()) continue;
        // The position in the list decides the share: one row gives "whole", while three give
        // "top", "middle" and "bottom".
        const bool first = i == 0, last = i + 1 == ids.size();
        it->second.insert(QStringLiteral("box"), first && last ? QStringLiteral("whole")
                                                 : first       ? QStringLiteral("top")
                                                 : last        ? QStringLiteral("bottom")
                                                               : QStringLiteral("middle"));
    }
}

// Adds the source switches the manifest offers, then one control per property of the config
// schema. Toggles and choices are stored and reloaded at once, whereas text and numbers are stored
// as they are typed and reloaded only on commit.
void option_rows(SettingsWindow& w, CardRows& rows, PageOut& out, const std::string& id,
                 const zyv::plugins::Manifest& manifest, const core::PluginRecord* r) {
    const std::string front = "plugin-" + id;
    if (const auto& source = manifest.capabilities.source) {
        if (source->scrobble)
            if (auto* row = rows.add("settings-plugins-scrobble", front + "-scrobble", true))
                switch_element(out, row, r && r->scrobble, [&w, id](bool on) {
                    ops(w)->set_scrobble(id, on);
                    reload_plugins_page(w);
                });
        if (source->lyrics)
            if (auto* row = rows.add("settings-plugins-lyrics", front + "-lyrics", true))
                switch_element(out, row, r && r->lyrics, [&w, id](bool on) {
                    ops(w)->set_lyrics(id, on);
                    reload_plugins_page(w);
                });
    }
    auto& p = state(w);
    for (const auto& [key, schema] : zyv::plugins::config_schema_properties(manifest)) {
        // The message only serves to create the row; its label is replaced below by the option's
        // title or key.
        auto* row = rows.add("settings-plugins-intro", front + "-config-" + key);
        if (!row) continue;
        // Reads a text member of the schema, treating a missing, non-string or empty one as
        // absent, so an empty title falls back to the key.
        const auto text_of = [&schema = schema](const char* member) -> std::optional<std::string> {
            const auto it = schema.is_object() ? schema.find(member) : schema.end();
            if (schema.is_object() && it != schema.end() && it->is_string() &&
                !it->get<std::string>().empty())
                return it->get<std::string>();
            return std::nullopt;
        };
        row->label = text_of("title").value_or(key);
        row->description = text_of("description");
        const Json value = config_value(r, key);
        const PropertyKind kind = property_field_kind(schema);
        switch (kind.kind) {
            case PropertyKind::Kind::Text:
            case PropertyKind::Kind::Number: {
                QVariantList inputs;
                // The field shows the page's own input text, not the stored value, because the two
                // differ while a number is only half typed. Without an input for this key the row
                // is drawn with no field.
                if (auto it = p.inputs.find({id, key}); it != p.inputs.end()) {
                    const bool masked = kind.password;
                    // A masked input holds its text drawn hidden, so typing edits it.
                    inputs.push_back(QVariantMap{
                        {QStringLiteral("id"), qt_text(key)},
                        {QStringLiteral("placeholder"), QString()},
                        {QStringLiteral("width"), 240},
                        {QStringLiteral("masked"), masked},
                        {QStringLiteral("stored"), masked && !it->second.text.empty()},
                        {QStringLiteral("text"), qt_text(it->second.text)}});
                }
                element(out, row, "inputs",
                        {{QStringLiteral("inputs"), inputs},
                         {QStringLiteral("buttons"), QVariantList{}}});
                row->set_text = [&w, id](const std::string& encoded) {
                    // The field's key and its text arrive as one string, cut at the first line
                    // break: "prefix\nabc" edits option "prefix" to "abc". Later line breaks stay
                    // in the text, and a string without any is ignored.
                    const auto cut = encoded.find('\n');
                    if (cut == std::string::npos) return;
                    edit_plugin_option(w, id, encoded.substr(0, cut), encoded.substr(cut + 1));
                };
                out.actions[row->id] = [&w](const std::string& button) {
                    // Typing has already stored the value through set_text, so a commit only has
                    // to make the plugins reload. Other presses on this row do nothing.
                    if (button.starts_with("commit:")) confirm_plugin_options(w);
                };
                break;
            }
            case PropertyKind::Kind::Toggle: {
                // A stored value that is not a boolean shows as off, as does a missing one.
                const bool on = value.is_boolean() && value.get<bool>();
                switch_element(out, row, on, [&w, id, key = key](bool now) {
                    // The order matters: the value is stored first, the plugins then reload with
                    // it, and the page reads the result last.
                    ops(w)->set_config_value(id, key, Json(now));
                    ops(w)->reload();
                    reload_plugins_page(w);
                });
                break;
            }
            case PropertyKind::Kind::Choice: {
                QVariantList menu;
                // Entries are identified by their index, since a choice can be any JSON value and
                // two of them may read alike. The check mark compares the JSON values, not their
                // texts.
                for (std::size_t i = 0; i < kind.choices.size(); ++i)
                    menu.push_back(menu_entry("choice:" + std::to_string(i),
                                              value_display(kind.choices[i]),
                                              services::plugins::json_equal(kind.choices[i], value)));
                select_element(out, row, front + "-" + key, value_display(value), value.is_null(),
                               menu);
                // The handler copies the key and the choices because it runs long after this loop
                // and its schema are gone.
                out.actions[row->id] = [&w, id, key = key,
                                        choices = kind.choices](const std::string& button) {
                    if (!button.starts_with("choice:")) return;
                    const std::size_t i = std::stoul(button.substr(7));
                    // The index is checked against the copied list: with three choices, "choice:3"
                    // is ignored.
                    if (i >= choices.size()) return;
                    ops(w)->set_config_value(id, key, choices[i]);
                    ops(w)->reload();
                    reload_plugins_page(w);
                };
                break;
            }
            case PropertyKind::Kind::Unsupported:
                // An option with no fitting control is shown read-only: its stored value as JSON,
                // or the schema itself when nothing is stored.
                element(out, row, "value",
                        {{QStringLiteral("value"),
                          qt_text(value.is_null() ? schema.dump() : value.dump())}});
                break;
        }
    }
}

// Shows what the plugin has brought into the library, from the counts that recount_plugin_figures
// left in the state. Nothing is queried here.
void figure_rows(SettingsWindow& w, CardRows& rows, PageOut& out, const std::string& id,
                 const core::PluginRecord* r) {
    auto& p = state(w);
    const std::string front = "plugin-" + id;
    // A plugin that was not counted, for instance because the library is closed, shows zero
    // tracks.
    const auto counts = p.library_counts.contains(id) ? p.library_counts.at(id)
                                                      : std::pair<std::uint64_t, std::uint64_t>{};
    if (auto* row = rows.add("settings-plugins-library", front + "-library")) {
        element(out, row, "value",
                {{QStringLiteral("buttons"),
                  QVariantList{element_button("show", "settings-plugins-show-in-library",
                                              "icons/search.svg", counts.first > 0)}}});
        out.actions[row->id] = [&w, id](const std::string& button) {
            // The count is looked up again at the press, because it may have fallen to zero since
            // the row was drawn.
            auto& p = state(w);
            if (button == "show" && p.library_counts.contains(id) &&
                p.library_counts.at(id).first > 0)
                show_source_in_library(w.context(), source_key_of(id));
        };
    }
    // A count sits after the label whole, never elided.
    if (auto* row = rows.add("settings-plugins-library-all", front + "-library-all"))
        element(out, row, "value",
                {{QStringLiteral("after"), qt_text(tracks_count(counts.first))}});
    if (auto* row = rows.add("settings-plugins-library-saved", front + "-library-saved"))
        element(out, row, "value",
                {{QStringLiteral("after"), qt_text(tracks_count(counts.second))}});

    // While a sync runs the button is both busy and disabled; sync_plugin_now also refuses a
    // second start on its own.
    const bool syncing = p.syncing.contains(id);
    if (auto* row = rows.add("settings-plugins-synced", front + "-synced")) {
        QVariantMap button =
            element_button("sync", "settings-plugins-sync-now", "icons/refresh-cw.svg", !syncing);
        button.insert(QStringLiteral("busy"), syncing);
        element(out, row, "value", {{QStringLiteral("buttons"), QVariantList{button}}});
        out.actions[row->id] = [&w, id](const std::string& b) {
            if (b == "sync") sync_plugin_now(w, id);
        };
    }
    const auto collections = p.collection_counts.find(id);
    // This also covers a missing record, so r can be used freely inside the branch below.
    const bool any = r && !r->synced.empty();
    if (any) {
        for (const auto& c : r->synced) {
            auto* row = rows.add("settings-plugins-synced", front + "-synced-" + c.id);
            if (!row) continue;
            // An untitled collection is listed by its id.
            row->label = c.title.empty() ? c.id : c.title;
            std::int64_t n = 0;
            // A collection in the record that has no counted rows keeps the zero.
            if (collections != p.collection_counts.end())
                for (const auto& [cid, count] : collections->second)
                    if (cid == c.id) n = count;
            // Clamped before the cast to unsigned, where -1 would otherwise read as
            // 18446744073709551615 tracks.
            element(out, row, "value",
                    {{QStringLiteral("after"),
                      qt_text(tracks_count(std::uint64_t(std::max<std::int64_t>(n, 0))))}});
        }
    } else if (auto* row = rows.add("settings-plugins-synced-none", front + "-synced-none")) {
        note(out, row, "muted");
    }
}

// Builds one plugin's block: its header row, then any failure notices, then the options and
// figures when it is unfolded, and last the box round them all. The entry and record pointers hold
// for this render only, so the handlers capture the id and look things up again.
void plugin_entry(SettingsWindow& w, CardRows& rows, PageOut& out, const std::string& id) {
    auto& p = state(w);
    const auto* e = entry_of(p, id);
    const core::PluginRecord* r = record_of(p, id);
    const auto op = ops(w);
    const PluginStanding standing = plugin_standing(e, r, approved(id, e), op->host_status(id));
    const bool foldable = plugin_foldable(e, r);
    // Being unfolded is remembered by id, but it takes effect only while the plugin is foldable. A
    // plugin switched off and on again therefore comes back unfolded.
    const bool expanded = foldable && p.expanded.contains(id);
    const std::string front = "plugin-" + id;
    // Drops the ids collected before this entry, such as the introduction row's, so they do not
    // end up inside the first plugin's box.
    rows.take_added();

    if (auto* row = rows.add("settings-page-plugins", front)) {
        row->label = plugin_display_name(id, e, r);
        QVariantMap extra{{QStringLiteral("icon"), QStringLiteral("icons/plug.svg")},
                          {QStringLiteral("kind"), qt_text(standing_label(standing))},
                          {QStringLiteral("secondary"), true}};
        if (e && e->manifest && !e->manifest->version.empty())
            extra.insert(QStringLiteral("byline"), qt_text(e->manifest->version));
        if (foldable) {
            extra.insert(QStringLiteral("chevron"), expanded ? QStringLiteral("icons/chevron-down.svg")
                                                             : QStringLiteral("icons/chevron-right.svg"));
            extra.insert(QStringLiteral("chevronId"), qt_text("plugin-fold-" + id));
        } else {
            // Stands in for the chevron in the row's layout when there is nothing to fold.
            extra.insert(QStringLiteral("gap"), 22);
        }
        // A folder that failed or has no manifest gets no switch, since it could not be switched
        // on. The switch shows foldable, which for a usable folder is the same as its record being
        // enabled.
        if (usable(e)) {
            extra.insert(QStringLiteral("toggle"), foldable);
            extra.insert(QStringLiteral("toggleId"), qt_text("plugin-switch-" + id));
        }
        QVariantList buttons;
        // Removal needs a record to remove; a folder that was merely found has no such button.
        if (r)
            buttons.push_back(
                QVariantMap{{QStringLiteral("id"), qt_text("plugin-remove-" + id)},
                            {QStringLiteral("label"), QString()},
                            {QStringLiteral("icon"), QStringLiteral("icons/close.svg")},
                            {QStringLiteral("enabled"), true}});
        if (foldable)
            buttons.push_back(QVariantMap{
                {QStringLiteral("id"), qt_text("plugin-developer-button-" + id)},
                {QStringLiteral("label"), QString()},
                {QStringLiteral("icon"), QStringLiteral("icons/square-terminal.svg")},
                {QStringLiteral("enabled"), true},
                {QStringLiteral("active"), op->developer_mode(id)},
                {QStringLiteral("tip"), qt_text(i18n::tr("settings-plugins-developer"))}});
        extra.insert(QStringLiteral("buttons"), buttons);
        element(out, row, "list-row", std::move(extra));
        out.actions[row->id] = [&w, id, foldable](const std::string& button) {
            auto& p = state(w);
            if (button == "chevron") {
                if (!foldable) return;
                // erase returns 0 when the id was not in the set, so this one line flips between
                // folded and unfolded.
                if (!p.expanded.erase(id)) p.expanded.insert(id);
            } else if (button == "switch") {
                // The new state is the opposite of what was drawn: a foldable plugin is on, so the
                // press switches it off.
                set_plugin_switch(w, id, !foldable);
            } else if (button == "plugin-remove-" + id) {
                // The record may have gone since the row was drawn. Nothing is removed here
                // either: the window is only asked to confirm.
                if (!record_of(p, id)) return;
                PendingConfirm confirm;
                confirm.kind = PendingConfirm::Kind::RemovePlugin;
                confirm.plugin = id;
                confirm.name = plugin_display_name(id, entry_of(p, id), record_of(p, id));
                w.ask(std::move(confirm));
            } else if (button == "plugin-developer-button-" + id) {
                const auto op = ops(w);
                op->set_developer_mode(id, !op->developer_mode(id));
                reload_plugins_page(w);
            }
        };
    }
    // A failure without a message is told by the standing label alone, as the notice would have no
    // line to show.
    if (standing.kind == PluginStanding::Kind::Failed && !standing.text.empty())
        if (auto* row = rows.add("settings-plugins-failed-title", front + "-failure"))
            element(out, row, "notice",
                    {{QStringLiteral("tone"), int(panel_kit::Tone::Error)},
                     {QStringLiteral("title"), qt_text(i18n::tr("settings-plugins-failed-title"))},
                     {QStringLiteral("lines"), QStringList{qt_text(standing.text)}}});
    // The last sync error stays until the next sync of this plugin starts, and it shows even when
    // the entry is folded.
    if (auto err = p.sync_errors.find(id); err != p.sync_errors.end())
        if (auto* row = rows.add("settings-plugins-sync-failed", front + "-sync-failure"))
            element(out, row, "notice",
                    {{QStringLiteral("tone"), int(panel_kit::Tone::Error)},
                     {QStringLiteral("title"), qt_text(i18n::tr("settings-plugins-sync-failed"))},
                     {QStringLiteral("lines"), QStringList{qt_text(err->second)}}});
    if (expanded) {
        // The manifest can be dereferenced because expanded implies foldable, which requires an
        // entry with a manifest.
        option_rows(w, rows, out, id, *e->manifest, r);
        figure_rows(w, rows, out, id, r);
    }
    // Comes last so that the box covers every row added above, whichever of them there were.
    box_rows(out, rows.take_added());
}

// Offers the plugins that currently act as sources, plus "ask", as the choice for unknown items.
// The choice is held as a plugin id, with "ask" stored as no id at all.
void lookup_row(SettingsWindow& w, panel_api::SectionBuilder& b, PageOut& out) {
    auto* row = b.add(Kind::Custom, "settings-plugins-lookup",
                      {"unknown", "search", "play from", "default", "lookup"});
    if (!row) return;
    auto& p = state(w);
    std::vector<std::pair<std::string, std::string>> candidates;
    // Sources whose key does not belong to a plugin are left out.
    for (const auto& s : ops(w)->sources())
        if (auto id = services::plugins::plugin_id_of(s.key)) {
            const std::string plugin(*id);
            candidates.emplace_back(plugin,
                                    plugin_display_name(plugin, entry_of(p, plugin), record_of(p, plugin)));
        }
    const std::optional<std::string> chosen = core::unknown_plugin();
    std::string current;
    QVariantList menu{menu_entry("ask", i18n::tr("settings-plugins-lookup-ask"), !chosen)};
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const bool on = chosen && *chosen == candidates[i].first;
        if (on) current = candidates[i].second;
        menu.push_back(menu_entry("pick:" + std::to_string(i), candidates[i].second, on));
    }
    // A chosen plugin that is not among the current sources leaves the name empty, so the field
    // falls back to the muted "ask" text.
    const bool ask = current.empty();
    select_element(out, row, "settings-plugins-lookup-field",
                   ask ? i18n::tr("settings-plugins-lookup-ask") : current, ask, menu);
    // The handler keeps its own copy of the candidates, so an index such as "pick:1" still means
    // the entry that was drawn, even if the sources have changed since.
    out.actions[row->id] = [candidates](const std::string& button) {
        std::optional<std::string> pick;
        if (button.starts_with("pick:")) {
            const std::size_t i = std::stoul(button.substr(5));
            if (i >= candidates.size()) return;
            pick = candidates[i].first;
        } else if (button != "ask") {
            return;
        }
        // The live value is set before the stored one. The next render reads the live value, so
        // the field shows the new choice.
        core::set_unknown_plugin(pick);
        core::update_settings([pick](core::Settings& s) { s.unknown_plugin = pick; });
    };
}

// A rescan or a reload elsewhere ends on the plugin service's own time:
// while the page is open it follows the plugins revision.
void follow_revision(SettingsWindow& w) {
    // The timer is found by name among the window's children, so repeated renders share one timer
    // instead of adding another each time. As a child, it is destroyed with the window.
    auto* timer = w.findChild<QTimer*>(QStringLiteral("plugins-page-watch"));
    if (!timer) {
        timer = new QTimer(&w);
        timer->setObjectName(QStringLiteral("plugins-page-watch"));
        timer->setInterval(400);
        QObject::connect(timer, &QTimer::timeout, &w, [&w, timer] {
            // The timer stops itself on the first tick after another page is chosen; the next
            // render of this page starts it again.
            if (w.record().page != SettingsPage::Plugins) {
                timer->stop();
                return;
            }
            const auto& seen = state(w).seen_revision;
            // Only a rebuild is asked for, because plugins_page notices the new revision itself,
            // reloads and records it, after which the ticks are quiet again. Nothing happens while
            // plugins are off or before the first reload.
            if (state(w).enabled.value_or(false) && seen && *seen != ops(w)->revision())
                w.rebuild();
        });
    }
    if (!timer->isActive()) timer->start();
}

}  // namespace

// ---- reload and figures

void reload_plugins_page(SettingsWindow& w) {
    // Takes fresh copies of the records and entries and then recounts. Every pointer obtained from
    // entry_of or record_of is invalid afterwards.
    auto& p = state(w);
    const auto op = ops(w);
    // The revision is read before the data. If it moves on during the reload, the page still holds
    // the older number and reloads once more, instead of missing the change.
    p.seen_revision = op->revision();
    p.records = core::shared_settings()->accounts.plugins;
    p.entries = op->catalogue();
    // Must follow the new records, since the counting goes through them one by one.
    recount_plugin_figures(w);
}

void recount_plugin_figures(SettingsWindow& w) {
    auto& p = state(w);
    services::Library* library = w.context().library.data();
    // Recorded before the early return below, and as 0 without a library, exactly as plugins_page
    // compares it. Otherwise a closed or missing library would cause a recount at every render.
    p.seen_catalogue = library ? library->generation() : 0;
    // Cleared even when nothing can be counted, so a library that has closed leaves no old figures
    // on the page.
    p.library_counts.clear();
    p.collection_counts.clear();
    if (!library || !library->store_open()) return;
    // Read as the page reloads, so what it shows is always the library's
    // figures of that moment; two small counts per plugin.
    const fs::path db = library->db_path();
    for (const auto& r : p.records) {
        const auto rows = services::plugins::plugin_library_row_counts(db, source_key_of(r.id));
        p.library_counts[r.id] = {rows.rows, rows.saved};
        p.collection_counts[r.id] = collection_track_counts(db, r.id);
    }
}

// Opens its own connection to the database file for each call. A missing file, a failed open and a
// failed query all come back as an empty list, which the page shows as zero tracks.
std::vector<std::pair<std::string, std::int64_t>> collection_track_counts(
    const fs::path& library_db, const std::string& plugin_id) {
    std::error_code ec;
    // With the error code form, a path that cannot be checked counts as missing instead of
    // throwing.
    if (library_db.empty() || !fs::exists(library_db, ec)) return {};
    auto conn = library::open_library_connection(library_db);
    if (!conn) return {};
    auto rows = library::collection_counts(*conn, source_key_of(plugin_id));
    if (!rows) return {};
    return std::move(*rows);
}

// ---- handlers

void set_plugin_switch(SettingsWindow& w, const std::string& id, bool on) {
    auto& p = state(w);
    const auto op = ops(w);
    if (!on) {
        op->switch_plugin(id, false);
        reload_plugins_page(w);
        return;
    }
    const auto* e = entry_of(p, id);
    // The entry may have failed or vanished in a reload since the switch was drawn.
    if (!usable(e)) return;
    if (approved(id, e)) {
        // The entry is passed on before the reload below, which replaces the list that e points
        // into.
        op->approve_and_reload(*e);
        p.expanded.insert(id);
        reload_plugins_page(w);
        return;
    }
    PendingConfirm confirm;
    confirm.kind = PendingConfirm::Kind::ApprovePlugin;
    confirm.plugin = id;
    // The record is passed along so that the card can list what changed since the last approval.
    confirm.card = plugin_card(*e, record_of(p, id));
    confirm.name = confirm.card->name;
    w.ask(std::move(confirm));
}

// Carries out what the card asked for, using the card's own entry and not a fresh lookup, and
// leaves the plugin unfolded so its options are in view.
void accept_plugin_card(SettingsWindow& w, const PluginCard& card) {
    ops(w)->approve_and_reload(card.entry);
    state(w).expanded.insert(card.entry.id);
    reload_plugins_page(w);
}

void accept_plugin_removal(SettingsWindow& w, const std::string& id) {
    auto& p = state(w);
    // The removal is started first and the page tidied whatever it returns. The result is examined
    // only after the page has been brought up to date.
    auto task = ops(w)->remove(id);
    // Inputs are keyed by plugin and option, so all of this plugin's are dropped here. Left
    // behind, their old texts would reappear if the same plugin were added again, because
    // make_inputs keeps existing entries. erase returns the next iterator, which keeps the loop
    // valid.
    for (auto it = p.inputs.begin(); it != p.inputs.end();)
        it = it->first.first == id ? p.inputs.erase(it) : std::next(it);
    p.expanded.erase(id);
    reload_plugins_page(w);
    if (!task) {
        base::log_warn(kLogTarget, "plugin:{}: removing its rows failed: {}", id,
                       task.error().message);
        return;
    }
    // The window can be closed before the task ends, so the callback holds a guarded pointer that
    // turns null with it. A failure is logged before that check and is therefore not lost with the
    // window.
    QPointer<SettingsWindow> self(&w);
    task->then([self, id](base::Result<std::uint64_t> done) {
        if (!done)
            base::log_warn(kLogTarget, "plugin:{}: removing its rows failed: {}", id,
                           done.error().message);
        if (!self) return;
        // The rows are gone only now, so the page is read and drawn a second time.
        reload_plugins_page(*self);
        self->rebuild();
    });
}

void sync_plugin_now(SettingsWindow& w, const std::string& id) {
    auto& p = state(w);
    // insert reports whether the id was new; a second press during a running sync ends here.
    if (!p.syncing.insert(id).second) return;
    p.sync_errors.erase(id);
    QPointer<SettingsWindow> self(&w);
    // Both ways out, failing to start and finishing later, go through this one function, so the
    // busy mark is always cleared while the window lives.
    auto finish = [self, id](std::optional<std::string> failure) {
        if (!self) return;
        auto& p = state(*self);
        p.syncing.erase(id);
        if (failure) p.sync_errors[id] = *failure;
        // The new members are counted at once.
        p.records = core::shared_settings()->accounts.plugins;
        recount_plugin_figures(*self);
        self->rebuild();
    };
    auto task = services::plugins::sync_plugin_collections(w.context().library, source_key_of(id));
    if (!task) {
        // The sync never started, so the mark is taken back right away and the error shown.
        finish(task.error().message);
        return;
    }
    task->then([finish](base::Result<std::uint64_t> done) {
        finish(done ? std::nullopt : std::optional<std::string>(done.error().message));
    });
}

// Runs as the text changes. The typed text is always kept, the value is stored only when it
// parses, and the plugins are not reloaded until confirm_plugin_options.
void edit_plugin_option(SettingsWindow& w, const std::string& id, const std::string& key,
                        const std::string& text) {
    auto& p = state(w);
    auto it = p.inputs.find({id, key});
    if (it == p.inputs.end()) return;
    it->second.text = text;
    auto value = parse_property_input(it->second.kind, text);
    // For a number option "1x" stops here: the field keeps "1x", and the last value that could be
    // read stays stored.
    if (!value) return;
    ops(w)->set_config_value(id, key, *value);
    // The page's copy of the record is updated as well, so a render before the next reload already
    // sees the new value. A config that is not an object yet is made one first.
    if (auto* r = record_of(p, id)) {
        if (!r->config.is_object()) r->config = Json::object();
        r->config[key] = *value;
    }
    p.config_edited = true;
}

void confirm_plugin_options(SettingsWindow& w) {
    auto& p = state(w);
    // A commit without an edit costs nothing. An edit that never parsed does not count as one,
    // because the flag is set only after a value was stored.
    if (!p.config_edited) return;
    p.config_edited = false;
    ops(w)->reload();
    reload_plugins_page(w);
}

// The folder is created first because it may not exist yet; one that already exists is no error. A
// failure is logged, and opening is still tried.
void reveal_plugins_folder(const fs::path& folder,
                           const std::function<void(const fs::path&)>& open) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        base::log_warn(kLogTarget, "plugins: creating {}: {}", folder.string(), ec.message());
    if (open) open(folder);
}

void show_source_in_library(const panel_api::PanelContext& context, const std::string& source_key) {
    auto* query = context.query.data();
    if (!query) return;
    library::FilterSet filter;
    filter.fields.push_back({library::FilterField::Source, {source_key}});
    // The search text is cleared and the whole filter replaced, because anything left over from an
    // earlier search would hide some of the source's tracks.
    query->set_text("");
    query->set_filter(std::move(filter));
}

// ---- the page

void plugins_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    auto& p = state(w);
    {
        // The copies follow the settings however they changed; a switch
        // sets its copy before it writes.
        const core::Settings settings = core::load_settings();
        p.enabled = settings.plugins_enabled;
        p.favourites = settings.plugin_favourites;
    }
    const auto op = ops(w);
    if (*p.enabled) {
        services::Library* library = w.context().library.data();
        // The first render has no revision yet and always reloads. The lighter recount is the
        // alternative, not an extra step, because a reload already includes it.
        if (!p.seen_revision || *p.seen_revision != op->revision())
            reload_plugins_page(w);
        else if (p.seen_catalogue != (library ? library->generation() : 0))
            recount_plugin_figures(w);
        // Needs the current records and entries, so it comes after the reload.
        make_inputs(p);
        // Watching starts only while Plugins is the window's current page, the same test by which
        // the timer stops itself.
        if (w.record().page == SettingsPage::Plugins) follow_revision(w);
    }

    panel_api::SectionBuilder b(search, "settings-page-plugins", "icons/plug.svg");
    const fs::path folder = core::plugins_dir();
    b.button({"settings-plugins-reveal", i18n::tr("settings-plugins-reveal"), "icons/folder.svg",
              true, [&w, folder] { reveal_plugins_folder(folder, w.seams().open_path); }});
    b.button({"settings-common-rescan", i18n::tr("settings-common-rescan"),
              "icons/refresh-cw.svg", true, [op] { op->rescan(); }});
    b.button({"settings-plugins-guide", i18n::tr("settings-plugins-guide"),
              "icons/external-link.svg", true, [] {
                  if (const auto& open = panel_api::desktop_ops().open_url) open(kPluginGuideUrl);
              }});

    panel_api::toggle(
        b.add(Kind::Toggle, "settings-plugins-enable", {"plugin", "extension", "source", "addon"}),
        *p.enabled, [&w](bool on) {
            // The copy changes first, so a render set off by the write already shows the new
            // state. The live switch is set before the reload, which lets the reload work with the
            // new value.
            state(w).enabled = on;
            core::update_settings([on](core::Settings& s) { s.plugins_enabled = on; });
            core::set_plugins_enabled(on);
            ops(w)->reload();
        });
    if (*p.enabled) {
        panel_api::toggle(b.add(Kind::Toggle, "settings-plugins-favourites",
                                {"favourite", "favorite", "heart", "sync"}),
                          *p.favourites, [&w](bool on) {
                              state(w).favourites = on;
                              core::update_settings(
                                  [on](core::Settings& s) { s.plugin_favourites = on; });
                              services::plugins::set_plugin_favourites_enabled(
                                  on, w.context().library);
                          });
        lookup_row(w, b, out);

        const std::vector<std::string> ids = listed_plugin_ids(p.entries, p.records);
        std::vector<std::string> words{"plugin", "extension", "source",
                                       "folder", "approve",   "developer"};
        // The plugin ids join the search words, so typing one brings up the blocks. All entries
        // share these words, so the other plugins come up with it.
        words.insert(words.end(), ids.begin(), ids.end());
        std::vector<std::string_view> views(words.begin(), words.end());
        // The blocks appear with no search, with a match on the words, or with a match on the
        // page's title. This is decided once for all entries, so a search never shows half of a
        // plugin's box.
        const bool blocks =
            search.terms.empty() || panel_kit::search_matches(search, views) ||
            panel_kit::titled_section(search, i18n::tr("settings-page-plugins")).title_matches;
        if (blocks) {
            CardRows rows(b, words);
            if (auto* row = rows.add("settings-plugins-intro", "settings-plugins-intro"))
                note(out, row, "muted");
            if (ids.empty()) {
                if (auto* row = rows.add("settings-plugins-empty", "settings-plugins-empty"))
                    note(out, row, "muted");
            }
            for (const auto& id : ids) plugin_entry(w, rows, out, id);
        }
    }
    // Handed over last, when every row has been added and filled in.
    b.into(out.sections);
}

}  // namespace zyv::settings_window
