#pragma once
// The queue widget (kind "queue widget"): a list icon with a badge counting
// the upcoming entries, a hover card with the next twelve and a click that
// brings the queue into view. It redraws only when the queue revision or
// the audible entry changes, never on a position tick. UI thread.

#include <QVariantList>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dock/kinds/kind_panel.h"
#include "panel_api/panel/panel_context.h"
#include "panels/queue_widget/open_queue.h"
#include "panels/queue_widget/queue_widget_config.h"

namespace zyv::panels::queue_widget {

/// The hover card: at most twelve (title, artist) rows and the rest's count.
struct QueueTooltip {
    std::vector<std::pair<std::string, std::string>> rows;
    std::uint64_t more = 0;
};
inline constexpr std::size_t kTooltipRows = 12;

/// What the player tells the widget; tests give their own.
struct QueueFacts {
    std::optional<std::uint64_t> revision;
    std::optional<std::uint64_t> audible;
    std::uint64_t upcoming = 0;
};

/// The "+{ $count } more" line, empty for none.
std::string more_line(std::uint64_t more);

class QueueWidgetPanel : public dock::KindPanel<QueueWidgetConfig> {
    Q_OBJECT
    Q_PROPERTY(int upcoming READ upcoming_int NOTIFY drawn)
    Q_PROPERTY(QString badge READ badge NOTIFY drawn)
    Q_PROPERTY(bool openOnClick READ open_on_click NOTIFY drawn)
public:
    // What its settings window shows of the kind (the settings pages).
    std::vector<panel_api::SettingSection> behavior_sections(
        const panel_kit::SettingsSearch& search) override;
    using Clicker = std::function<void(const panel_api::PanelContext&, bool always_modal)>;

    QueueWidgetPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                     QueueWidgetConfig config, panel_api::WindowId window = panel_api::kNoWindow);
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;

    /// Replaces how the queue is opened (tests; the window it lives in).
    void set_clicker(Clicker clicker) { clicker_ = std::move(clicker); }
    void set_window(panel_api::WindowId window) { window_ = window; }
    /// The window whose queue a click opens.
    panel_api::WindowId window() const { return window_; }

    /// Compares revision and audible entry; redraws only on a change.
    void refresh(const QueueFacts& facts);
    QueueFacts player_facts() const;
    QueueTooltip tooltip() const;
    std::uint64_t upcoming() const { return upcoming_; }
    std::uint64_t redraws() const { return redraws_; }

    void set_open_on_click(bool on);
    void set_always_modal(bool on);

    int upcoming_int() const { return int(std::min<std::uint64_t>(upcoming_, INT32_MAX)); }
    QString badge() const { return upcoming_ ? QString::number(upcoming_) : QString(); }
    bool open_on_click() const { return config().open_on_click; }
    /// The card's rows as {title, artist} maps and its last line.
    Q_INVOKABLE QVariantMap card() const;
    /// `window` is the window the press was in: a widget restored before
    /// its window was known opens that window's queue, not one all share.
    Q_INVOKABLE void click(QObject* window = nullptr);

Q_SIGNALS:
    void drawn();

private:
    void on_player();

    panel_api::PanelContext context_;
    panel_api::WindowId window_ = panel_api::kNoWindow;
    Clicker clicker_;
    std::optional<std::uint64_t> revision_;
    std::optional<std::uint64_t> audible_;
    bool seen_ = false;
    std::uint64_t upcoming_ = 0;
    std::uint64_t redraws_ = 0;
};

}  // namespace zyv::panels::queue_widget
