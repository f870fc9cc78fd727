// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/workspace_page.h"

#include <algorithm>
#include <cstdio>

#include <QDate>
#include <QLocale>
#include <QPointer>
#include <QVariantList>

#include "app/settings_window/page_dispatch.h"
#include "app/settings_window/workspace_files.h"
#include "app/settings_window/workspace_tree.h"
#include "app/workspace/named_layouts.h"
#include "app/workspace/package_apply.h"
#include "app/workspace/window_state.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_list.h"
#include "app/workspaces/package_store.h"
#include "core/settings/paths.h"
#include "core/store/look_apply.h"
#include "core/store/record_helpers.h"
#include "core/store/settings_changes.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "i18n/text_util.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_kit/text/panel_kind_title.h"
#include "panel_kit/text/qt_text.h"
#include "panels/catalog/panel_catalog.h"

namespace zyv::settings_window {

using Kind = panel_api::SettingRow::Kind;

namespace {

using panel_kit::qt_text;

std::string trimmed(std::string_view s) {
    return std::string(i18n::text::trim(s));
}

// The five texts of a card the user edits, with their label and placeholder.
struct CardField {
    // `text` is the stable key of the field: card_field turns it into the input's id, and the
    // read-only line is called "card-line:" plus the same text. `member` points at the string to
    // read or write.
    const char* text;
    std::string core::WorkspaceMeta::*member;
    const char* label;
    const char* placeholder;
};
// This one table drives the inputs, the read-only lines, and the filling, saving and clearing of
// the drafts, so an entry added here takes part in all of them. Its order is the order on the
// card.
constexpr CardField kCardFields[] = {
    {"author", &core::WorkspaceMeta::author, "settings-workspace-card-author",
     "settings-workspace-card-author-placeholder"},
    {"description", &core::WorkspaceMeta::description, "settings-workspace-card-description",
     "settings-workspace-card-description-placeholder"},
    {"website", &core::WorkspaceMeta::website, "settings-workspace-card-website",
     "settings-workspace-card-website-placeholder"},
    {"version", &core::WorkspaceMeta::version, "settings-workspace-card-version",
     "settings-workspace-card-version-placeholder"},
    {"license", &core::WorkspaceMeta::license, "settings-workspace-card-license",
     "settings-workspace-card-license-placeholder"},
};

bool meta_is_empty(const core::WorkspaceMeta& m) {
    return m == core::WorkspaceMeta{};
}

QVariantMap small_button(const std::string& id, const char* label_id, const char* icon,
                         bool enabled) {
    return element_button(id, label_id, icon, enabled);
}

// The label is present but empty, so the button has the same shape of map as one with a text.
QVariantMap icon_only(const std::string& id, const char* icon, bool enabled = true) {
    return {{QStringLiteral("id"), qt_text(id)},
            {QStringLiteral("label"), QString()},
            {QStringLiteral("icon"), QString::fromLatin1(icon)},
            {QStringLiteral("enabled"), enabled}};
}

// The `id` is what the row's action later compares, so it has to match the strings tested there,
// such as "primary" and "mini".
QVariantMap chip(const std::string& id, const char* label_id, bool active) {
    return {{QStringLiteral("id"), qt_text(id)},
            {QStringLiteral("label"), qt_text(i18n::tr(label_id))},
            {QStringLiteral("active"), active}};
}

// Takes the list by value, so the shared keyword lists stay as they are while one row gets its own
// name as an extra search word.
std::vector<std::string> with(std::vector<std::string> words, const std::string& more) {
    words.push_back(more);
    return words;
}

// A row of the page's own: `id` unique on the page, `label` shown as is.
panel_api::SettingRow* own_row(panel_api::SectionBuilder& b, const char* catalogue_id,
                               std::vector<std::string> words, std::string id, std::string label) {
    // Many rows share one catalogue id, for example every workspace row, so the id is replaced by
    // the caller's. Extras and actions are looked up by row id, and two rows with the same one
    // would overwrite each other's. The builder may give no row; that null is passed on.
    auto* row = b.add(Kind::Custom, catalogue_id, std::move(words));
    if (!row) return nullptr;
    row->id = std::move(id);
    row->label = std::move(label);
    row->description.reset();
    return row;
}

// A text field kept in the window's fields under `field`.
void name_field(SettingsWindow& w, PageOut& out, panel_api::SettingRow* row,
                std::string_view field, const char* placeholder_id, std::string label = {}) {
    // Accepts null so that callers can hand over the result of `add` directly.
    if (!row) return;
    row->id = std::string(field);
    row->description.reset();
    // Indexing creates an empty entry the first time a field is shown. The row's id is the same
    // string as the key of its entry.
    row->text = w.record().fields[std::string(field)];
    // The setter owns a copy of the key, because `field` may view a temporary such as the result
    // of card_field. The window is held by reference, so the row must not outlive it.
    row->set_text = [&w, field = std::string(field)](const std::string& text) {
        w.record().fields[field] = text;
    };
    QVariantMap extra{{QStringLiteral("placeholder"), qt_text(i18n::tr(placeholder_id))}};
    if (!label.empty()) extra.insert(QStringLiteral("label"), qt_text(label));
    element(out, row, "field", std::move(extra));
}

workspace::Workspace* window_of(SettingsWindow& w) {
    // Null when there is no workspace window. Callers must test it each time they act, since the
    // page can stay up longer than that window.
    return w.record().workspace.data();
}

// ---- workspaces

const std::vector<std::string> kWorkspaceWords = {"look",   "bundle", "theme",
                                                  "import", "export", "apply"};

// The parts of the open card, in order, each one row of the page; `parts`
// gets their ids.
void card_parts(SettingsWindow& w, panel_api::SectionBuilder& b, PageOut& out,
                const std::string& name, std::vector<std::string>& parts) {
    // The card takes one of three forms: inputs with a Save button when it is editable, a single
    // note when the record is empty, otherwise one line for each filled text. The first and the
    // last may end with a date line.
    auto& r = w.record();
    const auto words = with(kWorkspaceWords, name);
    // Notes the row's id for card_rows and passes the row through, null included, so it can wrap a
    // call in place.
    auto part = [&parts](panel_api::SettingRow* row) {
        if (row) parts.push_back(row->id);
        return row;
    };
    if (r.card_editable) {
        note(out,
             part(own_row(b, "settings-workspace-card-hint", words, "card-hint",
                          i18n::tr("settings-workspace-card-hint"))),
             "faint");
        for (const CardField& f : kCardFields) {
            auto* row = b.add(Kind::Custom, f.label, words);
            name_field(w, out, row, card_field(f.text), f.placeholder, i18n::tr(f.label));
            // Has to follow name_field, which replaces the catalogue id with the field's key;
            // noted earlier, the id would match no entry in the extras.
            part(row);
        }
        if (auto* row = part(own_row(b, "settings-workspace-card-save", words, "card-save", ""))) {
            element(out, row, "actions",
                    {{QStringLiteral("buttons"),
                      QVariantList{small_button("save", "settings-workspace-card-save",
                                                "icons/check.svg", true)}}});
            // The button id is ignored because this row has just the one button.
            out.actions[row->id] = [&w](const std::string&) { save_workspace_card(w); };
        }
    } else if (meta_is_empty(r.open_card)) {
        note(out,
             part(own_row(b, "settings-workspace-card-empty", words, "card-empty",
                          i18n::tr("settings-workspace-card-empty"))),
             "faint");
        // Leaves before the date line, so an empty card shows its note alone.
        return;
    } else {
        // A copy, so that the description put in for display does not reach `open_card`. The blurb
        // is looked up with a flag saying whether the name is not a stored workspace, and replaces
        // the description only when there is one.
        core::WorkspaceMeta shown = r.open_card;
        if (auto blurb = workspaces::workspace_blurb(name, shown.description,
                                                     !workspaces::workspace_is_stored(name)))
            shown.description = *blurb;
        // Every line knows every label: a language whose label runs past the
        // column widens it for all of them, so the values still line up.
        QStringList labels;
        for (const CardField& f : kCardFields) labels << qt_text(i18n::tr(f.label));
        for (const CardField& f : kCardFields) {
            const std::string value = trimmed(shown.*f.member);
            if (value.empty()) continue;
            // A value that runs long (a description) wraps beside its label.
            element(
                out,
                part(own_row(b, f.label, words, std::string("card-line:") + f.text,
                             i18n::tr(f.label))),
                "card-line",
                {{QStringLiteral("value"), qt_text(value)}, {QStringLiteral("labels"), labels}});
        }
    }
    // Reads the card as it was loaded or last saved, not the drafts in the inputs.
    if (auto line = card_date_line(r.open_card))
        note(out,
             part(own_row(b, "settings-workspace-section-workspaces", words, "card-dates", *line)),
             "faint");
}

// The card under its workspace's row: indented, its parts 8 px apart and
// 8 px of room below the last.
void card_rows(SettingsWindow& w, panel_api::SectionBuilder& b, PageOut& out,
               const std::string& name) {
    // The spacing is added in a second pass, because which part is last is known only once all of
    // them exist. With three parts, the first two get `gapAfter` and the third gets `padBelow`.
    std::vector<std::string> parts;
    card_parts(w, b, out, name, parts);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // A part without extras is skipped rather than given a new map.
        auto it = out.extras.find(parts[i]);
        if (it == out.extras.end()) continue;
        it->second.insert(QStringLiteral("inset"), 30);
        if (i + 1 < parts.size())
            it->second.insert(QStringLiteral("gapAfter"), 8);
        else
            it->second.insert(QStringLiteral("padBelow"), 8);
    }
}

void workspaces_section(SettingsWindow& w, const panel_kit::SettingsSearch& search,
                        PageOut& out) {
    auto& r = w.record();
    panel_api::SectionBuilder b(search, "settings-workspace-section-workspaces",
                                "icons/app-window.svg");
    // Enabled even without a workspace window, unlike the layouts' button: save_current_workspace
    // passes a null window on and still saves.
    b.button({"workspace-save-current", i18n::tr("workspace-save-current"), "icons/download.svg",
              true, [&w] { save_current_workspace(w); }});
    b.button({"workspace-import", i18n::tr("workspace-import"), "icons/download.svg", true,
              [&w] { start_workspace_import(w); }});
    note(out, b.add(Kind::Custom, "settings-workspace-hint", kWorkspaceWords), "muted");
    name_field(w, out, b.add(Kind::Custom, "settings-workspace-name-placeholder", kWorkspaceWords),
               kWorkspaceNameField, "settings-workspace-name-placeholder");
    // Taken once per build. The buttons and the actions below share this value, so they agree with
    // each other until the page is built again.
    const bool open = window_of(w) != nullptr;
    const auto entries = workspaces::list_workspaces();
    for (const auto& e : entries) {
        // The row shows and is searched by the title, while its id uses the name, which is also
        // what the actions take.
        auto* row = own_row(b, "settings-workspace-section-workspaces",
                            with(kWorkspaceWords, e.title), "workspace-row:" + e.name, e.title);
        if (!row) continue;
        // The author given by the entry wins. The fallback is the map kept in the record, so
        // building the page does not read every package again.
        std::optional<std::string> author = e.author;
        if (!author)
            if (auto it = r.workspace_authors.find(e.name); it != r.workspace_authors.end())
                author = it->second;
        const bool expanded = r.expanded_workspace == e.name;
        QVariantList buttons{small_button("apply", "workspace-dialog-apply", "icons/check.svg", open)};
        // A built-in workspace offers Apply alone; the other buttons would write, remove or export
        // a stored package.
        if (!e.builtin) {
            buttons.push_back(
                small_button("export", "workspace-dialog-export", "icons/upload.svg", true));
            buttons.push_back(small_button("overwrite", "workspace-dialog-overwrite",
                                           "icons/refresh-cw.svg", open));
            buttons.push_back(icon_only("delete", "icons/trash-2.svg"));
        }
        QVariantMap extra{
            {QStringLiteral("chevron"),
             QString::fromLatin1(expanded ? "icons/chevron-down.svg" : "icons/chevron-right.svg")},
            {QStringLiteral("buttons"), buttons}};
        if (author)
            extra.insert(QStringLiteral("byline"),
                         qt_text(i18n::tr("workspace-byline-author", {{"author", *author}})));
        if (e.builtin)
            extra.insert(QStringLiteral("badge"), qt_text(i18n::tr("settings-common-built-in")));
        element(out, row, "list-row", std::move(extra));
        // Name and flags are captured by value because `entries` is gone when a button is pressed.
        // Each branch repeats the condition its button was built with. Apply and overwrite only
        // ask here, and the work is done by confirm_apply_workspace and
        // confirm_overwrite_workspace; the rest act at once.
        out.actions[row->id] = [&w, name = e.name, built_in = e.builtin,
                                open](const std::string& id) {
            if (id == "chevron") toggle_workspace_card(w, name, built_in);
            else if (id == "apply" && open)
                w.ask({PendingConfirm::Kind::ApplyWorkspace, {}, name,
                       workspaces::describe_workspace_by_name(name), false});
            else if (id == "export" && !built_in) export_workspace(w, name);
            else if (id == "overwrite" && open && !built_in)
                w.ask({PendingConfirm::Kind::OverwriteWorkspace, {}, name, {}, false});
            else if (id == "delete" && !built_in) delete_workspace(w, name);
        };
        // Added straight after its row so that it appears beneath it. A row the builder did not
        // give was skipped above, and its card with it.
        if (expanded) card_rows(w, b, out, e.name);
    }
    // Depends on the list itself, not on the rows shown, so a search without matches does not
    // claim that there are no workspaces.
    if (entries.empty()) note(out, b.add(Kind::Custom, "settings-workspace-empty", kWorkspaceWords), "muted");
    b.into(out.sections);
}

// ---- layouts

const std::vector<std::string> kLayoutWords = {"preset", "dock", "panels", "mini", "primary", "save"};

void layouts_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out,
                     const core::Settings& settings) {
    auto& r = w.record();
    panel_api::SectionBuilder b(search, "settings-workspace-section-layouts",
                                "icons/layout-grid.svg");
    // The layout is taken from the workspace window: none open, nothing to save.
    b.button({"workspace-save-current", i18n::tr("workspace-save-current"), "icons/download.svg",
              window_of(w) != nullptr, [&w] { save_current_layout(w); }});
    b.button({"workspace-import", i18n::tr("workspace-import"), "icons/download.svg", true,
              [&w] { start_layout_import(w); }});
    note(out, b.add(Kind::Custom, "settings-workspace-layouts-hint", kLayoutWords), "muted");
    name_field(w, out, b.add(Kind::Custom, "settings-workspace-layout-name-placeholder", kLayoutWords),
               kLayoutNameField, "settings-workspace-layout-name-placeholder");
    // As for the workspaces, the value is fixed for this build and shared by the buttons and the
    // actions.
    const bool open = window_of(w) != nullptr;
    for (const auto& layout : settings.look.bundle.layouts) {
        auto* row = own_row(b, "settings-workspace-section-layouts",
                            with(kLayoutWords, layout.name), "preset-row:" + layout.name,
                            layout.name);
        if (!row) continue;
        // The chips compare with the role copies in the record, not with `settings`, so
        // toggle_role must keep both in step. One layout may hold both roles, and then both chips
        // are lit.
        element(out, row, "list-row",
                {{QStringLiteral("chips"),
                  QVariantList{chip("primary", "settings-workspace-role-primary",
                                    r.primary_layout == layout.name),
                               chip("mini", "settings-workspace-role-mini",
                                    r.mini_layout == layout.name)}},
                 {QStringLiteral("buttons"),
                  QVariantList{
                      small_button("apply", "workspace-dialog-apply", "icons/check.svg", open),
                      small_button("export", "workspace-dialog-export", "icons/upload.svg", true),
                      small_button("overwrite", "workspace-dialog-overwrite",
                                   "icons/refresh-cw.svg", open),
                      icon_only("delete", "icons/trash-2.svg")}}});
        // Apply needs no test of `open`, since apply_layout looks for the window itself. Overwrite
        // does need it, because its question would make no sense without a layout to take.
        out.actions[row->id] = [&w, name = layout.name, open](const std::string& id) {
            if (id == "primary") toggle_primary_role(w, name);
            else if (id == "mini") toggle_mini_role(w, name);
            else if (id == "apply") apply_layout(w, name);
            else if (id == "export") export_layout(w, name);
            else if (id == "overwrite" && open)
                w.ask({PendingConfirm::Kind::OverwriteLayout, {}, name, {}, false});
            else if (id == "delete") delete_layout(w, name);
        };
    }
    if (settings.look.bundle.layouts.empty())
        note(out, b.add(Kind::Custom, "settings-workspace-layouts-empty", kLayoutWords), "muted");
    b.into(out.sections);
}

// ---- presets

void preset_rows(SettingsWindow& w, panel_api::SectionBuilder& b, PageOut& out,
                 const std::vector<core::PanelPreset>& presets, bool global,
                 const std::vector<std::string>& words) {
    // Serves both preset pools. `global` chooses the id prefix, the catalogue entry and the pool
    // to delete from, so it has to match the list passed in.
    for (const auto& preset : presets) {
        // The prefix keeps the pools apart: a preset "Clock" in each gives
        // "global-preset-row:Clock" and "panel-preset-row:Clock".
        const std::string id =
            std::string(global ? "global-preset-row:" : "panel-preset-row:") + preset.name;
        auto* row = own_row(b, global ? "settings-workspace-section-global-presets"
                                      : "settings-workspace-section-panel-presets",
                            with(words, preset.name), id, preset.name);
        if (!row) continue;
        // A preset whose panel kind is not recognised is still listed, with the copy icon and an
        // "unknown" title, so that it can be deleted. A known kind that has no catalogue item
        // keeps that icon but gets its own title.
        const auto kind = core::panel_name_of(preset);
        std::string icon = "icons/copy.svg";
        if (kind)
            if (const auto* item = panels::panel_catalog_item(*kind)) icon = std::string(item->icon);
        const std::string title = kind ? panel_kit::panel_kind_title(*kind)
                                       : i18n::tr("settings-workspace-panel-preset-unknown-kind");
        element(
            out, row, "list-row",
            {{QStringLiteral("icon"), qt_text(icon)},
             {QStringLiteral("kind"), qt_text(title)},
             {QStringLiteral("buttons"), QVariantList{icon_only("delete", "icons/trash-2.svg")}}});
        // Removes by name when pressed, not by position, so it does not matter if the list has
        // changed since the row was built.
        out.actions[row->id] = [&w, name = preset.name, global](const std::string& id) {
            if (id != "delete") return;
            core::update_settings([&](core::Settings& s) {
                core::remove_panel_preset(
                    s, global ? core::PresetPool::global : core::PresetPool::workspace, name);
            });
            (void)w;
        };
    }
}

void panel_presets_section(SettingsWindow& w, const panel_kit::SettingsSearch& search,
                           PageOut& out, const core::Settings& settings) {
    const std::vector<std::string> words = {"panel", "preset", "saved", "configured", "add panel"};
    panel_api::SectionBuilder b(search, "settings-workspace-section-panel-presets",
                                "icons/copy.svg");
    // The whole line depends on this one row: when the builder gives none, the segments are not
    // made either.
    if (auto* row = b.add(Kind::Custom, "settings-workspace-panel-presets-hint-before", words)) {
        row->id = "panel-presets-hint";
        row->label = i18n::tr("settings-workspace-panel-presets-hint-before");
        row->description.reset();
        // The kit's hint line: running text with the menu entries as chips.
        const auto words = [](const std::string& text) {
            return QVariantMap{{QStringLiteral("text"), qt_text(text)}};
        };
        const auto chip = [](const std::string& text) {
            return QVariantMap{{QStringLiteral("key"), qt_text(text)}};
        };
        element(out, row, "hint-line",
                {{QStringLiteral("segments"),
                  QVariantList{words(i18n::tr("settings-workspace-panel-presets-hint-before")),
                               chip(i18n::tr("workspace-context-add-panel")),
                               words(i18n::tr("workspace-hint-then")),
                               chip(i18n::tr("menu-panels-presets")),
                               words(i18n::tr("settings-workspace-panel-presets-hint-after"))}}});
    }
    // Here `words` is the keyword list again; inside the block above, the same name is a lambda.
    preset_rows(w, b, out, settings.look.bundle.panel_presets, false, words);
    if (settings.look.bundle.panel_presets.empty())
        note(out, b.add(Kind::Custom, "settings-workspace-panel-presets-empty", words), "muted");
    b.into(out.sections);
}

void global_presets_section(SettingsWindow& w, const panel_kit::SettingsSearch& search,
                            PageOut& out, const core::Settings& settings) {
    const std::vector<std::string> words = {"panel", "preset", "global", "shared", "everywhere"};
    panel_api::SectionBuilder b(search, "settings-workspace-section-global-presets",
                                "icons/globe.svg");
    note(out, b.add(Kind::Custom, "settings-workspace-global-presets-hint", words), "muted");
    // These presets come from `settings.presets`, whereas the section before reads the look's
    // bundle. The `true` must go with that list, or Delete would search the wrong pool.
    preset_rows(w, b, out, settings.presets.panel_presets, true, words);
    if (settings.presets.panel_presets.empty())
        note(out, b.add(Kind::Custom, "settings-workspace-global-presets-empty", words), "muted");
    b.into(out.sections);
}

void composition_section(SettingsWindow& w, const panel_kit::SettingsSearch& search,
                         PageOut& out) {
    const std::vector<std::string> words = {"dock", "panels", "tree", "splits", "tabs", "layout"};
    panel_api::SectionBuilder b(search, "settings-workspace-section-composition",
                                "icons/layout-dashboard.svg");
    note(out, b.add(Kind::Custom, "settings-workspace-composition-hint", words), "muted");
    // The rows are made from the live window, not from a saved layout, so without one there is
    // only the note.
    if (workspace::Workspace* ws = window_of(w))
        composition_rows(w, *ws, b, out, words);
    else
        note(out, b.add(Kind::Custom, "settings-workspace-composition-closed", words), "muted");
    b.into(out.sections);
}

// Sends the record's copies, so these have to be changed before the call. Without a window nothing
// is sent.
void push_layout_roles(SettingsWindow& w) {
    if (workspace::Workspace* ws = window_of(w)) {
        ws->set_package_layout_names(w.record().primary_layout, w.record().mini_layout);
        ws->refresh_view();
    }
}

// Flips a role copy between this layout and none, stores it and tells the window.
void toggle_role(SettingsWindow& w, const std::string& name, bool primary) {
    // Pressing the chip of the current holder clears the role, and any other layout takes it over:
    // with "Wide" as primary, pressing "Wide" leaves none and pressing "Tall" makes it "Tall". The
    // order is record, settings, window; the last step reads the first.
    auto& r = w.record();
    std::optional<std::string>& copy = primary ? r.primary_layout : r.mini_layout;
    if (copy == name) copy.reset();
    else copy = name;
    core::update_settings([&](core::Settings& s) {
        (primary ? s.look.bundle.primary_layout : s.look.bundle.mini_layout) = copy;
    });
    push_layout_roles(w);
}

// The picked path's export, once the picker answered.
template <class Text>
void export_to_pick(SettingsWindow& w, std::string file_name, Text text, std::string what) {
    // The text is complete before the picker opens, so the file holds the layout as it was when
    // Export was pressed. The callback keeps no reference to the window and may therefore answer
    // after it has closed. A cancelled pick writes nothing.
    if (!w.seams().pick_save) return;
    w.seams().pick_save(std::move(file_name),
                        [text = std::move(text), what = std::move(what)](
                            std::optional<std::filesystem::path> path) {
                            if (path) write_export(*path, text, what);
                        });
}

}  // namespace

// The prefix separates the card's drafts from the page's other fields in the same map: "author"
// becomes "card:author".
std::string card_field(std::string_view text) {
    return "card:" + std::string(text);
}

// Opens every stored package, so it is called when the window's state is read and after changes to
// the packages, not on each build. Entries without a path, unreadable packages and blank authors
// are left out; a name missing from the map simply has no byline.
std::map<std::string, std::string> stored_workspace_authors() {
    std::map<std::string, std::string> out;
    for (const auto& e : workspaces::scan_workspace_folder(core::workspaces_dir())) {
        if (!e.path) continue;
        auto bundle = workspaces::read_workspace_package(*e.path);
        if (!bundle) continue;
        std::string author = trimmed(bundle->meta.author);
        if (!author.empty()) out[e.name] = std::move(author);
    }
    return out;
}

// Fills what the page and its actions take from the record. It has to run before the page is
// built, or the chips, the bylines and the window-dependent buttons would show old values.
void read_workspace_state(SettingsWindow& w, const core::Settings& settings) {
    auto& r = w.record();
    r.workspace_authors = stored_workspace_authors();
    r.primary_layout = settings.look.bundle.primary_layout;
    r.mini_layout = settings.look.bundle.mini_layout;
    r.workspace = workspace::first_workspace_window();
}

// The settings are loaded once and handed to the sections that list from them, so those show the
// same state. The sections only describe rows and store callbacks; the changes happen in the
// functions further down, when a row's action or a confirmation runs.
void workspace_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    const core::Settings settings = core::load_settings();
    workspaces_section(w, search, out);
    layouts_section(w, search, out, settings);
    panel_presets_section(w, search, out, settings);
    global_presets_section(w, search, out, settings);
    composition_section(w, search, out);
}

// There are three outcomes: a text of another form comes back untouched, a date that does not
// exist comes back zero-padded, and a real one is written out in the current language.
std::string format_stored_date(const std::string& text) {
    // Year (signed), month and day of one or two digits each, split by "-".
    const std::string t = trimmed(text);
    // A leading sign is stepped over so that it is not taken for a separator. In "-44-3-15" the
    // search starts at 1 and finds the dashes at 3 and 5, which gives 44, 3 and 15; the sign is
    // applied to the year afterwards.
    const std::size_t sign = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    const std::size_t d1 = t.find('-', sign);
    const std::size_t d2 = d1 == std::string::npos ? d1 : t.find('-', d1 + 1);
    // Exactly two separators are required. "2024-05" and "2024-05-01-2" are both returned as they
    // came, surrounding white space included.
    if (d2 == std::string::npos || t.find('-', d2 + 1) != std::string::npos) return text;
    const auto digits = [](std::string_view s, std::size_t most) {
        // The length limit also protects the conversions below: nine digits are at most 999999999,
        // which fits an int, so std::stoi cannot go out of range.
        return !s.empty() && s.size() <= most &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view year = std::string_view(t).substr(sign, d1 - sign);
    const std::string_view month = std::string_view(t).substr(d1 + 1, d2 - d1 - 1);
    const std::string_view day = std::string_view(t).substr(d2 + 1);
    if (!digits(year, 9) || !digits(month, 2) || !digits(day, 2)) return text;
    const int y = (sign && t[0] == '-' ? -1 : 1) * std::stoi(std::string(year));
    const int m = std::stoi(std::string(month)), dd = std::stoi(std::string(day));
    const QDate date(y, m, dd);
    // The digits were fine but the calendar has no such day: "2024-2-30" becomes "2024-02-30".
    if (!date.isValid()) {
        char padded[32];
        std::snprintf(padded, sizeof padded, "%d-%02d-%02d", y, m, dd);
        return padded;
    }
    QString code = QString::fromUtf8(i18n::current_locale_code().data(),
                                     qsizetype(i18n::current_locale_code().size()));
    // Turns a code such as "pt-BR" into "pt_BR", the underscore form of a QLocale name.
    code.replace(QLatin1Char('-'), QLatin1Char('_'));
    return QLocale(code).toString(date, QLocale::LongFormat).toStdString();
}

// A date of nothing but white space counts as missing. The case with both dates is tested first,
// since either of the later ones would also match it and drop a date.
std::optional<std::string> card_date_line(const core::WorkspaceMeta& meta) {
    const std::string created = trimmed(meta.created), updated = trimmed(meta.updated);
    if (!created.empty() && !updated.empty())
        return i18n::tr("settings-workspace-card-created-updated",
                        {{"created", format_stored_date(created)},
                         {"updated", format_stored_date(updated)}});
    if (!updated.empty())
        return i18n::tr("settings-workspace-card-updated", {{"date", format_stored_date(updated)}});
    if (!created.empty())
        return i18n::tr("settings-workspace-card-created", {{"date", format_stored_date(created)}});
    return std::nullopt;
}

// ---- workspaces

void save_current_workspace(SettingsWindow& w) {
    auto& r = w.record();
    // The typed name is trimmed before any use, so a blank one does nothing and " Night " is
    // looked up and saved as "Night".
    const std::string name = trimmed(r.fields[std::string(kWorkspaceNameField)]);
    if (name.empty()) return;
    workspace::Workspace* ws = window_of(w);
    // Runs before the package is written and also before the question, and
    // confirm_overwrite_workspace does it again, as the window may have changed while the question
    // was open.
    if (ws) workspace::persist_window_state(*ws);
    // A name in use is not written here. The input keeps its text while the question is open, and
    // the confirmation clears it.
    if (workspace::workspace_package_exists(name)) {
        w.ask({PendingConfirm::Kind::OverwriteWorkspace, {}, name, {}, false});
        return;
    }
    workspace::save_workspace_package_as(name, ws);
    r.fields[std::string(kWorkspaceNameField)].clear();
    r.workspace_authors = stored_workspace_authors();
}

// Opens the card of `name`, or closes it when it is the open one. At most one card is open,
// because opening first closes whatever was there.
void toggle_workspace_card(SettingsWindow& w, const std::string& name, bool built_in) {
    auto& r = w.record();
    auto close = [&r] {
        r.expanded_workspace.reset();
        r.open_card = {};
        r.card_editable = false;
        // The drafts go with the card, so unsaved text does not turn up in the next one opened.
        for (const CardField& f : kCardFields) r.fields.erase(card_field(f.text));
    };
    if (r.expanded_workspace == name) {
        close();
        return;
    }
    // Loaded before anything is closed: if the package cannot be read, the card already open
    // stays, along with its drafts.
    auto bundle = workspaces::load_workspace_package(name);
    if (!bundle) return;
    close();
    r.expanded_workspace = name;
    r.open_card = bundle->meta;
    r.card_editable = !built_in;
    // Only an editable card has drafts; a read-only one is drawn from `open_card`.
    if (r.card_editable)
        for (const CardField& f : kCardFields) r.fields[card_field(f.text)] = r.open_card.*f.member;
}

void save_workspace_card(SettingsWindow& w) {
    auto& r = w.record();
    if (!r.expanded_workspace || !r.card_editable) return;
    // The package is read again at this point, so just its card and name are replaced and the
    // remaining contents are those stored now, not those from when the card was opened.
    auto bundle = workspaces::load_workspace_package(*r.expanded_workspace);
    if (!bundle) return;
    // Starts from the loaded card because the inputs cover only the texts of kCardFields; built
    // from an empty one, the created and updated dates would be lost.
    core::WorkspaceMeta card = r.open_card;
    for (const CardField& f : kCardFields) card.*f.member = trimmed(r.fields[card_field(f.text)]);
    bundle->meta = card;
    bundle->name = *r.expanded_workspace;
    workspaces::save_workspace_bundle(core::workspaces_dir(), *bundle);
    // The record takes the saved values, and the inputs then show the trimmed texts. The authors
    // are read again afterwards because the byline may have changed.
    r.open_card = card;
    for (const CardField& f : kCardFields) r.fields[card_field(f.text)] = card.*f.member;
    r.workspace_authors = stored_workspace_authors();
}

void delete_workspace(SettingsWindow& w, const std::string& name) {
    auto& r = w.record();
    workspaces::delete_workspace_package(name);
    // The card is open under this name, so the call takes the closing path and loads nothing,
    // which is why it works after the package has been deleted.
    if (r.expanded_workspace == name) toggle_workspace_card(w, name, false);
    r.workspace_authors = stored_workspace_authors();
}

void export_workspace(SettingsWindow& w, const std::string& name) {
    auto bundle = workspaces::load_workspace_package(name);
    if (!bundle) return;
    // Made before the picker opens, from the package as it is now; the callback owns the text and
    // does not refer to the window.
    std::string text = workspace_export_text(std::move(*bundle));
    if (!w.seams().pick_save) return;
    // The size warning is for a file that is written: a cancelled pick says nothing.
    w.seams().pick_save(name + ".json", [text = std::move(text), name](
                                            std::optional<std::filesystem::path> path) {
        if (!path) return;
        warn_heavy_export(name, text.size());
        write_export(*path, text, "workspace " + name);
    });
}

void start_workspace_import(SettingsWindow& w) {
    if (!w.seams().pick_open) return;
    // The picker may answer after the window is gone, so the callback holds a guarded pointer and
    // not a reference.
    QPointer<SettingsWindow> self(&w);
    w.seams().pick_open([self](std::optional<std::filesystem::path> path) {
        if (!path) return;
        // The import itself does not need the window, so it runs before the check; only the
        // authors, the rebuild and the question do.
        auto summary = workspaces::continue_import({*path});
        if (!self) return;
        self->record().workspace_authors = stored_workspace_authors();
        // With no summary there is nothing to ask about applying, so the page is just built again.
        if (!summary) {
            self->rebuild();
            return;
        }
        // Copied out first, since the summary is moved into the question on the next line.
        const std::string name = summary->name;
        self->ask({PendingConfirm::Kind::ApplyWorkspace, {}, name, std::move(*summary), true});
    });
}

// ---- layouts

void toggle_primary_role(SettingsWindow& w, const std::string& name) {
    toggle_role(w, name, true);
}

void toggle_mini_role(SettingsWindow& w, const std::string& name) {
    toggle_role(w, name, false);
}

// Applied without a question, and ignored when there is no workspace window.
void apply_layout(SettingsWindow& w, const std::string& name) {
    if (workspace::Workspace* ws = window_of(w)) workspace::apply_named_layout(*ws, name);
}

void delete_layout(SettingsWindow& w, const std::string& name) {
    auto& r = w.record();
    // The record's role copies are cleared before push_layout_roles, which would otherwise hand
    // the window the name of a layout that no longer exists.
    if (r.primary_layout == name) r.primary_layout.reset();
    if (r.mini_layout == name) r.mini_layout.reset();
    core::update_settings([&](core::Settings& s) { core::delete_layout(s.look, name); });
    push_layout_roles(w);
}

void save_current_layout(SettingsWindow& w) {
    workspace::Workspace* ws = window_of(w);
    if (!ws) return;
    auto& r = w.record();
    const std::string name = trimmed(r.fields[std::string(kLayoutNameField)]);
    if (name.empty()) return;
    // Nothing is taken from the window yet: confirm_overwrite_layout makes its own dump if the
    // user agrees, so it stores the layout as it is at that moment.
    if (layout_name_taken(name)) {
        w.ask({PendingConfirm::Kind::OverwriteLayout, {}, name, {}, false});
        return;
    }
    // Without a dump nothing is saved, and the typed name stays in the input for another try.
    auto dump = workspace::dump_dock_layout(*ws);
    if (!dump) return;
    const auto size = workspace::window_content_size(*ws);
    core::update_settings([&](core::Settings& s) {
        core::append_layout(s.look, core::NamedLayout{name, std::move(*dump), size});
    });
    r.fields[std::string(kLayoutNameField)].clear();
}

// The layout is looked up by name when Export is pressed; one that has gone meanwhile opens no
// picker.
void export_layout(SettingsWindow& w, const std::string& name) {
    const core::Settings settings = core::load_settings();
    for (const auto& layout : settings.look.bundle.layouts)
        if (layout.name == name) {
            export_to_pick(w, name + ".json", layout_export_text(layout.dump), "layout " + name);
            return;
        }
}

void start_layout_import(SettingsWindow& w) {
    if (!w.seams().pick_open) return;
    QPointer<SettingsWindow> self(&w);
    w.seams().pick_open([self](std::optional<std::filesystem::path> path) {
        if (!path) return;
        // Saved whether or not the window is still there to show it.
        if (import_layout_file(*path) && self) self->rebuild();
    });
}

// ---- confirmed

void confirm_overwrite_layout(SettingsWindow& w, const std::string& name) {
    // The window is looked up again because it may have closed while the question was open; in
    // that case the saved layout keeps its old contents.
    if (workspace::Workspace* ws = window_of(w))
        if (auto dump = workspace::dump_dock_layout(*ws)) {
            const auto size = workspace::window_content_size(*ws);
            core::update_settings([&](core::Settings& s) {
                core::update_layout(s.look, name, std::move(*dump), size);
            });
        }
    // Cleared in every case, also when the question came from a row's Overwrite button and not
    // from the typed name.
    w.record().fields[std::string(kLayoutNameField)].clear();
}

void confirm_overwrite_workspace(SettingsWindow& w, const std::string& name) {
    auto& r = w.record();
    workspace::Workspace* ws = window_of(w);
    if (ws) workspace::persist_window_state(*ws);
    workspace::save_workspace_package_as(name, ws);
    r.fields[std::string(kWorkspaceNameField)].clear();
    r.workspace_authors = stored_workspace_authors();
    // Toggled twice on purpose: the first call closes the card and drops its drafts, the second
    // opens it again from the package just written. Without this it would go on showing the old
    // texts.
    if (r.expanded_workspace == name) {
        toggle_workspace_card(w, name, false);
        toggle_workspace_card(w, name, false);
    }
}

// `choice` matters only where shaders are involved: 0 applies the look without them, 1 approves
// the listed sources and keeps them, and any other value keeps them without approving. With no
// shaders at stake, 0 applies the package unchanged.
void confirm_apply_workspace(SettingsWindow& w, const PendingConfirm& confirm, int choice) {
    const auto& d = confirm.summary;
    const bool at_stake = d.uses_shaders || !d.unapproved.empty();
    // The approvals are given before the package is applied below, so they are already in place
    // when its shaders are taken up.
    if (choice == 1)
        for (const auto& shader : d.unapproved) panel_api::approve_shader_source(shader.second);
    const bool strip = at_stake && choice == 0;
    auto& r = w.record();
    if (workspace::Workspace* ws = window_of(w)) {
        // Loaded only to see that the package can still be read; apply_workspace_package is given
        // the name. On failure the function ends here, with the role copies as they were.
        if (!workspaces::load_workspace_package(confirm.name)) return;
        workspace::apply_workspace_package(*ws, confirm.name, strip, false);
    } else {
        // With no window to apply it to, the look is installed straight into the settings: local
        // paths are removed first, then the shaders if they were declined, and only the resulting
        // bundle is stored.
        auto loaded = workspaces::load_workspace_package(confirm.name);
        if (!loaded) return;
        core::WorkspaceBundle bundle = std::move(*loaded);
        core::strip_local_paths(bundle);
        if (strip) bundle = workspaces::bundle_without_shaders(std::move(bundle));
        core::update_settings([&](core::Settings& s) {
            core::install_look_bundle(s, bundle);
            // Layout edits stored earlier are dropped along with the look they were kept beside.
            s.look.layout_edits.clear();
        });
        // Uses the same stripped bundle that was stored, so the appearance pushed and the settings
        // agree.
        core::push_appearance(bundle);
    }
    // Applying a package can change the roles, so the record's copies are read back from the
    // settings; the chips on the page are drawn from them.
    const core::Settings settings = core::load_settings();
    r.primary_layout = settings.look.bundle.primary_layout;
    r.mini_layout = settings.look.bundle.mini_layout;
}

}  // namespace zyv::settings_window
