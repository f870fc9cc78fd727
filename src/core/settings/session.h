#pragma once
// session.json (the running state), workspace.json (the live look) and
// presets.json (the global panel presets).

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/json/codec.h"
#include "core/settings/enums.h"
#include "core/settings/services.h"
#include "core/settings/workspace.h"

namespace zyv::core {

/// `continuation` accepts any JSON value: "off" and "weighted" by name,
/// everything else reads as continue; it never fails and never warns.
struct ContinuationCodec {
    static base::Result<ContinuationMode> read(JsonIn in);
    static base::Result<Json> write(ContinuationMode v, Sink sink) {
        return Codec<ContinuationMode>::write(v, sink);
    }
};

/// `continuation` decoded from any value; never fails, never warns.
ContinuationMode decode_continuation(const Json& value);

struct LastTrack {
    std::int64_t id = 0;  // the track's library row id
    std::uint16_t sub = 0;
    double position_secs = 0.0;
    ZYV_RECORD(LastTrack)
};

struct QueuedTrack {
    std::int64_t id = 0;
    std::uint16_t sub = 0;
    bool explicit_ = false;  // stored as "explicit"; queued by the user, not as context
    ZYV_RECORD(QueuedTrack)
};

struct QueueState {
    std::vector<QueuedTrack> entries;
    std::uint64_t cursor = 0;
    double position_secs = 0.0;
    std::string station;
    ZYV_RECORD(QueueState)
};

struct SessionState {
    float volume = 1.0f;
    bool muted = false;
    std::string loop_mode = "off";
    bool shuffle = false;
    ShuffleMode shuffle_mode = ShuffleMode::random;
    ContinuationMode continuation = ContinuationMode::continue_;
    std::optional<LastTrack> last_track;
    std::optional<QueueState> last_queue;
    std::int64_t last_scan = 0;
    std::optional<UpdateCache> update_cache;
    std::optional<std::string> update_dismissed;
    bool appimage_menu_declined = false;
    std::map<std::string, float> acoustic_pace;  // seconds per item, by model
    float replaygain_pace = 0.0f;
    float tempo_pace = 0.0f;
    float romanize_pace = 0.0f;
    std::set<std::string> approved_shaders;               // SHA-256 of approved sources
    std::map<std::string, std::string> approved_plugins;  // plugin id to manifest digest
    ZYV_RECORD(SessionState)
};

/// The live workspace: the bundle, the main window's dock layout (raw), the
/// named layout in force and the pending layout edits.
struct LookState {
    WorkspaceBundle bundle;
    std::optional<Json> layout;
    std::optional<std::string> active_layout;
    std::map<std::string, LayoutEdit> layout_edits;
    ZYV_RECORD(LookState)
};

struct PresetsState {
    std::vector<PanelPreset> panel_presets;
    ZYV_RECORD(PresetsState)
};

SessionState default_session_state();

}  // namespace zyv::core
