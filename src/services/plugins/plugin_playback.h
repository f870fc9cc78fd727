#pragma once
// Plugin tracks in playback: the stream opener the engine calls for every
// plugin queue entry, the table of streams opened ahead of time so the next
// plugin track starts without a gap, and the chapters of the streams opened
// last, kept for the panels that show them.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/result.h"
#include "playback/decode/open_entry.h"
#include "plugins/stream/plugin_stream.h"
#include "services/player/player.h"

namespace zyv::services::plugins {

inline constexpr std::size_t kPlayerReadAhead = 1;
inline constexpr std::uint32_t kPlayerRequestSize = 262144;
inline constexpr std::size_t kChapterMemory = 8;
inline constexpr auto kPreOpenLife = std::chrono::seconds(60);
inline constexpr double kPreOpenHorizonSecs = 60.0;

struct ChapterMark {
    std::string title;  // trimmed, never empty
    double start = 0;   // seconds
    bool operator==(const ChapterMark&) const = default;
};
using ChapterList = std::shared_ptr<const std::vector<ChapterMark>>;

/// What the engine reads a plugin track through. Reads go to the stream;
/// a read that reaches the announced end, and closing, ask the plugin for
/// the item's flags (when its actions depend on them).
class PluginTrackReader final : public playback::PluginStreamHandle {
public:
    PluginTrackReader(std::unique_ptr<zyv::plugins::PluginStream> stream, std::string source_key,
                      std::string item_key, std::shared_ptr<zyv::plugins::PluginHost> host);
    ~PluginTrackReader() override;
    base::Result<std::vector<std::uint8_t>> read_at(std::uint64_t offset,
                                                    std::size_t length) override;

private:
    std::unique_ptr<zyv::plugins::PluginStream> stream_;
    std::string source_key_;
    std::string item_key_;
    std::shared_ptr<zyv::plugins::PluginHost> host_;
    std::atomic<bool> asked_{false};
};

/// The opener's answer.
struct PluginTrackOpen {
    std::optional<std::uint64_t> length;
    std::optional<std::uint64_t> duration;  // ms
    std::string hint;
    std::unique_ptr<PluginTrackReader> reader;
    bool seekable = false;
    bool whole = true;
    bool live = false;
};

/// Engine thread (blocks): takes a pre-opened stream, joins one still
/// opening, or opens cold; records the chapters when `flag` is zero.
base::Result<PluginTrackOpen> open_plugin_track(const std::string& source_key,
                                                const std::string& item_key, std::uint8_t flag);

/// The opener installed for the engine.
class ServiceStreamOpener final : public playback::PluginOpener {
public:
    base::Result<playback::PluginOpenAnswer> stream_open(const std::string& plugin_id,
                                                         const std::string& item_id,
                                                         std::uint8_t flag) override;
};

/// One queue entry after the playing one, as the pre-open picks see it.
struct UpcomingEntry {
    bool plugin = false;
    std::string source_key;
    std::string item_key;
    std::optional<std::uint32_t> duration_ms;
    bool skip = false;
};
/// The next `count` entries of the player's queue.
std::vector<UpcomingEntry> upcoming_entries(const Player& player, std::size_t count);
/// The plugin tracks among them that start within a minute, in order.
std::vector<std::pair<std::string, std::string>> pick_pre_opens(
    const std::vector<UpcomingEntry>& upcoming, bool playing_duration_known, double seconds_left);
/// UI thread: starts opening the stream unless a pre-open of it is in the table.
void pre_open(const std::string& source_key, const std::string& item_key);
/// Drops pre-opened streams a minute old or older.
void sweep_pre_opens();
/// Entries of the pre-open table now, for tests and the log.
std::size_t pre_open_count();

/// The chapters of the item's last opening with chapters; an empty list when
/// none is remembered.
ChapterList plugin_chapters(const std::string& source_key, const std::string& item_key);
/// Titles trimmed, blank ones dropped, sorted by start, equal starts kept once.
std::vector<ChapterMark> chapters_from_stream(const std::vector<zyv::plugins::Chapter>& chapters);

/// Decides when to pre-open the next plugin tracks: once per playing entry,
/// when at most crossfade + 20 s remain (or 2 s after it began when its
/// length is unknown). Lives as long as the player.
class PreopenWatch : public QObject {
    Q_OBJECT
public:
    explicit PreopenWatch(Player* player);
    void on_player_changed();

private:
    QPointer<Player> player_;
    std::optional<std::uint64_t> tracked_;
    std::chrono::steady_clock::time_point since_;
    bool fired_ = false;
    QTimer sweep_;
};

}  // namespace zyv::services::plugins
