#pragma once
// The search panel (kind "search"): one search box whose every edit becomes
// the shared query's text, and the chips of the active facet filters inline
// beside it or on a line below. UI thread.

#include <QPointer>

#include "dock/kinds/kind_panel.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/query/search_box.h"
#include "panels/search/search_config.h"

namespace zyv::panels::search {

class SearchPanel : public dock::KindPanel<SearchConfig> {
    Q_OBJECT
    Q_PROPERTY(QObject* box READ box CONSTANT)
    Q_PROPERTY(QObject* query READ query CONSTANT)
    Q_PROPERTY(bool chipsBelow READ chips_below NOTIFY chips_changed)
    Q_PROPERTY(QString text READ text NOTIFY synced)
public:
    SearchPanel(const dock::PanelKind& kind, panel_api::PanelContext context, SearchConfig config);
    /// The last search panel of the window takes the shared text with it.
    ~SearchPanel() override;
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;

    void set_chips(ChipPlacement chips);
    /// The render's sync: the shared query's text into the box when it differs.
    void sync();

    QObject* box() { return &box_; }
    QObject* query() const;
    bool chips_below() const { return config().chips == ChipPlacement::below; }
    QString text() const { return QString::fromStdString(box_.text()); }
    panel_api::query::SearchBox& search_box() { return box_; }
    bool needs_sync() const { return needs_sync_; }

Q_SIGNALS:
    void chips_changed();
    void synced();

private:
    void refresh_completions();

    panel_api::PanelContext context_;
    panel_api::query::SearchBox box_;
    bool needs_sync_ = false;
};

}  // namespace zyv::panels::search
