#pragma once
// The statistics widget (kind "stats widget"): a pie icon with the number of
// listens in a trailing window, an optional chip comparing it with the
// window before, and a card of all five windows. The nine counts are read in
// one pass on a pool thread, on the library's and the history's events and
// once a minute; a read started before a later one is dropped on arrival,
// and a read that finds the same counts does not redraw. UI thread.

#include <QString>
#include <QTimer>

#include <functional>

#include "dock/kinds/kind_panel.h"
#include "panel_api/panel/panel_context.h"
#include "panels/stats_widget/listen_counts.h"
#include "panels/stats_widget/stats_config.h"

namespace zyv::panels::stats_widget {

class StatsWidgetPanel : public dock::KindPanel<StatsWidgetConfig> {
    Q_OBJECT
    Q_PROPERTY(bool showCount READ show_count NOTIFY drawn)
    Q_PROPERTY(bool openOnClick READ open_on_click NOTIFY drawn)
    Q_PROPERTY(bool hasCount READ has_count NOTIFY drawn)
    Q_PROPERTY(QString countText READ count_label NOTIFY drawn)
    Q_PROPERTY(bool hasChange READ has_change NOTIFY drawn)
    Q_PROPERTY(int changeSign READ change_sign NOTIFY drawn)
    Q_PROPERTY(QString changeIcon READ change_icon_path NOTIFY drawn)
    Q_PROPERTY(QString changeText READ change_label NOTIFY drawn)
public:
    // What its settings window shows of the kind (the settings pages).
    std::vector<panel_api::SettingSection> behavior_sections(
        const panel_kit::SettingsSearch& search) override;
    /// Where the counts come from: the seconds clock and the read at a time
    /// (tests replace them; the default reads the library's database).
    using Clock = std::function<std::int64_t()>;
    StatsWidgetPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                     StatsWidgetConfig config, Clock clock = now_seconds);
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    panel_api::PanelSize default_min_size() const override;

    const ListenCounts& counts() const { return counts_; }
    std::uint64_t generation() const { return generation_; }
    std::uint64_t redraws() const { return redraws_; }
    /// Starts a read of the nine counts.
    void refresh_listen_counts();

    void set_range(ListenRange range);
    void set_show_count(bool on);
    void set_show_change(bool on);
    void set_open_on_click(bool on);

    bool show_count() const { return config().show_count; }
    bool open_on_click() const { return config().open_on_click; }
    bool has_count() const { return shown_count(counts_, config().range) > 0; }
    QString count_label() const;
    bool has_change() const { return listen_change(counts_, config()).has_value(); }
    int change_sign() const;
    QString change_icon_path() const;
    /// The chip's magnitude; empty for no change.
    QString change_label() const;

    /// A press on the body: opens the statistics window while the option is on.
    Q_INVOKABLE void click();
    /// The card of the counts now, owned by `owner`.
    Q_INVOKABLE QObject* hoverCard(QObject* owner) const;

Q_SIGNALS:
    void drawn();

private:
    void apply(std::uint64_t generation, ListenCounts counts);
    void redraw();
    void open_stats();

    panel_api::PanelContext context_;
    Clock clock_;
    ListenCounts counts_;
    // Shared with the counts in flight, which may outlive the panel.
    std::shared_ptr<ListenReader> reader_ = std::make_shared<ListenReader>();
    QTimer minute_;
    std::uint64_t generation_ = 0;
    std::uint64_t redraws_ = 0;
};

}  // namespace zyv::panels::stats_widget
