#pragma once
// The query shared by the panels of one main window that follow one search:
// a query text in the library's search language and the facet selections.
// The search and filter panels, the grids, the folder tree and the detail
// panels write it; the panels whose query source is "global" read it when
// `changed` tells them to. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "library/projection/filter_set.h"

namespace zyv::panel_api::query {

using FilterHandle = std::shared_ptr<const library::FilterSet>;

class SharedQuery : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the workspace makes one per window")
    Q_PROPERTY(QString text READ qml_text WRITE qml_set_text NOTIFY changed)
    Q_PROPERTY(bool hasValues READ has_values NOTIFY changed)
public:
    explicit SharedQuery(QObject* parent = nullptr);

    const std::string& text() const { return text_; }
    /// The filter in force. A new object replaces it on every change, so a
    /// job that took this handle keeps reading the filter it started with.
    FilterHandle filter() const { return filter_; }
    /// Whether some group of the filter holds a value (the ids not counted).
    bool has_values() const;

    /// Search panels alive on this query. Changing the count announces nothing.
    std::uint64_t search_panels() const { return search_panels_; }
    void add_search_panel() { ++search_panels_; }
    /// Never below zero. The last search panel going (closed) takes the
    /// text with it: no text may stay in force that no box shows.
    void release_search_panel();
    /// Filter panels alive on this query, the same way.
    std::uint64_t filter_panels() const { return filter_panels_; }
    void add_filter_panel() { ++filter_panels_; }
    /// Never below zero. The last filter panel going takes the values of
    /// the fields it showed with it (a folder scope, say, stays: the
    /// folder tree shows it).
    void release_filter_panel(std::span<const library::FilterField> shown);

    /// Stores a text that differs byte for byte and announces it.
    void set_text(std::string text);
    /// Stores a filter that differs (groups in order, ids as a set) and
    /// announces it.
    void set_filter(library::FilterSet filter);
    /// Removes the value from the field's group when it is there, else
    /// appends it; the ids stay.
    void toggle_filter_value(library::FilterField field, std::string_view value);
    /// Toggles the term `field:"value"` in the text (the value unescaped).
    void toggle_query_term(std::string_view field_name, std::string_view value);
    /// No groups and no ids; the text stays.
    void clear_filter();

    QString qml_text() const { return QString::fromStdString(text_); }
    void qml_set_text(const QString& text) { set_text(text.toStdString()); }
    Q_INVOKABLE void toggleFilterValue(int field, const QString& value);
    Q_INVOKABLE void clearFilter() { clear_filter(); }

Q_SIGNALS:
    /// The text or the filter changed; read the query again.
    void changed();

private:
    std::string text_;
    FilterHandle filter_;
    std::uint64_t search_panels_ = 0;
    std::uint64_t filter_panels_ = 0;
};

/// Toggles `term` in a query text: its first occurrence as a plain substring
/// is cut out with the white space around it (one space kept between the
/// parts left); otherwise it is appended after one space.
std::string toggle_term_in_text(std::string_view text, std::string_view term);

}  // namespace zyv::panel_api::query
