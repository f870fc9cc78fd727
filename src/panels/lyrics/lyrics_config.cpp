/*
 * Binds the lyrics panel's settings to their stored keys and builds the named presets from the
 * default configuration. The field table drives the storing of a configuration, with float members
 * going through finite_field so that a non-finite value is left out. The presets are plain
 * LyricsConfig values and need no storage handling of their own.
 */
#include "panels/lyrics/lyrics_config.h"

#include <cmath>

namespace zyv::panels::lyrics {

namespace {

// A float that is not finite would be written as null, which no reader
// takes: leave the key out and the reader's default stands in.
core::Field<LyricsConfig> finite_field(std::string_view key, float LyricsConfig::*member) {
    // The member pointer is captured by value because the predicate lives on in the static table
    // after this call returns.
    return core::field(key, member, {.omit_if = [member](const LyricsConfig& r) {
                           return !std::isfinite(r.*member);
                       }});
}

}  // namespace

const core::Fields<LyricsConfig>& LyricsConfig::fields() {
    using R = LyricsConfig;
    using core::field;
    // Built on the first call and shared from then on, so the returned reference stays valid. The
    // key texts are the stored names: renaming one cuts it off from values saved earlier.
    static const core::Fields<R> f = {
        field("source", &R::source),
        field("align", &R::align),
        field("font", &R::font, {.omit = core::Omit::WhenEmpty}),
        field("bold", &R::bold),
        finite_field("font_size", &R::font_size),
        finite_field("line_spacing", &R::line_spacing),
        field("follow", &R::follow),
        field("pre_scroll", &R::pre_scroll),
        field("fade_lines", &R::fade_lines),
        field("word_by_word", &R::word_by_word),
        field("word_style", &R::word_style),
        finite_field("word_dim", &R::word_dim),
        field("hide_upcoming", &R::hide_upcoming),
        field("wrap_lines", &R::wrap_lines),
        field("intro_rest", &R::intro_rest),
        field("gap_rest", &R::gap_rest),
        finite_field("gap_secs", &R::gap_secs),
        finite_field("dim", &R::dim),
        field("dim_edge", &R::dim_edge),
        field("search_button", &R::search_button),
        field("auto_search", &R::auto_search),
        field("show_name", &R::show_name),
        field("show_title", &R::show_title),
        field("rest_mark", &R::rest_mark),
    };
    return f;
}

std::vector<std::pair<std::string, LyricsConfig>> lyrics_presets() {
    // The rows below are filled by position, and swapping two bools would still compile. In the
    // teleprompter row, "false, false, true" means not bold, no fading, word by word.
    struct Row {
        const char* name;
        float size, spacing;
        bool bold, fade, words;
        WordStyle style;
        bool hide;
        float dim;
        DimEdge edge;
        bool button;
        RestMark mark;
    };
    static constexpr Row kRows[] = {
        {"lyrics-preset-karaoke", 24.0f, 1.9f, true, true, true, WordStyle::build, true, 0.35f,
         DimEdge::both, true, RestMark::note},
        {"lyrics-preset-teleprompter", 18.0f, 2.4f, false, false, true, WordStyle::fill, false,
         0.5f, DimEdge::top, true, RestMark::note},
        {"lyrics-preset-quiet", 15.0f, 1.5f, false, false, false, WordStyle::fill, false, 0.0f,
         DimEdge::both, false, RestMark::none},
    };
    std::vector<std::pair<std::string, LyricsConfig>> out;
    for (const Row& r : kRows) {
        // Each preset starts from fresh defaults, so settings without a column in Row, such as
        // source, align and follow, keep their default values and nothing carries over from the
        // previous row.
        LyricsConfig c = default_lyrics_config();
        c.font_size = r.size;
        c.line_spacing = r.spacing;
        c.bold = r.bold;
        c.fade_lines = r.fade;
        c.word_by_word = r.words;
        c.word_style = r.style;
        c.hide_upcoming = r.hide;
        c.dim = r.dim;
        c.dim_edge = r.edge;
        c.search_button = r.button;
        c.rest_mark = r.mark;
        out.emplace_back(r.name, std::move(c));
    }
    return out;
}

}  // namespace zyv::panels::lyrics
