/*
 * Keeps a strip of user-made buttons in step with the application and serves the editor that
 * changes them. Service and window signals lead to rebuild_strip(false), which gathers a snapshot,
 * resolves the strip and publishes it to QML only if something differs. Editor calls go through
 * edit_config() and then config_changed(), which forces a rebuild and normally asks the editor
 * cards to redraw. Clicks look their button up again by name or id and pass its command to
 * runner_. Tooltip texts being edited live in tips_, keyed by button id and case, beside the saved
 * configuration.
 */
#include "panels/controls/controls_panel.h"

#include <QQuickWindow>

#include <charconv>

#include "core/store/live_settings.h"
#include "design/state/design_state.h"
#include "i18n/messages.h"
#include "panel_api/menu/position_menu.h"
#include "panel_kit/actions/keymap_rows.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "playback/broadcast/broadcast.h"
#include "playback/streams/icy.h"
#include "services/discord_presence/discord_presence.h"
#include "services/lastfm/scrobbler.h"
#include "services/player/eq_control.h"

namespace zyv::panels::controls {

ControlsPanel::ControlsPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                             ControlsConfig config, WindowHooks window)
    : KindPanel(
          kind,
          [&] {
              // The configuration is normalised before the base class receives it, so the panel
              // never holds the raw saved form. The base is also built before the members, which
              // is why context.tab_hosts can still be read here although context is moved into
              // context_ afterwards.
              normalise_controls(config);
              return std::move(config);
          }(),
          context.tab_hosts),
      context_(std::move(context)),
      window_(std::move(window)) {
    // The default way to run a command: dispatch it by id to the window that holds the clicked
    // item, or with a null window when there is no item.
    runner_ = [](std::string_view action, QQuickItem* item) {
        return panel_kit::dispatch_by_id(action, item ? item->window() : nullptr);
    };
    if (context_.player)
        connect(context_.player.data(), &services::Player::changed, this,
                &ControlsPanel::on_services);
    if (context_.library) {
        connect(context_.library.data(), &services::Library::library_event, this,
                [this](services::LibraryEvent e) {
                    // Must come before on_services(). Clearing resolved_ gets rebuild_strip() past
                    // its snapshot comparison, so the strip is resolved again even if the new
                    // snapshot equals the old one.
                    if (favourites_.on_event(e, context_.library.data())) resolved_ = false;
                    on_services();
                });
        // Its own fields, folder watching among them, change with a notice.
        connect(context_.library.data(), &services::Library::changed, this,
                &ControlsPanel::on_services);
    }
    connect(&services::EqSignals::instance(), &services::EqSignals::changed, this,
            &ControlsPanel::on_services);
    // The scrobbling and presence switches are the scrobbler's and the
    // presence service's own: they say when either moved.
    if (context_.lastfm)
        connect(context_.lastfm.data(), &services::Scrobbler::changed, this,
                &ControlsPanel::on_services);
    if (context_.discord)
        connect(context_.discord.data(), &services::DiscordPresence::changed, this,
                &ControlsPanel::on_services);
    // This connection is made by name and checked only at run time: renaming viewChanged or
    // refresh_slot still compiles, but the strip would then stop following the window's view.
    if (window_.notifier)
        connect(window_.notifier.data(), SIGNAL(viewChanged()), this, SLOT(refresh_slot()));
    // The parameter named config was moved from above, so this->config() is needed to reach the
    // stored one. Recording the alignment here lets config_changed() emit alignChanged only for a
    // real change.
    shown_align_ = this->config().align;
    refresh();
    // Labels and tooltips are translated text, and the snapshot does not record the language.
    // Without the forced rebuild an unchanged snapshot would keep the old wording on the strip.
    panel_kit::on_language_change(this, [this] {
        rebuild_strip(true);
        Q_EMIT editorChanged();
    });
}

QUrl ControlsPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/ControlsPanel.qml"));
}

// The copy goes through the constructor, so it makes its own signal connections and resolves its
// own strip. Unfolded cards, tooltip inputs, a custom snapshot source and a custom settings opener
// are not handed over.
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

// Fills a snapshot from the services and global settings as they stand now. A missing service
// leaves its fields at their defaults, so without a player the transport states read as off. A
// source set through set_snapshot_source() replaces all of this, the favourite lookup included.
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
        // The cast relies on the enum's numbering matching the 0, 1, 2 documented on the snapshot
        // field; reordering the enum would make buttons show the wrong case.
        s.ab_loop = std::uint8_t(t.ab_loop_state.kind);
        s.continuation = t.continuation;
        // The duration is reduced to on or off, so moving from 3 to 5 seconds leaves the snapshot
        // equal and causes no rebuild.
        s.crossfade = t.crossfade_secs > 0;
        s.sleep_armed = t.sleep_remaining.has_value();
        s.crossfade_albums = p->settings().crossfade_albums;
        s.exclusive_output = p->settings().output.exclusive;
    }
    // The favourite is looked up only while a button on the strip follows it. Otherwise the cache
    // is cleared, so a later lookup does not start from a track that has since changed. A lookup
    // without a result leaves s.favourite empty, which is different from a track that is not a
    // favourite.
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
    s.scrobbling = context_.lastfm && context_.lastfm->scrobbling();
    s.discord = context_.discord && context_.discord->enabled();
    s.broadcast = playback::broadcast::broadcast_active();
    s.capture = playback::streams::capture_streams_enabled();
    s.post_shader = core::window_shader_on();
    s.backdrop_shader = core::shader_pass_active();
    s.backdrop_all_windows = design::backdrop_all_windows();
    const core::BackdropVisualConfig visual = core::backdrop_visual_config();
    s.milkdrop_backdrop = visual.look.enabled;
    s.milkdrop_hard_cuts = visual.hard_cuts;
    s.milkdrop_lock = visual.locked;
    return s;
}

void ControlsPanel::on_services() {
    rebuild_strip(false);
}

void ControlsPanel::refresh() {
    rebuild_strip(false);
}

// Two comparisons keep QML quiet. The first stops when neither the snapshot nor seekability moved;
// the second stops when the resolved strip came out the same. If loop_mode goes from 0 to 1 and no
// placed button follows it, the snapshot differs but the strip is equal, so the new snapshot is
// kept and stripChanged is not emitted. force skips only the first comparison, for changes the
// snapshot cannot show, such as the configuration or the language.
void ControlsPanel::rebuild_strip(bool force) {
    StateSnapshot next = gather_snapshot();
    // Seekability is not part of StateSnapshot, so it is compared and remembered on its own; it
    // decides whether buttons bound to a track position are disabled.
    const bool seekable = panel_api::now_playing_seekable(context_);
    if (!force && resolved_ && next == snapshot_ && seekable_ == seekable) return;
    snapshot_ = std::move(next);
    seekable_ = seekable;
    resolved_ = true;
    auto strip = resolve_strip(config(), snapshot_, seekable);
    // An equal strip is still published while entries_ is empty, so a first build that resolves to
    // nothing also reaches QML.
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
        // Ids travel as text because a QML number is a double, exact only up to 2^53:
        // 9007199254740993 would arrive as 9007199254740992 and name another button. id_of() turns
        // the text back.
        m.insert(QStringLiteral("id"), QString::number(e.id));
        m.insert(QStringLiteral("icon"), QString::fromStdString(e.look.icon));
        // The disabled colour overrides the one chosen for the case, while the icon and tooltip
        // stay as they are.
        m.insert(QStringLiteral("color"),
                 QString::fromStdString(e.disabled ? "text_muted" : e.look.color));
        m.insert(QStringLiteral("tip"), QString::fromStdString(e.look.tooltip));
        m.insert(QStringLiteral("disabled"), e.disabled);
        list.push_back(m);
    }
    // The list is stored before the signal goes out, so a binding that reads it in response gets
    // the new entries.
    entries_ = std::move(list);
    ++strip_writes_;
    Q_EMIT stripChanged();
}

// To be called after each edit_config(). The rebuild is forced because an edit can change the
// strip while the snapshot stays the same.
void ControlsPanel::config_changed() {
    rebuild_strip(true);
    if (config().align != shown_align_) {
        shown_align_ = config().align;
        Q_EMIT alignChanged();
    }
    // A tooltip being typed keeps its field: the cards redraw once it is done.
    if (!typing_tip_) Q_EMIT editorChanged();
}

// The id is assigned inside the callback and used right after it, so edit_config() has to run the
// callback before it returns. The new button's card starts unfolded, ready to be filled in.
std::uint64_t ControlsPanel::add_button() {
    std::uint64_t id = 0;
    edit_config([&](ControlsConfig& c) { id = add_custom_button(c); });
    unfolded_.insert(id);
    config_changed();
    return id;
}

// erase() returns how many ids it removed: 1 means the card was unfolded and is now folded, 0
// means it was folded and gets inserted. Folding is not part of the configuration, so the strip is
// not rebuilt.
void ControlsPanel::toggle_fold(std::uint64_t id) {
    if (!unfolded_.erase(id)) unfolded_.insert(id);
    Q_EMIT changed();
    Q_EMIT editorChanged();
}

// The first button has nothing above it, so with three buttons only indexes 1 and 2 can move up.
// An index that is refused changes nothing and emits nothing.
bool ControlsPanel::move_up(std::size_t index) {
    bool moved = false;
    if (index == 0 || index >= config().buttons.size()) return false;
    edit_config([&](ControlsConfig& c) { moved = move_button_up(c, index); });
    config_changed();
    return moved;
}

bool ControlsPanel::move_down(std::size_t index) {
    bool moved = false;
    // Written as index + 1 because size() - 1 would wrap on an empty list. With three buttons,
    // index 2 gives 3 >= 3 and is refused.
    if (index + 1 >= config().buttons.size()) return false;
    edit_config([&](ControlsConfig& c) { moved = move_button_down(c, index); });
    config_changed();
    return moved;
}

bool ControlsPanel::remove(std::size_t index) {
    if (index >= config().buttons.size()) return false;
    // The id has to be read before the edit, since afterwards the index names the next button or
    // none. It is needed to drop the fold state, which is kept by id.
    const std::uint64_t id = config().buttons[index].id;
    edit_config([&](ControlsConfig& c) { remove_button(c, index); });
    unfolded_.erase(id);
    config_changed();
    return true;
}

// Finds the button by id, so an editor card still reaches the right one after a reorder. An
// unknown id edits nothing, but config_changed() runs all the same.
void ControlsPanel::edit_button(std::uint64_t id, const std::function<void(CustomButton&)>& edit) {
    edit_config([&](ControlsConfig& c) {
        for (auto& b : c.buttons)
            if (b.id == id) edit(b);
    });
    config_changed();
}

// The requested entries are cleaned against the buttons of the configuration being edited, so the
// strip is checked against the current list and not a copy held by the caller.
void ControlsPanel::set_items(std::vector<WellItem> items) {
    edit_config([&](ControlsConfig& c) { c.items = clean_strip(items, c.buttons); });
    config_changed();
}

void ControlsPanel::set_align(core::Align align) {
    edit_config([&](ControlsConfig& c) { c.align = align; });
    config_changed();
}

// The tooltip inputs are synced with the current buttons first, because the section is built from
// them and edit_tip() accepts only texts that already have an entry in tips_.
ButtonsSection ControlsPanel::editor_section() {
    sync_tip_inputs(tips_, config().buttons);
    return button_editor_section(config(), unfolded_, tips_);
}

// Writes the text in two places: the input the editor shows and the saved case with the same key.
// A pair of id and case without an entry in tips_ is ignored, so editor_section() must have run
// for that button before.
void ControlsPanel::edit_tip(std::uint64_t id, const std::string& when, std::string text) {
    auto it = tips_.find({id, when});
    if (it == tips_.end()) return;
    it->second = text;
    edit_button(id, [&](CustomButton& b) {
        for (auto& c : b.cases)
            if (c.when == when) c.tip = text;
    });
}

// Works on the strip as last resolved, so a button shown as disabled ignores the click. A button
// without a command opens the settings. A command the keymap does not have, for instance from an
// old configuration, does nothing.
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

namespace {
using panel_kit::qt_text;
// Text that is not an unsigned number, such as "", "abc" or "-5", gives 0, which is also the id a
// CustomButton has before one is assigned.
std::uint64_t id_of(const QString& text) {
    bool ok = false;
    const auto id = text.toULongLong(&ok);
    return ok ? id : 0;
}
QVariantMap look_map(const ButtonLook& look) {
    return {{QStringLiteral("icon"), qt_text(look.icon)},
            {QStringLiteral("color"), qt_text(look.color)},
            {QStringLiteral("tip"), qt_text(look.tooltip)}};
}
// One row of a picker: listed by its label, found by its words too.
QVariantMap picker_item(std::string_view label, std::string_view value, std::string_view icon,
                        const std::vector<std::string>& words) {
    QStringList keywords;
    for (const auto& w : words) keywords << qt_text(w);
    return {{QStringLiteral("label"), qt_text(label)},
            {QStringLiteral("value"), qt_text(value)},
            {QStringLiteral("icon"), qt_text(icon)},
            {QStringLiteral("keywords"), keywords}};
}
}  // namespace

// Turns the editor section into nested maps for QML, joining each card with the saved button
// behind it, since the raw action, state and case keys come from the configuration and the display
// texts from the card. Translated labels are fetched on each call, so a redraw after a language
// change picks up the new ones.
QVariantMap ControlsPanel::qml_editor() {
    const ButtonsSection section = editor_section();
    QVariantList cards;
    for (const ButtonCard& card : section.cards) {
        // Each card must stem from a button in the current configuration, as b is used below
        // without a null check. It points into config(), so nothing in this loop may edit the
        // configuration.
        const CustomButton* b = nullptr;
        for (const auto& x : config().buttons)
            if (x.id == card.id) b = &x;
        QVariantList previews;
        for (const auto& p : card.previews)
            previews.push_back(QVariantMap{{QStringLiteral("name"), qt_text(p.object_name)},
                                           {QStringLiteral("look"), look_map(p.look)},
                                           {QStringLiteral("label"), qt_text(p.label)}});
        QVariantList cases;
        for (std::size_t k = 0; k < card.cases.size(); ++k) {
            const CaseBlock& c = card.cases[k];
            // Display block and saved case are paired by position, so the section has to list its
            // cases in the same order as the button stores them.
            const ButtonCase& stored = b->cases[k];
            // The tooltip field shows the input text held in tips_, not the saved one; without an
            // entry it stays empty.
            const auto tip = tips_.find({card.id, stored.when});
            cases.push_back(QVariantMap{
                {QStringLiteral("name"), qt_text(c.object_name)},
                {QStringLiteral("title"), qt_text(c.title)},
                {QStringLiteral("when"), qt_text(stored.when)},
                {QStringLiteral("icon"), qt_text(c.icon)},
                {QStringLiteral("iconLabel"), qt_text(c.icon_label)},
                {QStringLiteral("color"), qt_text(stored.color.empty() ? "text" : stored.color)},
                {QStringLiteral("colorLabel"), qt_text(c.color_label)},
                {QStringLiteral("tipInput"), c.tip_input},
                {QStringLiteral("tip"), tip == tips_.end() ? QString() : qt_text(tip->second)}});
        }
        cards.push_back(QVariantMap{{QStringLiteral("id"), QString::number(card.id)},
                                    {QStringLiteral("name"), qt_text(card.object_name)},
                                    {QStringLiteral("foldName"), qt_text(card.fold_name)},
                                    {QStringLiteral("chevron"), qt_text(card.chevron)},
                                    {QStringLiteral("title"), qt_text(card.title)},
                                    {QStringLiteral("canMoveUp"), card.can_move_up},
                                    {QStringLiteral("canMoveDown"), card.can_move_down},
                                    {QStringLiteral("unfolded"), card.unfolded},
                                    {QStringLiteral("action"), qt_text(b->action)},
                                    {QStringLiteral("commandLabel"), qt_text(card.command_label)},
                                    {QStringLiteral("stateRow"), card.state_row},
                                    {QStringLiteral("state"), qt_text(b->state)},
                                    {QStringLiteral("stateLabel"), qt_text(card.state_label)},
                                    {QStringLiteral("previews"), previews},
                                    {QStringLiteral("cases"), cases}});
    }
    auto text = [](const char* id) { return qt_text(i18n::tr(id)); };
    return {{QStringLiteral("title"), qt_text(section.title)},
            {QStringLiteral("icon"), qt_text(section.icon)},
            {QStringLiteral("addLabel"), qt_text(section.add_label)},
            {QStringLiteral("addIcon"), qt_text(section.add_icon)},
            {QStringLiteral("emptyText"), qt_text(section.empty_text)},
            {QStringLiteral("commandText"), text("button-editor-action")},
            {QStringLiteral("commandDescription"), text("button-editor-action.description")},
            {QStringLiteral("commandSearch"), text("button-editor-action-search")},
            {QStringLiteral("commandEmpty"), text("button-editor-action-empty")},
            {QStringLiteral("stateText"), text("button-editor-state")},
            {QStringLiteral("stateDescription"), text("button-editor-state.description")},
            {QStringLiteral("previewText"), text("button-editor-preview")},
            {QStringLiteral("iconText"), text("button-editor-icon")},
            {QStringLiteral("iconSearch"), text("button-editor-icon-search")},
            {QStringLiteral("colorText"), text("button-editor-color")},
            {QStringLiteral("tipText"), text("button-editor-tip")},
            {QStringLiteral("tipPlaceholder"), text("button-editor-tip-placeholder")},
            {QStringLiteral("cards"), cards}};
}

QVariantList ControlsPanel::command_items() const {
    QVariantList out;
    for (const auto& o : command_catalog())
        out.push_back(picker_item(o.label, o.value, o.icon, o.search));
    return out;
}

QVariantList ControlsPanel::state_items() const {
    // The extra first row has an empty value. Picking it hands pickState() an empty key, which
    // means the button follows nothing.
    QVariantList out{
        QVariantMap{{QStringLiteral("label"), qt_text(i18n::tr("button-editor-state-none"))},
                    {QStringLiteral("value"), QString()}}};
    for (const auto& row : button_state_table())
        out.push_back(QVariantMap{{QStringLiteral("label"), qt_text(i18n::tr(row.label_id))},
                                  {QStringLiteral("value"), qt_text(row.key)}});
    return out;
}

QVariantList ControlsPanel::color_items() const {
    QVariantList out;
    // Colour labels are shown as the palette gives them, without a message lookup, unlike the
    // state labels above.
    for (const auto& t : color_roles())
        out.push_back(QVariantMap{{QStringLiteral("label"), qt_text(t.label)},
                                  {QStringLiteral("value"), qt_text(t.name)}});
    return out;
}

void ControlsPanel::toggleFold(const QString& id) {
    toggle_fold(id_of(id));
}

// QML passes a signed int. A negative one is dropped here, before the conversion would turn it
// into a huge index.
void ControlsPanel::moveUp(int index) {
    if (index >= 0) move_up(std::size_t(index));
}

void ControlsPanel::moveDown(int index) {
    // The check matters most here: -1 would convert to the largest size_t, and move_down() adds 1,
    // wrapping it to 0 and passing its own bounds test.
    if (index >= 0) move_down(std::size_t(index));
}

void ControlsPanel::removeButton(int index) {
    if (index >= 0) remove(std::size_t(index));
}

void ControlsPanel::pickCommand(const QString& id, const QString& action) {
    edit_button(id_of(id), [&](CustomButton& b) { pick_button_action(b, action.toStdString()); });
}

void ControlsPanel::pickState(const QString& id, const QString& state) {
    edit_button(id_of(id), [&](CustomButton& b) { pick_button_state(b, state.toStdString()); });
}

// The index is checked inside the edit, against the cases the button has at that moment, because
// picking another state may have changed them. An index out of range leaves the button as it was.
// An empty icon is stored as unset.
void ControlsPanel::setCaseIcon(const QString& id, int index, const QString& icon) {
    edit_button(id_of(id), [&](CustomButton& b) {
        if (index >= 0 && std::size_t(index) < b.cases.size())
            b.cases[std::size_t(index)].icon = icon.toStdString();
    });
}

void ControlsPanel::setCaseColor(const QString& id, int index, const QString& color) {
    edit_button(id_of(id), [&](CustomButton& b) {
        if (index >= 0 && std::size_t(index) < b.cases.size())
            b.cases[std::size_t(index)].color = color.toStdString();
    });
}

void ControlsPanel::setCaseTip(const QString& id, const QString& when, const QString& text) {
    // The flag holds back editorChanged while config_changed() runs inside this call, so the field
    // keeps its focus and cursor. The strip is still rebuilt, and its tooltip follows each change.
    typing_tip_ = true;
    edit_tip(id_of(id), when.toStdString(), text.toStdString());
    typing_tip_ = false;
}

// Goes by the saved button instead of the resolved strip, so a preview also works for a button
// that is not placed on the strip. For the same reason the strip's disabled flag plays no part
// here.
void ControlsPanel::previewClick(const QString& id, QQuickItem* item) {
    const std::uint64_t key = id_of(id);
    for (const auto& b : config().buttons) {
        if (b.id != key) continue;
        if (b.action.empty()) {
            open_settings();
            return;
        }
        // The same gate as in click(): an id that is not in the keymap, or one barred from running
        // by id, ends here without effect.
        if (const auto* row = panel_kit::find_keymap_row(b.action); !row || row->by_id_blocked)
            return;
        if (runner_) runner_(b.action, item);
        return;
    }
}

}  // namespace zyv::panels::controls
