/*
 * Binds the dropdown's state machine to the properties and calls the view uses. Pointer and key
 * calls go to `nav_`, which changes its state and calls back into redraw(); that refills the
 * cached row lists from the source and then emits drawn(), so the view reads a finished set. The
 * view reports where each level landed after layout, and those bounds decide which side the next
 * popup opens on. The panel holds the row source by shared pointer because `nav_` keeps only a
 * reference to it.
 */
#include "panels/menu/menu_panel.h"

#include "panel_kit/i18n/i18n.h"

namespace zyv::panels::menu {

QVariantMap row_value(const MenuPanelRow& row) {
    // Indexed by the enumerator's value, so the order must match MenuPanelRow::Kind: submenu is 2
    // and gives "submenu". A new kind needs its entry here.
    static const char* const kinds[] = {"action", "heading", "submenu", "caption"};
    return {{QStringLiteral("kind"), QString::fromLatin1(kinds[int(row.kind)])},
            {QStringLiteral("label"), QString::fromStdString(row.label)},
            {QStringLiteral("icon"), QString::fromStdString(row.icon)},
            {QStringLiteral("hint"), QString::fromStdString(row.hint)},
            {QStringLiteral("trail"), QString::fromStdString(row.trail)},
            {QStringLiteral("checked"), row.checked},
            {QStringLiteral("badge"), row.badge},
            {QStringLiteral("enabled"), row.enabled},
            {QStringLiteral("name"), QString::fromStdString(row.object_name)},
            {QStringLiteral("item"), int(row.item)}};
}

// The base reads `context.tab_hosts` before `context_` takes the context by move. `source_` must
// stay declared ahead of `nav_`, which is built from `*source_` and refers to it for life; it is
// never null, as the table's rows stand in for a missing source.
MenuPanel::MenuPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                     MenuConfig config, std::shared_ptr<const MenuRowSource> rows)
    : KindPanel(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      source_(rows ? std::move(rows) : std::make_shared<const MenuRowSource>(table_menu_rows())),
      nav_(*source_) {
    for (const auto& t : menu_titles()) titles_.push_back(QString::fromStdString(t));
    nav_.on_redraw([this] { redraw(); });
    nav_.on_perform([](const MenuPanelRow& row) {
        if (row.run) row.run();
    });
    // The titles are cached, unlike the rows, so a language change has to rebuild them before the
    // redraw.
    panel_kit::on_language_change(this, [this] {
        titles_.clear();
        for (const auto& t : menu_titles()) titles_.push_back(QString::fromStdString(t));
        redraw();
    });
}

QUrl MenuPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/MenuPanel.qml"));
}

// The copy shares the row source and takes the current configuration, but starts with a closed
// dropdown of its own.
std::shared_ptr<panel_api::PanelView> MenuPanel::duplicate() const {
    return std::make_shared<MenuPanel>(kind(), context_, config(), source_);
}

QString MenuPanel::key_context() const {
    return is_open() ? QStringLiteral("MenuNav") : QStringLiteral("FocusedControl");
}

void MenuPanel::redraw() {
    // The lists are read afresh at every draw: new layouts, presets,
    // packages and plugins show without a restart.
    auto list = [](const std::vector<MenuPanelRow>& rows) {
        QVariantList out;
        for (const auto& r : rows) out.push_back(row_value(r));
        return out;
    };
    rows1_ = list(nav_.level1_rows());
    rows2_ = list(nav_.level2_rows());
    rows3_ = list(nav_.level3_rows());
    popup_empty_.clear();
    const auto& s = nav_.state();
    // A caption is looked up only for an open popup without rows, and stays empty if the source
    // has none to give.
    if (rows2_.isEmpty() && s.open_menu && s.open_item && source_->empty_caption)
        if (auto caption = source_->empty_caption(*s.open_menu, *s.open_item))
            popup_empty_ = QString::fromStdString(*caption);
    ++redraws_;
    Q_EMIT drawn();
    if (was_open_ != s.open) {
        // Stored before the signal, so a redraw started from a handler doesn't announce the same
        // change twice.
        was_open_ = s.open;
        Q_EMIT openChanged();
    }
}

void MenuPanel::set_align(core::Align align) {
    if (config().align == align) return;
    edit_config([&](MenuConfig& c) { c.align = align; });
    redraw();
}

void MenuPanel::pressButton(qreal x, qreal y) {
    nav_.open_at(x, y);
}

void MenuPanel::pressBackdrop() {
    nav_.close();
}

void MenuPanel::hoverMenu(int menu) {
    // Negative indices stop here: cast to std::size_t, -1 would become a huge position.
    if (menu >= 0) nav_.hover_menu(std::size_t(menu));
}

void MenuPanel::hoverRow(int level, int index) {
    if (index >= 0) nav_.hover_row(level, std::size_t(index));
}

void MenuPanel::pressRow(int level, int index) {
    if (index >= 0) nav_.press_row(level, std::size_t(index));
}

bool MenuPanel::keyDown(const QString& name, int qt_modifiers) {
    std::uint8_t mods = 0;
    if (qt_modifiers & Qt::ShiftModifier) mods |= kModShift;
    if (qt_modifiers & Qt::ControlModifier) mods |= kModCtrl;
    if (qt_modifiers & Qt::AltModifier) mods |= kModAlt;
    if (qt_modifiers & Qt::MetaModifier) mods |= kModSuper;
    return nav_.key(name.toStdString(), mods);
}

void MenuPanel::reportBounds(int level, qreal x, qreal y, qreal width, qreal height,
                             qreal viewport_width) {
    const Rect r{x, y, width, height};
    // The button's bounds go to the navigation, which anchors a dropdown opened by key to them.
    if (level < 0) {
        nav_.set_button_bounds(r);
        return;
    }
    if (level > 2) return;
    // Only a real change emits drawn(), so a view that lays out again on that signal and reports
    // the same numbers doesn't keep itself redrawing. The first report of a level counts as a
    // change.
    const bool moved = bounds_[std::size_t(level)] != r || viewport_width_ != viewport_width;
    bounds_[std::size_t(level)] = r;
    viewport_width_ = viewport_width;
    if (moved) Q_EMIT drawn();
}

bool MenuPanel::opensLeft(int level) const {
    // Level 1 opens beside the dropdown, level 2 beside the menu's popup
    // (the dropdown its grandparent), level 3 beside the panel window popup.
    if (level == 1) return popup_opens_left(bounds_[0], std::nullopt, viewport_width_);
    if (level == 2) return popup_opens_left(bounds_[1], bounds_[0], viewport_width_);
    if (level == 3) return popup_opens_left(bounds_[2], bounds_[1], viewport_width_);
    return false;
}

}  // namespace zyv::panels::menu
