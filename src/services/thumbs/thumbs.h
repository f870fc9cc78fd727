#pragma once
// The thumbnail service: small covers for tracks, remote tracks and plugin
// items, answered on the UI thread from memory only. A key it does not hold
// is fetched in the background (at most 16 at once, never one key twice),
// lands back on the UI thread and the observers are told; 512 entries stay,
// least recently used first out. A library change marks every entry stale,
// drops the fetches under way when they land, and warms the albums' covers
// into thumbs.db 5 s after the last change.

#include <QObject>
#include <QPointer>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/json/codec.h"
#include "services/catalogue/library.h"
#include "services/thumbs/thumb_types.h"

namespace zyv::services {

inline constexpr std::size_t kThumbsInFlight = 16;
inline constexpr std::size_t kThumbsCapacity = 512;
inline constexpr std::chrono::milliseconds kThumbsWarmUpDelay{5000};

/// The service's counters; `pending` and `entries` are read at the moment.
struct Stats {
    std::uint64_t requests = 0;  // look-ups
    std::uint64_t starts = 0;    // background fetches started
    std::uint64_t lands = 0;     // fetch results applied
    std::uint64_t refused = 0;   // not started: in flight already, or 16 running
    std::uint64_t pending = 0;   // fetches in flight
    std::uint64_t entries = 0;   // pictures and known absences held
    ZYV_RECORD(Stats)
};

/// The disk cache, then remote art (any thread; blocking).
std::optional<ImageBytes> thumb_for_path(const ThumbDb& db, std::string_view key);

/// The warm-up's split: chunks of max(1, ⌈n / 4⌉) ids, so at most four.
std::vector<std::vector<TrackId>> warm_up_chunks(const std::vector<TrackId>& ids);
/// One warm-up task: makes the thumbnails of the tracks' files in thumbs.db,
/// in order, stopping before the next id once `cancel` is set.
void warm_album_thumbs(const std::vector<TrackId>& ids, const std::filesystem::path& library_db,
                       const std::shared_ptr<std::atomic<bool>>& cancel, const ThumbDb& db);
/// The first track of each album, in the catalogue's album order.
std::vector<TrackId> album_first_tracks(const Library& catalogue);

/// What the service runs its work with; tests replace parts.
struct ThumbsDeps {
    std::optional<ThumbDb> db;
    /// Step C of a fetch: the key's bytes, through the plugin item when given.
    std::function<std::optional<ImageBytes>(const ThumbDb&, const std::string& key,
                                            const std::optional<RemoteItem>& item)>
        fetch;
    /// Runs a job off the UI thread (the framework's pool by default).
    std::function<void(std::function<void()>)> run_background;
    /// Runs `f` on the UI thread after `delay` (a framework timer by default).
    std::function<void(std::chrono::milliseconds delay, std::function<void()> f)> run_later;
    std::filesystem::path library_db;
};

class Thumbs : public QObject {
    Q_OBJECT
public:
    /// Follows the catalogue's change events; the defaults fill what `deps`
    /// leaves empty (but not the database).
    Thumbs(QPointer<Library> catalogue, ThumbsDeps deps, QObject* parent = nullptr);
    ~Thumbs() override;

    /// The picture of a track by its path, or of any key art was stored under.
    ThumbLookup thumbnail(const std::string& key);
    /// The picture of a plugin item.
    ThumbLookup remote_item_thumbnail(const std::string& source, const std::string& key);
    /// Marks the key's entry stale and notifies; nothing for an unknown key.
    void invalidate_thumbnail(const std::string& key);

    Stats stats() const;
    /// The handle background code elsewhere uses; none without thumbs.db.
    std::optional<ThumbDb> thumb_db() const { return deps_.db; }
    std::uint64_t generation() const { return generation_; }

    /// The catalogue's event handler (code 0 only).
    void on_library_event(LibraryEvent event);

Q_SIGNALS:
    /// A fetch landed or an entry went stale: views look their keys up again.
    void changed();
    /// A picture left the cache or was replaced; renderers drop their copy.
    void picture_released(quint64 id);

private:
    struct Entry {
        SharedPicture picture;  // none: known to have no art
        std::uint64_t last_used = 0;
        bool fresh = true;
    };
    ThumbLookup look_up(const std::string& key, const std::optional<RemoteItem>& item);
    void start_fetch(const std::string& key, const std::optional<RemoteItem>& item);
    void land(const std::string& key, std::uint64_t generation, SharedPicture picture);
    SharedPicture shared_picture(SharedPicture picture);
    void release(const SharedPicture& picture);
    void evict();
    void schedule_warm_up();
    void warm_up();

    QPointer<Library> catalogue_;
    ThumbsDeps deps_;
    std::unordered_map<std::string, Entry> cache_;
    std::unordered_set<std::string> in_flight_;
    std::unordered_map<std::uint64_t, std::weak_ptr<const Picture>> pictures_;
    std::uint64_t clock_ = 0;
    std::uint64_t generation_ = 0;
    std::uint64_t warm_up_ticket_ = 0;
    std::shared_ptr<std::atomic<bool>> warm_up_cancel_;
    Stats counts_;
};

/// The service the first workspace makes: thumbs.db in `data_dir` (none when
/// it cannot be opened), following the catalogue.
Thumbs* new_thumbnail_service(QPointer<Library> catalogue, const std::filesystem::path& data_dir,
                              QObject* parent);

}  // namespace zyv::services
