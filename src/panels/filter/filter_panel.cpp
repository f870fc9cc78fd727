/*
 * Shows library facets in lists side by side and turns picks in them into the shared query's
 * filter. A pick edits a copy of that filter and hands it to the query; the query's changed signal
 * leads to refresh_facets, which counts in the background, and apply puts the result into the
 * models on the application's thread. models_, hidden_ and pending_ run parallel to the configured
 * columns and must change with them. active_ and cursor_ mark the keyboard's place, and
 * validate_keys has to follow whatever shortens the columns or their lists.
 */
#include "panels/filter/filter_panel.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

#include "core/store/live_settings.h"
#include "i18n/format.h"
#include "i18n/messages.h"
#include "library/projection/text_helpers.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/query/shared_query.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/nav/lapse_refresh.h"
#include "panel_kit/nav/type_ahead.h"
#include "panels/common/background.h"

namespace zyv::panels::filter {

using zyv::library::FacetKind;
using zyv::library::FacetValue;
using zyv::library::FilterSet;

// The kind's number indexes the table, so the ids must stay in the order of ColumnKind, and a new
// kind needs an entry here as well as a higher bound in the three menus that count to 7.
std::string column_kind_label(ColumnKind kind) {
    static constexpr std::string_view ids[] = {"filter-field-artist", "filter-field-album-artist",
                                               "filter-field-album",  "filter-field-genre",
                                               "filter-field-year",   "filter-field-source",
                                               "filter-field-comment"};
    return i18n::tr(ids[std::size_t(kind)]);
}

// Converts by number: the two enums must list their kinds in the same order, or a column would
// show another facet's values.
FacetKind facet_kind(ColumnKind kind) {
    return FacetKind(std::uint8_t(kind));
}

// ------------------------------------------------------------- model

void FacetListModel::set_values(std::vector<FacetValue> values) {
    // The same rows with new marks or counts (a pick in this column) change
    // in place: a reset would take the list back to its top.
    const bool same_rows =
        !values_.empty() && values.size() == values_.size() &&
        std::equal(values.begin(), values.end(), values_.begin(),
                   [](const FacetValue& a, const FacetValue& b) { return a.value == b.value; });
    // The order counts too: the same values in another order reset the list. An empty list takes
    // the reset path as well, since the range for dataChanged would otherwise end at row -1.
    if (same_rows) {
        values_ = std::move(values);
        Q_EMIT dataChanged(index(0), index(int(values_.size()) - 1));
    } else {
        beginResetModel();
        values_ = std::move(values);
        endResetModel();
    }
    Q_EMIT values_changed();
}

int FacetListModel::rowCount(const QModelIndex& parent) const {
    // A flat list has rows under the invalid root index only; a row has no children.
    return parent.isValid() ? 0 : int(values_.size());
}

QVariant FacetListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto& v = values_[std::size_t(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        // A value without a label shows as empty text, and find_match passes over it.
        case LabelRole: return v.label ? QString::fromStdString(*v.label) : QString();
        // Handed out as text grouped for the language, so a view can show it but not calculate
        // with it.
        case CountRole: return QString::fromStdString(i18n::format_integer(v.count));
        case SelectedRole: return v.selected;
        case ValueRole: return QString::fromStdString(v.value);
        default: return {};
    }
}

QHash<int, QByteArray> FacetListModel::roleNames() const {
    return {{LabelRole, "label"},
            {CountRole, "count"},
            {SelectedRole, "selected"},
            {ValueRole, "value"}};
}

// ------------------------------------------------------------- panel

FilterPanel::FilterPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                         FilterConfig config, FilterPanelDeps deps)
    : KindPanel(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      deps_(std::move(deps)) {
    // Settled before the first refresh below, which calls run_background without a check.
    if (!deps_.run_background)
        deps_.run_background = run_on_pool;
    if (context_.library)
        connect(context_.library, &services::Library::library_event, this,
                [this](services::LibraryEvent e) {
                    if (e == services::LibraryEvent::Changed) refresh_facets(false);
                });
    if (context_.query) {
        // Paired with release_filter_panel in the destructor, so the query can keep count of its
        // filter panels.
        context_.query->add_filter_panel();
        // A new search text waits for deps_.wait before the recount, while a change of the filter
        // alone is counted at once. refresh_facets stores the text it used, and the next
        // announcement is compared with that.
        connect(context_.query, &panel_api::query::SharedQuery::changed, this,
                [this] { refresh_facets(context_.query->text() != last_query_text_); });
    }
    refresh_facets(false);
    // Column names, counts and the unknown-value label are the language's.
    panel_kit::on_language_change(this, [this] {
        // The recount brings fresh labels for the values; lists_changed goes out at once so the
        // column names need not wait for the result.
        refresh_facets(false);
        Q_EMIT lists_changed();
    });
}

FilterPanel::~FilterPanel() {
    if (!context_.query) return;
    // Told first: the query's announcement must not reach this half-gone panel.
    disconnect(context_.query, nullptr, this, nullptr);
    // The configuration can still be read here, because the base class that holds it is destroyed
    // after this body.
    std::vector<zyv::library::FilterField> shown;
    for (ColumnKind kind : config().columns)
        shown.push_back(zyv::library::facet_filter_field(facet_kind(kind)));
    context_.query->release_filter_panel(shown);
}

QUrl FilterPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/FilterView.qml"));
}

// The copy runs through the constructor, so it registers with the query and releases itself as a
// panel of its own.
std::shared_ptr<panel_api::PanelView> FilterPanel::duplicate() const {
    return std::make_shared<FilterPanel>(kind(), context_, config(), deps_);
}

panel_api::Menu FilterPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    // The entries may outlive the panel; the QPointer is null by then and they do nothing.
    QPointer<FilterPanel> self(this);
    panel_api::MenuEntry label;
    label.id = "library-columns";
    label.label = i18n::tr("library-columns");
    label.enabled = false;
    menu.add(std::move(label));
    for (std::uint8_t k = 0; k < 7; ++k) {
        const ColumnKind kind = ColumnKind(k);
        panel_api::MenuEntry e;
        e.id = "facet:" + std::string(core::enum_text(kind));
        e.label = column_kind_label(kind);
        e.action = [self, kind] {
            if (self) self->toggle_facet_kind(kind);
        };
        // Asked for when the mark is drawn and not fixed at build time, so it follows the columns
        // as they are then.
        e.checked = [self, kind] {
            if (!self) return false;
            const auto& cols = self->kinds();
            return std::find(cols.begin(), cols.end(), kind) != cols.end();
        };
        menu.add(std::move(e));
    }
    panel_api::MenuEntry clear;
    clear.id = "filter-clear-filters";
    clear.label = i18n::tr("filter-clear-filters");
    clear.icon = "icons/close.svg";
    clear.enabled = context_.query && context_.query->filter() &&
                    !zyv::library::filter_is_empty(*context_.query->filter());
    clear.action = [self] {
        if (self) self->clear_all_filters();
    };
    menu.add(std::move(clear));
    return menu;
}

panel_api::Menu FilterPanel::column_menu(std::size_t position) {
    panel_api::Menu menu;
    if (position >= config().columns.size()) return menu;
    QPointer<FilterPanel> self(this);
    for (std::uint8_t k = 0; k < 7; ++k) {
        const ColumnKind kind = ColumnKind(k);
        panel_api::MenuEntry e;
        e.id = "kind:" + std::string(core::enum_text(kind));
        e.label = column_kind_label(kind);
        // The position is the one at build time and columns may have moved or gone since, so the
        // methods called here check its range again.
        e.action = [self, position, kind] {
            if (self) self->set_facet_column_kind(position, kind);
        };
        e.checked = [self, position, kind] {
            return self && position < self->kinds().size() && self->kinds()[position] == kind;
        };
        menu.add(std::move(e));
    }
    menu.separator();
    panel_api::MenuEntry clear;
    clear.id = "filter-clear-selection";
    clear.label = i18n::tr("filter-clear-selection");
    clear.icon = "icons/close.svg";
    clear.enabled = kind_selected(config().columns[position]);
    clear.action = [self, position] {
        if (self) self->clear_column_selection(position);
    };
    menu.add(std::move(clear));
    menu.action("filter-remove-column", i18n::tr("filter-remove-column"), "icons/trash-2.svg",
                [self, position] {
                    if (!self) return;
                    // remove_facet_column changes the lists alone; the filter, keyboard place and
                    // counts are brought up to date here. The filter comes after the removal
                    // because clear_kind_if_absent looks for a remaining column of that kind.
                    if (auto kind = self->remove_facet_column(position)) {
                        self->clear_kind_if_absent(*kind);
                        self->validate_keys();
                        self->refresh_facets(false);
                    }
                });
    return menu;
}

// Offers kinds that are already shown too, so a panel can hold two columns of one kind; code that
// looks for a kind has to allow for that.
panel_api::Menu FilterPanel::add_column_menu() {
    panel_api::Menu menu;
    QPointer<FilterPanel> self(this);
    for (std::uint8_t k = 0; k < 7; ++k) {
        const ColumnKind kind = ColumnKind(k);
        menu.action("add:" + std::string(core::enum_text(kind)), column_kind_label(kind), "",
                    [self, kind] {
                        if (self) self->add_facet_column(kind);
                    });
    }
    return menu;
}

QObject* FilterPanel::columnMenu(int position) {
    // A negative position gives null, while one past the last column still gives a model, with an
    // empty menu.
    if (position < 0) return nullptr;
    return new panel_api::MenuModel(column_menu(std::size_t(position)), this);
}

QObject* FilterPanel::addMenu() {
    return new panel_api::MenuModel(add_column_menu(), this);
}

// Grows and shrinks at the end only. A removal or move in the middle must first rearrange the
// parallel lists itself, as remove_facet_column and move_facet_column do, or columns would be
// paired with their neighbours' models.
void FilterPanel::resize_lists() {
    const std::size_t n = config().columns.size();
    while (models_.size() > n) {
        // Deletion waits for the event loop, as a view may still be bound to the model during this
        // call.
        models_.back()->deleteLater();
        models_.pop_back();
    }
    while (models_.size() < n) models_.push_back(new FacetListModel(this));
    // Existing entries keep their values. A new column hides nothing yet and is pending, which
    // makes toggle_facet_value refuse picks until its first result.
    hidden_.resize(n, 0);
    pending_.resize(n, true);
}

void FilterPanel::refresh_facets(bool wait) {
    std::string text = context_.query ? context_.query->text() : std::string();
    FilterSet filter =
        context_.query && context_.query->filter() ? *context_.query->filter() : FilterSet{};
    // Raised before the early return below, so a count still running is outdated even when the
    // library has gone.
    const std::uint64_t g = ++generation_;
    last_query_text_ = text;
    std::vector<FacetKind> kinds;
    for (auto k : config().columns) kinds.push_back(facet_kind(k));
    resize_lists();
    auto projection = context_.library ? context_.library->projection() : nullptr;
    // With nothing to count, the lists are emptied at once and no column is left pending for a
    // result that will not come.
    if (!projection) {
        for (auto* m : models_) m->set_values({});
        std::fill(hidden_.begin(), hidden_.end(), 0);
        std::fill(pending_.begin(), pending_.end(), false);
        validate_keys();
        Q_EMIT lists_changed();
        return;
    }
    QPointer<FilterPanel> self(this);
    const bool fold = core::fold_case();
    // The task gets copies of the kinds, text, filter and case setting, so it reads nothing from
    // the panel, which may change or be destroyed meanwhile. The generation travels along for
    // apply to compare.
    auto start = [self, g, kinds, text, filter, projection, fold, run = deps_.run_background] {
        run([self, g, kinds, text, filter, projection, fold] {
            auto result = zyv::library::build_facet_columns(*projection, kinds, text, filter, fold);
            // Posted to the application object because the panel may be gone when the count ends.
            // The queued call runs on the application's thread, and self is tested there before
            // use.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, g, result = std::move(result)]() mutable {
                    if (self) self->apply(g, std::move(result));
                },
                Qt::QueuedConnection);
        });
    };
    // The timer is bound to the panel, so a delayed start is dropped if the panel is destroyed
    // first.
    if (wait)
        QTimer::singleShot(deps_.wait, this, start);
    else
        start();
}

void FilterPanel::apply(std::uint64_t generation,
                        std::vector<zyv::library::FacetColumnValues> result) {
    // Counts can finish out of order. If refresh 6 starts while 5 is running, generation_ is 6,
    // and the result of 5 is dropped whenever it arrives.
    if (generation != generation_) return;
    resize_lists();
    for (std::size_t k = 0; k < result.size() && k < models_.size(); ++k) {
        // Only the values are moved out of the result, so its hidden count can still be read on
        // the next line.
        models_[k]->set_values(std::move(result[k].values));
        hidden_[k] = result[k].hidden;
        pending_[k] = false;
    }
    // The new lists may be shorter than the old ones, which can leave the cursor past the end.
    validate_keys();
    Q_EMIT lists_changed();
    Q_EMIT facets_applied();
}

void FilterPanel::validate_keys() {
    const std::size_t n = config().columns.size();
    if (n == 0) {
        active_ = 0;
        cursor_.reset();
        return;
    }
    // With two columns left, an active index of 2 becomes 1. A cursor beyond its list is dropped
    // and not moved to the last row, so the keyboard does not mark a row nobody chose.
    active_ = std::min(active_, n - 1);
    if (cursor_ && (active_ >= models_.size() || *cursor_ >= models_[active_]->values().size()))
        cursor_.reset();
}

void FilterPanel::add_facet_column(ColumnKind kind) {
    // The new column goes last, so active_ still names the same column.
    edit_config([&](FilterConfig& c) { c.columns.push_back(kind); });
    resize_lists();
    refresh_facets(false);
}

void FilterPanel::set_facet_column_kind(std::size_t position, ColumnKind kind) {
    if (position >= config().columns.size() || config().columns[position] == kind) return;
    // Kept before the edit overwrites it, since its filter may have to be cleared afterwards.
    const ColumnKind old = config().columns[position];
    edit_config([&](FilterConfig& c) { c.columns[position] = kind; });
    // The model is reused for the new kind: it is emptied so that no old values stand under the
    // new name, and the column is pending until its own result is in.
    models_[position]->set_values({});
    hidden_[position] = 0;
    pending_[position] = true;
    // Must follow the edit. With two artist columns, changing one to album keeps the artist
    // filter, because the other still shows it.
    clear_kind_if_absent(old);
    validate_keys();
    refresh_facets(false);
}

// Removes the column and its entries in the parallel lists, and returns its kind so the caller can
// clear that filter. The caller also has to call validate_keys and refresh_facets, as active_ may
// now lie one past the end.
std::optional<ColumnKind> FilterPanel::remove_facet_column(std::size_t position) {
    if (position >= config().columns.size()) return std::nullopt;
    const ColumnKind kind = config().columns[position];
    edit_config([&](FilterConfig& c) { c.columns.erase(c.columns.begin() + position); });
    models_[position]->deleteLater();
    models_.erase(models_.begin() + position);
    hidden_.erase(hidden_.begin() + position);
    pending_.erase(pending_.begin() + position);
    // Keeps active_ on the same column: with 2 active, removing column 0 makes it 1. When the
    // active column itself goes, its index passes to the next one, for which the old cursor row
    // means nothing.
    if (position < active_) {
        --active_;
    } else if (position == active_) {
        cursor_.reset();
    }
    Q_EMIT lists_changed();
    return kind;
}

void FilterPanel::move_facet_column(std::size_t from, std::size_t to) {
    const std::size_t n = config().columns.size();
    if (from == to || from >= n || to >= n) return;
    const std::size_t p = std::min(to, n - 1);
    // Erasing first and then inserting at p puts the item at index p in either direction: A B C D
    // moved from 0 to 2 becomes B C D and then B C A D.
    auto move = [&](auto& list) {
        auto item = list[from];
        list.erase(list.begin() + from);
        list.insert(list.begin() + p, item);
    };
    edit_config([&](FilterConfig& c) { move(c.columns); });
    move(models_);
    move(hidden_);
    {
        // Taken as a plain bool and not through the lambda's auto, which for a vector<bool> would
        // name the slot itself and change its value with the erase.
        bool item = pending_[from];
        pending_.erase(pending_.begin() + from);
        pending_.insert(pending_.begin() + p, item);
    }
    // active_ follows its column, so the cursor stays valid. Moving 0 to 2 shifts an active 1 down
    // to 0; moving 2 to 0 shifts an active 0 up to 1.
    if (active_ == from)
        active_ = p;
    else if (from < active_ && active_ <= p)
        --active_;
    else if (p <= active_ && active_ < from)
        ++active_;
    refresh_facets(false);
}

void FilterPanel::toggle_facet_kind(ColumnKind kind) {
    const auto& cols = config().columns;
    if (std::find(cols.begin(), cols.end(), kind) == cols.end()) {
        add_facet_column(kind);
        return;
    }
    // Takes out each column of the kind, from the last to the first, so an erase does not shift
    // the indices still to be looked at.
    for (std::size_t k = cols.size(); k-- > 0;)
        if (config().columns[k] == kind) remove_facet_column(k);
    clear_kind_if_absent(kind);
    validate_keys();
    refresh_facets(false);
}

// Asks the shared query and not this panel's own lists, so a value picked elsewhere counts as
// well.
bool FilterPanel::kind_selected(ColumnKind kind) const {
    if (!context_.query || !context_.query->filter()) return false;
    return !zyv::library::filter_values_for(*context_.query->filter(),
                                            zyv::library::facet_filter_field(facet_kind(kind)))
                .empty();
}

// The panel's lists are not touched here; the query's changed signal brings the new filter back
// through refresh_facets. Without a query the filter is dropped.
void FilterPanel::set_filter(FilterSet filter) {
    if (context_.query) context_.query->set_filter(std::move(filter));
}

void FilterPanel::toggle_facet_value(std::size_t position, const std::string& value) {
    // pending_ is set for new and changed columns, not for an ordinary recount, so picks are still
    // taken while the counts are being renewed.
    if (position >= config().columns.size() || pending_[position] || !context_.query) return;
    // The edit is made on a copy and goes through set_filter, so the query learns of the change
    // and can announce it.
    FilterSet copy = context_.query->filter() ? *context_.query->filter() : FilterSet{};
    zyv::library::toggle_filter_value(
        copy, zyv::library::facet_filter_field(facet_kind(config().columns[position])), value);
    set_filter(std::move(copy));
}

void FilterPanel::clear_column_selection(std::size_t position) {
    if (position >= config().columns.size() || !context_.query) return;
    const ColumnKind kind = config().columns[position];
    // Also guards the next line: kind_selected is false when the query has no filter, so the
    // dereference is reached only with one.
    if (!kind_selected(kind)) return;
    FilterSet copy = *context_.query->filter();
    zyv::library::clear_filter_column(copy, zyv::library::facet_filter_field(facet_kind(kind)));
    set_filter(std::move(copy));
}

// Drops the filter of a kind that has lost its last column here; otherwise the query would stay
// narrowed by picks this panel no longer shows. While another column of the kind remains, the
// filter stays.
void FilterPanel::clear_kind_if_absent(ColumnKind kind) {
    const auto& cols = config().columns;
    if (std::find(cols.begin(), cols.end(), kind) != cols.end() || !context_.query) return;
    if (!kind_selected(kind)) return;
    FilterSet copy = *context_.query->filter();
    zyv::library::clear_filter_column(copy, zyv::library::facet_filter_field(facet_kind(kind)));
    set_filter(std::move(copy));
}

// Empties the whole filter, including fields for which this panel has no column.
void FilterPanel::clear_all_filters() {
    set_filter(FilterSet{});
}

void FilterPanel::focusLost() {
    if (panel_kit::type_ahead_clear(type_ahead_)) Q_EMIT type_ahead_changed();
}

// Returns true when the key was used here and false to leave it to others. Movement is tried
// first, then enter and escape, and what remains is type-ahead text. Keys with a modifier are left
// alone.
bool FilterPanel::key_down(const std::string& name, const std::string& text, bool modified) {
    if (modified) return false;
    const bool has_list = active_ < models_.size();
    const std::size_t count = has_list ? models_[active_]->values().size() : 0;
    std::optional<std::size_t> target;
    if (has_list && count > 0) {
        // Movement stops at both ends without wrapping. Without a cursor, up starts at the last
        // row and down at the first: in a list of five, up gives 4 first, and down from 4 stays at
        // 4.
        if (name == "up")
            target = cursor_ ? std::min(*cursor_ ? *cursor_ - 1 : 0, count - 1) : count - 1;
        if (name == "down") target = cursor_ ? std::min(*cursor_ + 1, count - 1) : 0;
        if (name == "home") target = 0;
        if (name == "end") target = count - 1;
    }
    if (target) {
        cursor_ = target;
        Q_EMIT lists_changed();
        Q_EMIT cursor_shown();
        return true;
    }
    // Enter is used up even when there is no cursor and nothing to toggle.
    if (name == "enter") {
        if (cursor_ && has_list && *cursor_ < count)
            toggle_facet_value(active_, models_[active_]->values()[*cursor_].value);
        return true;
    }
    if (name == "escape") {
        // Escape is taken only if there was typed text to clear; otherwise it is left to others.
        if (!panel_kit::type_ahead_clear(type_ahead_)) return false;
        Q_EMIT type_ahead_changed();
        return true;
    }
    if (text.empty() || !has_list || !panel_kit::is_typed_text(text)) return false;
    // One reading of the clock serves the whole key press, so the test for a running phrase, the
    // push and the lapse share the same moment.
    const auto now = panel_kit::NavClock::now();
    // A space that starts nothing is the player's.
    if (text == " " && !panel_kit::type_ahead_active(type_ahead_.last_key, now)) return false;
    const bool extended = panel_kit::type_ahead_push(type_ahead_, text, now);
    // badge() and key_context() depend on the time, so they need a further notice when the phrase
    // lapses, with no key pressed.
    panel_kit::refresh_when_lapsed(this, now, [this] { Q_EMIT type_ahead_changed(); });
    Q_EMIT type_ahead_changed();
    if (count > 0) {
        // A longer phrase tests the cursor's own row again, while a new one starts a row further.
        // If "b" stopped at row 3, a following "e" searches for "be" from row 3, but a fresh "b"
        // searches from row 4.
        const std::size_t start = cursor_ ? *cursor_ + (extended ? 0 : 1) : 0;
        // Without a match the cursor stays where it was.
        if (auto hit = find_match(start, false)) cursor_ = hit;
    }
    Q_EMIT lists_changed();
    if (cursor_) Q_EMIT cursor_shown();
    return true;
}

// The caller must have checked that active_ names a model. Label and phrase are both lowered, so
// case does not matter, and at most one full round is made from start.
std::optional<std::size_t> FilterPanel::find_match(std::size_t start, bool backward) const {
    const auto& values = models_[active_]->values();
    const std::string phrase = zyv::library::lower_text(type_ahead_.typed);
    for (std::size_t k = 0; k < values.size(); ++k) {
        const std::size_t i = panel_kit::cyclic_search_position(start, values.size(), k, backward);
        if (values[i].label &&
            panel_kit::type_ahead_matches(zyv::library::lower_text(*values[i].label), phrase))
            return i;
    }
    return std::nullopt;
}

bool FilterPanel::cycle_type_ahead_match(bool backward) {
    if (type_ahead_.typed.empty() || active_ >= models_.size()) return false;
    const std::size_t count = models_[active_]->values().size();
    if (count == 0) return false;
    // The search begins beside the cursor, or the present match would be found again first. Adding
    // count before the subtraction keeps the unsigned value from wrapping below 0: with five rows,
    // going back from row 0 gives (0 + 5 - 1) % 5 = 4. The round ends at the cursor's row, so a
    // sole match finds itself and returns true.
    std::size_t start = 0;
    if (cursor_)
        start = backward ? (*cursor_ + count - 1) % count : (*cursor_ + 1) % count;
    else if (backward)
        start = count - 1;
    const auto hit = find_match(start, backward);
    if (hit) cursor_ = hit;
    Q_EMIT lists_changed();
    if (hit) Q_EMIT cursor_shown();
    return hit.has_value();
}

void FilterPanel::pressPanel() {
    if (panel_kit::type_ahead_clear(type_ahead_)) Q_EMIT type_ahead_changed();
}

QString FilterPanel::key_context() const {
    auto k = panel_kit::type_ahead_key_context(type_ahead_, panel_kit::NavClock::now());
    return k ? QString::fromStdString(*k) : QString();
}

QString FilterPanel::badge() const {
    if (!panel_kit::type_ahead_badge_shown(type_ahead_, panel_kit::NavClock::now())) return {};
    return QString::fromStdString(type_ahead_.typed);
}

QVariantList FilterPanel::qml_columns() const {
    QVariantList out;
    // The two lengths can differ between a configuration edit and the next resize_lists, so the
    // shorter one ends the loop.
    for (std::size_t k = 0; k < config().columns.size() && k < models_.size(); ++k) {
        QVariantMap m;
        m["label"] = QString::fromStdString(column_kind_label(config().columns[k]));
        // Stored as a plain QObject pointer, the type QML can take from a QVariant as a list's
        // model.
        m["model"] = QVariant::fromValue(static_cast<QObject*>(models_[k]));
        // True while the query holds no pick for this kind, so two columns of one kind show it
        // alike.
        m["allSelected"] = !kind_selected(config().columns[k]);
        m["count"] = QString::fromStdString(i18n::format_integer(models_[k]->values().size()));
        m["hidden"] = hidden_[k] > 0
                          ? QString::fromStdString(
                                i18n::tr("filter-over-cap", {{"count", std::int64_t(hidden_[k])}}))
                          : QString();
        out.push_back(m);
    }
    return out;
}

void FilterPanel::pressValue(int column, int row) {
    // Negative numbers are turned away before the casts, which would make them huge positions.
    if (column < 0 || std::size_t(column) >= models_.size() || row < 0) return;
    const auto& values = models_[std::size_t(column)]->values();
    if (std::size_t(row) >= values.size()) return;
    // The click also moves the keyboard's place, so arrow keys go on from the clicked row.
    active_ = std::size_t(column);
    cursor_ = std::size_t(row);
    if (!type_ahead_.typed.empty()) {
        type_ahead_.typed.clear();
        Q_EMIT type_ahead_changed();
    }
    toggle_facet_value(std::size_t(column), values[std::size_t(row)].value);
    // Sent even when the pick was refused, for instance in a pending column, because the cursor
    // has moved all the same.
    Q_EMIT lists_changed();
}

// Choosing all values means having no pick, so this clears the column's part of the filter and
// leaves the other fields as they are.
void FilterPanel::pressAll(int column) {
    if (column < 0) return;
    clear_column_selection(std::size_t(column));
}

}  // namespace zyv::panels::filter
