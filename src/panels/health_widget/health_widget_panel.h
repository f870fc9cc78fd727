#pragma once
// The health widget (kind "health widget"): an activity icon with the share
// of library tracks whose counted tags are all present. The report behind it
// is one pass over the catalogue's projection on the thread pool, 200 ms
// after the last of a burst of library changes; a result is kept only when
// no change happened since its pass started. Choosing other tags needs no
// new pass: the report's combination counts answer every choice. UI thread.

#include <QPointer>
#include <QTimer>
#include <QVariantMap>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dock/kinds/kind_panel.h"
#include "library/health/health_report.h"
#include "library/projection/projection.h"
#include "panel_api/helpers/view_objects.h"
#include "panel_api/panel/panel_context.h"
#include "panels/health_widget/health_widget_config.h"
#include "services/catalogue/catalogue_types.h"

namespace zyv::panels::health_widget {

/// One line of the hover card: the tag's label, its missing count as text,
/// and whether the tag is counted.
struct TooltipRow {
    std::string label;
    std::string missing;
    bool counted = false;
    bool operator==(const TooltipRow&) const = default;
};
/// The card's lines in tag order, all five whatever the checks say.
std::vector<TooltipRow> tooltip_rows(const HealthWidgetConfig& config,
                                     const library::HealthReport& report);
/// The whole percentage of tracks lacking none of the counted tags.
int coverage_percent(const HealthWidgetConfig& config, const library::HealthReport& report);

inline constexpr int kChangeDelayMs = 200;

class HealthWidgetPanel : public dock::KindPanel<HealthWidgetConfig> {
    Q_OBJECT
    Q_PROPERTY(QString percentText READ percent_text NOTIFY drawn)
    Q_PROPERTY(bool showPercent READ show_percent NOTIFY drawn)
    Q_PROPERTY(bool openOnClick READ open_on_click NOTIFY drawn)
    Q_PROPERTY(bool hasTracks READ has_tracks NOTIFY drawn)
public:
    // What its settings window shows of the kind (the settings pages).
    std::vector<panel_api::SettingSection> behavior_sections(
        const panel_kit::SettingsSearch& search) override;
    /// The projection a pass reads; null while the catalogue holds none.
    using ProjectionSource = std::function<std::shared_ptr<const library::Projection>()>;
    using Opener = std::function<void(const panel_api::PanelContext&)>;

    /// `source` replaces the catalogue's projection (tests); by default the
    /// context's catalogue is read.
    HealthWidgetPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                      HealthWidgetConfig config, ProjectionSource source = {});
    ~HealthWidgetPanel() override;
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    panel_api::PanelSize default_min_size() const override {
        return {config().show_percent ? 70.0f : 40.0f, 40.0f};
    }

    /// Replaces how the library health window is opened (tests).
    void set_opener(Opener opener) { opener_ = std::move(opener); }

    /// A catalogue event; only a library change starts a new pass.
    void on_library_event(services::LibraryEvent event);

    const library::HealthReport& report() const { return report_; }
    std::uint64_t generation() const { return generation_; }
    std::uint64_t redraws() const { return redraws_; }
    /// Passes that ran to the end (their result compared or dropped).
    std::uint64_t passes() const { return passes_; }
    bool pending() const { return bool(pending_); }

    void toggle_check(std::size_t index);
    void set_show_percent(bool on);
    void set_open_on_click(bool on);

    QString percent_text() const;
    bool show_percent() const { return config().show_percent; }
    bool open_on_click() const { return config().open_on_click; }
    bool has_tracks() const { return report_.total > 0; }

    /// A new hover card of this moment's rows (view type "HealthTooltip").
    Q_INVOKABLE zyv::panel_api::HoverCard* hoverCard();
    /// The card's content: heading and rows of {label, missing, counted}.
    QVariantMap card_content() const;
    /// A click on the widget: opens the window only while `open_on_click` is on.
    Q_INVOKABLE void click();
    void open_window();

Q_SIGNALS:
    void drawn();

private:
    struct Pending {
        std::unique_ptr<QTimer> timer;
        std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
        ~Pending() {
            if (cancelled) cancelled->store(true);
        }
    };
    void start_pass(std::uint64_t generation, int delay_ms);
    void run_pass(std::uint64_t generation, std::shared_ptr<std::atomic<bool>> cancelled);
    void finish_pass(std::uint64_t generation, library::HealthReport result);
    void redraw();

    panel_api::PanelContext context_;
    ProjectionSource source_;
    Opener opener_;
    library::HealthReport report_;
    std::uint64_t generation_ = 1;
    std::uint64_t redraws_ = 0;
    std::uint64_t passes_ = 0;
    std::unique_ptr<Pending> pending_;
};

}  // namespace zyv::panels::health_widget
