/*
 * Puts the picker's search state in front of QML: item lists come in as variants, the matches go
 * out as a list model, and change signals follow each update. Calls that refilter share one shape:
 * remember the scroll position, change the search between begin_reset and end_reset, then let
 * after_filter signal. Moving the highlight keeps the rows, so it only refreshes the two rows
 * involved. The font and icon lists are built on first use and then shared.
 */
#include "panel_kit/search_picker/search_object.h"

#include "panel_kit/choices/picker_choices.h"
#include "panel_kit/i18n/i18n.h"

namespace zyv::panel_kit::search_picker {
namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// A missing map key arrives as an invalid variant and so reads as none, like a null; a number
// becomes its text, 5 giving "5".
std::optional<std::string> optional_text(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toString().toStdString();
}

}  // namespace

PickerItems picker_items_of(const QVariantList& list) {
    auto items = std::make_shared<std::vector<PickerItem>>();
    items->reserve(std::size_t(list.size()));
    for (const QVariant& v : list) {
        // An entry that is not a map gives an empty map, and so a row with an empty label and no
        // value.
        const QVariantMap m = v.toMap();
        PickerItem item;
        item.label = m.value(QStringLiteral("label")).toString().toStdString();
        item.value = optional_text(m.value(QStringLiteral("value")));
        item.icon = optional_text(m.value(QStringLiteral("icon")));
        for (const QVariant& k : m.value(QStringLiteral("keywords")).toList())
            item.keywords.push_back(k.toString().toStdString());
        items->push_back(std::move(item));
    }
    return items;
}

int MatchModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(search_.matches().size());
}

QVariant MatchModel::data(const QModelIndex& index, int role) const {
    // search_.match does not check its row, so an index outside the current matches must be turned
    // away here.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto row = std::size_t(index.row());
    const PickerItem& item = search_.match(row);
    switch (role) {
        case Qt::DisplayRole:
        case label: return text(item.label);
        case value: return item.value ? QVariant(text(*item.value)) : QVariant();
        case has_value: return item.value.has_value();
        case icon: return item.icon ? text(*item.icon) : QString();
        case current: return search_.is_current(row);
        case highlighted: return search_.highlighted() == row;
        default: return {};
    }
}

QHash<int, QByteArray> MatchModel::roleNames() const {
    return {{label, "label"}, {value, "value"},     {has_value, "hasValue"},
            {icon, "icon"},   {current, "current"}, {highlighted, "highlighted"}};
}

// Takes the row that lost the highlight and the one that gained it, and announces only the
// highlighted role, so views need not read the other roles again.
void MatchModel::rows_changed(std::size_t a, std::size_t b) {
    const int n = rowCount();
    for (std::size_t r : {a, b})
        if (int(r) < n) Q_EMIT dataChanged(index(int(r)), index(int(r)), {highlighted});
}

// The model keeps a reference to search_, so search_ must stay declared before model_: it is then
// built first and destroyed last.
SearchObject::SearchObject(QObject* parent) : QObject(parent), model_(search_, this) {}

void SearchObject::setItems(const QVariant& items) {
    items_ = items;
    PickerItems list;
    // A shared list is taken over by pointer, so handing the same one again is recognised without
    // comparing items; anything else is read as an array.
    if (auto* shared = qobject_cast<PickerItemList*>(items.value<QObject*>()))
        list = shared->items();
    else
        list = picker_items_of(items.toList());
    Q_EMIT itemsChanged();
    // Every render hands the list again: an equal one must leave the open
    // list's rows, scroll and highlight alone.
    if (search_.holds(list)) return;
    const float before = search_.list_position();
    // The reset must open before the search changes and close after it, because the model reads
    // the search directly and has no rows of its own.
    model_.begin_reset();
    search_.set_items(std::move(list));
    model_.end_reset();
    after_filter(before);
}

void SearchObject::setQuery(const QString& query) {
    // Text equal to the stored query returns early, since refiltering would throw the highlight
    // and scroll back to the top.
    if (query.toStdString() == search_.query()) return;
    const float before = search_.list_position();
    model_.begin_reset();
    search_.refilter(query.toStdString());
    model_.end_reset();
    after_filter(before);
}

// Called after end_reset, so handlers already see the new rows. The scroll signal is held back
// unless the position really differs from the one taken before the change.
void SearchObject::after_filter(float position_before) {
    Q_EMIT matchesChanged();
    Q_EMIT highlightChanged();
    if (search_.list_position() != position_before) Q_EMIT listPositionChanged();
}

void SearchObject::setListPosition(qreal position) {
    const float before = search_.list_position();
    search_.set_list_position(float(position));
    if (search_.list_position() != before) Q_EMIT listPositionChanged();
}

void SearchObject::showCurrent(const QVariant& current) {
    const float before = search_.list_position();
    // A full reset, since a new current value can move the check mark as well as change which rows
    // match.
    model_.begin_reset();
    search_.show_current(optional_text(current));
    model_.end_reset();
    after_filter(before);
}

void SearchObject::after_move(std::size_t before, float position_before) {
    // At the first or last row the highlight stays where it is, and nothing is signalled.
    if (search_.highlighted() == before) return;
    model_.rows_changed(before, search_.highlighted());
    Q_EMIT highlightChanged();
    if (search_.list_position() != position_before) Q_EMIT listPositionChanged();
}

void SearchObject::moveUp() {
    const std::size_t before = search_.highlighted();
    const float position = search_.list_position();
    search_.move_up();
    after_move(before, position);
}

void SearchObject::moveDown() {
    const std::size_t before = search_.highlighted();
    const float position = search_.list_position();
    search_.move_down();
    after_move(before, position);
}

QVariant SearchObject::confirm() const {
    auto chosen = search_.confirm();
    if (!chosen) return {};
    // The map wrapper lets QML tell choosing an item without a value, {value: undefined}, from
    // having nothing to choose, plain undefined.
    return QVariantMap{{"value", *chosen ? QVariant(text(**chosen)) : QVariant()}};
}

QVariant SearchObject::valueAt(int row) const {
    if (row < 0 || row >= matchCount()) return {};
    const auto& v = search_.match(std::size_t(row)).value;
    return v ? QVariant(text(*v)) : QVariant();
}

ChoiceLists::ChoiceLists(QObject* parent) : QObject(parent) {
    connect(&language_watch(), &LanguageWatch::changed, this, [this] {
        // Compares the shared pointers, not the items. If the list was never asked for there is
        // nothing to replace, and the getter builds it when needed.
        if (!fonts_ || fonts_->items() == font_choices()) return;
        // Bindings move to the new list as the signal is handled; the old
        // one goes once they have.
        PickerItemList* old = fonts_;
        // Cleared before the signal so that a binding calling fonts() while handling it builds the
        // new list instead of getting the old one.
        fonts_ = nullptr;
        Q_EMIT fontsChanged();
        old->deleteLater();
    });
}

PickerItemList* ChoiceLists::fonts() {
    if (!fonts_) fonts_ = new PickerItemList(font_choices(), this);
    return fonts_;
}

PickerItemList* ChoiceLists::icons() {
    if (!icons_) icons_ = new PickerItemList(icon_choices(), this);
    return icons_;
}

}  // namespace zyv::panel_kit::search_picker
