#pragma once
// The saved configuration of one lyrics panel (kind "lyrics"): which track's
// words it shows and how a synced sheet moves. The chrome keys come first,
// then the 24 own keys in writing order; `font` only while it is set. The
// float setters ignore a value that is not finite, which would be saved as
// null.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"
#include "panels/common/finite.h"

namespace zyv::panels::lyrics {

using core::Align;
using core::DimEdge;
using core::RestMark;
using core::TrackSource;
using core::WordStyle;

struct LyricsConfig {
    core::PanelChrome chrome;
    TrackSource source = TrackSource::playing;
    Align align = Align::center;
    std::optional<std::string> font;  // none: the application font
    bool bold = false;
    float font_size = 18.0f;    // px
    float line_spacing = 1.9f;  // times font_size
    bool follow = true;
    bool pre_scroll = true;
    bool fade_lines = false;
    bool word_by_word = false;
    WordStyle word_style = WordStyle::fill;
    float word_dim = 0.6f;  // 0..1
    bool hide_upcoming = false;
    bool wrap_lines = true;
    bool intro_rest = false;
    bool gap_rest = false;
    float gap_secs = 5.0f;
    float dim = 0.0f;  // falloff per line of distance, 0..1
    DimEdge dim_edge = DimEdge::both;
    bool search_button = true;
    bool auto_search = false;
    bool show_name = false;
    bool show_title = false;
    RestMark rest_mark = RestMark::note;
    ZYV_RECORD(LyricsConfig)
};

/// The record a new panel starts with.
inline LyricsConfig default_lyrics_config() {
    return {};
}

/// The built-in presets as (message id, record): karaoke, teleprompter, quiet.
std::vector<std::pair<std::string, LyricsConfig>> lyrics_presets();

inline void set_font_size(LyricsConfig& c, float px) {
    set_finite(c.font_size, px);
}
inline void set_line_spacing(LyricsConfig& c, float times) {
    set_finite(c.line_spacing, times);
}
inline void set_word_dim(LyricsConfig& c, float v) {
    set_finite(c.word_dim, v);
}
inline void set_gap_secs(LyricsConfig& c, float s) {
    set_finite(c.gap_secs, s);
}
inline void set_dim(LyricsConfig& c, float v) {
    set_finite(c.dim, v);
}

}  // namespace zyv::panels::lyrics
