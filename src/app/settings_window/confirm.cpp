/*
 * Builds the view of the settings window's one confirmation dialog and carries out the choice made
 * in it. A pending confirmation holds the kind and that kind's data, and both halves switch on the
 * kind. The view is a map of texts and buttons, and each button bears a choice number: -1 cancels,
 * 0 and 1 confirm. The same number comes back to run_confirmed, which passes the work to a page's
 * function or to the library. It does not test for -1, so it must be called for a confirming
 * choice only. Whether there are two ways to confirm depends on a package's shaders or on imported
 * listens.
 */
#include "app/settings_window/confirm.h"

#include <QVariantList>

#include <algorithm>

#include "app/settings_window/library_page.h"
#include "app/settings_window/plugins_page/plugins_page.h"
#include "app/settings_window/subsonic_editor.h"
#include "app/settings_window/workspace_page.h"
#include "app/workspace/workspace_dialog.h"
#include "app/workspaces/package_store.h"
#include "i18n/messages.h"
#include "panel_kit/text/qt_text.h"
#include "services/catalogue/library.h"

namespace zyv::settings_window {

namespace {

using panel_kit::qt_text;

// Listens came from an import: the history dialog offers two clears.
std::uint64_t imported_listens(const SettingsWindow& w) {
    // The pair holds the total first and the imported listens second. While no counts are stored
    // the answer is 0, which leaves the clear dialog with one confirming button.
    const auto& counts = w.record().listen_counts;
    return counts ? counts->second : 0;
}

// `label_id` is a message id, looked up here; `choice` is the number run_confirmed later receives.
QVariantMap button(const std::string& label_id, int choice, bool primary) {
    return {{QStringLiteral("label"), qt_text(i18n::tr(label_id))},
            {QStringLiteral("choice"), choice},
            {QStringLiteral("primary"), primary}};
}

// Applying the package would run a shader, or one waits for approval.
bool shaders_at_stake(const PendingConfirm& confirm) {
    return confirm.summary.uses_shaders || !confirm.summary.unapproved.empty();
}

// Lines that are absent are dropped, so they leave no blank row; the others keep their order.
QVariantList texts(const std::vector<std::optional<std::string>>& lines) {
    QVariantList out;
    for (const auto& line : lines)
        if (line) out.push_back(qt_text(*line));
    return out;
}

// The apply dialog of a package: its lines around the body, and one or two
// ways to confirm as shaders are at stake.
void apply_view(const PendingConfirm& confirm, std::string& title, std::string& body,
                QVariantList& buttons, QVariantMap& view) {
    // Works on the caller's values: `buttons` already holds Cancel, and the confirming buttons are
    // added after it.
    const auto& d = confirm.summary;
    // A built-in package is asked about by the title its row shows; an
    // imported one by the name its file gives.
    const std::string name =
        confirm.imported ? confirm.name : workspaces::workspace_title(confirm.name);
    title = i18n::tr(
        confirm.imported ? "workspace-apply-imported-title" : "workspace-dialog-apply-title",
        {{"name", name}});
    body = i18n::tr(confirm.imported ? "settings-confirm-apply-imported-body"
                                     : "settings-confirm-apply-body");
    view.insert(QStringLiteral("lines"), texts({d.byline, d.blurb, d.missing_plugins}));
    std::optional<std::string> count;
    // Two waiting shaders named A and B give the count 2 and the names "A, B".
    if (!d.unapproved.empty()) {
        std::string names;
        for (const auto& shader : d.unapproved) names += (names.empty() ? "" : ", ") + shader.first;
        count = i18n::tr("workspace-apply-shader-count",
                         {{"count", double(d.unapproved.size())}, {"names", names}});
    }
    // A shader waiting for approval also puts shaders at stake, so the count line never stands
    // without the body that explains it.
    const bool at_stake = shaders_at_stake(confirm);
    std::optional<std::string> shaders_body;
    if (at_stake)
        shaders_body = i18n::tr(d.unapproved.empty() ? "workspace-apply-shaders-plain-body"
                                                     : "workspace-apply-shaders-approve-body");
    view.insert(QStringLiteral("after"), texts({d.screen_shader}));
    // The hint goes with the screen shader's line: without that shader the view has no "hint"
    // entry at all.
    if (d.screen_shader) {
        QVariantList parts;
        for (const auto& part : workspace::screen_shader_hint_parts())
            parts.push_back(QVariantMap{{QStringLiteral("text"), qt_text(part.text)},
                                        {QStringLiteral("chip"), part.chip}});
        view.insert(QStringLiteral("hint"), parts);
    }
    view.insert(QStringLiteral("closing"), texts({count, shaders_body}));
    if (!at_stake) {
        buttons.push_back(button("workspace-dialog-apply", 0, true));
        return;
    }
    // Choice 0 leaves the shaders out and choice 1 brings them. The label of the second speaks of
    // approving when at least one shader still waits for it.
    buttons.push_back(button("workspace-dialog-without-shaders", 0, false));
    buttons.push_back(button(
        d.unapproved.empty() ? "workspace-dialog-with-shaders" : "workspace-dialog-approve-apply",
        1, true));
}

}  // namespace

// Kinds other than applying a package and clearing listens have one way to confirm.
int confirm_choices(const SettingsWindow& w, const PendingConfirm& confirm) {
    using K = PendingConfirm::Kind;
    if (confirm.kind == K::ApplyWorkspace) return shaders_at_stake(confirm) ? 2 : 1;
    return confirm.kind == K::ClearListens && imported_listens(w) > 0 ? 2 : 1;
}

// Cancel is put in first, the kind adds its own entries and buttons, and the entries common to all
// kinds are inserted after the switch.
QVariantMap confirm_dialog_view(const SettingsWindow& w, const PendingConfirm& confirm) {
    using K = PendingConfirm::Kind;
    std::string title, body;
    QVariantList buttons{button("workspace-dialog-cancel", -1, false)};
    // Asked of confirm_choices instead of worked out again, so the buttons agree with the number
    // it reports.
    const bool two = confirm_choices(w, confirm) == 2;
    QVariantMap view;
    bool wide = two;
    switch (confirm.kind) {
        case K::ApplyWorkspace:
            apply_view(confirm, title, body, buttons, view);
            wide = two || confirm.summary.screen_shader.has_value();
            break;
        case K::OverwriteLayout:
            title = i18n::tr("workspace-dialog-overwrite-title", {{"name", confirm.name}});
            body = i18n::tr("workspace-layout-overwrite-body");
            buttons.push_back(button("workspace-dialog-overwrite", 0, true));
            break;
        case K::OverwriteWorkspace:
            title =
                i18n::tr("settings-confirm-overwrite-workspace-title", {{"name", confirm.name}});
            body = i18n::tr("settings-confirm-overwrite-workspace-body");
            buttons.push_back(button("workspace-dialog-overwrite", 0, true));
            break;
        case K::RemoveSubsonic:
            title = i18n::tr("settings-confirm-remove-subsonic-title", {{"name", confirm.name}});
            body = i18n::tr("settings-confirm-remove-subsonic-body");
            buttons.push_back(button("settings-common-remove", 0, true));
            break;
        // The plugin's card is optional. Without one the two lists stay empty, and run_confirmed
        // accepts nothing.
        case K::ApprovePlugin: {
            title = i18n::tr("settings-plugins-card-title", {{"name", confirm.name}});
            body = i18n::tr("settings-plugins-card-runs");
            QVariantList header, lines;
            if (confirm.card) {
                for (const auto& line : confirm.card->header) header.push_back(qt_text(line));
                for (const auto& line : confirm.card->body) lines.push_back(qt_text(line));
            }
            view.insert(QStringLiteral("lines"), header);
            view.insert(QStringLiteral("after"), lines);
            wide = true;
            buttons.push_back(button("settings-plugins-switch-on", 0, true));
            break;
        }
        case K::RemovePlugin: {
            title = i18n::tr("settings-plugins-remove-title", {{"name", confirm.name}});
            // A plugin that the window's list no longer names counts as having lost its folder,
            // and the body is worded for that.
            const auto& entries = w.record().plugins.entries;
            const bool folder_gone =
                std::none_of(entries.begin(), entries.end(),
                             [&](const auto& e) { return e.id == confirm.plugin; });
            body = i18n::tr(folder_gone ? "settings-plugins-remove-body-missing"
                                        : "settings-plugins-remove-body");
            buttons.push_back(button("settings-common-remove", 0, true));
            break;
        }
        case K::ClearEmbeddings:
            title = i18n::tr("settings-confirm-clear-embeddings-title", {{"model", confirm.model}});
            body = i18n::tr("settings-confirm-clear-embeddings-body");
            buttons.push_back(button("settings-confirm-clear", 0, true));
            break;
        case K::ClearMeasuredTempos:
            title = i18n::tr("settings-confirm-clear-measured-bpm-title");
            body = i18n::tr("settings-confirm-clear-measured-bpm-body");
            buttons.push_back(button("settings-confirm-clear", 0, true));
            break;
        case K::ClearListens: {
            title = i18n::tr("listens-clear-title");
            const auto& counts = w.record().listen_counts;
            // `two` needs more than 0 imported listens, so the counts are present here. With
            // counts of 1200 and 300 the body names 300 imported of 1200 in total.
            if (two) {
                body = i18n::tr("listens-clear-body", {{"imported", double(counts->second)},
                                                       {"total", double(counts->first)}});
                buttons.push_back(button("listens-clear-imported", 0, false));
                buttons.push_back(button("listens-clear-everything", 1, true));
            } else {
                // With no counts stored the body speaks of 0 listens. The inner message words the
                // number, and the outer one takes the result as its text.
                const double total = counts ? double(counts->first) : 0.0;
                body = i18n::tr("listens-clear-body-plain",
                                {{"listens", i18n::tr("listens-count", {{"count", total}})}});
                buttons.push_back(button("settings-confirm-clear", 0, true));
            }
            break;
        }
    }
    view.insert(QStringLiteral("title"), qt_text(title));
    view.insert(QStringLiteral("body"), qt_text(body));
    view.insert(QStringLiteral("wide"), wide);
    view.insert(QStringLiteral("buttons"), buttons);
    return view;
}

// The kinds of the first switch return from it; the others need the library and do nothing without
// one.
void run_confirmed(SettingsWindow& w, const PendingConfirm& confirm, int choice) {
    using K = PendingConfirm::Kind;
    switch (confirm.kind) {
        case K::ApplyWorkspace: confirm_apply_workspace(w, confirm, choice); return;
        case K::OverwriteLayout: confirm_overwrite_layout(w, confirm.name); return;
        case K::OverwriteWorkspace: confirm_overwrite_workspace(w, confirm.name); return;
        case K::ApprovePlugin:
            if (confirm.card) accept_plugin_card(w, *confirm.card);
            return;
        case K::RemovePlugin: accept_plugin_removal(w, confirm.plugin); return;
        default: break;
    }
    services::Library* library = w.context().library.data();
    if (!library) return;
    switch (confirm.kind) {
        case K::ClearEmbeddings: library->catalog_clear_vectors(confirm.model); break;
        case K::ClearMeasuredTempos: library->catalog_clear_tempos(); break;
        case K::RemoveSubsonic: remove_subsonic_source(w, confirm.editor); break;
        // With 300 imported listens choice 0 passes false and choice 1 passes true. With none
        // imported the dialog has one button, choice 0, and that passes true.
        case K::ClearListens:
            // Choice 0 keeps the history's own listens only while some were imported.
            library->catalog_clear_listens(choice == 1 || imported_listens(w) == 0);
            break;
        default: break;
    }
}

}  // namespace zyv::settings_window
