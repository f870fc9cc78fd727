// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/workspace/menubar/menubar_controller.h"

#include <QElapsedTimer>

#include <algorithm>
#include <chrono>

#include "app/actions/action_targets.h"
#include "app/pass_prompt/pass_prompt_controller.h"
#include "app/startup/updates.h"
#include "app/tasks/task_registry.h"
#include "app/tools/tasks/tasks_chip.h"
#include "app/workspace/sleep_timer_menu.h"
#include "app/workspace/window_state.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_dialogs.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "dock/tree/dock_area.h"
#include "i18n/messages.h"
#include "library/projection/projection.h"
#include "panel_api/menu/menu_model.h"
#include "panel_kit/i18n/i18n.h"
#include "panels/status/status_totals.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/selection/selection.h"

namespace zyv::workspace {
namespace {

namespace keys = panel_kit::keys;

// Flattens a row into the map the views hand out. The names in kinds are picked by the numeric
// value of row.kind, so their order has to follow MenuRowView::Kind: a kind added there without a
// name here would read past the table. The row's run callback stays out of the map; a press comes
// back as level and index instead.
QVariantMap row_map(const MenuRowView& row, bool highlighted, bool open) {
    static const char* kinds[] = {"action", "heading", "submenu", "caption"};
    QVariantMap m;
    m["kind"] = kinds[int(row.kind)];
    m["label"] = QString::fromStdString(row.label);
    m["icon"] = QString::fromStdString(row.icon);
    m["hint"] = QString::fromStdString(row.hint);
    m["trail"] = QString::fromStdString(row.trail);
    m["trailFaint"] = row.trail_faint;
    m["tooltip"] = QString::fromStdString(row.tooltip);
    m["checked"] = row.checked;
    m["enabled"] = row.enabled;
    m["badge"] = row.badge;
    m["submenuWidth"] = row.submenu_width;
    m["objectName"] = QString::fromStdString(row.object_name);
    m["highlighted"] = highlighted;
    m["open"] = open;
    return m;
}

// Takes raw text, not text already escaped. titles() cuts a title at byte offsets first and
// escapes each piece afterwards, because escaping the whole would shift the offsets: an ampersand
// alone grows to five characters.
QString html_escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

// The whole minutes the sleep chip's tip counts down, at least 1; none while
// no timer runs.
std::optional<long long> sleep_tip_minutes(std::optional<std::chrono::nanoseconds> remaining) {
    // The cast to seconds drops the fraction, then adding 59 before the division rounds up: 61 s
    // gives 120 / 60 = 2, 60 s gives 119 / 60 = 1. At 0 s the division gives 0 and the outer max
    // lifts it to 1; a negative remainder is first raised to 0 and ends at 1 too.
    if (!remaining) return std::nullopt;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(*remaining).count();
    return std::max<long long>(1, (std::max<long long>(seconds, 0) + 59) / 60);
}

}  // namespace

// nav_ holds the navigation state and gets this object as its source of rows: entries(),
// submenu_rows() and nested_rows() answer it from env_ and the workspace. Nothing is refreshed
// here, so the cached views stay empty until the first refresh().
MenubarController::MenubarController(QObject* parent) : QObject(parent), nav_(*this) {
    env_ = current_menubar_env();
    nav_.set_hidden(core::hide_menubar());
    remake_mnemonics();
    // The letters are scanned from the titles of the language in use: after
    // a switch the old ones would open menus by another language's letters
    // and underline at offsets that cut the new titles' characters.
    panel_kit::on_language_change(this, [this] {
        remake_mnemonics();
        refresh();
    });
    // The tasks chip follows running work at every tick of the task registry.
    connect(&tasks::task_ticker(), &tasks::TaskTicker::ticked, this, &MenubarController::refresh);
    // The update chip comes and goes with the notice: a check that ends in
    // the background, a dismissal in another window.
    startup::updates::on_update_notice(this, [this] { refresh(); });
}

// The titles go in by table order, so mnemonic i belongs to menu i; titles() relies on that index.
void MenubarController::remake_mnemonics() {
    std::vector<std::string> titles;
    for (const auto& menu : panel_kit::app_menu_table()) titles.push_back(i18n::tr(menu.title));
    nav_.set_mnemonics(panel_kit::menu_mnemonics(titles));
}

// The dispatcher was given this object as the window's hooks, so they are taken back before it
// goes; a later key would otherwise be sent to a destroyed controller.
MenubarController::~MenubarController() {
    if (window_) panel_kit::KeyDispatcher::instance().set_hooks(window_, nullptr);
}

void MenubarController::set_workspace(Workspace* workspace) {
    // Setting the same workspace again must stop here, or each signal below would be connected a
    // second time and every change would refresh twice.
    if (workspace_ == workspace) return;
    if (workspace_) disconnect(workspace_, nullptr, this, nullptr);
    workspace_ = workspace;
    if (workspace_) {
        connect(workspace_, &Workspace::viewChanged, this, &MenubarController::refresh);
        // The buttons switches and the hide flag are live settings: a change
        // from this window's menu, another window or the settings window.
        connect(workspace_, &Workspace::liveFlagsChanged, this, &MenubarController::refresh);
        if (auto* library = workspace_->context().library.data())
            connect(library, &services::Library::changed, this, &MenubarController::refresh);
        // The player gets its own slot rather than refresh(), since it notifies far more often
        // than the bar has anything new to show.
        if (auto* player = workspace_->context().player.data())
            connect(player, &services::Player::changed, this, &MenubarController::player_changed);
        if (auto* selection = workspace_->context().selection.data())
            connect(selection, &services::Selection::changed, this, &MenubarController::refresh);
    }
    refresh();
}

// Moves the key hooks to another window: the old one loses them before window_ is overwritten, as
// afterwards nothing here could name it. A null window just detaches, and the placement methods
// then count with a window of size 0 by 0.
void MenubarController::attachWindow(QQuickWindow* window) {
    auto& dispatcher = panel_kit::KeyDispatcher::instance();
    if (window_) dispatcher.set_hooks(window_, nullptr);
    window_ = window;
    if (window_) {
        dispatcher.set_hooks(window_, this);
        connect(window_, &QObject::destroyed, this, [this] { window_.clear(); });
    }
}

// Milliseconds for timing modifier presses. The steady clock does not jump when the system time is
// set; clock_, when present, replaces it.
std::int64_t MenubarController::now() const {
    if (clock_) return clock_();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// ---- rows

std::vector<panel_kit::AppMenuRow> MenubarController::entries(std::size_t menu) const {
    return panel_kit::application_menu_entries(menu, env_.nav_env());
}

// The navigation needs no labels or callbacks, just how many rows there are and which of them open
// a further list.
std::vector<NavRow> MenubarController::submenu_rows(std::size_t menu, std::size_t item) const {
    std::vector<NavRow> out;
    // The namespace has to be spelled out: inside the class the plain name finds this member and
    // hides the free function that builds the rows.
    for (const auto& row : workspace::submenu_rows(workspace_, menu, item, env_))
        out.push_back(NavRow{row.kind == MenuRowView::Kind::submenu});
    return out;
}

std::vector<NavRow> MenubarController::nested_rows(std::size_t menu, std::size_t item,
                                                   std::size_t row) const {
    // Nested rows open nothing further, so default NavRow values are enough and the count is what
    // matters.
    return std::vector<NavRow>(workspace::nested_rows(workspace_, menu, item, row, env_).size());
}

// Builds the rows of the open levels anew from the navigation state, each level only if the one
// above it is open. The lists are emptied first, so with no menu open all three stay empty and a
// late hover or press finds no row at its index. These rows keep their run callbacks, which
// rowPressed() uses.
void MenubarController::rebuild() {
    level0_.clear();
    level1_.clear();
    level2_.clear();
    if (auto menu = nav_.open_menu()) {
        level0_ = menu_rows(workspace_, *menu, env_);
        if (auto item = nav_.submenu()) {
            level1_ = workspace::submenu_rows(workspace_, *menu, *item, env_);
            if (auto row = nav_.nested_submenu())
                level2_ = workspace::nested_rows(workspace_, *menu, *item, *row, env_);
        }
    }
}

// A switch may take away the row an open submenu hangs from (the
// Experimental group when experimental panels go off): that list closes
// rather than stay open beside nothing, still offering its rows. The rows
// drawn before the switch tell which opener was open.
void MenubarController::close_gone_openers() {
    // Has to run after env_ took its new value and before rebuild(): entries() then answers for
    // the new state while level1_ still holds the rows drawn before.
    const auto menu = nav_.open_menu();
    const auto item = nav_.submenu();
    if (!menu || !item) return;
    const auto shown = entries(*menu);
    if (std::none_of(shown.begin(), shown.end(), [&](const panel_kit::AppMenuRow& r) {
            return r.item == *item && r.kind == panel_kit::AppMenuRow::Kind::submenu;
        })) {
        nav_.submenu_gone();
        return;
    }
    const auto row = nav_.nested_submenu();
    if (!row) return;
    // The second level's openers are counted by position: a group gone
    // before the open one moves it up a row.
    const auto now = workspace::submenu_rows(workspace_, *menu, *item, env_);
    // The opener is found again by its label. With row 3 open and a row above it gone, the same
    // label turns up at 2, and the navigation is told that row 2 is the one under the pointer,
    // which keeps its list with it. A label that is no longer there, or an old position outside
    // level1_, closes the nested list.
    const auto at = *row < level1_.size()
                        ? std::find_if(now.begin(), now.end(),
                                       [&](const MenuRowView& r) {
                                           return r.kind == MenuRowView::Kind::submenu &&
                                                  r.label == level1_[*row].label;
                                       })
                        : now.end();
    if (at == now.end())
        nav_.nested_gone();
    else if (std::size_t(at - now.begin()) != *row)
        nav_.submenu_row_hovered(std::size_t(at - now.begin()));
}

void MenubarController::player_changed() {
    services::Player* player = workspace_ ? workspace_->context().player.data() : nullptr;
    if (!player) return;
    // The player notifies at every position tick while it plays, and the bar
    // shows nothing that moves with the position: its rows and chips follow
    // what moves the change revision, and the sleep tip its minutes. An open
    // menu is rebuilt at every notice all the same: its rows read engine
    // state (the A-B row) that may settle between two revisions.
    const PlayerSeen seen{player->change_revision(),
                          sleep_tip_minutes(player->sleep_timer_remaining())};
    if (seen == player_seen_ && !nav_.open_menu()) return;
    player_seen_ = seen;
    refresh();
}

// The one way from state to screen: nearly every handler changes nav_ and then calls this. It
// brings env_ and the row lists up to date, makes each view again, and emits a signal only where
// the new view differs from the cached one. The caches are written before the signal, so a slot
// that reads them gets the new values. Rows must be rebuilt before the views, which are made from
// them.
void MenubarController::refresh() {
    ++refreshes_;
    if (auto env = current_menubar_env(); env != env_) {
        env_ = env;
        close_gone_openers();
    }
    nav_.set_hidden(core::hide_menubar());
    rebuild();
    if (auto next = titles(); next != titles_) {
        titles_ = std::move(next);
        Q_EMIT titlesChanged();
    }
    auto r0 = menu_rows_view(), r1 = submenu_rows_view(), r2 = nested_rows_view();
    if (r0 != rows0_ || r1 != rows1_ || r2 != rows2_) {
        rows0_ = std::move(r0);
        rows1_ = std::move(r1);
        rows2_ = std::move(r2);
        Q_EMIT rowsChanged();
    }
    if (auto next = status(); next != status_) {
        status_ = std::move(next);
        Q_EMIT statusChanged();
    }
    // Only when something it announces changed: a window's bindings to it
    // all run again at each notice, and refreshes come with every
    // player, library and layout change.
    if (auto next = shown(); next != shown_) {
        shown_ = std::move(next);
        Q_EMIT changed();
    }
}

// Gathers the values that changed() announces, so they can be compared in one go.
// submenu_caption() looks at level1_, hence the call after rebuild().
MenubarController::Shown MenubarController::shown() const {
    return {submenu_caption(), key_context(),  submenu_item(), nested_row(),
            open_menu(),       focused_root(), compact(),      root_list_open(),
            keyboard_mode(),   hidden(),       revealed(),     pinned()};
}

// ---- keys

bool MenubarController::capture_key(const panel_kit::KeyInput& input) {
    nav_.key_seen();
    if (workspace_ && workspace_->dialog()) {
        Qt::KeyboardModifiers mods;
        if (input.modifiers & keys::kCtrl) mods |= Qt::ControlModifier;
        if (input.modifiers & keys::kAlt) mods |= Qt::AltModifier;
        if (input.modifiers & keys::kShift) mods |= Qt::ShiftModifier;
        if (input.modifiers & keys::kSuper) mods |= Qt::MetaModifier;
        // Enter on a ringed button of the card is that button's (Cancel
        // cancels); the card's own Enter is for the keys anywhere else.
        const bool enter = input.qt_key == Qt::Key_Return || input.qt_key == Qt::Key_Enter;
        if (!(enter && input.on_ringed_control) &&
            dialog_key_down(*workspace_, input.qt_key, int(mods)))
            return true;
    }
    // A key the dialog did not take stops here, as does one pressed over the pass prompt: the
    // menus beneath a modal card must not move.
    if (modal_open()) return false;
    std::optional<ChosenRow> chosen;
    if (!nav_.menu_nav_key(input.chord.key, input.modifiers, &chosen)) return false;
    // The navigation names the row chosen but does not run it. The command runs before the
    // refresh, so the views made next already show its effect.
    if (chosen) run_chosen(*chosen);
    refresh();
    return true;
}

// Handles a bare Escape that nothing closer to the focus used. The menubar gets it first, and only
// if it has no use for it does the dock area leave its zoom, so one press undoes one thing.
bool MenubarController::bubble_key(const panel_kit::KeyInput& input) {
    if (input.chord.key != "escape" || input.modifiers != 0) return false;
    if (nav_.bubble_escape(input.modifiers)) {
        refresh();
        return true;
    }
    return workspace_ && workspace_->dock_area() && workspace_->dock_area()->zoom_out();
}

bool MenubarController::modal_open() const {
    if (!workspace_) return false;
    const auto* prompt = workspace_->pass_prompt();
    return workspace_->dialog() || (prompt && prompt->is_open());
}

void MenubarController::modifiers_changed(std::uint8_t modifiers) {
    // An Alt tap over a modal card opens no menu beneath it.
    if (modal_open()) return;
    nav_.on_modifiers(modifiers, now());
    refresh();
}

void MenubarController::deactivated() {
    nav_.on_deactivated();
    refresh();
}

void MenubarController::pointer_pressed(QPointF position) {
    // The rectangles from popupPlaced() stay stored, so they count only while a menu or the root
    // list is open. Without that condition a press into the workspace where a popup used to be
    // would pass for a press on it.
    const bool over_popup = (nav_.open_menu() || nav_.root_list_open()) &&
                            std::any_of(popup_bounds_.begin(), popup_bounds_.end(),
                                        [&](const QRectF& r) { return r.contains(position); });
    nav_.pointer_pressed(position.y(), over_popup);
    refresh();
}

void MenubarController::pointer_released() {
    // Releases come for every click in the window; one whose press the navigation does not hold
    // needs no refresh.
    if (!nav_.pointer_down()) return;
    nav_.pointer_released();
    refresh();
}

// Runs the row the keyboard chose. The rows are built afresh instead of taken from the level
// lists, so whether the row is enabled is judged at this moment; a row that is gone or disabled
// does nothing. The callback is copied out because the rows die with their scope.
void MenubarController::run_chosen(const ChosenRow& chosen) {
    if (!workspace_) return;
    std::function<void(Workspace&)> run;
    const MenubarEnv env = env_;
    switch (chosen.level) {
        case ChosenRow::Level::entry:
            // Top entries are matched by item, not by position, since headings stand between them;
            // focusable() keeps out a row that cannot be chosen. The deeper levels go by position.
            for (auto& row : menu_rows(workspace_, chosen.menu, env))
                if (row.item == chosen.item && row.focusable() && row.enabled) run = row.run;
            break;
        case ChosenRow::Level::submenu: {
            auto rows = workspace::submenu_rows(workspace_, chosen.menu, chosen.item, env);
            if (chosen.row < rows.size() && rows[chosen.row].enabled) run = rows[chosen.row].run;
            break;
        }
        case ChosenRow::Level::nested: {
            auto rows =
                workspace::nested_rows(workspace_, chosen.menu, chosen.item, chosen.row, env);
            if (chosen.nested < rows.size() && rows[chosen.nested].enabled)
                run = rows[chosen.nested].run;
            break;
        }
    }
    if (run) run(*workspace_);
}

// ---- the mouse

void MenubarController::titlePressed(int menu) {
    // The index arrives signed from the view and is checked before the cast: -1 as a size_t would
    // become a huge index.
    if (menu < 0 || menu >= int(kMenuCount)) return;
    nav_.title_pressed(std::size_t(menu));
    refresh();
}

void MenubarController::menuButtonPressed() {
    nav_.menu_button_pressed();
    refresh();
}

void MenubarController::rootRowHovered(int menu) {
    if (menu < 0 || menu >= int(kMenuCount)) return;
    nav_.root_row_hovered(std::size_t(menu));
    refresh();
}

// Level 0 hands the navigation the row's item and level 1 its position, the same two ways the
// openers are named in close_gone_openers(). A row that opens nothing passes an empty value.
// Nested rows have no list to open, so level 2 changes nothing.
void MenubarController::rowHovered(int level, int index) {
    if (index < 0) return;
    if (level == 0 && std::size_t(index) < level0_.size()) {
        const MenuRowView& row = level0_[std::size_t(index)];
        if (row.kind == MenuRowView::Kind::heading) return;
        nav_.entry_hovered(row.kind == MenuRowView::Kind::submenu ? std::optional(row.item)
                                                                  : std::nullopt);
    } else if (level == 1 && std::size_t(index) < level1_.size()) {
        const MenuRowView& row = level1_[std::size_t(index)];
        nav_.submenu_row_hovered(row.kind == MenuRowView::Kind::submenu
                                     ? std::optional(std::size_t(index))
                                     : std::nullopt);
    } else {
        return;
    }
    refresh();
}

void MenubarController::rowPressed(int level, int index) {
    const std::vector<MenuRowView>* rows = level == 0 ? &level0_ : level == 1 ? &level1_ : &level2_;
    if (index < 0 || std::size_t(index) >= rows->size()) return;
    // A copy, not a reference: the refresh below clears the level lists, and the row with its
    // callback would be gone before it runs.
    MenuRowView row = (*rows)[std::size_t(index)];
    if (row.kind == MenuRowView::Kind::submenu) {
        // Pressing an opener does the same as pointing at it, so the menu tree stays open.
        rowHovered(level, index);
        return;
    }
    // Captions and disabled rows swallow the press and leave the menu as it is.
    if (!row.run || !row.enabled) return;
    // The whole tree closes before the row acts.
    nav_.set_menu_nav(false);
    nav_.close_all();
    refresh();
    if (workspace_) row.run(*workspace_);
    refresh();
}

void MenubarController::pressOutside() {
    if (!nav_.open_menu() && !nav_.root_list_open()) return;
    // Navigation is left as it is: a press below the bar has ended it
    // already, and one on the bar itself does not.
    nav_.close_all();
    refresh();
}

// Just remembers where a popup was drawn, for the hit test in pointer_pressed(). Nothing on screen
// depends on it, so no refresh follows.
void MenubarController::popupPlaced(int level, QRectF bounds) {
    if (level < 0 || level >= int(popup_bounds_.size())) return;
    popup_bounds_[std::size_t(level)] = bounds;
}

void MenubarController::revealHovered(bool inside) {
    nav_.reveal_hovered(inside);
    refresh();
}

void MenubarController::measured(qreal bar_x, qreal bar_width, qreal marker_x) {
    // Measurements come from the layout, and a refresh may cause a new layout; refreshing only
    // when the navigation reports a change keeps the two from chasing each other.
    if (nav_.measured(bar_x, bar_width, marker_x)) refresh();
}

QVariantMap MenubarController::dropdownPlace(qreal anchor_x, qreal anchor_y, qreal width,
                                             qreal height) const {
    const double ww = window_ ? window_->width() : 0, wh = window_ ? window_->height() : 0;
    const PopupPlace p = dropdown_place(anchor_x, anchor_y, width, height, ww, wh);
    return {{"x", p.x}, {"y", p.y}, {"left", p.opens_left}};
}

// Places a list beside the row it hangs from. The side its parent opened to goes in as
// parent_left, and the result's "left" tells the side chosen for this one.
QVariantMap MenubarController::sidePlace(qreal row_y, qreal parent_x, qreal parent_width,
                                         bool parent_left, qreal width, qreal height) const {
    const double ww = window_ ? window_->width() : 0, wh = window_ ? window_->height() : 0;
    const PopupPlace p =
        side_place(row_y, parent_x, parent_width, parent_left, width, height, ww, wh);
    return {{"x", p.x}, {"y", p.y}, {"left", p.opens_left}};
}

void MenubarController::startWindowMove() {
    // Hands the drag to the window system, which moves the window until the button is released.
    if (window_) window_->startSystemMove();
}

void MenubarController::toggleMini() {
    if (workspace_) toggle_mini_layout(*workspace_);
    refresh();
}

void MenubarController::rescan() {
    if (workspace_)
        if (auto* library = workspace_->context().library.data()) library->catalog_rescan();
}

void MenubarController::openTasks() {
    app_actions::run_action_target("zyv::OpenTasks", workspace_);
}

void MenubarController::openAbout() {
    app_actions::run_action_target("zyv::OpenAbout", workspace_);
}

void MenubarController::dismissUpdate() {
    // The version offered now: the chip's text may be a frame old. The
    // notice it clears refreshes every window's menubar, this one's too.
    if (auto version = startup::updates::available_update())
        startup::updates::dismiss_update(*version);
}

// Makes a new card at each call, with owner passed on to it, or gives null when there is nothing
// to sum up. A selection that is not empty goes before the whole library, as in the summary text.
QObject* MenubarController::statusCard(QObject* owner) const {
    services::Library* library = workspace_ ? workspace_->context().library.data() : nullptr;
    // While the catalogue is busy the label speaks of that, not of totals.
    if (!library || library->status()) return nullptr;
    const auto projection = library->projection();
    auto* selection = workspace_->context().selection.data();
    if (selection && !selection->ids().empty())
        return panels::status::new_selection_card(owner, projection.get(), *selection);
    return panels::status::new_library_card(owner, projection.get());
}

void MenubarController::stopScan() {
    if (workspace_)
        if (auto* library = workspace_->context().library.data()) library->catalog_stop_scan();
}

// The sleep and buttons menus share popup_model_, so asking for either one discards the last
// model. It goes by deleteLater() because the view may still be using it in the current event.
QObject* MenubarController::sleepMenu() {
    if (popup_model_) popup_model_->deleteLater();
    services::Player* player = workspace_ ? workspace_->context().player.data() : nullptr;
    auto menu =
        sleep_timer_menu(workspace_, player ? player->sleep_timer_remaining() : std::nullopt);
    popup_model_ = new panel_api::MenuModel(std::move(menu), this);
    return popup_model_;
}

QObject* MenubarController::buttonsMenu() {
    if (popup_model_) popup_model_->deleteLater();
    const core::MenubarButtons b = core::menubar_buttons();
    panel_api::Menu menu;
    auto entry = [&](const char* id, bool on, auto flip) {
        // The id is also the message key of the label. The callback reads the switches again when
        // it runs instead of using b: a switch flipped in another window since the menu opened
        // would otherwise be set back.
        menu.check(id, i18n::tr(id), on, [flip] {
            core::MenubarButtons next = core::menubar_buttons();
            flip(next);
            // The live copy changes first, then the stored settings get the same value; next is
            // captured by copy, so the update does not depend on this call's locals.
            core::set_menubar_buttons(next);
            core::update_settings(
                [next](core::Settings& s) { s.look.bundle.appearance.menubar_buttons = next; });
        });
    };
    entry("menubar-button-tasks", b.tasks, [](core::MenubarButtons& m) { m.tasks = !m.tasks; });
    entry("menubar-button-sleep", b.sleep, [](core::MenubarButtons& m) { m.sleep = !m.sleep; });
    entry("menubar-button-rescan", b.rescan, [](core::MenubarButtons& m) { m.rescan = !m.rescan; });
    popup_model_ = new panel_api::MenuModel(std::move(menu), this);
    return popup_model_;
}

// ---- views

QVariantList MenubarController::titles() const {
    QVariantList out;
    const auto menus = panel_kit::app_menu_table();
    for (std::size_t i = 0; i < menus.size(); ++i) {
        const std::string text = i18n::tr(menus[i].title);
        QString rich = html_escaped(text);
        QVariantMap t;
        // The underline shows only during keyboard navigation. A length of 0 means the title got
        // no letter, and it is then drawn plain.
        if (nav_.menu_nav() && i < nav_.mnemonics().size() && nav_.mnemonics()[i].length > 0) {
            const auto& m = nav_.mnemonics()[i];
            rich = html_escaped(text.substr(0, m.offset)) + "<u>" +
                   html_escaped(text.substr(m.offset, m.length)) + "</u>" +
                   html_escaped(text.substr(m.offset + m.length));
            // The drawn bar underlines by position, in the text's UTF-16 units.
            t["mnemonicStart"] = QString::fromStdString(text.substr(0, m.offset)).size();
            t["mnemonicLength"] = QString::fromStdString(text.substr(m.offset, m.length)).size();
        }
        t["text"] = QString::fromStdString(text);
        t["rich"] = rich;
        t["objectName"] = QString("menu-title-%1").arg(i);
        // The open menu's title is active; with none open, it is the title that holds the keyboard
        // focus. An empty open_menu() equals no index.
        t["active"] = nav_.open_menu() == i ||
                      (nav_.menu_nav() && !nav_.open_menu() && nav_.menu_focus() == i);
        out.push_back(t);
    }
    return out;
}

QVariantList MenubarController::menu_rows_view() const {
    QVariantList out;
    for (const auto& row : level0_) {
        // The highlight is compared by item here, so a heading is ruled out by focusable() rather
        // than by its item value. The lower levels compare positions.
        const bool focusable = row.focusable();
        out.push_back(
            row_map(row, focusable && nav_.menu_highlight() == row.item,
                    row.kind == MenuRowView::Kind::submenu && nav_.submenu() == row.item));
    }
    return out;
}

QVariantList MenubarController::submenu_rows_view() const {
    QVariantList out;
    for (std::size_t i = 0; i < level1_.size(); ++i)
        out.push_back(
            row_map(level1_[i], nav_.submenu_highlight() == i, nav_.nested_submenu() == i));
    return out;
}

QString MenubarController::submenu_caption() const {
    // The text shown in place of a list: it exists only for an open submenu without rows.
    if (!nav_.open_menu() || !nav_.submenu() || !level1_.empty()) return {};
    auto caption = empty_submenu_caption(*nav_.open_menu(), *nav_.submenu());
    return caption ? QString::fromStdString(*caption) : QString();
}

// This and the two index getters like it use -1 for nothing open, as the view has no optional
// values.
int MenubarController::submenu_item() const {
    return nav_.submenu() ? int(*nav_.submenu()) : -1;
}

QVariantList MenubarController::nested_rows_view() const {
    QVariantList out;
    for (std::size_t i = 0; i < level2_.size(); ++i)
        out.push_back(row_map(level2_[i], nav_.nested_highlight() == i, false));
    return out;
}

int MenubarController::nested_row() const {
    return nav_.nested_submenu() ? int(*nav_.nested_submenu()) : -1;
}

int MenubarController::open_menu() const {
    return nav_.open_menu() ? int(*nav_.open_menu()) : -1;
}

// Describes the right part of the bar: summary, scan buttons, update, tasks, sleep and mini chips.
// It copes with a missing workspace, library or player by leaving the matching parts empty or off.
// Optional parts, such as the update keys, are simply absent from the map when they do not apply.
QVariantMap MenubarController::status() const {
    QVariantMap m;
    services::Library* library = workspace_ ? workspace_->context().library.data() : nullptr;
    services::Player* player = workspace_ ? workspace_->context().player.data() : nullptr;
    const core::MenubarButtons buttons = core::menubar_buttons();
    const std::optional<std::string> activity = library ? library->status() : std::nullopt;
    const bool scanning = library && library->catalog_scan_progress().has_value();
    // The catalogue's own folders: this runs on every refresh, and reading
    // the state files each time cost a full settings parse per layout change.
    const std::size_t folders = library ? library->catalog_roots().size() : 0;
    std::optional<SelectionSummary> selection;
    if (workspace_ && library)
        if (auto* chosen = workspace_->context().selection.data();
            chosen && !chosen->ids().empty()) {
            // The sum starts at 0 ms and grows by each chosen track: 180000 and 240000 give
            // 420000. If one id has no row in the projection, the duration is dropped altogether
            // while the count stays, since a partial sum would pass for the whole.
            selection = SelectionSummary{chosen->ids().size(), std::uint64_t{0}};
            const auto projection = library->projection();
            for (auto id : chosen->ids()) {
                auto row = library->row_of().find(id);
                if (!projection || row == library->row_of().end()) {
                    selection->duration_ms.reset();
                    break;
                }
                *selection->duration_ms += projection->duration_ms[std::size_t(row->second)];
            }
        }
    m["summary"] = library ? QString::fromStdString(library_status_text(
                                 library->notice(), activity.has_value(), selection))
                           : QString();
    m["activity"] = activity ? QString::fromStdString(*activity) : QString();
    m["scanning"] = scanning;
    // Rescan needs a folder to scan, its switch on and an idle catalogue. Stop follows the scan
    // alone, so it is offered even with the rescan button switched off.
    m["showRescan"] = folders > 0 && buttons.rescan && !activity;
    m["showStop"] = scanning;
    m["rescanTip"] = QString::fromStdString(i18n::tr("menubar-rescan-tip"));
    m["stopTip"] = QString::fromStdString(i18n::tr("menubar-stop-scan-tip"));
    if (auto update = startup::updates::available_update()) {
        m["updateVersion"] = QString::fromStdString(*update);
        m["updateText"] = QString::fromStdString(i18n::tr("menu-update-available"));
        m["updateTip"] =
            QString::fromStdString(i18n::tr("about-version-available", {{"version", *update}}));
    }
    m["tasksShown"] = buttons.tasks;
    if (buttons.tasks) {
        const auto chip = tools::tasks::render_tasks_chip();
        m["tasksIcon"] = QString::fromStdString(chip.icon);
        m["tasksText"] = QString::fromStdString(chip.text);
        m["tasksTip"] = QString::fromStdString(i18n::tr("tasks-tip"));
    }
    m["sleepShown"] = buttons.sleep;
    const auto minutes = sleep_tip_minutes(player ? player->sleep_timer_remaining() : std::nullopt);
    m["sleepActive"] = minutes.has_value();
    if (minutes) {
        m["sleepTip"] = QString::fromStdString(
            i18n::tr("playback-sleep-tip-remaining", {{"minutes", double(*minutes)}}));
    } else {
        m["sleepTip"] = QString::fromStdString(i18n::tr("playback-sleep-tip"));
    }
    const bool mini = workspace_ && workspace_->mini_layout_name().has_value();
    // mini is tested first: without a mini layout there is nothing to be in, and the names are not
    // compared at all.
    const bool in_mini = mini && workspace_->active_layout_name() == workspace_->mini_layout_name();
    m["miniShown"] = mini;
    m["miniIcon"] = in_mini ? "icons/maximize-2.svg" : "icons/minimize-2.svg";
    m["miniTip"] = QString::fromStdString(
        i18n::tr(in_mini ? "workspace-mini-tip-back" : "workspace-mini-tip-shrink"));
    return m;
}

}  // namespace zyv::workspace
