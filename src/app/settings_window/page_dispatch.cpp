// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/page_dispatch.h"

#include "app/settings_window/appearance_page.h"
#include "app/settings_window/application_page.h"
#include "app/settings_window/audio_page.h"
#include "app/settings_window/integrations_page.h"
#include "app/settings_window/keymap_page.h"
#include "app/settings_window/library_page.h"
#include "app/settings_window/mcp_page.h"
#include "app/settings_window/ml_models_page.h"
#include "app/settings_window/providers_page.h"
#include "app/settings_window/radio_page.h"
#include "app/settings_window/playback_page.h"
#include "app/settings_window/plugins_page/plugins_page.h"
#include "app/settings_window/shader_page.h"
#include "app/settings_window/storage_page.h"
#include "app/settings_window/workspace_page.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "panel_api/panel_settings/setting_rows.h"

namespace zyv::settings_window {

using Kind = panel_api::SettingRow::Kind;

// Accepts the result of a section builder's add unchecked: a null row returns before anything is
// written. The fields are stored under the row's id, so a second call for the same id replaces the
// first call's fields.
void element(PageOut& out, panel_api::SettingRow* row, const char* element, QVariantMap fields) {
    if (!row) return;
    row->kind = Kind::Custom;
    // Inserted last, so it overwrites an "element" key the caller may have put in `fields`.
    fields.insert(QStringLiteral("element"), QString::fromLatin1(element));
    out.extras[row->id] = std::move(fields);
}

void note(PageOut& out, panel_api::SettingRow* row, const char* tone) {
    element(out, row, "note", {{QStringLiteral("tone"), QString::fromLatin1(tone)}});
}

// The tests run in order and stop at the first that holds. The section title is compared as
// translated by i18n::tr, so a user finds the block by the title they see on screen.
bool block_shown(const panel_kit::SettingsSearch& search, std::span<const std::string_view> words,
                 const char* title_id) {
    return search.terms.empty() || panel_kit::search_matches(search, words) ||
           panel_kit::titled_section(search, i18n::tr(title_id)).title_matches;
}

// Only the label is translated, at the time of the call; the id and the icon path pass through
// unchanged.
QVariantMap element_button(const std::string& id, const std::string& label_id, const char* icon,
                           bool enabled) {
    return {{QStringLiteral("id"), QString::fromStdString(id)},
            {QStringLiteral("label"), QString::fromStdString(i18n::tr(label_id))},
            {QStringLiteral("icon"), QString::fromLatin1(icon)},
            {QStringLiteral("enabled"), enabled}};
}

namespace {

// A page whose rows this build does not have yet says so, outside a search.
void not_built(PageOut& out, const panel_kit::SettingsSearch& search) {
    // With search terms present the page stays empty, since this notice would otherwise show as a
    // result for any query.
    if (!search.terms.empty()) return;
    panel_api::SectionBuilder b(search, "", "");
    note(out, b.add(Kind::Custom, "settings-audio-output-not-built", {}), "muted");
    b.into(out.sections);
}

}  // namespace

// Each page function appends to the same `out`, which starts empty on every call, so nothing
// carries over from an earlier render.
PageOut render_settings_page(SettingsWindow& w, SettingsPage page,
                             const panel_kit::SettingsSearch& search) {
    PageOut out;
    switch (page) {
        case SettingsPage::Library: library_page(w, search, out); break;
        case SettingsPage::Storage: storage_page(w, search, out); break;
        case SettingsPage::Application: application_page(w, search, out); break;
        case SettingsPage::Appearance: appearance_page(w, search, out); break;
        case SettingsPage::Integrations: integrations_page(w, search, out); break;
        case SettingsPage::Providers: providers_page(w, search, out); break;
        case SettingsPage::Audio: audio_page(w, search, out); break;
        case SettingsPage::Radio: radio_page(w, search, out); break;
        case SettingsPage::Keymap: keymap_page(w, search, out); break;
        case SettingsPage::Mcp: mcp_page(w, search, out); break;
        case SettingsPage::MlModels: ml_models_page(w, search, out); break;
        case SettingsPage::Playback: playback_page(w, search, out); break;
        case SettingsPage::Plugins: plugins_page(w, search, out); break;
        case SettingsPage::Shader: shader_page(w, search, out); break;
        case SettingsPage::Workspace: workspace_page(w, search, out); break;
        case SettingsPage::Development: development_page(w, search, out); break;
        // Every SettingsPage enumerator has a case above, so this takes only a value without one,
        // such as a page newly added to the enum. Because a default exists, compilers' usual
        // unhandled-enumerator warning stays silent; add the case by hand.
        default: not_built(out, search); break;
    }
    return out;
}

// Kept apart from render_settings_page, which may run again for the same page: rendering alone
// starts no measurement.
void page_opened(SettingsWindow& w, SettingsPage page) {
    if (page == SettingsPage::Storage) w.start_storage_measure();
}

}  // namespace zyv::settings_window
