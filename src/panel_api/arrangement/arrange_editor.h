#pragma once
// The arrangement editor's controller: the chips of one editor (shown rows
// and the hidden pool) as values for ArrangeEditor.qml, and the edits its
// drags and buttons ask for. Each edit is computed from the rows the editor
// holds and handed whole to the host's change handler, which stores them in
// the panel's configuration and gives them back with `set_rows` when it
// redraws. Chip values are opaque 64-bit codes of the host's pieces; QML
// names pool chips by their catalogue position. The handler runs after the
// event that asked for the edit. Built by the host; UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "panel_api/arrangement/toggle_chips.h"

namespace zyv::panel_api {

/// One prepared chip of a catalogue.
struct ArrangeChip {
    std::string name;   // stable; the label's message id for a table chip
    std::string label;  // shown
    std::string icon;   // empty: none
    std::uint64_t value = 0;
    bool repeatable = false;
    bool operator==(const ArrangeChip&) const = default;
};

using ArrangeRows = std::vector<std::vector<std::uint64_t>>;
using ArrangeHandler = std::function<void(ArrangeRows)>;

/// The catalogue of a kind's piece table: labels looked up now, values the
/// pieces' numbers.
template <class Piece>
std::vector<ArrangeChip> prepare_chips(std::span<const PieceRow<Piece>> table);

/// Rows of pieces as codes and back.
template <class Piece>
ArrangeRows arrange_codes(const PieceRows<Piece>& rows) {
    ArrangeRows out;
    for (const auto& row : rows) {
        auto& r = out.emplace_back();
        for (Piece p : row) r.push_back(std::uint64_t(p));
    }
    return out;
}
template <class Piece>
PieceRows<Piece> arrange_pieces(const ArrangeRows& rows) {
    PieceRows<Piece> out;
    for (const auto& row : rows) {
        auto& r = out.emplace_back();
        for (std::uint64_t v : row) r.push_back(Piece(v));
    }
    return out;
}

std::string chip_label(const char* label_id);

template <class Piece>
std::vector<ArrangeChip> prepare_chips(std::span<const PieceRow<Piece>> table) {
    std::vector<ArrangeChip> out;
    for (const auto& row : table)
        out.push_back({row.label_id, chip_label(row.label_id), row.icon ? row.icon : "",
                       std::uint64_t(row.piece), row.repeatable});
    return out;
}

class ArrangeEditorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by its host")
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(QVariantList rows READ rows_value NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList pool READ pool_value NOTIFY rowsChanged)
    Q_PROPERTY(bool canAddRow READ can_add_row NOTIFY rowsChanged)

public:
    /// `row_limit` 1 makes a single-list editor (no rows to add or remove).
    ArrangeEditorModel(std::string key, std::vector<ArrangeChip> catalogue, ArrangeRows rows,
                       std::optional<std::size_t> row_limit, ArrangeHandler on_change,
                       QObject* parent = nullptr);

    /// The arrangement the host stored; an empty one shows as one empty row.
    void set_rows(ArrangeRows rows);
    const ArrangeRows& arrangement() const { return rows_; }
    /// The chips the host offers now (a kind whose chips are its own
    /// buttons changes them while the editor shows).
    void set_catalogue(std::vector<ArrangeChip> catalogue);
    const std::vector<ArrangeChip>& catalogue() const { return catalogue_; }

    QString key() const { return QString::fromStdString(key_); }
    QVariantList rows_value() const;
    QVariantList pool_value() const;
    bool can_add_row() const { return !row_limit_ || rows_.size() < *row_limit_; }

    /// A drop on the chip at (row, position) or on a row's end zone
    /// (position = the row's length). The dragged chip came from a row
    /// (`from_row`, at (drag_row, drag_position)) or from the pool (catalogue
    /// position `drag_chip`). Drags of another editor are ignored.
    Q_INVOKABLE void dropAt(const QString& drag_key, bool from_row, int drag_row, int drag_position,
                            int drag_chip, int row, int position);
    /// A drop on the add-row zone: a new last row with the chip in it.
    Q_INVOKABLE void dropOnAddRow(const QString& drag_key, bool from_row, int drag_row,
                                  int drag_position, int drag_chip);
    /// A drop on the pool: a chip from a row leaves the arrangement.
    Q_INVOKABLE void dropOnPool(const QString& drag_key, bool from_row, int drag_row,
                                int drag_position);
    Q_INVOKABLE void removeChip(int row, int position);
    Q_INVOKABLE void removeRow(int row);
    Q_INVOKABLE void addRow();
    Q_INVOKABLE void addFromPool(int chip);

Q_SIGNALS:
    void rowsChanged();

private:
    std::vector<PieceRow<std::uint64_t>> table() const;
    const ArrangeChip* chip_of(std::uint64_t value) const;
    void hand(ArrangeRows rows);

    std::string key_;
    std::vector<ArrangeChip> catalogue_;
    ArrangeRows rows_;
    std::optional<std::size_t> row_limit_;
    ArrangeHandler on_change_;
};

}  // namespace zyv::panel_api
