// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"

#include "app/workspace/workspace.h"

#include <QQuickWindow>
#include <QTimer>

#include "app/actions/action_targets.h"
#include "app/pass_prompt/pass_prompt_controller.h"
#include "app/quick_play/quick_play.h"
#include "app/tools/goto/goto_dialog.h"
#include "app/workspace/drop_overlay.h"
#include "app/workspace/launcher_view.h"
#include "app/workspace/layout_restore.h"
#include "app/workspace/menubar/menubar_commands.h"
#include "app/workspace/package_apply.h"
#include "app/workspace/panel_placement.h"
#include "app/workspace/root_actions.h"
#include "app/workspace/welcome.h"
#include "app/workspace/window_shader.h"
#include "app/workspace/window_state.h"
#include "app/workspace/window_title.h"
#include "app/workspace/workspace_dialogs.h"
#include "app/workspace/workspace_list.h"
#include "app/workspace/workspace_services.h"
#include "base/log.h"
#include "core/settings/paths.h"
#include "core/settings/preset_pools.h"
#include "core/store/broken_file.h"
#include "dock/dock_actions.h"
#include "dock/layout/dock_pointer.h"
#include "dock/tree/dock_area.h"
#include "dock/view/dock_view.h"
#include "i18n/messages.h"
#include "panel_api/shaders/cover_binding.h"
#include "panel_api/windows/window_titles.h"
#include "panel_api/windows/workspace_windows.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/windows/window_registry.h"
#include "panels/common/favourite_cache.h"
#include "panels/queue_widget/open_queue.h"

namespace zyv::workspace {

namespace {

constexpr std::string_view kTarget = "zyv::workspace";
constexpr int kPlacementDelayMs = 500;

std::uint64_t next_opening_number() {
    static std::uint64_t counter = 0;
    return ++counter;
}

// Where a saved layout that failed to restore is kept, so the next save of
// the window does not lose it.
std::filesystem::path broken_layout_path() {
    return core::data_dir() / "workspace.layout.json";
}

QVariantMap dialog_map(const WorkspaceDialog& dialog) {
    const DialogView view = dialog_view(dialog);
    QVariantMap map;
    map["kind"] = int(dialog.kind);
    map["title"] = QString::fromStdString(view.title);
    QStringList lines;
    for (const auto& line : view.lines) lines << QString::fromStdString(line);
    map["lines"] = lines;
    map["hasInput"] = view.input_placeholder.has_value();
    map["placeholder"] = QString::fromStdString(view.input_placeholder.value_or(""));
    map["input"] = QString::fromStdString(dialog.input);
    map["hint"] = view.shader_hint;
    map["hintAfter"] = int(view.hint_after);
    QVariantList hint;
    if (view.shader_hint)
        for (const auto& part : screen_shader_hint_parts())
            hint << QVariantMap{{"text", QString::fromStdString(part.text)}, {"chip", part.chip}};
    map["hintParts"] = hint;
    QVariantList buttons;
    for (const auto& b : view.buttons)
        buttons << QVariantMap{{"label", QString::fromStdString(b.label)},
                               {"primary", b.primary},
                               {"action", int(b.action)}};
    map["buttons"] = buttons;
    return map;
}

}  // namespace

Workspace::Workspace(LayoutChoice choice, const panel_api::PanelContext& shared, Options options,
                     QObject* parent)
    : QObject(parent), options_(options) {
    context_ = window_context_of(shared, this);
    // The window lists no workloads of its own: confirming only closes it.
    pass_prompt_ = new pass_prompt::PassPromptController(context_.library, {}, this);
    opening_number_ = next_opening_number();
    placement_timer_.setSingleShot(true);
    placement_timer_.setInterval(kPlacementDelayMs);
    connect(&placement_timer_, &QTimer::timeout, this, [this] { persist_window_state(*this); });

    const auto stored = core::shared_settings();
    const core::Settings& settings = *stored;
    primary_layout_ = settings.look.bundle.primary_layout;
    mini_layout_ = settings.look.bundle.mini_layout;
    if (choice.kind == LayoutChoice::Kind::saved) active_layout_ = settings.look.active_layout;
    if (choice.kind == LayoutChoice::Kind::named) active_layout_ = choice.name;

    area_ = dock::DockArea::create("zyv", 1, context_);
    area_->set_host(this);
    connect(area_.get(), &dock::DockArea::layout_changed, this, &Workspace::on_layout_changed);
    // A burst of edits (a slider dragged) restarts the wait each time, so
    // the layout is written once, after the last of them.
    connect(area_.get(), &dock::DockArea::panel_edited, this, &Workspace::start_placement_task);
    register_panel_kinds();
    restore(choice, settings);
    refresh_view();
    // The dialog's package texts were written when it opened; the launcher,
    // the notice and the rest are looked up as they are read.
    panel_kit::on_language_change(this, [this] {
        if (dialog_ && dialog_->kind == WorkspaceDialog::Kind::apply_workspace)
            retell_workspace_apply(dialog_->apply);
        refresh_view();
    });
}

QObject* Workspace::pass_prompt_object() const {
    return pass_prompt_;
}

QObject* Workspace::quick_play_object() const {
    return quick_play_;
}

void Workspace::toggle_quick_play() {
    if (quick_play_) {
        quick_play_->deleteLater();
        quick_play_ = nullptr;
        Q_EMIT quickPlayChanged();
        return;
    }
    // One prompt at a time: the card would stay over quick play, or behind
    // it to come back when it closes, with the keys elsewhere.
    if (go_to_) toggle_go_to();
    quick_play_ = new quick_play::QuickPlay(context_, this);
    connect(quick_play_, &quick_play::QuickPlay::dismissed, this, [this] {
        if (quick_play_) toggle_quick_play();
    });
    Q_EMIT quickPlayChanged();
}

QObject* Workspace::go_to_object() const {
    return go_to_;
}

void Workspace::toggle_go_to() {
    if (go_to_) {
        go_to_->deleteLater();
        go_to_ = nullptr;
        Q_EMIT goToChanged();
        return;
    }
    // With nothing playing there is no time to go to: the command does nothing.
    if (!context_.player || !context_.player->now_playing()) return;
    if (quick_play_) toggle_quick_play();
    go_to_ = new tools::go_to::GoTo(context_, this);
    connect(go_to_, &tools::go_to::GoTo::dismissed, this, [this] {
        if (go_to_) toggle_go_to();
    });
    Q_EMIT goToChanged();
}

void Workspace::toggle_queue_popover() {
    if (queue_popover_) {
        // The view lets the panel go first; the panel goes after this event.
        auto gone = std::move(queue_popover_);
        Q_EMIT queuePopoverChanged();
        QTimer::singleShot(0, this, [gone] {});
        return;
    }
    queue_popover_ = panels::queue_widget::queue_window_panel(context_);
    Q_EMIT queuePopoverChanged();
}

QObject* Workspace::queue_popover_object() const {
    return queue_popover_.get();
}

QUrl Workspace::queue_popover_source() const {
    return queue_popover_ ? queue_popover_->view_source() : QUrl();
}

Workspace::~Workspace() {
    unregister_workspace(this);
    // A prompt still open as the window goes keeps the workers chosen in it.
    pass_prompt_->dismiss_as_host_closes();
}

void Workspace::restore(const LayoutChoice& choice, const core::Settings& settings) {
    const auto area = area_->handle();
    std::optional<core::Json> dump;
    switch (choice.kind) {
        case LayoutChoice::Kind::empty: break;
        case LayoutChoice::Kind::saved: dump = settings.look.layout; break;
        case LayoutChoice::Kind::named:
            if (auto layout = core::find_layout(settings, choice.name)) dump = layout->dump;
            break;
    }
    // Nothing saved (first start) and the empty window are no failure.
    if (!dump && choice.kind != LayoutChoice::Kind::named) {
        set_root(empty_dock_root(area));
        return;
    }
    std::string reason = "no layout of that name";
    if (dump) {
        auto root = dock_root_from_dump(*dump, area);
        if (root) {
            set_root(std::move(*root));
            return;
        }
        reason = root.error().message;
    }
    const bool saved = choice.kind == LayoutChoice::Kind::saved;
    restore_notice_ =
        saved ? "workspace-layout-restore-failed" : "workspace-layout-preset-restore-failed";
    if (saved) {
        // The user's layout stays on disk: the window's next save replaces
        // `layout` once the user builds a new one.
        const auto path = broken_layout_path();
        core::keep_broken_copy(path, core::dump_pretty(*dump));
        base::log_warn(kTarget, "workspace: {} ({}; the saved layout is kept in {}.broken)",
                       i18n::tr(*restore_notice_), reason, path.string());
    } else {
        base::log_warn(kTarget, "workspace: {} ({}: {})", i18n::tr(*restore_notice_), choice.name,
                       reason);
    }
    set_root(empty_dock_root(area));
}

void Workspace::attach(QQuickWindow* window) {
    window_ = window;
    window_id_ = panel_kit::register_window(window);
    area_->set_window(window_id_);
    if (auto* view = window->findChild<dock::DockView*>("dock-area")) view->set_area(area_);
    panel_api::add_workspace_window({window_id_, this, context_});
    panel_api::prune_panel_shader_state(window, context_);
    register_workspace(this);
    connect(window, &QWindow::activeChanged, this, [this] {
        if (window_ && window_->isActive()) panel_api::raise_window_entry(window_id_);
    });
    panel_api::set_window_title(window, "zyv");
    subscribe_services();
    on_player_changed();
    attach_window_shader_surfaces(*this);
    refresh_window_shader(*this);
    const auto shared = core::shared_settings();
    const core::Settings& settings = *shared;
    if (settings.post_shader.enabled && settings.post_shader.all_windows)
        QTimer::singleShot(0, qApp, [] { refresh_workspace_windows(); });
    if (options_.first_window && options_.first_run) {
        // Once the window is up; a window closed before then opens nothing.
        QPointer<Workspace> self = this;
        QTimer::singleShot(0, this, [self] {
            if (self) open_welcome_window(self->context());
        });
    }
}

void Workspace::subscribe_services() {
    if (context_.player)
        connect(context_.player.data(), &services::Player::changed, this,
                &Workspace::on_player_changed);
    if (context_.library)
        connect(context_.library.data(), &services::Library::changed, this, [this] {
            // The playing track's record may have changed: the next player
            // notification builds the title again.
            title_memory_.key.reset();
            title_memory_.set = false;
            on_player_changed();
        });
}

void Workspace::on_player_changed() {
    if (!window_) return;
    if (auto title = next_window_title(*this)) panel_api::set_window_title(window_, *title);
}

void Workspace::on_layout_changed() {
    if (restore_notice_ && !dock_empty()) restore_notice_.reset();
    start_placement_task();
    refresh_view();
}

void Workspace::set_restore_notice(std::optional<std::string> notice) {
    restore_notice_ = std::move(notice);
    refresh_view();
}

bool Workspace::dock_empty() const {
    return dock_tree_is_empty(area_->center().view());
}

void Workspace::set_root(DockRoot root) {
    handles_ = std::move(root.handles);
    area_->set_center(std::move(root.root));
    refresh_view();
}

void Workspace::start_placement_task() {
    placement_timer_.start();
}

bool Workspace::placement_pending() const {
    return placement_timer_.isActive();
}

void Workspace::cancel_placement_task() {
    placement_timer_.stop();
}

void Workspace::show_dialog(WorkspaceDialog dialog) {
    dialog_ = std::move(dialog);
    refresh_view();
}

void Workspace::close_dialog() {
    dialog_.reset();
    refresh_view();
}

void Workspace::set_window_shader(std::unique_ptr<WindowShaderState> state) {
    shader_ = std::move(state);
}

QString Workspace::restore_notice_text() const {
    return restore_notice_ ? QString::fromStdString(i18n::tr(*restore_notice_)) : QString();
}

QVariant Workspace::dialog_view_value() const {
    if (!dialog_) return {};
    return dialog_map(*dialog_);
}

QVariantList Workspace::launcher_sections() const {
    launcher_flags_ = {core::experimental(), core::plugins_enabled()};
    return launcher_sections_value(*this);
}

void Workspace::refresh_view() {
    launcher_ = dock_empty();
    Q_EMIT viewChanged();
}

void Workspace::follow_live_flags() {
    // The desktop's frame comes and goes with the OS decorations switch,
    // wherever it was turned.
    if (window_ && window_->flags().testFlag(Qt::FramelessWindowHint) == core::os_decorations())
        window_->setFlag(Qt::FramelessWindowHint, !core::os_decorations());
    Q_EMIT liveFlagsChanged();
    if (std::pair{core::experimental(), core::plugins_enabled()} != launcher_flags_) refresh_view();
}

void Workspace::dialogAction(int action) {
    run_dialog_action(*this, static_cast<DialogAction>(action));
}

void Workspace::setDialogInput(const QString& text) {
    if (dialog_ && dialog_->has_input()) dialog_->input = text.toStdString();
}

bool Workspace::dialogKey(int key, int modifiers) {
    return dialog_key_down(*this, key, modifiers);
}

void Workspace::addCatalogPanel(const QString& kind) {
    add_catalog_panel(*this, kind.toStdString());
}

void Workspace::addPluginPanel(const QString& plugin, const QString& name) {
    add_declared_panel(*this, plugin.toStdString(), name.toStdString(), false);
}

bool Workspace::welcome_available() const {
    return welcome_window_available();
}

void Workspace::openWelcome() {
    if (welcome_window_available()) open_welcome_window(context_);
}

void Workspace::runAction(const QString& action) {
    run_root_action(*this, action.toStdString());
}

int Workspace::dragProgress(bool active, bool external, bool tracks, double x, double y,
                            double start_x, double start_y) {
    return int(drag_progress(*this, active, external, tracks, x, y, start_x, start_y));
}

bool Workspace::acceptsDragAt(double x, double y) const {
    return area_->accepts_drag_at(dock::Point{float(x), float(y)});
}

void Workspace::dropUrls(int target, const QList<QUrl>& urls) {
    drop_external_paths(*this, target == 0 ? DropTarget::play_now : DropTarget::add_to_queue, urls);
}

void Workspace::dropTracks(int target, const QString& text) {
    drop_track_data(*this, target == 0 ? DropTarget::play_now : DropTarget::add_to_queue,
                    text.toStdString());
}

void install_queue_modal() {
    panels::queue_widget::set_queue_modal([](panel_api::WindowId window) {
        for (Workspace* w : workspace_windows()) {
            if (w->window_id() != window) continue;
            if (!w->queue_popover()) w->toggle_queue_popover();
            return true;
        }
        return false;
    });
}

void install_close_panel_target() {
    // Dispatched with no group focused (a client names the action): the
    // group last pressed in is the focused one.
    app_actions::install_action_target("zyv::ClosePanelAction", [](Workspace* w) {
        if (!w) return;
        if (auto group = w->dock_area()->last_tab_group())
            dock::run_group_action(*group, dock::kClosePanelAction);
    });
}

void install_favourite_target() {
    // The transport's heart flips the same flag: the library's, which the
    // plugin favourites follow for a plugin's track. Nothing playing, or a
    // file the library does not hold, leaves nothing to mark.
    app_actions::install_action_target("zyv::ToggleFavourite", [](Workspace* w) {
        if (!w) return;
        panels::FavouriteCache().toggle(w->context().player.data(), w->context().library.data());
    });
}

Workspace* workspace_of(const QQuickWindow* window) {
    for (Workspace* w : workspace_windows())
        if (w->window() == window) return w;
    return nullptr;
}

}  // namespace zyv::workspace
