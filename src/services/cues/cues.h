#pragma once
// Session markers: points on tracks the user drops while listening, kept per
// track location in position order until the program ends. UI thread only.

#include <QObject>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "library/store/track_queries.h"

namespace zyv::services {

struct CueMarker {
    std::uint64_t id = 0;
    std::uint32_t position_ms = 0;
    friend bool operator==(const CueMarker&, const CueMarker&) = default;
};

class Cues : public QObject {
    Q_OBJECT
public:
    explicit Cues(QObject* parent = nullptr) : QObject(parent) {}

    /// The track's markers in position order.
    std::vector<CueMarker> markers(const library::TrackLocation& at) const;

    /// Puts a marker at `position_ms`, unless one lies within 250 ms of it;
    /// a new marker gets the next id and is announced.
    void insert_marker(const library::TrackLocation& at, std::uint32_t position_ms);
    /// Removes the marker with `id` from the track; announced when it was there.
    /// A track left without markers is dropped.
    void remove_marker(const library::TrackLocation& at, std::uint64_t id);
    /// Drops the track's markers; announced when it had some.
    void clear_markers(const library::TrackLocation& at);
    /// Whether the service keeps a list for the track.
    bool holds(const library::TrackLocation& at) const;

    /// The first marker more than 1000 ms after `position_ms`.
    std::optional<CueMarker> next_marker(const library::TrackLocation& at,
                                         std::uint32_t position_ms) const;
    /// The last marker more than 1000 ms before `position_ms`.
    std::optional<CueMarker> previous_marker(const library::TrackLocation& at,
                                             std::uint32_t position_ms) const;

Q_SIGNALS:
    /// The markers of the track at `path` (with `source` and `sub`) changed.
    void markers_changed(const QString& source, const QString& path, int sub);

private:
    using Key = std::tuple<std::string, std::string, std::uint16_t>;
    static Key key_of(const library::TrackLocation& at);
    void announce(const library::TrackLocation& at);

    std::map<Key, std::vector<CueMarker>> markers_;
    std::uint64_t next_id_ = 1;
};

}  // namespace zyv::services
