#pragma once
// The status panel (kind "status"): a one-line bar of library figures for
// the whole library or the current selection. The figures are counted on a
// pool thread whenever the selection, the projection or the play counts
// change; a count started before a later change is dropped on arrival. UI
// thread.

#include <QStringList>

#include <optional>

#include "dock/kinds/kind_panel.h"
#include "panel_api/panel/panel_context.h"
#include "panels/status/status_config.h"
#include "panels/status/status_totals.h"

namespace zyv::panels::status {

class StatusPanel : public dock::KindPanel<StatusConfig> {
    Q_OBJECT
    Q_PROPERTY(QStringList pieces READ pieces NOTIFY drawn)
    Q_PROPERTY(int align READ qml_align NOTIFY drawn)
    Q_PROPERTY(bool shown READ shown NOTIFY drawn)
    Q_PROPERTY(QString countText READ count_label NOTIFY drawn)
    Q_PROPERTY(QString timeText READ time_label NOTIFY drawn)
    Q_PROPERTY(QString albumsText READ albums_label NOTIFY drawn)
    Q_PROPERTY(QString artistsText READ artists_label NOTIFY drawn)
    Q_PROPERTY(QString playsText READ plays_label NOTIFY drawn)
public:
    // What its settings window shows of the kind (the settings pages).
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;
    StatusPanel(const dock::PanelKind& kind, panel_api::PanelContext context, StatusConfig config);
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;

    /// The kept figures; none until the first count after a change arrives.
    const std::optional<StatusTotals>& totals() const { return totals_; }
    /// Counts started so far (each change starts one).
    std::uint64_t generation() const { return generation_; }
    std::uint64_t redraws() const { return redraws_; }

    void toggle_piece(StatusItem item);
    void set_align(core::Align align);
    void set_items(std::vector<StatusItem> items);

    /// A non-repeatable readout once, a spacer every time.
    QStringList pieces() const;
    int qml_align() const { return int(config().align); }
    bool shown() const { return totals_ && totals_shown(*totals_); }
    QString count_label() const;
    QString time_label() const;
    QString albums_label() const;
    QString artists_label() const;
    QString plays_label() const;
    /// The totals card of the kept figures, owned by `owner`; null while the
    /// bar is empty.
    Q_INVOKABLE QObject* hoverCard(QObject* owner) const;

Q_SIGNALS:
    void drawn();

private:
    void recount();
    void apply(std::uint64_t generation, StatusTotals totals);
    void redraw();

    panel_api::PanelContext context_;
    std::optional<StatusTotals> totals_;
    std::optional<std::vector<StatusItem>> remembered_;
    std::uint64_t generation_ = 0;
    std::uint64_t redraws_ = 0;
};

}  // namespace zyv::panels::status
