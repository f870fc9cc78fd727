#pragma once
// A plugin radio: tracks like a seed (a track or a node), page by page from
// "source.radio". Starting one plays the first batch and leaves the player a
// continuation that asks for more when its queue runs low; the radio's state
// is saved with the session and restored with it.

#include <QPointer>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/result.h"
#include "core/json/codec.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/plugins/page.h"
#include "services/plugins/task.h"

namespace zyv::services::plugins {

inline constexpr std::size_t kRadioCount = 20;
inline constexpr std::size_t kRadioAttempts = 3;
inline constexpr std::string_view kRadioEmpty = "the radio came back empty";

struct RadioBatch {
    std::vector<TrackItem> tracks;
    std::optional<std::string> cursor;
};

/// The saved form of a radio.
struct SavedStation {
    std::string source;
    std::string seed;
    std::optional<std::string> cursor;
    std::optional<std::string> skip;
    ZYV_RECORD(SavedStation)
};

/// One running radio, shared with the player's continuation. `lock`
/// serialises its requests; it is the only lock held across a plugin call.
struct RadioState {
    std::string source;
    std::filesystem::path library_path;
    std::optional<std::string> skip;  // the seed track: never queued
    std::mutex lock;
    std::string seed;
    std::optional<std::string> cursor;
};

/// Blocks: one "source.radio" of 20 tracks.
base::Result<RadioBatch> plugin_radio(const std::string& source_key, const std::string& seed,
                                      const std::optional<std::string>& cursor);

/// A track or a node id.
using RadioSeed = std::variant<TrackItem, std::string>;
/// UI thread: fetches, stores the tracks as picks and hands them to the
/// player with the radio as its continuation.
Task<base::Result<std::monostate>> start_plugin_radio(QPointer<Library> catalogue,
                                                      QPointer<Player> player,
                                                      std::string source_key, RadioSeed seed);
/// A radio from a library entry of a plugin that offers one; none otherwise.
std::optional<Task<base::Result<std::monostate>>> start_radio_from_entry(
    QPointer<Player> player, QPointer<Library> catalogue, const ItemKey& entry);
std::optional<Task<base::Result<std::monostate>>> start_radio_from_playing(
    QPointer<Player> player, QPointer<Library> catalogue);

/// Blocks (the player's thread): new track ids, none of `known`; empty when
/// the radio has nothing more. Failures are logged.
std::vector<std::int64_t> radio_more(RadioState& state, library::sqlite::Connection& conn,
                                     const std::vector<std::int64_t>& known, std::size_t wanted);
/// The compact saved text.
base::Result<std::string> save_radio(RadioState& state);
/// UI thread: the continuation of a saved radio; none for a text that does
/// not read, a source that is no plugin, or before the service started.
std::shared_ptr<QueueContinuation> restore_radio(std::string_view text);

/// The player's continuation over a radio.
std::shared_ptr<QueueContinuation> radio_continuation(std::shared_ptr<RadioState> state);

}  // namespace zyv::services::plugins
