/*
 * Drives one panel settings window: it turns the panel's state into keyed rows for the view and
 * routes the view's actions back to the panel. `rebuild` is the centre. Panel, palette, language
 * and shader notices lead to it, and it regenerates the rows from the record and the live panel.
 * The view names a row by its key, the handler looks up that row's callback and copies it, because
 * running it may rebuild and replace the row. The panel is held weakly, so the window can outlive
 * it. A registry keyed by panel id finds the open window again.
 */
#include "panel_api/panel_settings/panel_settings_controller.h"

#include <QQmlEngine>

#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <unordered_map>

#include "core/panel/panel_look.h"
#include "core/store/settings_store.h"
#include "design/palette.h"
#include "design/state/design_state.h"
#include "i18n/messages.h"
#include "i18n/text_util.h"
#include "panel_api/arrangement/arrange_editor.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/panel_settings/presets_block.h"
#include "panel_api/panel_settings/shader_actions.h"
#include "panel_api/query/search_input.h"
#include "panel_api/routes/route_editor.h"
#include "panel_api/routes/slot_editor.h"
#include "panel_api/shaders/panel_shader.h"
#include "panel_api/shaders/shader_pick.h"
#include "panel_api/signals/signals_host.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/panel_kind_title.h"
#include "panel_kit/text/qt_text.h"
#include "panel_kit/theme/window_theme_state.h"
#include "services/player/backdrop.h"
#include "viz/signals/shader_slots.h"

namespace zyv::panel_api {

namespace {

using panel_kit::qt_text;

// The panel as the window's record edits it: its chrome through the view.
class ViewPanel final : public EditedPanel {
public:
    // The wrapper holds the view weakly while the controller owns the wrapper. The record's
    // pointer therefore still locks after the view has gone; reads then give empty values and
    // changes do nothing.
    explicit ViewPanel(std::weak_ptr<PanelView> view) : view_(std::move(view)) {}
    std::string kind() const override {
        auto v = view_.lock();
        return v ? v->panel_name() : std::string();
    }
    core::PanelChrome chrome() const override {
        // A view without a chrome of its own reads as the default chrome, so callers need no
        // separate case for it.
        auto v = view_.lock();
        return v ? v->chrome().value_or(core::PanelChrome{}) : core::PanelChrome{};
    }
    std::string shader_title() const override {
        auto v = view_.lock();
        return v ? v->shader_title() : std::string();
    }
    bool shader_is_body() const override {
        auto v = view_.lock();
        return v && v->body_shader();
    }
    void update_chrome(const std::function<void(core::PanelChrome&)>& change) override {
        if (auto v = view_.lock()) v->update_chrome(change);
    }
    // The chrome update already asked the panel to draw again.
    void redraw() override {}
    void clear_shader_error() override {
        // Shader errors are kept by panel id outside the view; storing none removes the entry's
        // text.
        if (auto v = view_.lock()) set_panel_shader_error(v->panel_id(), std::nullopt);
    }
    void set_shader_error(std::string text) override {
        if (auto v = view_.lock()) set_panel_shader_error(v->panel_id(), std::move(text));
    }

private:
    std::weak_ptr<PanelView> view_;
};

// Both pointers turn null by themselves when their object is destroyed, so an entry left behind in
// the registry reads as no window.
struct OpenWindow {
    QPointer<QQuickWindow> window;
    QPointer<PanelSettingsController> controller;
};

std::unordered_map<std::uint64_t, OpenWindow>& registry() {
    // Built at the first call and shared by the whole process. The key is the panel's id, which
    // changes when a preset replaces the panel, so the entry is then moved.
    static std::unordered_map<std::uint64_t, OpenWindow> open;
    return open;
}

// The pages asked of windows by panel, until each window draws.
std::unordered_map<std::uint64_t, unsigned>& pending_pages() {
    static std::unordered_map<std::uint64_t, unsigned> pending;
    return pending;
}

}  // namespace

// ---- the controller

PanelSettingsController::PanelSettingsController(std::shared_ptr<PanelView> panel,
                                                 std::shared_ptr<const PanelContext> context,
                                                 QObject* parent)
    : QObject(parent), context_(std::move(context)), items_(this), block_(this) {
    // The kind is copied out because the title and the check on a replacement panel need it after
    // the panel has gone.
    const std::string kind = panel ? panel->panel_name() : std::string();
    record_.kind = kind;
    // The search box reports here and the record is its one reader. A changed text goes through
    // the shared handler, which redraws; a focus change only updates the flag that a press outside
    // the field tests.
    search_ =
        query::query_search_input(this, [this](query::SearchBoxEvent e, const std::string& t) {
            if (e == query::SearchBoxEvent::Changed) search_text_changed(record_, t, *this);
            if (e == query::SearchBoxEvent::FocusChanged)
                record_.search_focused = search_->focused();
        });
    if (panel) {
        // The record's pointer is weak, so `edited_` has to keep the wrapper alive. Without it the
        // record would find no panel at its next edit.
        panel_ = panel;
        edited_ = std::make_shared<ViewPanel>(panel_);
        record_.panel = edited_;
        const core::PanelChrome chrome = panel->chrome().value_or(core::PanelChrome{});
        fill_from_panel(record_, chrome);
        // The palette is looked at again by the first Appearance page.
        record_.palette_seen.reset();
        // The dump and the presets snapshot are taken before the window can change anything, so
        // they hold the state at opening. Adopting a replacement panel leaves them alone.
        record_.opening_state = std::pair(kind, panel->dump());
        PresetsSnapshot snapshot = take_presets_snapshot(*panel);
        record_.opening_preset = std::move(snapshot.opening);
        record_.opening_origin = std::move(snapshot.origin);
        watch(panel);
    } else {
        fill_from_panel(record_, core::PanelChrome{});
    }
    // The editors have to exist before the first `rebuild`, which refreshes them and puts the Add
    // Route button in the signals section.
    make_shader_editors();
    // The backdrop follows the playing track's art.
    if (context_ && context_->now_playing_art)
        QObject::connect(context_->now_playing_art.data(), &services::NowPlayingArt::changed, this,
                         &PanelSettingsController::backdropChanged);
    // A new build error of this panel, or its end, shows on its Shader page
    // (the kind's own pages of a panel whose body is its shader, or a
    // search through every page) without waiting for another change.
    const auto rebuild_shader_page = [this](quint64 id) {
        // The notices are shared by all panels, so ids that are not this panel's are ignored.
        auto shown = panel_.lock();
        if (!shown || shown->panel_id() != id) return;
        // The clamped page is compared, as that is the page on screen; the stored number may lie
        // beyond the pages this panel has.
        const unsigned page = clamp_page(record_.page, shown->settings_traits());
        if (page == kShaderPage || (shown->body_shader() && page >= kFirstKindPage) || searching())
            rebuild();
    };
    // Queued because `rebuild` returns at once while another one is running. A notice raised by
    // the drawing of a page would otherwise be lost; from the event loop it comes after that
    // rebuild has finished.
    QObject::connect(&panel_shader_error_notice(), &PanelShaderErrorNotice::changed, this,
                     rebuild_shader_page, Qt::QueuedConnection);
    // New text of the watched shader file: the shown Shader page renders
    // again and so stores it, and a layout saved now keeps what is drawn.
    QObject::connect(&panel_shader_live_notice(), &PanelShaderLiveNotice::changed, this,
                     rebuild_shader_page, Qt::QueuedConnection);
    // A theme switched while the window is open: every page's colours that
    // follow the palette (the Appearance swatches, a kind's linked or
    // fallback colours) show the new one without another page being picked.
    // The target palette is compared, so the ticks of the fade cost a
    // comparison each. Song theming switched on or off rebuilds too: the
    // song-theme button follows it even when no colour moves.
    drawn_palette_ = palette_in_force();
    // Both values are recorded before the signal is connected, so the first tick has something to
    // compare with.
    drawn_art_theming_ = design::art_theming();
    QObject::connect(panel_kit::WindowThemeState::detached(), &panel_kit::WindowThemeState::changed,
                     this, [this] {
                         const design::Palette now = palette_in_force();
                         const bool art_theming = design::art_theming();
                         // During a fade the first tick finds a new target and rebuilds; the
                         // following ticks find the same target and return here.
                         if (drawn_palette_ == now && drawn_art_theming_ == art_theming) return;
                         drawn_palette_ = now;
                         drawn_art_theming_ = art_theming;
                         rebuild();
                     });
    // The rows' texts and numbers are written in the language of the build.
    panel_kit::on_language_change(this, [this] { rebuild(); });
    // The first build comes last, when the record, the editors and the connections it relies on
    // are in place.
    rebuild();
}

namespace {

// Reads the panel's shader setting afresh at each call. The editors thus never hold a copy that a
// replaced panel would leave stale.
core::PanelShader shader_of(const std::shared_ptr<PanelView>& panel) {
    if (!panel) return default_panel_shader();
    return panel->chrome().value_or(core::PanelChrome{}).shader.value_or(default_panel_shader());
}

viz::SlotLabels labels_of(const std::shared_ptr<PanelView>& panel) {
    const core::PanelShader shader = shader_of(panel);
    // A shader that cannot be resolved gives empty text to the parser instead of stopping the
    // editor.
    return viz::parse_slot_labels(resolve_panel_shader(shader.name, shader.source).value_or(""));
}

}  // namespace

// Wires the route and slot editors to the panel through callbacks that look up `panel_` when they
// run, so the same editors go on working after a preset has replaced the panel. Without signals in
// the context no signals host is made, but both editors still are.
void PanelSettingsController::make_shader_editors() {
    if (context_ && context_->signals)
        signals_ = new SignalsHost(context_->signals, context_->player, this);
    SlotRoutesSource routes;
    routes.routes = [this] { return shader_of(panel_.lock()).routes; };
    routes.labels = [this] { return labels_of(panel_.lock()); };
    // A route edit is a shader change: the error cleared, the window drawn
    // again now and once the panel has drawn.
    routes.apply = [this](const SlotRouteEdit& edit) {
        // Stays none when the change never runs, which tells the editor that no route was touched.
        std::optional<std::size_t> out;
        change_shader_setting(record_, *this,
                              [&](core::PanelShader& shader) { out = edit(shader.routes); });
        return out;
    };
    routes_ =
        new RouteEditor(QStringLiteral("panel-shader-route"), signals_, std::move(routes), this);
    ShaderSlotsSource slots;
    slots.routes = [this] { return shader_of(panel_.lock()).routes; };
    slots.manual = [this] { return shader_of(panel_.lock()).manual; };
    slots.labels = [this] { return labels_of(panel_.lock()); };
    slots.set_manual = [this](std::size_t slot, float value) {
        auto panel = panel_.lock();
        // The range is tested before the slot is narrowed to eight bits; otherwise 256 would wrap
        // round to slot 0.
        if (!panel || slot >= viz::kSlotCount) return;
        panel->update_chrome([&](core::PanelChrome& chrome) {
            if (!chrome.shader) chrome.shader = default_panel_shader();
            viz::set_manual_slot(chrome.shader->manual, std::uint8_t(slot), value);
        });
    };
    slots_ = new SlotEditor(signals_, std::move(slots), this);
}

// An empty image stands for no picture, whether the context, the art source or the backdrop itself
// is absent.
QImage PanelSettingsController::backdrop_image() const {
    const auto picture =
        context_ && context_->now_playing_art ? context_->now_playing_art->backdrop() : nullptr;
    return picture ? picture->pixels : QImage();
}

double PanelSettingsController::backdrop_id() const {
    const auto picture =
        context_ && context_->now_playing_art ? context_->now_playing_art->backdrop() : nullptr;
    // The id travels as a double because QML numbers are doubles, which hold integers exactly up
    // to 2^53. No picture gives 0.
    return picture ? double(picture->id) : 0.0;
}

QObject* PanelSettingsController::route_editor() {
    return routes_;
}

QObject* PanelSettingsController::slot_editor() {
    return slots_;
}

// The order matters: open drags are told they ended while the controller is still whole, then the
// panel's signals are cut, then the editors go.
PanelSettingsController::~PanelSettingsController() {
    let_go(true);
    QObject::disconnect(watch_);
    QObject::disconnect(palette_watch_);
    QObject::disconnect(gone_);
    // Their sources read this window's panel and record.
    delete routes_;
    delete slots_;
    // The signals host goes last, as both editors were given a pointer to it. Left to the QObject
    // parent, all three would be destroyed after this class's members, which their callbacks read.
    delete signals_;
}

void PanelSettingsController::watch(const std::shared_ptr<PanelView>& panel) {
    // Called again for a replacement panel, so the connections to the former one are dropped
    // first; an old panel that lives on must not rebuild this window.
    QObject::disconnect(watch_);
    QObject::disconnect(palette_watch_);
    QObject::disconnect(gone_);
    watch_ = QObject::connect(panel.get(), &PanelView::changed, this, [this] { rebuild(); });
    palette_watch_ =
        QObject::connect(panel.get(), &PanelView::paletteChanged, this, [this] { rebuild(); });
    // The panel closed: the window stays and says so, with nothing left to
    // edit (every handler finds no panel). Asked after the current event, as
    // a preset's panel replacing this one is adopted in the same step that
    // lets the old one go.
    gone_ = QObject::connect(panel.get(), &QObject::destroyed, this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                // If a replacement was adopted in the meantime, `panel_` points to a live panel
                // and nothing happens here.
                if (panel_.expired()) rebuild();
            },
            Qt::QueuedConnection);
    });
}

// The page list for the sidebar, empty once the panel has gone. Under a search, a page is dimmed
// when the last rebuild found no row on it.
QVariantList PanelSettingsController::pages() const {
    QVariantList out;
    auto panel = panel_.lock();
    if (!panel) return out;
    for (const auto& e : page_entries(panel->settings_traits())) {
        const bool dimmed = searching() && std::find(matched_pages_.begin(), matched_pages_.end(),
                                                     e.id) == matched_pages_.end();
        out.push_back(QVariantMap{{QStringLiteral("label"), qt_text(e.label)},
                                  {QStringLiteral("icon"), qt_text(e.icon)},
                                  {QStringLiteral("id"), int(e.id)},
                                  {QStringLiteral("dimmed"), dimmed}});
    }
    return out;
}

int PanelSettingsController::page() const {
    auto panel = panel_.lock();
    // The stored page is clamped on reading and left unchanged in the record. With no panel the
    // answer is 0, the Appearance page.
    return panel ? int(clamp_page(record_.page, panel->settings_traits())) : 0;
}

std::string PanelSettingsController::search_query() const {
    return std::string(i18n::text::trim(record_.search_text));
}

QString PanelSettingsController::title() const {
    return qt_text(i18n::tr("panel-settings-window-title",
                            {{"kind", panel_kit::panel_kind_title(record_.kind)}}));
}

QString PanelSettingsController::no_matches() const {
    // The text appears only for an active search whose rebuild left no rows and no headers.
    if (!searching() || items_.rowCount() > 0) return {};
    return qt_text(i18n::tr("settings-search-no-matches", {{"text", search_query()}}));
}

QString PanelSettingsController::closed_text() const {
    return qt_text(i18n::tr("panel-was-closed"));
}

// Joins two sources: the colour comes from the record's swatches, while "set" and "link" come from
// the panel's current theme. With the panel gone the colours remain and no token counts as
// overridden.
QVariantList PanelSettingsController::swatches() const {
    QVariantList out;
    const auto panel = panel_.lock();
    const core::PanelTheme theme =
        panel ? panel->chrome().value_or(core::PanelChrome{}).theme : core::PanelTheme{};
    const auto& tokens = design::color_tokens();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string name(tokens[i].name);
        const auto link = core::override_link_target(theme, name);
        out.push_back(
            QVariantMap{{QStringLiteral("token"), qt_text(name)},
                        {QStringLiteral("label"), qt_text(std::string(tokens[i].label))},
                        {QStringLiteral("group"), qt_text(std::string(tokens[i].group))},
                        {QStringLiteral("color"), qt_text(design::color_hex(record_.swatches[i]))},
                        {QStringLiteral("set"), theme.colors.contains(name)},
                        {QStringLiteral("link"), link ? qt_text(std::string(*link)) : QString()}});
    }
    return out;
}

// Turns sections into one flat list of headers and rows with stable keys. On page 2, a section
// "Shader" gets "s|2|Shader", its row "speed" gets "r|2|Shader|speed", and the same row on card
// "A" gets "r|2|Shader|A|speed". Drags and arrange editors are matched by these keys across
// rebuilds, so a changed key format must still tell rows apart and stay the same from build to
// build.
std::vector<SettingsItems::Item> PanelSettingsController::flatten(
    std::vector<SettingSection> sections, unsigned page, const QString& page_title,
    const QString& page_icon, bool first) const {
    std::vector<SettingsItems::Item> out;
    const QString prefix = QString::number(page) + QLatin1Char('|');
    for (auto& s : sections) {
        // `title_id` is preferred so that the key can stay the same when the title's wording
        // changes.
        const QString section_key = prefix + qt_text(s.title_id.empty() ? s.title : s.title_id);
        SettingsItems::Item head;
        head.key = QStringLiteral("s|") + section_key;
        head.section = true;
        head.page_title = page_title;
        head.page_icon = page_icon;
        head.first = first;
        first = false;
        // The rows are taken out before the section moves into the header item, which then carries
        // just the heading and its buttons.
        std::vector<SettingRow> rows = std::move(s.rows);
        // The shader's routes carry Add Route in their section's header.
        if (routes_ && std::any_of(rows.begin(), rows.end(), [](const SettingRow& r) {
                return r.id == "panel-section-signals";
            })) {
            // The button's callback is kept in the item list, so it holds the editor through a
            // guarded pointer and does nothing once the editor is deleted.
            QPointer<RouteEditor> editor(routes_);
            s.buttons.push_back(SectionButton{"route-add", i18n::tr("route-add"), "icons/plus.svg",
                                              routes_->add_enabled(), [editor] {
                                                  if (editor) editor->addRoute();
                                              }});
        }
        head.head = std::move(s);
        // An untitled section draws no header of its own, but under a search
        // the first one of a page still carries the page's heading.
        const bool titled = !head.head.title.empty();
        if (titled || (head.first && !page_title.isEmpty())) out.push_back(std::move(head));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SettingRow& r = rows[i];
            SettingsItems::Item item;
            // The rows of several cards share their ids: the card tells them apart.
            item.key = QStringLiteral("r|") + section_key + QLatin1Char('|') +
                       (r.card.empty() ? QString() : qt_text(r.card) + QLatin1Char('|')) +
                       qt_text(r.id);
            // Neighbouring cards are compared before this row is moved from. For cards A, A, B the
            // second and third rows end a card; rows without a card never do.
            item.card_end = !r.card.empty() && (i + 1 == rows.size() || rows[i + 1].card != r.card);
            item.row = std::move(r);
            item.page_title = page_title;
            out.push_back(std::move(item));
        }
    }
    return out;
}

// Regenerates every row from the current state. Handlers may call it freely: a call made while one
// is running returns at once, which stops a page body that changes the record from recursing.
void PanelSettingsController::rebuild() {
    if (building_) return;
    building_ = true;
    std::vector<SettingsItems::Item> next, block;
    // Before the pages: the routes' header button reads what they allow now.
    if (routes_) routes_->refresh();
    if (auto panel = panel_.lock()) {
        // A page asked for from outside is taken here, once, and so wins over the page stored
        // before.
        if (const auto asked = take_pending_settings_page(panel->panel_id())) record_.page = *asked;
        const auto search = panel_kit::settings_search(record_.search_text);
        // The adopt callback may be stored and run much later, so it reaches the controller
        // through a guarded pointer.
        QPointer<QObject> owner(this);
        auto adopt = [owner](std::shared_ptr<PanelView> replaced) {
            if (auto* self = qobject_cast<PanelSettingsController*>(owner.data()))
                self->adopt_replacement_panel(std::move(replaced));
        };
        PageEnv env{record_, *this, panel, search, context_, owner, adopt};
        const SettingsTraits traits = panel->settings_traits();
        if (!searching()) {
            const unsigned shown = clamp_page(record_.page, traits);
            next = flatten(settings_page_body(env, shown), shown, {}, {}, true);
        } else {
            // Each page is built with the search applied and the results are joined in page order.
            // The matches are rebuilt from scratch, as an old list would dim the wrong pages.
            matched_pages_.clear();
            for (const auto& e : page_entries(traits)) {
                auto part = flatten(settings_page_body(env, e.id), e.id, qt_text(e.label),
                                    qt_text(e.icon), true);
                // Headers alone do not count as a match; a page needs at least one row.
                if (std::any_of(part.begin(), part.end(),
                                [](const SettingsItems::Item& it) { return !it.section; }))
                    matched_pages_.push_back(e.id);
                for (auto& it : part) next.push_back(std::move(it));
            }
        }
        if (auto& presets = panel_settings_parts().presets_block) {
            // The presets block sits outside the search, so it is built with an empty query and
            // stays whole while the pages are filtered.
            const auto none = panel_kit::settings_search("");
            PageEnv block_env{record_, *this, panel, none, context_, owner, adopt};
            if (auto s = presets(block_env)) {
                std::vector<SettingSection> one;
                one.push_back(std::move(*s));
                // The 99 goes into the keys as "99|" and keeps them apart from those of the page
                // rows, since lookups search both lists with one key.
                block = flatten(std::move(one), 99, {}, {}, true);
            }
        }
    }
    // When the panel has gone both lists are empty here, which clears the window.
    items_.set_items(std::move(next));
    block_.set_items(std::move(block));
    // Reads the items just set, so it has to follow `set_items`.
    sync_arrange_editors();
    if (routes_) routes_->refresh();
    if (slots_) slots_->refresh();
    ++revision_;
    building_ = false;
    // Runs after the guard is lifted, because a drag's end handler may ask for another rebuild,
    // and that one must not be skipped.
    let_go(false);
    Q_EMIT rebuilt();
}

namespace {

// The page's rows are searched before the presets block. The pointer leads into a list that the
// next `set_items` replaces, so it must not be used after running a callback.
const SettingsItems::Item* find_in(const SettingsItems& a, const SettingsItems& b,
                                   const QString& key) {
    if (const auto* it = a.find(key)) return it;
    return b.find(key);
}

}  // namespace

// Ends the drags whose row is no longer shown, or all of them. A drag survives a rebuild when a
// row with the same key still has a drag handler, so a slider being moved is not interrupted by
// the rebuilds its own values cause.
void PanelSettingsController::let_go(bool all) {
    // Taken out first: a handler may redraw the window, which comes here again.
    std::vector<std::function<void(bool)>> ended;
    for (auto it = held_.begin(); it != held_.end();) {
        const auto* shown = all ? nullptr : find_in(items_, block_, it->first);
        if (shown && shown->row.drag) {
            ++it;
            continue;
        }
        ended.push_back(std::move(it->second));
        it = held_.erase(it);
    }
    for (auto& drag : ended) drag(false);
}

void PanelSettingsController::selectPage(int id) {
    // A negative id is dropped before the cast, which would turn -1 into 4294967295. Ids that are
    // too high are stored and clamped when read.
    if (id < 0) return;
    select_page(record_, unsigned(id), *this);
}

void PanelSettingsController::setValue(const QString& key, double value) {
    const auto* it = find_in(items_, block_, key);
    if (!it || !it->row.set) return;
    auto set = it->row.set;  // the rebuild it causes replaces the item
    set(float(value));
}

void PanelSettingsController::setDragging(const QString& key, bool on) {
    // Release does not look up the row: it uses the handler kept at the start, so the drag ends
    // properly even if its row has vanished. The entry is erased before the call, because the
    // handler may rebuild and reach `held_` again; the drag thus ends once.
    if (!on) {
        auto held = held_.find(key);
        if (held == held_.end()) return;
        auto drag = std::move(held->second);
        held_.erase(held);
        drag(false);
        return;
    }
    const auto* it = find_in(items_, block_, key);
    if (!it || !it->row.drag) return;
    auto drag = it->row.drag;
    // Stored before the handler runs, so that a rebuild it triggers already knows of the drag.
    held_[key] = drag;
    drag(true);
}

void PanelSettingsController::setSide(const QString& key, int side, double value) {
    const auto* it = find_in(items_, block_, key);
    if (!it || !it->row.set_side) return;
    auto set = it->row.set_side;
    set(side, float(value));
}

void PanelSettingsController::setSplit(const QString& key, bool split) {
    const auto* it = find_in(items_, block_, key);
    if (!it || !it->row.set_split) return;
    auto set = it->row.set_split;
    set(split);
}

void PanelSettingsController::setText(const QString& key, const QString& text) {
    const auto* it = find_in(items_, block_, key);
    if (!it || !it->row.set_text) return;
    auto set = it->row.set_text;
    set(text.toStdString());
}

void PanelSettingsController::reset(const QString& key) {
    const auto* it = find_in(items_, block_, key);
    if (!it || !it->row.reset) return;
    auto run = it->row.reset;
    // The rebuild that follows shows the restored value even if the reset changed something the
    // panel does not report.
    run();
    rebuild();
}

void PanelSettingsController::press(const QString& key, const QString& button) {
    const auto* it = find_in(items_, block_, key);
    if (!it) return;
    // Headers and rows share this entry point: a header offers its own buttons, a row its buttons
    // and then the one of its form. The first enabled match runs, and a disabled button is ignored
    // even if the view reports a press.
    std::vector<const SectionButton*> shown;
    for (const auto& b : it->section ? it->head.buttons : it->row.buttons) shown.push_back(&b);
    if (!it->section && it->row.form) shown.push_back(&it->row.form->button);
    for (const SectionButton* b : shown)
        if (qt_text(b->id) == button && b->enabled && b->press) {
            // Copied because `shown` points into the item lists, which the callback may replace;
            // the loop is left straight after for the same reason.
            auto run = b->press;
            run();
            rebuild();
            return;
        }
}

namespace {

bool arranges(const SettingRow& r) {
    using K = SettingRow::Kind;
    // A row needs both a fitting kind and an editor name; without the name it gets no arrange
    // model.
    return (r.kind == K::HeadRow || r.kind == K::HeadLines || r.kind == K::Chips) &&
           !r.editor.empty();
}

ArrangeRows arrangement_of(const SettingRow& r) {
    // Chips carry their arrangement ready-made, while the head kinds derive it from their lines.
    if (r.kind == SettingRow::Kind::Chips) return r.arrangement;
    return arrange_codes(r.lines);
}

}  // namespace

// Matches the arrange editors to the rows by key. A model whose row is still there is kept, so the
// view's binding and the model's state survive the rebuild; new rows get a model and the leftovers
// are deleted.
void PanelSettingsController::sync_arrange_editors() {
    std::map<QString, ArrangeEditorModel*> kept;
    for (const auto& it : items_.items()) {
        if (it.section || !arranges(it.row)) continue;
        const QString key = it.key;
        ArrangeEditorModel* editor = nullptr;
        if (auto found = arrange_.find(key); found != arrange_.end()) {
            editor = found->second;
            // Taking the editor out of the old map marks it as kept: whatever is still in that map
            // after the loop has lost its row.
            arrange_.erase(found);
            if (editor->catalogue() != it.row.catalogue) editor->set_catalogue(it.row.catalogue);
            // The rows are set only when they differ. An edit that comes back through the rebuild
            // equals what the model already holds and leaves it undisturbed.
            if (editor->arrangement() != arrangement_of(it.row))
                editor->set_rows(arrangement_of(it.row));
        } else {
            // The row's setter is looked up when the edit lands: the row
            // it was made with has been rebuilt since.
            QPointer<PanelSettingsController> self(this);
            editor = new ArrangeEditorModel(
                it.row.editor, it.row.catalogue, arrangement_of(it.row), it.row.row_limit,
                [self, key](ArrangeRows rows) {
                    if (!self) return;
                    const auto* now = self->items_.find(key);
                    if (!now) return;
                    if (now->row.kind == SettingRow::Kind::Chips) {
                        if (auto set = now->row.set_arrangement) set(std::move(rows));
                    } else if (auto set = now->row.set_lines) {
                        set(arrange_pieces<core::HeadPiece>(rows));
                    }
                },
                this);
        }
        kept[key] = editor;
    }
    // Deletion waits for the event loop, as this may run inside a call from the very editor that
    // is going.
    for (auto& [key, editor] : arrange_) editor->deleteLater();
    arrange_ = std::move(kept);
}

QObject* PanelSettingsController::arrangeEditor(const QString& key) const {
    auto it = arrange_.find(key);
    return it == arrange_.end() ? nullptr : it->second;
}

QObject* PanelSettingsController::panelObject() const {
    QObject* panel = panel_.lock().get();
    // The panel's owner keeps it; the view's engine must never collect it.
    if (panel) QQmlEngine::setObjectOwnership(panel, QQmlEngine::CppOwnership);
    return panel;
}

void PanelSettingsController::setColumn(const QString& key, const QString& id, bool on) {
    const auto* it = find_in(items_, block_, key);
    if (!it || !it->row.set_column) return;
    auto set = it->row.set_column;
    set(id.toStdString(), on);
}

void PanelSettingsController::moveEntry(const QString& key, const QString& id, int step) {
    const auto* it = find_in(items_, block_, key);
    // An entry moves one place at a time; a step of 0 or 2 is ignored.
    if (!it || !it->row.move_entry || (step != -1 && step != 1)) return;
    auto move = it->row.move_entry;
    move(id.toStdString(), step);
}

QObject* PanelSettingsController::rowMenu(const QString& key) {
    const auto* it = find_in(items_, block_, key);
    if (!it || it->section || !it->row.menu) return nullptr;
    // The builder is copied before it runs, and the former menu is deleted later instead of at
    // once, since the view may still be closing it. One menu exists per controller, so a caller
    // must not hold on to an earlier one.
    auto build = it->row.menu;
    if (menu_) menu_->deleteLater();
    menu_ = new MenuModel(build(), this);
    return menu_;
}

void PanelSettingsController::pickColor(int token, const QString& hex) {
    if (token < 0 || std::size_t(token) >= design::kTokenCount) return;
    const QString text = hex.trimmed();
    // Stays none for an emptied field, and `set_colour_override` treats none as a reset to the
    // palette.
    std::optional<design::Color> colour;
    if (!text.isEmpty()) {
        colour = design::parse_hex_color(text.toStdString());
        // A mistyped hex field keeps the role as it was; only an emptied
        // one gives it back to the palette. The field shows the colour again.
        if (!colour) {
            rebuild();
            return;
        }
    }
    set_colour_override(record_, std::size_t(token), colour, palette_in_force(), *this);
}

void PanelSettingsController::linkColor(int token, const QString& target) {
    if (token < 0) return;
    link_colour(record_, std::size_t(token), target.toStdString(), *this);
}

void PanelSettingsController::resetColor(int token) {
    if (token < 0 || std::size_t(token) >= design::kTokenCount) return;
    reset_colour_override(record_, std::size_t(token), palette_in_force(), *this);
}

void PanelSettingsController::pressOutsideSearch() {
    press_outside_search(record_, *this);
}

void PanelSettingsController::closing(double width, double height) {
    // Drags are ended before the size test, so they also end when the window reports no usable
    // size.
    let_go(true);
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(width > 0) || !(height > 0)) return;
    core::update_settings([width, height](core::Settings& s) {
        s.windows.panel_settings = core::LayoutSize{float(width), float(height)};
    });
}

void PanelSettingsController::adopt_replacement_panel(std::shared_ptr<PanelView> panel) {
    // Refuses another kind, as the record's kind and opening state belong to the panel type the
    // window was opened for.
    if (!panel || panel->panel_name() != record_.kind) return;
    // Filed by this controller rather than by the old panel's id: the old
    // panel may be gone already once its replacement is in place.
    auto& open = registry();
    for (auto it = open.begin(); it != open.end(); ++it)
        if (it->second.controller == this) {
            // Copied before the erase, which destroys the entry the iterator points to. The loop
            // then stops, because inserting under the new id may rehash the map and invalidate the
            // iterator.
            const OpenWindow entry = it->second;
            open.erase(it);
            open[panel->panel_id()] = entry;
            break;
        }
    // The new pointers are in place before `watch` and the refill, so a signal from the new panel
    // finds the record already aimed at it.
    panel_ = panel;
    edited_ = std::make_shared<ViewPanel>(panel_);
    record_.panel = edited_;
    watch(panel);
    fill_from_panel(record_, panel->chrome().value_or(core::PanelChrome{}));
    rebuild();
}

void PanelSettingsController::redraw_after(std::chrono::milliseconds delay) {
    QPointer<PanelSettingsController> self(this);
    QTimer::singleShot(delay, this, [self] {
        if (self) self->rebuild();
    });
}

void PanelSettingsController::set_search_text(std::string text) {
    // The record and the visible field are set together, so neither shows a query the other has
    // dropped.
    record_.search_text = text;
    search_->set_initial_text(text);
}

void PanelSettingsController::clear_focus() {
    Q_EMIT focusCleared();
}

void PanelSettingsController::save_shader_to_pool(std::string) {}

void PanelSettingsController::apply_panel_preset(
    std::shared_ptr<EditedPanel>, core::dock::PanelState,
    std::function<void(std::shared_ptr<EditedPanel>)>) {}

void PanelSettingsController::reload_panel_values() {
    // With the panel gone, the fields keep the values last read.
    if (auto panel = panel_.lock())
        fill_from_panel(record_, panel->chrome().value_or(core::PanelChrome{}));
}

// ---- opening

QQuickWindow* panel_settings_window(std::uint64_t panel_id) {
    auto& open = registry();
    auto it = open.find(panel_id);
    // The entry may outlast its window; the guarded pointer then yields null, the same answer as
    // for an unknown id.
    return it == open.end() ? nullptr : it->second.window.data();
}

PanelSettingsController* panel_settings_controller(std::uint64_t panel_id) {
    auto& open = registry();
    auto it = open.find(panel_id);
    // A controller counts only while its window exists.
    return it == open.end() || !it->second.window ? nullptr : it->second.controller.data();
}

void request_settings_page(const std::shared_ptr<PanelView>& panel, std::string_view name,
                           std::shared_ptr<const PanelContext> context) {
    if (!panel) return;
    // The page is filed before the window opens, because a new controller takes it in its first
    // rebuild. Other names file nothing, and the window opens on its usual page.
    if (name == "Bindings") pending_pages()[panel->panel_id()] = 4;
    if (name == "Source") pending_pages()[panel->panel_id()] = 3;
    // Asked before opening, since afterwards the answer would be yes in either case.
    const bool open = panel_settings_controller(panel->panel_id()) != nullptr;
    open_panel_settings(panel, std::move(context));
    // A window already open takes the page when it draws again.
    if (auto* controller = open ? panel_settings_controller(panel->panel_id()) : nullptr)
        controller->redraw();
}

std::optional<unsigned> take_pending_settings_page(std::uint64_t panel_id) {
    auto& pending = pending_pages();
    auto it = pending.find(panel_id);
    if (it == pending.end()) return std::nullopt;
    const unsigned page = it->second;
    // Removed on reading, so later rebuilds do not pull the user back to the requested page.
    pending.erase(it);
    return page;
}

QQuickWindow* open_panel_settings(const std::shared_ptr<PanelView>& panel,
                                  std::shared_ptr<const PanelContext> context) {
    if (!panel) return nullptr;
    // A closed window is hidden until its deletion runs: a fresh one opens.
    if (QQuickWindow* open = panel_settings_window(panel->panel_id()); open && open->isVisible()) {
        open->raise();
        open->requestActivate();
        return open;
    }
    // A stored size is used only if both sides reach the window's minimum: 700 by 390 falls back
    // to 640 by 480 as a whole, not just in its height.
    QSizeF size(640, 480);
    if (const auto saved = core::load_settings().windows.panel_settings;
        saved && saved->width >= 560 && saved->height >= 400)
        size = QSizeF(saved->width, saved->height);
    auto* controller = new PanelSettingsController(panel, std::move(context));
    ChildWindowRequest request;
    // The title is asked for through a function, so it can be read again later; the guarded
    // pointer gives an empty title once the controller has gone.
    request.title_text = [controller = QPointer<PanelSettingsController>(controller)] {
        return controller ? controller->title().toStdString() : std::string();
    };
    request.size = size;
    request.min_size = QSizeF(560, 400);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/PanelApi/qml/PanelSettingsView.qml"));
    QQuickWindow* window =
        open_child_window(std::move(request), QStringLiteral("settings"), controller);
    if (!window) return nullptr;
    // Replaces the entry of a closed window of the same panel that is still waiting for its
    // deletion.
    registry()[panel->panel_id()] = {window, controller};
    return window;
}

}  // namespace zyv::panel_api
