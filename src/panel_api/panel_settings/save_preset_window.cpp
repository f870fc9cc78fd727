// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/settings_store.h"

#include "panel_api/panel_settings/save_preset_window.h"

#include <algorithm>
#include <string_view>

#include "base/log.h"
#include "core/panel/dock_state.h"
#include "core/settings/preset_pools.h"
#include "core/store/panel_presets.h"
#include "core/store/settings_changes.h"
#include "i18n/messages.h"
#include "i18n/text_util.h"
#include "panel_api/panel/panel_view.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/panel_kind_title.h"
#include "services/player/backdrop.h"

namespace zyv::panel_api {

namespace {

constexpr std::string_view kTarget = "zyv_panel_api::panel_settings";

std::vector<std::string> names_of(const std::vector<core::PanelPreset>& presets) {
    std::vector<std::string> out;
    out.reserve(presets.size());
    for (const auto& p : presets) out.push_back(p.name);
    return out;
}

}  // namespace

// The one place where the field becomes a name: "  Mix " gives "Mix", and a blank field gives the
// default name. The warning, the button label and the save all go through it, so the name checked
// is the name written.
std::string preset_name(const SavePresetState& state) {
    const std::string_view trimmed = i18n::text::trim(state.field);
    return trimmed.empty() ? state.default_name : std::string(trimmed);
}

// Looks only in the pool the scope selects, so a name used in the workspace raises no warning
// while global is chosen. The match is exact, upper and lower case included.
bool preset_name_taken(const SavePresetState& state) {
    const auto& names = state.global ? state.global_names : state.workspace_names;
    return std::find(names.begin(), names.end(), preset_name(state)) != names.end();
}

// Takes the panel's state at the moment of saving, not of the window's opening, so changes made in
// between are included. When the panel is gone or its state does not encode, it returns false
// before reaching the store.
bool save_panel_preset(const std::weak_ptr<PanelView>& panel, const std::string& name,
                       bool global) {
    auto live = panel.lock();
    if (!live) return false;
    auto json = core::dock::panel_state_serialize(live->dump_state());
    if (!json) {
        base::log_warn(kTarget, "panel presets: {} would not serialize: {}", name,
                       json.error().message);
        return false;
    }
    // The store's own save, so a global preset takes its shader sources from
    // the live pool as every other save of one does.
    core::save_panel_preset(global ? core::PresetPool::global : core::PresetPool::workspace, name,
                            std::move(*json));
    return true;
}

SavePresetWindow::SavePresetWindow(const std::shared_ptr<PanelView>& panel, PanelContext context,
                                   QObject* parent)
    : QObject(parent), panel_(panel), context_(std::move(context)) {
    if (panel) {
        kind_ = panel->panel_name();
        state_.default_name = panel_kit::panel_kind_title(kind_);
        // True while the field shows the kind's title untouched, which allows a language change to
        // rewrite it; a panel with a title of its own starts with false.
        default_field_ = !panel->custom_title();
        state_.field = panel->custom_title().value_or(state_.default_name);
    }
    text_ = QString::fromStdString(state_.field);
    // Both pools' names are read once, as they stand at opening, so switching the scope or typing
    // needs no further load of the settings.
    const core::Settings settings = core::load_settings();
    state_.workspace_names = names_of(core::workspace_panel_presets(settings));
    state_.global_names = names_of(core::global_panel_presets(settings));
    if (context_.now_playing_art)
        connect(context_.now_playing_art.data(), &services::NowPlayingArt::changed, this,
                &SavePresetWindow::backdropChanged);
    // The kind's title, the warning, the button and the hint's tail are
    // written in the language: they are written again when it changes, not
    // at the next edit. A typed name is the user's and stays.
    panel_kit::on_language_change(this, [this] {
        // Refreshed even after the user has typed, because it remains the fallback for a field
        // that is emptied later.
        if (!kind_.empty()) state_.default_name = panel_kit::panel_kind_title(kind_);
        if (default_field_) {
            state_.field = state_.default_name;
            text_ = QString::fromStdString(state_.field);
            Q_EMIT textChanged();
        }
        // Emitted last, so that whatever reads the texts in response sees the new default name and
        // field.
        Q_EMIT changed();
    });
}

QString SavePresetWindow::warning() const {
    if (!preset_name_taken(state_)) return {};
    return QString::fromStdString(
        i18n::tr(state_.global ? "preset-save-replaces-global" : "preset-save-replaces",
                 {{"name", preset_name(state_)}}));
}

QString SavePresetWindow::save_label() const {
    return QString::fromStdString(
        i18n::tr(preset_name_taken(state_) ? "shader-save-replace" : "preset-save"));
}

QString SavePresetWindow::back_tail() const {
    return QString::fromStdString(
        i18n::tr(state_.global ? "preset-back-tail-global" : "preset-back-tail"));
}

QImage SavePresetWindow::backdrop_image() const {
    const auto picture = context_.now_playing_art ? context_.now_playing_art->backdrop() : nullptr;
    return picture ? picture->pixels : QImage();
}

double SavePresetWindow::backdrop_id() const {
    const auto picture = context_.now_playing_art ? context_.now_playing_art->backdrop() : nullptr;
    return picture ? double(picture->id) : 0.0;
}

void SavePresetWindow::edited(const QString& text) {
    // From the first edit on the text counts as the user's, even if it is typed back to the
    // default title.
    default_field_ = false;
    state_.field = text.toStdString();
    // Not textChanged: text_ keeps its earlier value, and the view is not told to reload the field
    // being typed in.
    Q_EMIT changed();
}

void SavePresetWindow::setScope(int index) {
    // Index 1 is the global pool; any other value means the workspace.
    state_.global = index == 1;
    Q_EMIT changed();
}

void SavePresetWindow::save() {
    // Passes the same name and scope from which the warning and the button label were worked out.
    save_panel_preset(panel_, preset_name(state_), state_.global);
    Q_EMIT closeRequested();
}

void SavePresetWindow::cancel() {
    Q_EMIT closeRequested();
}

}  // namespace zyv::panel_api
