/*
 * Turns the stored rows and the catalogue into lists for QML, and turns drops and clicks into new
 * rows. An edit checks its arguments, lets a helper of toggle_chips.h compute the result from
 * `rows_`, and passes it to `hand`, which queues the host's handler. `rows_` itself changes only
 * in `set_rows`, so the view shows an edit once the host has given the rows back. Both lists are
 * rebuilt at each read, and one signal announces changes to either.
 */
#include "panel_api/arrangement/arrange_editor.h"

#include <QVariantMap>

#include "i18n/messages.h"

namespace zyv::panel_api {

std::string chip_label(const char* label_id) {
    return i18n::tr(label_id);
}

ArrangeEditorModel::ArrangeEditorModel(std::string key, std::vector<ArrangeChip> catalogue,
                                       ArrangeRows rows, std::optional<std::size_t> row_limit,
                                       ArrangeHandler on_change, QObject* parent)
    : QObject(parent),
      key_(std::move(key)),
      catalogue_(std::move(catalogue)),
      row_limit_(row_limit),
      on_change_(std::move(on_change)) {
    set_rows(std::move(rows));
}

void ArrangeEditorModel::set_catalogue(std::vector<ArrangeChip> catalogue) {
    catalogue_ = std::move(catalogue);
    Q_EMIT rowsChanged();
}

void ArrangeEditorModel::set_rows(ArrangeRows rows) {
    // At least one row must exist: with none, `pool_chips` finds no row that lacks a piece and
    // offers only repeatable ones, and `add_chip_from_pool` has nowhere to put a chip.
    if (rows.empty()) rows.emplace_back();
    rows_ = std::move(rows);
    Q_EMIT rowsChanged();
}

// The rows returned point into the strings of `catalogue_`, so a table must not outlive the next
// change of the catalogue. Callers build one for each use and drop it.
std::vector<PieceRow<std::uint64_t>> ArrangeEditorModel::table() const {
    std::vector<PieceRow<std::uint64_t>> out;
    out.reserve(catalogue_.size());
    for (const auto& c : catalogue_)
        out.push_back({c.value, c.icon.c_str(), c.name.c_str(), c.repeatable});
    return out;
}

const ArrangeChip* ArrangeEditorModel::chip_of(std::uint64_t value) const {
    for (const auto& c : catalogue_)
        if (c.value == value) return &c;
    return nullptr;
}

QVariantList ArrangeEditorModel::rows_value() const {
    QVariantList out;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        QVariantList chips;
        for (std::size_t p = 0; p < rows_[r].size(); ++p) {
            // A value the catalogue lacks is not drawn; it keeps its place.
            const ArrangeChip* chip = chip_of(rows_[r][p]);
            if (!chip) continue;
            // Row and position count the undrawn values too, so they can be used on `rows_`
            // directly. The id joins both: row 2, position 3 gives 2 * 65536 + 3 = 131075,
            // distinct as long as a row has fewer than 65536 chips.
            chips.push_back(QVariantMap{{"name", QString::fromStdString(chip->name)},
                                        {"label", QString::fromStdString(chip->label)},
                                        {"icon", QString::fromStdString(chip->icon)},
                                        {"row", int(r)},
                                        {"position", int(p)},
                                        {"id", int(r * 65536 + p)}});
        }
        // The length is that of the stored row, not of the chips drawn, so a drop at the end zone
        // lands after hidden values as well. A row holding only such values is not removable.
        out.push_back(QVariantMap{{"chips", chips},
                                  {"length", int(rows_[r].size())},
                                  {"removable", rows_[r].empty() && rows_.size() > 1}});
    }
    return out;
}

QVariantList ArrangeEditorModel::pool_value() const {
    const auto t = table();
    const auto pool = pool_chips<std::uint64_t>(t, rows_);
    QVariantList out;
    for (std::size_t i = 0; i < catalogue_.size(); ++i) {
        const auto& c = catalogue_[i];
        // Walks the catalogue rather than the pool because QML needs the position `i`, which
        // `addFromPool` and the drops take back as the chip's number.
        if (std::find(pool.begin(), pool.end(), c.value) == pool.end()) continue;
        out.push_back(QVariantMap{{"name", QString::fromStdString(c.name)},
                                  {"label", QString::fromStdString(c.label)},
                                  {"icon", QString::fromStdString(c.icon)},
                                  {"chip", int(i)}});
    }
    return out;
}

// The rows are moved into the queued call, so they stay valid after the caller returns. With
// `this` as the context object, Qt drops the call if the model is destroyed first.
void ArrangeEditorModel::hand(ArrangeRows rows) {
    // After the event that asked: the host's redraw replaces the chip whose
    // drop or button is still running.
    QMetaObject::invokeMethod(
        this,
        [this, next = std::move(rows)]() mutable {
            if (on_change_) on_change_(std::move(next));
        },
        Qt::QueuedConnection);
}

void ArrangeEditorModel::dropAt(const QString& drag_key, bool from_row, int drag_row,
                                int drag_position, int drag_chip, int row, int position) {
    // Negative numbers are refused before the casts to `std::size_t`, which would turn them into
    // huge positions. Positions past the end go through: the helpers return the rows unchanged,
    // and the handler still runs.
    if (drag_key != key() || row < 0 || position < 0) return;
    const auto t = table();
    if (from_row) {
        if (drag_row < 0 || drag_position < 0) return;
        // The target position counts the row as it was before the drag. In A B C, dragging A (0)
        // to position 2 takes it out first, lowers the target to 1 and gives B A C.
        hand(move_chip<std::uint64_t>(t, rows_, std::size_t(drag_row), std::size_t(drag_position),
                                       std::size_t(row), std::size_t(position)));
    } else {
        if (drag_chip < 0 || std::size_t(drag_chip) >= catalogue_.size()) return;
        hand(insert_chip<std::uint64_t>(t, rows_, catalogue_[std::size_t(drag_chip)].value,
                                         std::size_t(row), std::size_t(position)));
    }
}

void ArrangeEditorModel::dropOnAddRow(const QString& drag_key, bool from_row, int drag_row,
                                      int drag_position, int drag_chip) {
    if (drag_key != key()) return;
    const auto t = table();
    // Works on a copy with the new row at its end, so `rows_` keeps its size if a check below
    // returns early. Existing row numbers stay valid because nothing moves.
    auto grown = add_row(rows_);
    const std::size_t last = grown.size() - 1;
    if (from_row) {
        if (drag_row < 0 || drag_position < 0) return;
        hand(move_chip<std::uint64_t>(t, std::move(grown), std::size_t(drag_row),
                                       std::size_t(drag_position), last, 0));
    } else {
        if (drag_chip < 0 || std::size_t(drag_chip) >= catalogue_.size()) return;
        hand(insert_chip<std::uint64_t>(t, std::move(grown),
                                         catalogue_[std::size_t(drag_chip)].value, last, 0));
    }
}

void ArrangeEditorModel::dropOnPool(const QString& drag_key, bool from_row, int drag_row,
                                    int drag_position) {
    // A chip dragged from the pool is in no row, so dropping it back there asks for no edit.
    if (drag_key != key() || !from_row || drag_row < 0 || drag_position < 0) return;
    hand(remove_chip(rows_, std::size_t(drag_row), std::size_t(drag_position)));
}

void ArrangeEditorModel::removeChip(int row, int position) {
    if (row < 0 || position < 0) return;
    hand(remove_chip(rows_, std::size_t(row), std::size_t(position)));
}

void ArrangeEditorModel::removeRow(int row) {
    if (row < 0) return;
    hand(remove_row(rows_, std::size_t(row)));
}

void ArrangeEditorModel::addRow() {
    hand(add_row(rows_));
}

void ArrangeEditorModel::addFromPool(int chip) {
    if (chip < 0 || std::size_t(chip) >= catalogue_.size()) return;
    // The chip goes to its catalogue place, not to the end: with a catalogue A B C and the single
    // row A C, adding B gives A B C.
    hand(add_chip_from_pool<std::uint64_t>(table(), rows_, catalogue_[std::size_t(chip)].value));
}

}  // namespace zyv::panel_api
