#pragma once
// The saved configuration of the playlists panel (kind "playlists"): which
// playlists are open or reversed, the track columns, the search, and the
// row, heading and follow looks, stored flat beside the chrome keys. Values
// are kept as saved; `playlists_looks` applies the clamps the panel draws with.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"
#include "panels/common/table_looks.h"

namespace zyv::panels::playlists {

using core::ArtSide;
using core::Headers;
using core::HeadPiece;
using core::QuerySource;

struct PlaylistsConfig : HeadingArt {
    core::PanelChrome chrome;
    std::vector<std::int64_t> expanded;
    std::vector<std::int64_t> reversed;
    Headers headers = Headers::off;
    std::vector<std::string> columns{"number", "name", "artist", "rating", "favourite"};
    bool search = false;
    QuerySource query_source = QuerySource::global;
    std::string query;
    std::optional<float> row_height;
    std::optional<float> head_height;
    float row_spacing = 0;
    float head_text = 16;
    bool header_flush = false;
    std::vector<HeadPiece> header_compact;
    std::vector<HeadPiece> header_name_line;
    std::vector<HeadPiece> header_meta_line;
    bool compact_plays = false;
    bool stripes = true;
    bool row_borders = true;
    bool follow_playing = false;
    bool resume_playing = false;
    bool smooth_follow = false;
    std::uint64_t scroll_row = 0;
    ZYV_RECORD(PlaylistsConfig)
};

PlaylistsConfig playlists_config_default();
base::Result<PlaylistsConfig> playlists_config_from_json(const core::Json& value);

/// The sizes the panel draws with (rows 24 high by default; the art's
/// rounding as stored, when finite).
using PlaylistsLooks = TableLooks;
PlaylistsLooks playlists_looks(const PlaylistsConfig& config);

/// A stored piece list as the panel takes it: order kept, spacers and
/// dividers repeat, every other piece counts at its first place only; an
/// empty list gives `fallback`.
std::vector<HeadPiece> taken_pieces(const std::vector<HeadPiece>& stored,
                                    const std::vector<HeadPiece>& fallback);
/// The built-in rows an empty list stands for.
const std::vector<HeadPiece>& default_compact_pieces();
const std::vector<HeadPiece>& default_name_pieces();
const std::vector<HeadPiece>& default_meta_pieces();

}  // namespace zyv::panels::playlists
