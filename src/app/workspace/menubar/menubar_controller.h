#pragma once
// `MenubarController` in QML: one per main window, made by its window. It
// holds the window's menubar state, answers the key dispatcher's hooks for
// the window (Alt taps, the open dialog's keys, menu navigation, Escape
// after everything else) and hands QML the bar and its popups as plain rows
// built when a level opens. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QVariant>

#include <QRectF>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/workspace/menubar/menu_nav.h"
#include "app/workspace/menubar/menubar_rows.h"
#include "panel_kit/actions/key_dispatcher.h"

#include "app/workspace/workspace.h"

namespace zyv::workspace {

class MenubarController : public QObject, public MenuRowSource, public panel_kit::WindowKeyHooks {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        zyv::workspace::Workspace* workspace READ workspace WRITE set_workspace NOTIFY changed)
    Q_PROPERTY(QVariantList titles READ titles_cached NOTIFY titlesChanged)
    Q_PROPERTY(QVariantList menuRows READ menu_rows_cached NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList submenuRows READ submenu_rows_cached NOTIFY rowsChanged)
    Q_PROPERTY(QString submenuCaption READ submenu_caption NOTIFY changed)
    Q_PROPERTY(int submenuItem READ submenu_item NOTIFY changed)
    Q_PROPERTY(QVariantList nestedRows READ nested_rows_cached NOTIFY rowsChanged)
    Q_PROPERTY(int nestedRow READ nested_row NOTIFY changed)
    Q_PROPERTY(int openMenu READ open_menu NOTIFY changed)
    Q_PROPERTY(int focusedRoot READ focused_root NOTIFY changed)
    Q_PROPERTY(bool compact READ compact NOTIFY changed)
    Q_PROPERTY(bool rootListOpen READ root_list_open NOTIFY changed)
    Q_PROPERTY(bool keyboardMode READ keyboard_mode NOTIFY changed)
    Q_PROPERTY(bool hidden READ hidden NOTIFY changed)
    Q_PROPERTY(bool revealed READ revealed NOTIFY changed)
    Q_PROPERTY(bool pinned READ pinned NOTIFY changed)
    Q_PROPERTY(QString keyContext READ key_context NOTIFY changed)
    Q_PROPERTY(QVariantMap status READ status_cached NOTIFY statusChanged)

public:
    explicit MenubarController(QObject* parent = nullptr);
    ~MenubarController() override;

    Workspace* workspace() const { return workspace_; }
    void set_workspace(Workspace* workspace);
    /// The window whose keys and pointer it follows.
    Q_INVOKABLE void attachWindow(QQuickWindow* window);
    /// The clock of the Alt timings, in ms; tests replace it.
    void set_clock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }
    const MenuNav& nav() const { return nav_; }
    MenuNav& nav() { return nav_; }

    // ---- MenuRowSource
    std::vector<panel_kit::AppMenuRow> entries(std::size_t menu) const override;
    std::vector<NavRow> submenu_rows(std::size_t menu, std::size_t item) const override;
    std::vector<NavRow> nested_rows(std::size_t menu, std::size_t item,
                                    std::size_t row) const override;

    // ---- WindowKeyHooks
    bool capture_key(const panel_kit::KeyInput& input) override;
    bool bubble_key(const panel_kit::KeyInput& input) override;
    void modifiers_changed(std::uint8_t modifiers) override;
    void deactivated() override;
    void pointer_pressed(QPointF position) override;
    void pointer_released() override;

    // ---- the mouse, from QML
    Q_INVOKABLE void titlePressed(int menu);
    Q_INVOKABLE void menuButtonPressed();
    Q_INVOKABLE void rootRowHovered(int menu);
    /// Level 0 the open menu (index into menuRows), 1 the submenu, 2 the
    /// nested list.
    Q_INVOKABLE void rowHovered(int level, int index);
    Q_INVOKABLE void rowPressed(int level, int index);
    Q_INVOKABLE void pressOutside();
    /// A popup's bounds in window coordinates after each layout (`level` 0
    /// to 2, 3 the compact form's root list); an empty rect while hidden.
    Q_INVOKABLE void popupPlaced(int level, QRectF bounds);
    Q_INVOKABLE void revealHovered(bool inside);
    /// After layout: the bar's x and width and the end of its content.
    Q_INVOKABLE void measured(qreal bar_x, qreal bar_width, qreal marker_x);
    Q_INVOKABLE QVariantMap dropdownPlace(qreal anchor_x, qreal anchor_y, qreal width,
                                          qreal height) const;
    Q_INVOKABLE QVariantMap sidePlace(qreal row_y, qreal parent_x, qreal parent_width,
                                      bool parent_left, qreal width, qreal height) const;
    Q_INVOKABLE void startWindowMove();
    Q_INVOKABLE void toggleMini();
    Q_INVOKABLE void rescan();
    Q_INVOKABLE void stopScan();
    /// The update chip: its press opens the about window, its close icon
    /// puts the offered version aside.
    Q_INVOKABLE void openAbout();
    Q_INVOKABLE void dismissUpdate();
    /// The library label's hover card: the totals of the selection, else of
    /// the library; none while the catalogue reports an activity.
    Q_INVOKABLE QObject* statusCard(QObject* owner) const;
    /// The tasks chip was pressed.
    Q_INVOKABLE void openTasks();
    /// The sleep menu and the menubar-buttons menu, built now (the caller's
    /// popup owns nothing; the models live until the next one).
    Q_INVOKABLE QObject* sleepMenu();
    Q_INVOKABLE QObject* buttonsMenu();

    // ---- what QML reads
    QVariantList titles() const;
    QVariantList menu_rows_view() const;
    QVariantList submenu_rows_view() const;
    QString submenu_caption() const;
    int submenu_item() const;
    QVariantList nested_rows_view() const;
    int nested_row() const;
    int open_menu() const;
    int focused_root() const { return int(nav_.menu_focus()); }
    bool compact() const { return nav_.collapsed(); }
    bool root_list_open() const { return nav_.root_list_open(); }
    bool keyboard_mode() const { return nav_.menu_nav(); }
    bool hidden() const { return nav_.hidden(); }
    bool revealed() const { return !nav_.hidden() || nav_.revealed(); }
    bool pinned() const { return nav_.pinned(); }
    QString key_context() const { return QString::fromStdString(nav_.key_context()); }
    QVariantMap status() const;

    /// Runs a row chosen from the keyboard.
    void run_chosen(const ChosenRow& chosen);
    /// Re-reads the live flags and rebuilds the open levels.
    void refresh();
    /// How many times `refresh` ran (tests).
    std::uint64_t refreshes() const { return refreshes_; }

    QVariantList titles_cached() const { return titles_; }
    QVariantList menu_rows_cached() const { return rows0_; }
    QVariantList submenu_rows_cached() const { return rows1_; }
    QVariantList nested_rows_cached() const { return rows2_; }
    QVariantMap status_cached() const { return status_; }

Q_SIGNALS:
    void changed();
    // Each list changes only when its content does, so the rows drawn from
    // it are not made again under the pointer.
    void titlesChanged();
    void rowsChanged();
    void statusChanged();

private:
    /// A modal card (the dialog or the pass prompt) is over the window: the
    /// menus stay shut to the keys as the card's layer keeps them from the
    /// pointer.
    bool modal_open() const;
    /// What `changed` announces, to tell whether a refresh changed any of it.
    struct Shown {
        QString submenu_caption, key_context;
        int submenu_item = -1, nested_row = -1, open_menu = -1, focused_root = -1;
        bool compact = false, root_list_open = false, keyboard_mode = false, hidden = false,
             revealed = false, pinned = false;
        bool operator==(const Shown&) const = default;
    };
    Shown shown() const;
    /// What the bar reads of the player at its last notice.
    struct PlayerSeen {
        std::uint64_t revision = 0;
        std::optional<long long> sleep_minutes;
        bool operator==(const PlayerSeen&) const = default;
    };
    void player_changed();
    std::int64_t now() const;
    void rebuild();
    void remake_mnemonics();
    void close_gone_openers();

    QPointer<Workspace> workspace_;
    QPointer<QQuickWindow> window_;
    MenuNav nav_;
    MenubarEnv env_;
    std::function<std::int64_t()> clock_;
    std::vector<MenuRowView> level0_;
    std::vector<MenuRowView> level1_;
    std::vector<MenuRowView> level2_;
    QPointer<QObject> popup_model_;
    std::array<QRectF, 4> popup_bounds_{};
    QVariantList titles_, rows0_, rows1_, rows2_;
    QVariantMap status_;
    std::optional<Shown> shown_;
    std::optional<PlayerSeen> player_seen_;
    std::uint64_t refreshes_ = 0;
};

}  // namespace zyv::workspace
