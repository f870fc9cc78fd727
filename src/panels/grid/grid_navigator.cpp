/*
 * Carries a GridNav for QML: calls and property reads from the view go to nav_, and nav_ calls
 * back through the GridHost overrides, which turn positions, lines and ids into signals. The
 * layout is read from the properties at each step, so a changed property counts from the next key.
 * refresh ends in changed(), the notify signal of the cursor, selection, phrase and context
 * properties.
 */
#include "panels/grid/grid_navigator.h"

#include "panel_kit/nav/lapse_refresh.h"
#include "panel_kit/qml_types/kit_rules.h"

namespace zyv::panels::grid {

GridNavigator::GridNavigator(QObject* parent)
    : QObject(parent), nav_(std::make_unique<GridNav>(*this, false)) {}

void GridNavigator::setNames(const QStringList& names) {
    if (names == names_) return;
    names_ = names;
    // Places past the new end go before the signals, so a handler that reads the cursor or
    // selection finds positions within the new list.
    nav_->tiles_changed();
    Q_EMIT tilesChanged();
    Q_EMIT changed();
}

int GridNavigator::cursor() const {
    return nav_->cursor() ? int(*nav_->cursor()) : -1;
}

QVariantList GridNavigator::selection() const {
    QVariantList out;
    for (std::size_t p : nav_->selection()) out.push_back(int(p));
    return out;
}

QString GridNavigator::typed() const {
    return QString::fromStdString(nav_->type_ahead().typed);
}

bool GridNavigator::badgeShown() const {
    return panel_kit::type_ahead_badge_shown(nav_->type_ahead(), panel_kit::NavClock::now());
}

QString GridNavigator::keyContext() const {
    return QString::fromStdString(nav_->key_context(panel_kit::NavClock::now()));
}

// selectAll is a plain member property that nav_ isn't told about, so it is copied over at each
// key.
bool GridNavigator::keyDown(const QString& name, const QString& text, int modifiers) {
    // The album grid alone takes Ctrl+A.
    nav_->set_select_all(select_all_);
    panel_kit::NavKey key;
    key.name = name.toStdString();
    key.text = text.toStdString();
    key.mods = panel_kit::key_mods(modifiers);
    return nav_->key_down(key, panel_kit::NavClock::now());
}

bool GridNavigator::cycle(bool backward) {
    return nav_->cycle(backward);
}

void GridNavigator::select(int position, bool extend) {
    // A negative int would become a huge position; one past the end is turned away by move_to.
    if (position >= 0) nav_->move_to(std::size_t(position), extend);
}

GridLayout GridNavigator::layout() const {
    GridLayout l;
    l.extent = float(extent_);
    l.tile = float(tile_);
    l.gap = float(gap_);
    l.rows_flow = rows_flow_;
    l.titles = titles_;
    return l;
}

void GridNavigator::scroll_to_line(std::size_t line) {
    Q_EMIT scrollToLine(int(line));
}

void GridNavigator::play_tiles(const std::vector<std::size_t>& positions) {
    QVariantList out;
    for (std::size_t p : positions) out.push_back(int(p));
    Q_EMIT playTiles(out);
}

void GridNavigator::publish_selection(const std::vector<zyv::library::TrackId>& ids) {
    QVariantList out;
    for (auto id : ids) out.push_back(qlonglong(id));
    Q_EMIT selectionPublished(out);
}

void GridNavigator::refresh() {
    Q_EMIT changed();
}

void GridNavigator::start_lapse_refresh() {
    // Without a last key there is nothing to time, so no refresh is scheduled.
    if (const auto& at = nav_->type_ahead().last_key)
        panel_kit::refresh_when_lapsed(this, *at, [this] { Q_EMIT changed(); });
}

}  // namespace zyv::panels::grid
