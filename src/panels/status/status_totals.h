#pragma once
// The library figures of the status panel, counted over a projection for the
// whole library or for the selected tracks, and the totals card they fill.
// The counting reads only its arguments, so it may run on a worker thread.

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "library/projection/projection.h"
#include "library/projection/types.h"

namespace zyv::services {
class Selection;
}

namespace zyv::panels::status {

struct StatusTotals {
    /// Replaces the selected count: one track's title, or a whole album.
    std::optional<std::string> caption;
    std::uint64_t tracks = 0;
    std::uint64_t time_ms = 0;
    std::uint64_t plays = 0;
    std::uint64_t albums = 0, artists = 0, genres = 0;
    /// Counted rows that are not library tracks.
    std::uint64_t others = 0;
    bool selection = false;
    friend bool operator==(const StatusTotals&, const StatusTotals&) = default;
};

/// Counts `p` in library scope when `selected` is empty, else only the rows
/// whose track id it holds.
StatusTotals count_totals(const zyv::library::Projection& p,
                          const std::unordered_set<zyv::library::TrackId>& selected);

/// Whether the bar draws readouts at all for these figures.
bool totals_shown(const StatusTotals& t);

/// The count readout's text: tracks in library scope, else the caption or
/// the number of selected rows.
std::string count_text(const StatusTotals& t);

/// The card's values: `title` and six (label, value) rows.
QVariantMap totals_card_content(const StatusTotals& t);

inline constexpr const char* kTotalsCardType = "TotalsTooltip";
/// Registers the card's view; the panel kind does it once when first built.
void register_totals_card();

/// Cards for other parts of the application, counted now: the whole library
/// (null without a projection) and the tracks selected in `selection`.
QObject* new_library_card(QObject* owner, const zyv::library::Projection* p);
QObject* new_selection_card(QObject* owner, const zyv::library::Projection* p,
                            const services::Selection& selection);

struct SelectionCount {
    std::uint64_t rows = 0;
    bool has_library_track = false;
    friend bool operator==(const SelectionCount&, const SelectionCount&) = default;
};
/// The selected rows of `selection` in `p`; none when no row is selected.
std::optional<SelectionCount> selection_count(const zyv::library::Projection& p,
                                              const services::Selection& selection);

}  // namespace zyv::panels::status
