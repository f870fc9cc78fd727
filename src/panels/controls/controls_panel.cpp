#include "panels/controls/controls_panel.h"

#include <QQuickWindow>

#include <charconv>

#include "core/store/live_settings.h"
#include "design/state/design_state.h"
#include "panel_api/menu/position_menu.h"
#include "panel_kit/actions/keymap_rows.h"
#include "services/player/eq_control.h"

namespace zyv::panels::controls {

ControlsPanel::ControlsPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                             ControlsConfig config, WindowHooks window)
    : KindPanel(
          kind,
          [&] {
              normalise_controls(config);
              return std::move(config);
          }(),
          context.tab_hosts),
      context_(std::move(context)),
      window_(std::move(window)) {
    runner_ = [](std::string_view action, QQuickItem* item) {
        return panel_kit::dispatch_by_id(action, item ? item->window() : nullptr);
    };
    if (context_.player)
        connect(context_.player.data(), &services::Player::changed, this,
                &ControlsPanel::on_services);
    if (context_.library)
        connect(context_.library.data(), &services::Library::library_event, this,
                [this](services::LibraryEvent e) {
                    if (favourites_.on_event(e, context_.library.data())) resolved_ = false;
                    on_services();
                });
    connect(&services::EqSignals::instance(), &services::EqSignals::changed, this,
            &ControlsPanel::on_services);
    if (window_.notifier)
        connect(window_.notifier.data(), SIGNAL(viewChanged()), this, SLOT(refresh_slot()));
    refresh();
}

QUrl ControlsPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/ControlsPanel.qml"));
}

std::shared_ptr<panel_api::PanelView> ControlsPanel::duplicate() const {
    return std::make_shared<ControlsPanel>(kind(), context_, config(), window_);
}

void ControlsPanel::set_snapshot_source(SnapshotSource source) {
    source_ = std::move(source);
    rebuild_strip(true);
}

void ControlsPanel::open_settings() {
    // Without a hook of its own the panel opens its settings as every panel
    // does, so a button without a command leads where its menu's entry does.
    if (settings_opener_)
        settings_opener_();
    else
        PanelView::open_settings();
}

StateSnapshot ControlsPanel::gather_snapshot() {
    ++snapshots_read_;
    if (source_) return source_();
    StateSnapshot s;
    if (services::Player* p = context_.player.data()) {
        const auto t = p->transport_snapshot();
        s.playing = t.playing;
        s.engine_running = t.engine_running;
        s.loop_mode = t.loop_mode;
        s.similar_shuffle = t.similar_usable && p->similar_shuffle_active();
        s.shuffle = t.shuffle;
        s.muted = t.muted;
        s.stop_after = t.stop_after;
        s.ab_loop = std::uint8_t(t.ab_loop_state.kind);
        s.continuation = t.continuation;
        s.crossfade = t.crossfade_secs > 0;
        s.sleep_armed = t.sleep_remaining.has_value();
        s.crossfade_albums = p->settings().crossfade_albums;
        s.exclusive_output = p->settings().output.exclusive;
        s.scrobbling = !context_.lastfm.isNull() && p->settings().scrobbling;
    }
    if (strip_follows_favourite(config()) && context_.player) {
        auto state = favourites_.get(context_.player.data(), context_.library.data());
        if (state)
            s.favourite = StateSnapshot::Favourite{state->favourite, state->plugin_favourite};
    } else {
        favourites_.clear();
    }
    s.eq = services::eq_enabled();
    s.replaygain = std::uint8_t(core::live_replaygain_mode());
    s.light_theme = core::theme_is_light(core::theme());
    s.design_mode = core::design_mode();
    s.resize_lock = core::resize_lock();
    s.mini = window_.read().on_mini();
    s.hide_menubar = core::hide_menubar();
    s.decorations = core::os_decorations();
    s.art_theming = design::art_theming();
    s.quit_to_tray = core::quit_to_tray();
    s.seams = core::seams();
    s.readings = core::show_readings();
    s.watch_folders = context_.library && context_.library->watch_library();
    // The presence, broadcast, capture, shader and visualiser services are
    // not part of this program yet: their states read off.
    return s;
}

void ControlsPanel::on_services() {
    rebuild_strip(false);
}

void ControlsPanel::refresh() {
    rebuild_strip(false);
}

void ControlsPanel::rebuild_strip(bool force) {
    StateSnapshot next = gather_snapshot();
    const bool seekable = panel_api::now_playing_seekable(context_);
    if (!force && resolved_ && next == snapshot_ && seekable_ == seekable) return;
    snapshot_ = std::move(next);
    seekable_ = seekable;
    resolved_ = true;
    auto strip = resolve_strip(config(), snapshot_, seekable);
    if (strip == strip_ && !entries_.isEmpty()) return;
    strip_ = std::move(strip);
    QVariantList list;
    list.reserve(qsizetype(strip_.size()));
    for (const auto& e : strip_) {
        QVariantMap m;
        m.insert(QStringLiteral("kind"),
                 e.kind == StripEntry::Kind::button   ? QStringLiteral("button")
                 : e.kind == StripEntry::Kind::spacer ? QStringLiteral("spacer")
                                                      : QStringLiteral("divider"));
        m.insert(QStringLiteral("name"), QString::fromStdString(e.object_name));
        m.insert(QStringLiteral("id"), QString::number(e.id));
        m.insert(QStringLiteral("icon"), QString::fromStdString(e.look.icon));
        m.insert(QStringLiteral("color"),
                 QString::fromStdString(e.disabled ? "text_muted" : e.look.color));
        m.insert(QStringLiteral("tip"), QString::fromStdString(e.look.tooltip));
        m.insert(QStringLiteral("disabled"), e.disabled);
        list.push_back(m);
    }
    entries_ = std::move(list);
    ++strip_writes_;
    Q_EMIT stripChanged();
}

void ControlsPanel::config_changed() {
    rebuild_strip(true);
}

std::uint64_t ControlsPanel::add_button() {
    std::uint64_t id = 0;
    edit_config([&](ControlsConfig& c) { id = add_custom_button(c); });
    unfolded_.insert(id);
    config_changed();
    return id;
}

void ControlsPanel::toggle_fold(std::uint64_t id) {
    if (!unfolded_.erase(id)) unfolded_.insert(id);
    Q_EMIT changed();
}

bool ControlsPanel::move_up(std::size_t index) {
    bool moved = false;
    if (index == 0 || index >= config().buttons.size()) return false;
    edit_config([&](ControlsConfig& c) { moved = move_button_up(c, index); });
    config_changed();
    return moved;
}

bool ControlsPanel::move_down(std::size_t index) {
    bool moved = false;
    if (index + 1 >= config().buttons.size()) return false;
    edit_config([&](ControlsConfig& c) { moved = move_button_down(c, index); });
    config_changed();
    return moved;
}

bool ControlsPanel::remove(std::size_t index) {
    if (index >= config().buttons.size()) return false;
    const std::uint64_t id = config().buttons[index].id;
    edit_config([&](ControlsConfig& c) { remove_button(c, index); });
    unfolded_.erase(id);
    config_changed();
    return true;
}

void ControlsPanel::edit_button(std::uint64_t id, const std::function<void(CustomButton&)>& edit) {
    edit_config([&](ControlsConfig& c) {
        for (auto& b : c.buttons)
            if (b.id == id) edit(b);
    });
    config_changed();
}

void ControlsPanel::set_items(std::vector<WellItem> items) {
    edit_config([&](ControlsConfig& c) { c.items = clean_strip(items, c.buttons); });
    config_changed();
}

void ControlsPanel::set_align(core::Align align) {
    edit_config([&](ControlsConfig& c) { c.align = align; });
    config_changed();
}

ButtonsSection ControlsPanel::editor_section() {
    sync_tip_inputs(tips_, config().buttons);
    return button_editor_section(config(), unfolded_, tips_);
}

void ControlsPanel::edit_tip(std::uint64_t id, const std::string& when, std::string text) {
    auto it = tips_.find({id, when});
    if (it == tips_.end()) return;
    it->second = text;
    edit_button(id, [&](CustomButton& b) {
        for (auto& c : b.cases)
            if (c.when == when) c.tip = text;
    });
}

void ControlsPanel::click(const QString& object_name, QQuickItem* item) {
    for (const auto& e : strip_) {
        if (QString::fromStdString(e.object_name) != object_name) continue;
        if (e.kind != StripEntry::Kind::button || e.disabled) return;
        if (e.action.empty()) {
            open_settings();
            return;
        }
        // Ids the keymap keeps to the focused element do nothing here.
        if (const auto* row = panel_kit::find_keymap_row(e.action); !row || row->by_id_blocked)
            return;
        if (runner_) runner_(e.action, item);
        return;
    }
}

}  // namespace zyv::panels::controls
