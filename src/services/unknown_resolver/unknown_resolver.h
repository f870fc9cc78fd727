#pragma once
// The unknown-entry resolver: makes the placeholders of songs known only by
// name playable. It looks the next placeholder up through a plugin that can
// search, has the player put the found track after it (or drop it when
// nothing matches), and folds the stub track into the found track once that
// plays. An observer of the player on the UI thread; the plugin service
// installs it when it starts its first load. The decisions on the queue are
// the player's (`unresolved_upcoming`, `placeholder_resolved`, `next_track`).

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/unknown/track_location.h"

namespace zyv::services {

class UnknownResolver : public QObject {
    Q_OBJECT
public:
    UnknownResolver(QPointer<Library> catalogue, QPointer<Player> player,
                    QObject* parent = nullptr);
    /// The observer body: runs at each notification of the player.
    void resolve_unknown_entries();

private:
    struct Fingerprint {
        std::optional<std::uint64_t> queue_revision;
        std::optional<std::uint64_t> current_entry;
        // The entry heard, which trails the one being decoded: a found song
        // is folded into when it is heard, not when decoding reaches it.
        std::optional<std::uint64_t> audible_index;
        std::optional<std::uint64_t> waiting;
        std::uint64_t plugins_revision = 0;
        bool operator==(const Fingerprint&) const = default;
    };
    struct Found {
        ItemKey location;
        TrackId stub = 0;
    };
    Fingerprint fingerprint() const;
    void settle(const Player::ResolutionRequest& request, std::optional<Found> found);

    QPointer<Library> catalogue_;
    QPointer<Player> player_;
    std::optional<Fingerprint> last_;
    LocationMap<Found> resolved_;
    bool running_ = false;
};

/// Installs the resolver on the player for the rest of the run; the plugin
/// service calls it once when it starts its first load.
void install_unknown_resolver(QPointer<Library> catalogue, QPointer<Player> player);

/// The first load of the plugin service finished, or none was started.
bool plugins_settled();

/// The player's key of a catalogue location (no source: "local").
ItemKey item_of(const library::TrackLocation& at);

/// What the history panels hand to the play action: two row lists of the
/// listened tracks, and per list the track found through a plugin for a row
/// position, which then stands in for the row's track.
struct HistoryView {
    struct Row {
        TrackId track = 0;
    };
    std::vector<Row> rows[2];
    std::vector<std::optional<TrackId>> found[2];
};

/// The history's play action on row `row` of list `list` (0 or 1): plays the
/// list from that row, with the look-up plugin chosen for its unknown songs.
void play_history_rows(const HistoryView& view, std::size_t list, std::size_t row,
                       Library& catalogue, Player& player);

}  // namespace zyv::services
