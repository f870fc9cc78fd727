#pragma once
// The search picker in QML: `PickerSearch`, the picker's state kept as long
// as the picker (the matches as a list model the popover's rows show), the
// item lists `PickerItems` it is given, and `Choices`, the shared font and
// icon lists. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QObject>
#include <QVariant>

#include "panel_kit/search_picker/search.h"

namespace zyv::panel_kit::search_picker {

/// A shared item list as QML holds it.
class PickerItemList : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PickerItems)
    QML_UNCREATABLE("Item lists come from Choices or from a plain array")
    Q_PROPERTY(int count READ count CONSTANT)

public:
    explicit PickerItemList(PickerItems items, QObject* parent = nullptr)
        : QObject(parent), items_(std::move(items)) {}
    int count() const { return items_ ? int(items_->size()) : 0; }
    const PickerItems& items() const { return items_; }

private:
    PickerItems items_;
};

/// The matching items, in item order: roles label, value (undefined for
/// none), hasValue, icon (empty for none), current (the check mark),
/// highlighted.
class MatchModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { label = Qt::UserRole + 1, value, has_value, icon, current, highlighted };
    explicit MatchModel(const Search& search, QObject* parent = nullptr)
        : QAbstractListModel(parent), search_(search) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void begin_reset() { beginResetModel(); }
    void end_reset() { endResetModel(); }
    void rows_changed(std::size_t a, std::size_t b);

private:
    const Search& search_;
};

class SearchObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PickerSearch)
    /// A `PickerItems` list, or an array of {label, value, icon, keywords}.
    Q_PROPERTY(QVariant items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY matchesChanged)
    Q_PROPERTY(int matchCount READ matchCount NOTIFY matchesChanged)
    Q_PROPERTY(int highlighted READ highlighted NOTIFY highlightChanged)
    Q_PROPERTY(QAbstractListModel* model READ model CONSTANT)
    /// The row list's scroll position and height.
    Q_PROPERTY(
        qreal listPosition READ listPosition WRITE setListPosition NOTIFY listPositionChanged)
    Q_PROPERTY(qreal listHeight READ listHeight NOTIFY matchesChanged)
    Q_PROPERTY(qreal rowHeight READ rowHeight CONSTANT)

public:
    explicit SearchObject(QObject* parent = nullptr);

    QVariant items() const { return items_; }
    void setItems(const QVariant& items);
    QString query() const { return QString::fromStdString(search_.query()); }
    void setQuery(const QString& query);
    int matchCount() const { return int(search_.matches().size()); }
    int highlighted() const { return int(search_.highlighted()); }
    QAbstractListModel* model() { return &model_; }
    qreal listPosition() const { return search_.list_position(); }
    void setListPosition(qreal position);
    qreal listHeight() const { return search_.list_height(); }
    qreal rowHeight() const { return Search::kRowHeight; }

    /// On opening, with the picker's current value (undefined: none).
    Q_INVOKABLE void showCurrent(const QVariant& current);
    Q_INVOKABLE void moveUp();
    Q_INVOKABLE void moveDown();
    /// What Enter chooses: {value} (value undefined for an item without
    /// one), or undefined while nothing matches.
    Q_INVOKABLE QVariant confirm() const;
    /// The value of match `row` (undefined for none).
    Q_INVOKABLE QVariant valueAt(int row) const;

    const Search& search() const { return search_; }

Q_SIGNALS:
    void itemsChanged();
    void matchesChanged();
    void highlightChanged();
    void listPositionChanged();

private:
    void after_move(std::size_t before, float position_before);
    void after_filter(float position_before);

    QVariant items_;
    Search search_;
    MatchModel model_;
};

/// The shared choice lists.
class ChoiceLists : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Choices)
    QML_SINGLETON
    /// A new list when the language changes: its default entry is a message.
    Q_PROPERTY(PickerItemList* fonts READ fonts NOTIFY fontsChanged)
    Q_PROPERTY(PickerItemList* icons READ icons CONSTANT)

public:
    explicit ChoiceLists(QObject* parent = nullptr);
    PickerItemList* fonts();
    PickerItemList* icons();

Q_SIGNALS:
    void fontsChanged();

private:
    PickerItemList* fonts_ = nullptr;
    PickerItemList* icons_ = nullptr;
};

/// The items of an array of {label, value, icon, keywords}.
PickerItems picker_items_of(const QVariantList& list);

}  // namespace zyv::panel_kit::search_picker
