#pragma once
// The output panel (kind "output"): what the sound card accepted and why it
// may differ from what was asked. It keeps the player's last output status
// and notice and redraws only when either changes, so the player's steady
// polling costs one comparison. UI thread.

#include <QStringList>

#include <optional>
#include <string>

#include "dock/kinds/kind_panel.h"
#include "panel_api/panel/panel_context.h"
#include "panels/output/output_config.h"
#include "panels/output/output_report.h"

namespace zyv::panels::output {

/// The hover card's view type.
inline constexpr const char* kBadgeNoteView = "BadgeNote";

class OutputPanel : public dock::KindPanel<OutputConfig> {
    Q_OBJECT
    Q_PROPERTY(int detail READ detail NOTIFY drawn)
    Q_PROPERTY(int tone READ tone NOTIFY drawn)
    Q_PROPERTY(QString headline READ headline NOTIFY drawn)
    Q_PROPERTY(QStringList reasons READ reasons NOTIFY drawn)
    Q_PROPERTY(QString badge READ badge NOTIFY drawn)
public:
    // What its settings window shows of the kind (the settings pages).
    std::vector<panel_api::SettingSection> behavior_sections(
        const panel_kit::SettingsSearch& search) override;
    OutputPanel(const dock::PanelKind& kind, panel_api::PanelContext context, OutputConfig config);
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    panel_api::PanelSize default_min_size() const override { return {40, 40}; }

    /// The report as last drawn.
    const OutputReport& report() const { return report_; }
    std::uint64_t redraws() const { return redraws_; }

    void set_detail(core::OutputDetail detail);
    void set_device(bool on);
    void set_source_rate(bool on);

    int detail() const { return int(config().detail); }
    int tone() const { return int(report_.tone); }
    QString headline() const { return QString::fromStdString(report_.headline); }
    QStringList reasons() const;
    QString badge() const { return QString::fromStdString(report_.badge); }
    /// The card shown while the pointer rests on the badge, owned by the panel.
    Q_INVOKABLE QObject* badgeCard();

Q_SIGNALS:
    void drawn();

private:
    void on_player();
    void redraw();

    panel_api::PanelContext context_;
    std::optional<services::OutputStatus> status_;
    std::optional<std::string> notice_;
    OutputReport report_;
    std::uint64_t redraws_ = 0;
};

}  // namespace zyv::panels::output
