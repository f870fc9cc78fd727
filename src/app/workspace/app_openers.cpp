// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/settings_store.h"

#include "app/workspace/app_openers.h"

#include <QProcess>

#include <map>
#include <mutex>
#include <string_view>

#include "app/editors/editor_openers.h"
#include "base/log.h"
#include "panel_api/panel/panel_view.h"

namespace zyv::workspace {

namespace {

constexpr std::string_view kTarget = "zyv::workspace";

void not_yet(int slot) {
    base::log_warn(kTarget, "{} is not available yet", panel_api::kOpenerLabels[slot - 1]);
}

// The presets of a kind: the global ones, then the workspace's. The built-in
// presets of each kind come with the panel kinds.
std::vector<core::PanelPreset> presets_of(const std::string& kind) {
    const core::Settings settings = core::load_settings();
    std::vector<core::PanelPreset> out;
    auto take = [&](const std::vector<core::PanelPreset>& list) {
        for (const auto& p : list) {
            auto name = p.panel.is_object() ? p.panel.find("panel_name") : p.panel.end();
            if (p.panel.is_object() && name != p.panel.end() && name->is_string() && *name == kind)
                out.push_back(p);
        }
    };
    take(settings.presets.panel_presets);
    take(settings.look.bundle.panel_presets);
    return out;
}

}  // namespace

bool conversion_program_runs(const std::string& program) {
    static std::mutex mutex;
    static std::map<std::string, bool> answers;
    const std::string path = program.empty() ? "ffmpeg" : program;
    {
        std::lock_guard lock(mutex);
        if (auto it = answers.find(path); it != answers.end()) return it->second;
    }
    QProcess probe;
    probe.setProgram(QString::fromStdString(path));
    probe.setArguments({QStringLiteral("-version")});
    probe.setStandardOutputFile(QProcess::nullDevice());
    probe.setStandardErrorFile(QProcess::nullDevice());
    probe.start();
    const bool ok = probe.waitForStarted(5000) && probe.waitForFinished(10000) &&
                    probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    std::lock_guard lock(mutex);
    answers[path] = ok;
    return ok;
}

panel_api::AppCallbacks app_openers() {
    using namespace panel_api;
    AppCallbacks t;
    // The editors' windows come later: their openers say so and open none.
    auto later = [](int slot) {
        return [slot](const editors::WindowKey&, TrackIds, PanelContext) -> QWindow* {
            not_yet(slot);
            return nullptr;
        };
    };
    editors::tag_editor_register().set_opener(later(1));
    editors::cover_editor_register().set_opener(later(3));
    editors::tag_rename_register().set_opener(later(4));
    t.open_tag_editor = [](PanelContext context, TrackIds ids) {
        editors::tag_editor_opener(std::move(context), std::move(ids));
    };
    t.open_metadata_compare = [](QPointer<services::Library>, QPointer<services::Player>,
                                 TrackLocation) { not_yet(2); };
    t.open_cover_editor = [](PanelContext context, TrackIds ids) {
        editors::cover_editor_opener(std::move(context), std::move(ids));
    };
    t.open_rename_dialog = [](PanelContext context, TrackIds ids) {
        editors::tag_rename_opener(std::move(context), std::move(ids));
    };
    t.open_convert_dialog = [](PanelContext, TrackIds ids) {
        if (!ids.empty() && conversion_program_runs(core::load_settings().convert.ffmpeg))
            not_yet(5);
    };
    t.conversion_available = [] {
        return conversion_program_runs(core::load_settings().convert.ffmpeg);
    };
    t.open_new_playlist_prompt = [](PanelContext, TrackIds) { not_yet(7); };
    t.open_playlist_rename_prompt = [](PanelContext, std::int64_t, std::string) { not_yet(8); };
    t.open_new_bookmark_prompt = [](PanelContext, TrackLocation, double) { not_yet(9); };
    t.open_bookmark_edit_prompt = [](PanelContext, std::int64_t) { not_yet(10); };
    t.open_smart_playlist_editor = [](PanelContext, std::optional<std::int64_t>) { not_yet(11); };
    t.open_equalizer_window = [] { not_yet(12); };
    t.open_stats_window = [](PanelContext) { not_yet(13); };
    t.open_health_window = [](PanelContext) { not_yet(14); };
    t.open_station_directory = [](PanelContext) { not_yet(15); };
    t.open_signals_window = [] { not_yet(16); };
    t.open_shader_editor = [](PanelContext, core::Json) { not_yet(17); };
    t.open_preset_picker = [](std::function<void(std::string)>) { not_yet(18); };
    t.console_notice = [](std::string) -> std::optional<ConsoleNotice> {
        not_yet(19);
        return std::nullopt;
    };
    // No lyrics panel exists yet, so none is watched and the broadcasts reach none.
    t.watch_lyrics = [](QPointer<QObject>, WindowId) {};
    t.open_lyrics_editor = [](PanelContext, LyricsTarget) { not_yet(21); };
    t.open_lyrics_search = [](PanelContext, LyricsTarget) { not_yet(22); };
    t.broadcast_lyrics_reload = [] {};
    t.reread_lyrics_broadcast = [] {};
    t.add_panel_flyout = [](Menu menu, QPointer<QObject>, WindowId) {
        not_yet(25);
        return menu;
    };
    t.open_preset_sources = [](std::string kind) { return presets_of(kind); };
    // No workspace hosts panels yet.
    t.apply_panel_preset = [](std::shared_ptr<PanelView> panel, core::dock::PanelState,
                              PanelContext, std::function<void()>) {
        base::log_debug(kTarget, "panel presets: no workspace hosts {}",
                        panel ? panel->panel_id() : 0);
    };
    // No composite panel exists yet, so none hosts a panel.
    t.host_settings_entry = [](Menu menu, EntityId) { return menu; };
    t.check_composite_host = [](EntityId) { return false; };
    t.confirm_pinned_panel_close = [](std::shared_ptr<PanelView>, std::weak_ptr<TabHost>,
                                      WindowId) { not_yet(30); };
    // No task views exist yet.
    t.repaint_tasks = [] {};
    t.open_go_to = [](PanelContext, std::string, GoToTarget, WindowId) { not_yet(32); };
    return t;
}

}  // namespace zyv::workspace
