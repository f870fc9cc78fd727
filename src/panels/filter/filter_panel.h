#pragma once
// The filter panel (kind "filter"): facet columns whose values, counted over
// the library and narrowed from left to right, become conditions of the
// shared query. The lists are computed off the UI thread, one task for all
// columns, tagged with the panel's refresh generation. UI thread.

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dock/kinds/kind_panel.h"
#include "library/projection/facets.h"
#include "panel_api/panel/panel_context.h"
#include "panel_kit/nav/type_ahead.h"
#include "panels/filter/filter_config.h"

namespace zyv::panels::filter {

/// The text of a facet kind's label message.
std::string column_kind_label(ColumnKind kind);
zyv::library::FacetKind facet_kind(ColumnKind kind);

/// One column's values as a list model (label, count, selected).
class FacetListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY values_changed)
public:
    enum Role { LabelRole = Qt::UserRole + 1, CountRole, SelectedRole, ValueRole };
    using QAbstractListModel::QAbstractListModel;
    void set_values(std::vector<zyv::library::FacetValue> values);
    const std::vector<zyv::library::FacetValue>& values() const { return values_; }
    int count() const { return int(values_.size()); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void values_changed();

private:
    std::vector<zyv::library::FacetValue> values_;
};

struct FilterPanelDeps {
    std::function<void(std::function<void()>)> run_background;
    std::chrono::milliseconds wait{100};
};

class FilterPanel : public dock::KindPanel<FilterConfig> {
    Q_OBJECT
    Q_PROPERTY(QVariantList columns READ qml_columns NOTIFY lists_changed)
    Q_PROPERTY(int activeColumn READ active_column NOTIFY lists_changed)
    Q_PROPERTY(int cursor READ qml_cursor NOTIFY lists_changed)
    /// The key context of the type-ahead: none, "TypeAhead TypeAheadCycle"
    /// while the phrase is live, "TypeAheadCycle" once it lapsed.
    Q_PROPERTY(QString keyContext READ key_context NOTIFY type_ahead_changed)
    /// The phrase while the badge shows it (it is live), else empty.
    Q_PROPERTY(QString badge READ badge NOTIFY type_ahead_changed)
public:
    FilterPanel(const dock::PanelKind& kind, panel_api::PanelContext context, FilterConfig config,
                FilterPanelDeps deps = {});
    /// The last filter panel of the window takes the values of its columns
    /// with it: nothing on screen would show them.
    ~FilterPanel() override;
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    /// The menu of a column's kind button: the seven kinds, Clear Selection
    /// and Remove Column.
    panel_api::Menu column_menu(std::size_t position);
    /// The add button's menu: the seven kinds.
    panel_api::Menu add_column_menu();

    // ---- columns
    void add_facet_column(ColumnKind kind);
    void set_facet_column_kind(std::size_t position, ColumnKind kind);
    std::optional<ColumnKind> remove_facet_column(std::size_t position);
    void move_facet_column(std::size_t from, std::size_t to);
    void toggle_facet_kind(ColumnKind kind);
    void refresh_facets(bool wait);
    /// Keeps the active column and the cursor inside the lists.
    void validate_keys();

    // ---- selections, all through the shared query
    void toggle_facet_value(std::size_t position, const std::string& value);
    void clear_column_selection(std::size_t position);
    void clear_kind_if_absent(ColumnKind kind);
    void clear_all_filters();

    /// Keys: "up", "down", "home", "end", "enter", "escape"; typed text goes
    /// to type-ahead over the active column's labels.
    bool key_down(const std::string& name, const std::string& text, bool modified);
    /// Tab and Shift+Tab: the cursor steps to the next (previous) label the
    /// phrase matches, wrapping around; the phrase stays. Whether one matched.
    bool cycle_type_ahead_match(bool backward);

    const std::vector<ColumnKind>& kinds() const { return config().columns; }
    const std::vector<zyv::library::FacetValue>& values(std::size_t c) const {
        return models_[c]->values();
    }
    std::size_t hidden(std::size_t c) const { return hidden_[c]; }
    bool pending(std::size_t c) const { return pending_[c]; }
    std::uint64_t generation() const { return generation_; }
    std::size_t active_column() const { return active_; }
    std::optional<std::size_t> cursor() const { return cursor_; }
    FacetListModel* model(std::size_t c) { return models_[c]; }

    QVariantList qml_columns() const;
    const panel_kit::TypeAheadState& type_ahead() const { return type_ahead_; }
    QString key_context() const;
    QString badge() const;
    int qml_cursor() const { return cursor_ ? int(*cursor_) : -1; }
    Q_INVOKABLE void pressValue(int column, int row);
    Q_INVOKABLE void pressAll(int column);
    Q_INVOKABLE bool keyDown(const QString& key, const QString& text, bool modified) {
        return key_down(key.toStdString(), text.toStdString(), modified);
    }
    /// The view lost the keyboard focus: the phrase is emptied, so the badge
    /// goes and typing on the way back starts a new one.
    Q_INVOKABLE void focusLost();
    /// Any mouse press over the panel ends the phrase.
    Q_INVOKABLE void pressPanel();
    Q_INVOKABLE bool cycleTypeAhead(bool backward) { return cycle_type_ahead_match(backward); }
    Q_INVOKABLE void addColumn(int kind) { add_facet_column(ColumnKind(kind)); }
    Q_INVOKABLE QObject* columnMenu(int position);
    Q_INVOKABLE QObject* addMenu();
    Q_INVOKABLE void moveColumn(int from, int to) {
        move_facet_column(std::size_t(from), std::size_t(to));
    }

Q_SIGNALS:
    void lists_changed();
    /// The phrase changed, started, or lapsed.
    void type_ahead_changed();
    /// A key moved the cursor: the active column scrolls it into view.
    void cursor_shown();
    /// A computed result was applied (tests wait for it).
    void facets_applied();

private:
    void resize_lists();
    void apply(std::uint64_t generation, std::vector<zyv::library::FacetColumnValues> result);
    bool kind_selected(ColumnKind kind) const;
    /// The first row of the active list from `start`, in the given
    /// direction and wrapping, whose label the phrase matches.
    std::optional<std::size_t> find_match(std::size_t start, bool backward) const;
    void set_filter(zyv::library::FilterSet filter);

    panel_api::PanelContext context_;
    FilterPanelDeps deps_;
    std::vector<FacetListModel*> models_;
    std::vector<std::size_t> hidden_;
    std::vector<bool> pending_;
    std::uint64_t generation_ = 0;
    std::string last_query_text_;
    std::size_t active_ = 0;
    std::optional<std::size_t> cursor_;
    panel_kit::TypeAheadState type_ahead_;
};

}  // namespace zyv::panels::filter
