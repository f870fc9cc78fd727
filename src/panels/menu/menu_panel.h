#pragma once
// The menu panel (kind "menu"): one button that opens the application menu
// as a cascading dropdown. The rows of each open level are read afresh from
// its source whenever the level is drawn; a chosen row runs through the
// workspace the source reads. UI thread.

#include <QVariantList>

#include <array>
#include <optional>

#include "dock/kinds/kind_panel.h"
#include "panel_api/panel/panel_context.h"
#include "panels/menu/menu_config.h"
#include "panels/menu/menu_panel_nav.h"

namespace zyv::panels::menu {

class MenuPanel : public dock::KindPanel<MenuConfig> {
    Q_OBJECT
    Q_PROPERTY(bool open READ is_open NOTIFY openChanged)
    Q_PROPERTY(qreal anchorX READ anchor_x NOTIFY drawn)
    Q_PROPERTY(qreal anchorY READ anchor_y NOTIFY drawn)
    Q_PROPERTY(int align READ qml_align NOTIFY drawn)
    Q_PROPERTY(QString keyContext READ key_context NOTIFY openChanged)
    Q_PROPERTY(QStringList titles READ titles NOTIFY drawn)
    Q_PROPERTY(int openMenu READ open_menu NOTIFY drawn)
    Q_PROPERTY(int menuCursor READ menu_cursor NOTIFY drawn)
    Q_PROPERTY(int rowCursor READ row_cursor NOTIFY drawn)
    Q_PROPERTY(int openItem READ open_item NOTIFY drawn)
    Q_PROPERTY(int popupCursor READ popup_cursor NOTIFY drawn)
    Q_PROPERTY(int openGroup READ open_group NOTIFY drawn)
    Q_PROPERTY(int groupCursor READ group_cursor NOTIFY drawn)
    Q_PROPERTY(QVariantList menuRows READ menu_rows NOTIFY drawn)
    Q_PROPERTY(QVariantList popupRows READ popup_rows NOTIFY drawn)
    Q_PROPERTY(QVariantList groupRows READ group_rows NOTIFY drawn)
    Q_PROPERTY(QString popupEmpty READ popup_empty NOTIFY drawn)
    // Read again whenever a level reports where it stands: a side chosen on
    // opening would go by where the dropdown stood the time before.
    Q_PROPERTY(bool level1Left READ level1_left NOTIFY drawn)
    Q_PROPERTY(bool level2Left READ level2_left NOTIFY drawn)
    Q_PROPERTY(bool level3Left READ level3_left NOTIFY drawn)
public:
    /// `rows` is what the workspace offers; without a source the table's
    /// rows show and choose nothing.
    MenuPanel(const dock::PanelKind& kind, panel_api::PanelContext context, MenuConfig config,
              std::shared_ptr<const MenuRowSource> rows = {});
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;

    const MenuPanelNav& nav() const { return nav_; }
    MenuPanelNav& nav() { return nav_; }
    std::uint64_t redraws() const { return redraws_; }

    bool is_open() const { return nav_.state().open; }
    qreal anchor_x() const { return nav_.state().anchor_x; }
    qreal anchor_y() const { return nav_.state().anchor_y; }
    int qml_align() const { return int(config().align); }
    QString key_context() const;
    QStringList titles() const { return titles_; }
    int open_menu() const { return index_of(nav_.state().open_menu); }
    int menu_cursor() const { return index_of(nav_.state().menu_cursor); }
    int row_cursor() const { return index_of(nav_.state().row_cursor); }
    int open_item() const { return index_of(nav_.state().open_item); }
    int popup_cursor() const { return index_of(nav_.state().popup_cursor); }
    int open_group() const { return index_of(nav_.state().open_group); }
    int group_cursor() const { return index_of(nav_.state().group_cursor); }
    QVariantList menu_rows() const { return rows1_; }
    QVariantList popup_rows() const { return rows2_; }
    QVariantList group_rows() const { return rows3_; }
    QString popup_empty() const { return popup_empty_; }
    bool level1_left() const { return opensLeft(1); }
    bool level2_left() const { return opensLeft(2); }
    bool level3_left() const { return opensLeft(3); }

    /// Where the button sits; the Layout page's one row.
    void set_align(core::Align align);
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;

    Q_INVOKABLE void pressButton(qreal window_x, qreal window_y);
    Q_INVOKABLE void pressBackdrop();
    Q_INVOKABLE void hoverMenu(int menu);
    Q_INVOKABLE void hoverRow(int level, int index);
    Q_INVOKABLE void pressRow(int level, int index);
    /// A key-down: its name ("down", "escape", or the text) and modifiers
    /// (Qt's bits); whether it was consumed.
    Q_INVOKABLE bool keyDown(const QString& name, int qt_modifiers);
    /// After layout: level 0 the dropdown, 1 the open menu's popup, 2 the
    /// panel window popup; -1 the button.
    Q_INVOKABLE void reportBounds(int level, qreal x, qreal y, qreal width, qreal height,
                                  qreal viewport_width);
    /// Whether the popup of `level` (1..3) opens to the left of its row.
    Q_INVOKABLE bool opensLeft(int level) const;

Q_SIGNALS:
    void drawn();
    // Apart from drawn(): a hover under the pointer redraws while the
    // dropdown's visibility is being bound to this.
    void openChanged();

private:
    static int index_of(const std::optional<std::size_t>& v) { return v ? int(*v) : -1; }
    void redraw();

    panel_api::PanelContext context_;
    std::shared_ptr<const MenuRowSource> source_;
    MenuPanelNav nav_;
    QStringList titles_;
    QVariantList rows1_, rows2_, rows3_;
    QString popup_empty_;
    std::array<std::optional<Rect>, 3> bounds_;
    double viewport_width_ = 0;
    std::uint64_t redraws_ = 0;
    bool was_open_ = false;
};

/// A row as the view reads it.
QVariantMap row_value(const MenuPanelRow& row);

}  // namespace zyv::panels::menu
