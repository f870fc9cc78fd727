#pragma once
// Playing a row whose song is not in the library (an unknown play) through a
// running plugin that can search for it: choosing and remembering the
// source, the status texts, playing the found track in the row's list, and
// moving the unknown row onto the found track in the background. The
// history, playlist and biography panels decide when to search; each keeps
// an UnknownPlayFinder so that only its latest search writes its status.
// UI thread.

#include <QPointF>
#include <QSizeF>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/result.h"
#include "library/store/track_queries.h"
#include "panel_api/menu/menu.h"
#include "panel_api/panel/panel_context.h"
#include "services/player/player_types.h"

namespace zyv::panels::unknown_play {

inline constexpr std::string_view kTarget = "zyv_panels::unknown_play";

/// A source offered for the search: a running plugin (id, label).
struct UnknownSource {
    std::string id;
    std::string label;
    bool operator==(const UnknownSource&) const = default;
};
/// No source is offered at all.
struct NoSource {
    bool operator==(const NoSource&) const = default;
};
/// Sources are offered but none could be chosen.
struct NoneChosen {
    bool operator==(const NoneChosen&) const = default;
};
using SourceChoice = std::variant<UnknownSource, NoSource, NoneChosen>;

/// The choice among `offered`: the preferred id, else the remembered one,
/// else the only source; a chosen source carries its offered label.
SourceChoice choose_source(const std::optional<std::string>& preferred,
                           const std::optional<std::string>& remembered,
                           const std::vector<UnknownSource>& offered);
/// The same over the running plugins and the remembered setting.
SourceChoice unknown_play_source(const std::optional<std::string>& preferred);
/// The source picker's menu: the disabled "history-play-from" heading, then
/// one entry per running look-up plugin, whose pick hands its id to `chosen`;
/// the heading alone without `chosen` (no row waits for a source).
panel_api::Menu play_from_menu(std::function<void(const std::string& source)> chosen);
/// Keeps `id` as the remembered source in the settings (all panels, all runs).
void remember_unknown_play_source(const std::string& id);

std::string unknown_play_finding_text(const std::string& source_label, const std::string& title);

/// The outcome of a search.
struct Found {
    services::ItemKey track;
};
struct NotFound {};
struct Failed {
    std::string reason;
};
using SearchResult = std::variant<Found, NotFound, Failed>;

/// The list around the unknown row: the library track of each row (none for
/// rows without one, the unknown row included) and the unknown row's index;
/// `before`/`after` are the track ids on either side when the panel has them
/// at hand already.
struct RowList {
    std::vector<std::optional<zyv::library::TrackId>> rows;
    std::size_t index = 0;
    std::optional<std::vector<zyv::library::TrackId>> before;
    std::optional<std::vector<zyv::library::TrackId>> after;
    /// The unknown row's stub track, moved onto the found one.
    zyv::library::TrackId stub = 0;
};

/// What playing a found track touches; `finder_env` builds it from a panel
/// context (catalogue and player), tests give their own.
struct FinderEnv {
    std::function<base::Result<std::vector<zyv::library::TrackLocation>>(
        const std::vector<zyv::library::TrackId>&)>
        locations;
    std::function<void(std::vector<services::ItemKey>, std::size_t start)> play;
    /// Moves `stub` onto `track` in the background; `done` gets the outcome
    /// on the UI thread.
    std::function<void(zyv::library::TrackId stub, services::ItemKey track,
                       std::function<void(base::Result<void>)> done)>
        move;
};
FinderEnv finder_env(const panel_api::PanelContext& context);

/// Handles a search's result: the text to show (no match, failure), or none
/// once the found track plays in its list.
std::optional<std::string> find_unknown_play(const FinderEnv& env, const SearchResult& result,
                                             const RowList& list, const UnknownSource& source,
                                             const std::string& title);

/// What a using panel keeps: its search generation, status text and
/// anchored popover.
struct UnknownPlayFinder {
    std::uint64_t generation = 0;
    std::optional<std::string> status;
    struct Overlay {
        QPointF anchor;
    };
    std::optional<Overlay> overlay;

    /// How a panel starts a search: with a chosen source the generation moves
    /// on, the status says "Searching…" and `search(source, generation)` runs;
    /// with none chosen the source picker opens at `anchor` (or a hint shows
    /// without one); with no source a notice shows. True when a search began.
    bool start(const SourceChoice& choice, const std::string& title, std::optional<QPointF> anchor,
               const std::function<void(const UnknownSource&, std::uint64_t)>& search);
    /// A search's completion: dropped unless `generation` is the latest.
    /// True when the status changed.
    bool complete(std::uint64_t generation, const FinderEnv& env, const SearchResult& result,
                  const RowList& list, const UnknownSource& source, const std::string& title);
};

/// Where an overlay of `size` anchored at `anchor` sits in a window of
/// `window`: at the anchor, pushed inside an 8 px margin on every side.
QPointF overlay_position(QPointF anchor, QSizeF size, QSizeF window);

}  // namespace zyv::panels::unknown_play
