#include "app/settings_window/confirm.h"

#include <QVariantList>

#include "i18n/messages.h"
#include "services/catalogue/library.h"

namespace zyv::settings_window {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Listens came from an import: the history dialog offers two clears.
std::uint64_t imported_listens(const SettingsWindow& w) {
    const auto& counts = w.record().listen_counts;
    return counts ? counts->second : 0;
}

QVariantMap button(const std::string& label_id, int choice, bool primary) {
    return {{QStringLiteral("label"), q(i18n::tr(label_id))},
            {QStringLiteral("choice"), choice},
            {QStringLiteral("primary"), primary}};
}

}  // namespace

int confirm_choices(const SettingsWindow& w, const PendingConfirm& confirm) {
    using K = PendingConfirm::Kind;
    return confirm.kind == K::ClearListens && imported_listens(w) > 0 ? 2 : 1;
}

QVariantMap confirm_dialog_view(const SettingsWindow& w, const PendingConfirm& confirm) {
    using K = PendingConfirm::Kind;
    std::string title, body;
    QVariantList buttons{button("workspace-dialog-cancel", -1, false)};
    const bool two = confirm_choices(w, confirm) == 2;
    switch (confirm.kind) {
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
            if (two) {
                body = i18n::tr("listens-clear-body", {{"imported", double(counts->second)},
                                                       {"total", double(counts->first)}});
                buttons.push_back(button("listens-clear-imported", 0, false));
                buttons.push_back(button("listens-clear-everything", 1, true));
            } else {
                const double total = counts ? double(counts->first) : 0.0;
                body = i18n::tr("listens-clear-body-plain",
                                {{"listens", i18n::tr("listens-count", {{"count", total}})}});
                buttons.push_back(button("settings-confirm-clear", 0, true));
            }
            break;
        }
    }
    return {{QStringLiteral("title"), q(title)},
            {QStringLiteral("body"), q(body)},
            {QStringLiteral("wide"), two},
            {QStringLiteral("buttons"), buttons}};
}

void run_confirmed(SettingsWindow& w, const PendingConfirm& confirm, int choice) {
    using K = PendingConfirm::Kind;
    services::Library* library = w.context().library.data();
    if (!library) return;
    switch (confirm.kind) {
        case K::ClearEmbeddings: library->catalog_clear_vectors(confirm.model); break;
        case K::ClearMeasuredTempos: library->catalog_clear_tempos(); break;
        case K::ClearListens:
            // Choice 0 keeps the history's own listens only while some were imported.
            library->catalog_clear_listens(choice == 1 || imported_listens(w) == 0);
            break;
    }
}

}  // namespace zyv::settings_window
