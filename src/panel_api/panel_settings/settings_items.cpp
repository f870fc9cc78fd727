// The rows a panel settings body lists, as a list model: each section's
// header, then its rows, each row's fields under a role the QML reads.
#include <QSet>

#include <algorithm>
#include <iterator>
#include <map>

#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_kit/text/qt_text.h"

namespace zyv::panel_api {

namespace {

using panel_kit::qt_text;

// The query kinds share the names of the plain toggle and choice, so the view draws them with the
// same controls. The switch has no default label, which lets a compiler warn about a kind that is
// not listed; such a kind would come out as "custom".
QString kind_name(SettingRow::Kind k) {
    using K = SettingRow::Kind;
    switch (k) {
        case K::Slider: return QStringLiteral("slider");
        case K::Toggle: return QStringLiteral("toggle");
        case K::Choice: return QStringLiteral("choice");
        case K::HeadRow: return QStringLiteral("headrow");
        case K::HeadLines: return QStringLiteral("headlines");
        case K::QuerySearch: return QStringLiteral("toggle");
        case K::QuerySource: return QStringLiteral("choice");
        case K::TrackColumns: return QStringLiteral("trackcolumns");
        case K::Number: return QStringLiteral("number");
        case K::Align: return QStringLiteral("align");
        case K::Chips: return QStringLiteral("chips");
        case K::Sides: return QStringLiteral("sides");
        case K::Text: return QStringLiteral("text");
        case K::Font: return QStringLiteral("font");
        case K::Colors: return QStringLiteral("colors");
        case K::MenuButton: return QStringLiteral("menubutton");
        case K::Color: return QStringLiteral("color");
        case K::CardHead: return QStringLiteral("cardhead");
        case K::Custom: break;
    }
    return QStringLiteral("custom");
}

}  // namespace

// Turns the current rows into next with small model signals instead of a reset, so the view can
// keep the delegates of rows that stay. It first removes rows whose keys are no longer wanted,
// then walks next from the front, where each step updates, removes or inserts at i. Rows before i
// already equal next up to i. All of this matches rows by key, so keys must be unique.
void SettingsItems::set_items(std::vector<Item> next) {
    QSet<QString> wanted;
    wanted.reserve(qsizetype(next.size()));
    // Three items keyed "a" become "a", "a+" and "a++". The suffix depends on the order alone, so
    // the same list gets the same keys at the next call and its rows are recognised.
    for (auto& item : next) {
        // Keys are unique: a repeated one is told apart by its place.
        while (wanted.contains(item.key)) item.key += QLatin1Char('+');
        wanted.insert(item.key);
    }
    // Whole runs at a time: a search that drops hundreds of rows would
    // otherwise have the view lay itself out once for each.
    for (std::size_t i = items_.size(); i-- > 0;) {
        if (wanted.contains(items_[i].key)) continue;
        // Walks back to the start of the run. With rows A x y B and only A and B wanted, i stops
        // at y, first reaches x, and rows 1 to 2 go in one signal.
        std::size_t first = i;
        while (first > 0 && !wanted.contains(items_[first - 1].key)) --first;
        // Qt wants the begin call before the vector changes and the end call after it. Its bounds
        // are inclusive, while erase takes an end past the last element, hence the + 1 there.
        beginRemoveRows({}, int(first), int(i));
        items_.erase(items_.begin() + std::ptrdiff_t(first),
                     items_.begin() + std::ptrdiff_t(i) + 1);
        endRemoveRows();
        // The loop's own decrement then moves on to the row before the run, which is either wanted
        // or does not exist.
        i = first;
    }
    // The keys of the rows now in items_, kept in step through the loop below. It tells a row that
    // waits further down from one that is new.
    QSet<QString> present;
    present.reserve(qsizetype(items_.size()));
    for (const auto& item : items_) present.insert(item.key);
    // Only roles listed in roleNames are compared, so a role missing there would never be reported
    // as changed.
    const QList<int> roles = roleNames().keys();
    std::size_t i = 0;
    while (i < next.size()) {
        // The comparison has to come before the move, which empties next[i].
        if (i < items_.size() && items_[i].key == next[i].key) {
            // Only the roles whose value changed: a kept row's delegate
            // keeps its state, and one that shows the same is not redrawn.
            QList<int> changed;
            for (int role : roles)
                if (role_data(items_[i], role, true) != role_data(next[i], role, false))
                    changed.push_back(role);
            // Done even when no role differs: setters, menus and other callbacks are not roles, so
            // the fresh ones replace the old here without a signal.
            items_[i] = std::move(next[i]);
            if (!changed.isEmpty()) Q_EMIT dataChanged(index(int(i)), index(int(i)), changed);
            ++i;
            continue;
        }
        // Keys are unique and rows before i are settled, so a present key that is not at i must
        // lie further on. With A B C turning into C A B, A and B are removed, C matches in place,
        // and A and B are then inserted as one run.
        if (i < items_.size() && present.contains(next[i].key)) {
            // Wanted further on: this one stands in its way and comes back
            // in its own place.
            present.remove(items_[i].key);
            beginRemoveRows({}, int(i), int(i));
            items_.erase(items_.begin() + std::ptrdiff_t(i));
            endRemoveRows();
            // i stays, as the next row has moved up into its place. Each pass here shortens
            // items_, so the walk ends.
            continue;
        }
        // Collects neighbouring new items into one insertion; the run stops before an item whose
        // row still exists, which is matched on a later pass.
        std::size_t last = i;
        while (last + 1 < next.size() && !present.contains(next[last + 1].key)) ++last;
        beginInsertRows({}, int(i), int(last));
        items_.insert(items_.begin() + std::ptrdiff_t(i),
                      std::make_move_iterator(next.begin() + std::ptrdiff_t(i)),
                      std::make_move_iterator(next.begin() + std::ptrdiff_t(last) + 1));
        // The keys are read from items_ because those in next have just been moved from.
        for (std::size_t k = i; k <= last; ++k) present.insert(items_[k].key);
        endInsertRows();
        i = last + 1;
    }
    // Rows up to next.size() match by now; whatever might remain after them is cut off, so the row
    // count equals the list given.
    if (items_.size() > next.size()) {
        beginRemoveRows({}, int(next.size()), int(items_.size()) - 1);
        items_.resize(next.size());
        endRemoveRows();
    }
}

// Expects the key as the model stores it, with any "+" that set_items appended. The pointer leads
// into items_ and must not be kept across a set_items call, which can move or erase the item. Null
// when no row has the key.
const SettingsItems::Item* SettingsItems::find(const QString& key) const {
    for (const auto& it : items_)
        if (it.key == key) return &it;
    return nullptr;
}

// The list is flat: Qt also asks for the children of a row, and a valid parent must answer 0.
int SettingsItems::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(items_.size());
}

QVariant SettingsItems::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(items_.size())) return {};
    return role_data(items_[std::size_t(index.row())], role, false);
}

// Depends on the item alone, not on its place in the model, which lets set_items compare a stored
// item with one that is not in the list yet. Section headers take their title, icon and buttons
// from head, and rows take theirs from row.
QVariant SettingsItems::role_data(const Item& it, int role, bool) const {
    const SettingRow& r = it.row;
    switch (role) {
        case KeyRole: return it.key;
        case IsSectionRole: return it.section;
        case KindRole: return it.section ? QStringLiteral("section") : kind_name(r.kind);
        case LabelRole: return it.section ? qt_text(it.head.title) : qt_text(r.label);
        // No description gives an invalid QVariant, which QML sees as undefined, so it differs
        // from an empty text.
        case DescriptionRole: return r.description ? QVariant(qt_text(*r.description)) : QVariant();
        case ValueRole: return double(r.value);
        case MinRole: return double(r.min);
        case MaxRole: return double(r.max);
        case UnitRole: return qt_text(r.unit);
        case ChoicesRole: {
            QVariantList out;
            for (const auto& c : r.choices) {
                QVariantMap m{{QStringLiteral("label"), qt_text(c.label)},
                              {QStringLiteral("value"), c.value}};
                // A choice without a label is drawn by the icon its id names.
                if (c.label.empty() && !c.label_id.empty())
                    m.insert(QStringLiteral("icon"), qt_text(c.label_id));
                // The key is written only for a choice that is off, so the view has to read a
                // missing "enabled" as on.
                if (!c.enabled) m.insert(QStringLiteral("enabled"), false);
                out.push_back(std::move(m));
            }
            return out;
        }
        case SidesRole: {
            QVariantList out;
            for (float s : r.sides) out.push_back(double(s));
            return out;
        }
        case SplitRole: return r.split;
        // A callback cannot be handed to the view as a value; the role only says whether one is
        // set.
        case ResettableRole: return bool(r.reset);
        case TextRole: return qt_text(r.text);
        case IconRole: return it.section ? qt_text(it.head.icon) : qt_text(r.icon);
        // The press callback stays behind; the id is what the view can name a button by.
        case ButtonsRole: {
            QVariantList out;
            for (const auto& b : it.section ? it.head.buttons : r.buttons)
                out.push_back(QVariantMap{{QStringLiteral("id"), qt_text(b.id)},
                                          {QStringLiteral("label"), qt_text(b.label)},
                                          {QStringLiteral("icon"), qt_text(b.icon)},
                                          {QStringLiteral("enabled"), b.enabled}});
            return out;
        }
        case PageTitleRole: return it.page_title;
        case PageIconRole: return it.page_icon;
        case FirstRole: return it.first;
        case MenuLabelRole: return qt_text(r.menu_label);
        case MutedRole: return r.muted;
        case NotesRole: {
            QStringList out;
            for (const auto& n : r.notes) out.push_back(qt_text(n));
            return out;
        }
        case CodeRole: {
            QStringList out;
            for (const auto& n : r.code) out.push_back(qt_text(n));
            return out;
        }
        case CodeMoreRole: return qt_text(r.code_more);
        // The row's own id, free of the suffix a repeated item key gets.
        case RowIdRole: return it.section ? QString() : qt_text(r.id);
        case ChecklistRole: {
            QVariantList out;
            for (const auto& e : r.checklist)
                out.push_back(QVariantMap{{QStringLiteral("id"), qt_text(e.key)},
                                          {QStringLiteral("label"), qt_text(e.label)},
                                          {QStringLiteral("checked"), e.checked}});
            return out;
        }
        // True when the row has a handler for moving entries, which is what makes a checklist
        // ordered.
        case OrderedRole: return bool(r.move_entry);
        case DecimalsRole: return r.decimals;
        case LogRole: return r.log;
        case FrequencyRole: return r.frequency;
        case EntryLimitRole: return r.entry_limit;
        case CardRole: return qt_text(r.card);
        case CardEndRole: return it.card_end;
        case PercentOfOneRole: return r.percent_of_one;
        case FineStepRole: return r.fine_step;
        case TightUnitRole: return r.tight_unit;
        // The form and its button share one flat map: text and hint are the form's, while id,
        // label and icon are the button's. A row without a form gives an invalid value.
        case FormRole:
            if (!r.form) return QVariant();
            return QVariantMap{{QStringLiteral("text"), qt_text(r.form->text)},
                               {QStringLiteral("hint"), qt_text(r.form->hint)},
                               {QStringLiteral("id"), qt_text(r.form->button.id)},
                               {QStringLiteral("label"), qt_text(r.form->button.label)},
                               {QStringLiteral("icon"), qt_text(r.form->button.icon)}};
        // Roles without a case get an invalid QVariant.
        default: return {};
    }
}

// The names the QML delegates bind to, so renaming one breaks its bindings. They need not follow
// the enumerator: LogRole is read as "logScale". A new role needs an entry here as well as a case
// in role_data.
QHash<int, QByteArray> SettingsItems::roleNames() const {
    return {{KeyRole, "itemKey"},
            {IsSectionRole, "isSection"},
            {KindRole, "kind"},
            {LabelRole, "label"},
            {DescriptionRole, "description"},
            {ValueRole, "value"},
            {MinRole, "min"},
            {MaxRole, "max"},
            {UnitRole, "unit"},
            {ChoicesRole, "choices"},
            {SidesRole, "sides"},
            {SplitRole, "split"},
            {ResettableRole, "resettable"},
            {TextRole, "text"},
            {IconRole, "icon"},
            {ButtonsRole, "buttons"},
            {PageTitleRole, "pageTitle"},
            {PageIconRole, "pageIcon"},
            {FirstRole, "first"},
            {MenuLabelRole, "menuLabel"},
            {MutedRole, "muted"},
            {NotesRole, "notes"},
            {CodeRole, "code"},
            {CodeMoreRole, "codeMore"},
            {FormRole, "form"},
            {RowIdRole, "rowId"},
            {ChecklistRole, "checklist"},
            {OrderedRole, "ordered"},
            {DecimalsRole, "decimals"},
            {LogRole, "logScale"},
            {FrequencyRole, "frequency"},
            {EntryLimitRole, "entryLimit"},
            {CardRole, "card"},
            {CardEndRole, "cardEnd"},
            {PercentOfOneRole, "percentOfOne"},
            {FineStepRole, "fineStep"},
            {TightUnitRole, "tightUnit"}};
}

}  // namespace zyv::panel_api
