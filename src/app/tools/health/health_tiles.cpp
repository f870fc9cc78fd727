/*
 * Turns finished library figures into the text and buttons the health window shows: an overview
 * with one row per core tag, and a list of tiles grouped as tags, audio and files. Nothing is
 * counted here; health_overview and health_tiles only read the report, the extra and coverage
 * figures and the measured figures passed in. Small helpers fill one tile each, adding a drill,
 * pass or tool button only where there is something to act on. A drill button carries a target
 * naming a list, which drill_tracks later resolves to track ids and drill_caption to a heading.
 * The core tag table, the report's gaps and drill_tracks share one index order, so they have to
 * change together.
 */
#include "app/tools/health/health_tiles.h"

#include <algorithm>
#include <cmath>

#include "i18n/format.h"
#include "i18n/messages.h"
#include "library/health/health_report.h"

namespace zyv::tools::health {

namespace {

using i18n::tr;

std::string integer(std::uint64_t n) {
    return i18n::format_integer(static_cast<std::int64_t>(n));
}
std::string tracks_text(std::uint64_t n) {
    return tr("status-count-tracks", {{"count", static_cast<std::int64_t>(n)}});
}
std::string albums_text(std::uint64_t n) {
    return tr("status-count-albums", {{"count", static_cast<std::int64_t>(n)}});
}
std::string percent(int value) {
    return i18n::format_percent(double(value));
}

// What an overview row needs for one core tag; `field` stays empty for title, artist and album,
// and is passed on in the row's drill target.
struct CoreTag {
    const char* suffix;
    const char* label_id;
    DrillList list;
    const char* field;
};
// Entry i is paired with report.gaps[i] in health_overview, and drill_tracks reads the same
// positions (genre is 3, year is 4). Reordering the entries alone would put one tag's count beside
// another tag's name.
constexpr CoreTag kCoreTags[library::kHealthFacts] = {
    {"title", "health-tile-title", DrillList::title, ""},
    {"artist", "health-tile-artist", DrillList::artist, ""},
    {"album", "health-tile-album", DrillList::album, ""},
    {"genre", "health-tile-genre", DrillList::genre, "genre"},
    {"year", "health-tile-year", DrillList::year, "year"},
};

// The running text of a stage that has not finished.
std::string running_text(int stage_no, const MeasureState& state) {
    // The callers pass a MeasureStage value as an int, so these cases have to agree with that
    // enum. Art takes the default and is the one stage whose text reports progress, as done and
    // total.
    switch (stage_no) {
        case 0: return tr("health-measuring-gaps");
        case 1: return tr("health-measuring-duplicates");
        case 2: return tr("health-measuring-formats");
        default:
            return tr("health-measuring-art",
                      {{"done", integer(state.art_done)}, {"total", integer(state.art_total)}});
    }
}

// Keeps the message id beside the translated title, because add_drill copies `title_id` into the
// drill target; build the tile here before adding buttons to it.
Tile make_tile(const char* section, const char* title_id, const char* icon,
               const char* desc_id) {
    Tile t;
    t.section = section;
    t.title_id = title_id;
    t.icon = icon;
    t.title = tr(title_id);
    t.description = tr(desc_id);
    return t;
}

// The drill button, none when nothing is counted.
void add_drill(Tile& tile, const char* element_id, std::uint64_t count, DrillList list,
               const char* field = "") {
    if (count == 0) return;
    TileButton b;
    b.kind = TileButton::Kind::drill;
    b.element_id = element_id;
    b.label = tr("health-drill");
    b.icon = "icons/funnel.svg";
    // The target stores message and element ids with the count as it is now, not the track ids;
    // those are looked up through drill_tracks from `list`.
    b.drill = DrillTarget{element_id, tile.title_id, count, list, field};
    tile.buttons.push_back(std::move(b));
}

// `pass_kind` indexes `running` directly, so it must lie within it; the tiles below use 0 for
// acoustic, 1 for ReplayGain, 2 for tempo and 3 for sort names. While that pass runs, the tile
// gets a running label with no element id or icon instead of a start button. When nothing is
// needed there is no button at all, even if the pass is still running.
void add_pass(Tile& tile, bool needed, int pass_kind, const PassesRunning& running,
              const char* label_id, const char* element_id) {
    if (!needed) return;
    TileButton b;
    b.pass_kind = pass_kind;
    if (running[std::size_t(pass_kind)]) {
        b.kind = TileButton::Kind::running;
        b.label = tr("health-running");
    } else {
        b.kind = TileButton::Kind::pass;
        b.element_id = element_id;
        b.label = tr(label_id);
        b.icon = "icons/play.svg";
    }
    tile.buttons.push_back(std::move(b));
}

void add_tool(Tile& tile, const char* tool, const char* label_id, const char* icon,
              const char* element_id) {
    TileButton b;
    b.kind = TileButton::Kind::tool;
    b.element_id = element_id;
    b.label = tr(label_id);
    b.icon = icon;
    b.tool = tool;
    tile.buttons.push_back(std::move(b));
}

}  // namespace

Overview health_overview(const library::HealthReport& report) {
    Overview o;
    const std::uint64_t total = report.total;
    // Mask 0 is the group of tracks with none of the core tags missing.
    const std::uint64_t complete = report.by_mask[0];
    // The five indexes are the core tags in table order, so the headline figure weighs all of
    // them.
    o.fraction = library::health_coverage_fraction(report, {0, 1, 2, 3, 4});
    o.percent = percent(library::health_coverage_percent(o.fraction));
    o.complete = tr("health-overview-complete",
                    {{"complete", integer(complete)}, {"total", tracks_text(total)}});
    for (std::size_t i = 0; i < library::kHealthFacts; ++i) {
        const CoreTag& tag = kCoreTags[i];
        const std::uint64_t missing = report.gaps[i].count;
        OverviewRow row;
        row.element_id = std::string("health-check-") + tag.suffix;
        row.label = tr(tag.label_id);
        row.missing = missing > 0;
        row.text = row.missing ? tr("health-overview-missing", {{"missing", integer(missing)}})
                               : tr("health-complete");
        // An empty library counts as fully covered, which also avoids dividing by zero. The min
        // keeps the unsigned subtraction from wrapping if `missing` ever exceeds `total`. With 200
        // tracks and 50 missing, the bar is 150 / 200 = 0.75.
        row.fraction = total == 0 ? 1.0f
                                  : std::clamp(float(double(total - std::min(missing, total)) /
                                                     double(total)),
                                               0.0f, 1.0f);
        // Set even when nothing is missing, unlike a tile's drill button, so the count in the
        // target can be 0.
        row.drill = DrillTarget{row.element_id, tag.label_id, missing, tag.list, tag.field};
        o.rows.push_back(std::move(row));
    }
    o.complete_text = tr("health-complete");
    // Sized from the largest count a row can have, every track missing, so the column keeps its
    // width while the gaps shrink. A longest text of 12 narrow characters gives 12 x 6.5 = 78 px;
    // one of 9 gives 59 and is raised to the 64 px minimum.
    o.most_missing_text = tr("health-overview-missing", {{"missing", integer(total)}});
    o.text_width = missing_column_width(o.complete_text, o.most_missing_text);
    return o;
}

// Compares the tile's stage with the one being measured. With state.stage at 2, stages 0 and 1
// show their counts, 2 shows its running text and 3 waits. The caller builds `done_caption` up
// front, but it is used only once the stage is done.
void measured_tile_text(int stage_no, const MeasureState& state, std::uint64_t count,
                        const std::string& done_caption, Tile& tile) {
    // Progress is cleared first, so only an art stage under way leaves a bar on the tile.
    tile.progress.reset();
    if (std::uint64_t(stage_no) < state.stage) {
        tile.value = integer(count);
        tile.caption = done_caption;
        return;
    }
    // The count is not final yet, so a dash stands in for it rather than a misleading 0.
    tile.value = "-";
    // A stopped measurement shows its current stage as waiting, just like the stages after it.
    if (std::uint64_t(stage_no) == state.stage && !state.stopped) {
        tile.caption = running_text(stage_no, state);
        // A bar needs a known total; before that the division would be by zero. With 30 of 120
        // done it stands at 0.25.
        if (stage_no == int(MeasureStage::art) && state.art_total != 0)
            tile.progress = std::clamp(float(double(state.art_done) / double(state.art_total)),
                                       0.0f, 1.0f);
    } else {
        tile.caption = tr("health-waiting");
    }
}

// Nothing missing reads as complete, and that includes an empty library.
std::string missing_caption(std::uint64_t missing, std::uint64_t total) {
    if (missing == 0) return tr("health-complete");
    return tr("health-caption-missing", {{"missing", integer(missing)}, {"total", tracks_text(total)}});
}

// The order of the push_back calls is the order of the returned tiles, section by section. The tag
// and audio tiles use figures that are already complete, while the four file tiles depend on how
// far `state` has come.
std::vector<Tile> health_tiles(const HealthFigures& f, const MeasuredFigures& m,
                               const MeasureState& state, const PassesRunning& running) {
    std::vector<Tile> tiles;
    const std::uint64_t total = f.report.total;
    const auto gap = [&](library::HealthFact fact) { return f.report.gaps[std::size_t(fact)].count; };

    Tile genre = make_tile("tags", "health-tile-genre", "icons/tag.svg", "health-desc-genre");
    genre.value = integer(gap(library::HealthFact::Genre));
    genre.caption = missing_caption(gap(library::HealthFact::Genre), total);
    add_drill(genre, "health-genre", gap(library::HealthFact::Genre), DrillList::genre, "genre");
    if (gap(library::HealthFact::Genre) > 0)
        add_tool(genre, "genres", "health-fix-genres", "icons/tag.svg", "health-tag-genres");
    tiles.push_back(std::move(genre));

    Tile year = make_tile("tags", "health-tile-year", "icons/calendar.svg", "health-desc-year");
    year.value = integer(gap(library::HealthFact::Year));
    year.caption = missing_caption(gap(library::HealthFact::Year), total);
    // No element id is given here or for the rating; the button is still added whenever the count
    // is above 0.
    add_drill(year, "", gap(library::HealthFact::Year), DrillList::year, "year");
    tiles.push_back(std::move(year));

    Tile rating = make_tile("tags", "health-tile-rating", "icons/star.svg", "health-desc-rating");
    rating.value = integer(f.extra.unrated);
    rating.caption = missing_caption(f.extra.unrated, total);
    add_drill(rating, "", f.extra.unrated, DrillList::unrated);
    tiles.push_back(std::move(rating));

    const ExtraFigures& x = f.extra;
    Tile sort = make_tile("tags", "health-tile-sort-names", "icons/align-left.svg",
                          "health-desc-sort-names");
    // A share rather than a count, and over distinct artist names, not tracks: 45 of 60 names with
    // a sort name gives 75%. With no names at all it reads 100%.
    sort.value = percent(rounded_percent(x.artists.with_sort, x.artists.all));
    sort.caption =
        tr("health-caption-sort",
           {{"album_artists", percent(rounded_percent(x.album_artists.with_sort, x.album_artists.all))},
            {"albums", percent(rounded_percent(x.albums.with_sort, x.albums.all))},
            {"titles", percent(rounded_percent(x.titles.with_sort, x.titles.all))}});
    // The drill counts tracks while the fill pass looks at names, so the two buttons can differ.
    // Empty names are left out of the share, yet a track with an empty artist counts as lacking a
    // sort name: if every named artist has one and 3 tracks have no artist, the tile shows 100%, a
    // drill of 3 and no fill button.
    add_drill(sort, "health-sort", x.artist_sort_missing, DrillList::sort_names);
    add_pass(sort, x.artists.with_sort < x.artists.all, 3, running, "health-fix-fill",
             "health-sort-fill");
    tiles.push_back(std::move(sort));

    const ReplayGainFigures& rg = f.replaygain;
    Tile gain = make_tile("audio", "health-tile-replaygain", "icons/gauge.svg",
                          "health-desc-replaygain");
    gain.value = integer(rg.missing);
    gain.caption = tr("health-caption-split", {{"tagged", integer(rg.tagged)},
                                               {"measured", integer(rg.measured)},
                                               {"missing", integer(rg.missing)}});
    add_pass(gain, rg.missing > 0, 1, running, "health-fix-measure", "health-rg");
    tiles.push_back(std::move(gain));

    const TempoFigures& bpm = f.tempo;
    Tile tempo = make_tile("audio", "health-tile-tempo", "icons/activity.svg", "health-desc-tempo");
    tempo.value = integer(bpm.missing);
    // Tracks that were analysed without finding a beat are counted apart from the missing ones.
    // They get their own caption part and do not, by themselves, bring up the analyse button.
    if (bpm.no_beat > 0)
        tempo.caption = tr("health-caption-split-refused", {{"tagged", integer(bpm.tagged)},
                                                            {"measured", integer(bpm.measured)},
                                                            {"missing", integer(bpm.missing)},
                                                            {"refused", integer(bpm.no_beat)}});
    else
        tempo.caption = tr("health-caption-split", {{"tagged", integer(bpm.tagged)},
                                                    {"measured", integer(bpm.measured)},
                                                    {"missing", integer(bpm.missing)}});
    add_pass(tempo, bpm.missing > 0, 2, running, "health-fix-analyze", "health-tempo");
    tiles.push_back(std::move(tempo));

    const AcousticFigures& ac = f.acoustic;
    Tile acoustic = make_tile("audio", "health-tile-acoustic", "icons/audio-waveform.svg",
                              "health-desc-acoustic");
    acoustic.value = integer(ac.missing());
    acoustic.caption = missing_caption(ac.missing(), ac.total);
    // The same condition as missing() being above 0, since missing() stops at 0 when there are
    // more vectors than playable tracks.
    add_pass(acoustic, ac.with_vector < ac.total, 0, running, "health-fix-analyze",
             "health-acoustic");
    tiles.push_back(std::move(acoustic));

    Tile art = make_tile("files", "health-tile-art", "icons/image.svg", "health-desc-art");
    measured_tile_text(int(MeasureStage::art), state, m.coverless_albums,
                       tr("health-caption-art", {{"albums", integer(m.coverless_albums)},
                                                 {"total", albums_text(m.albums_total)},
                                                 {"tracks", tracks_text(m.coverless_tracks.size())}}),
                       art);
    // The value counts albums but the drill counts their tracks, matching the list it opens. The
    // button depends on that list alone, not on the stage.
    add_drill(art, "health-art", m.coverless_tracks.size(), DrillList::coverless);
    tiles.push_back(std::move(art));

    Tile dups = make_tile("files", "health-tile-duplicates", "icons/copy.svg",
                          "health-desc-duplicates");
    measured_tile_text(
        int(MeasureStage::duplicates), state, m.duplicate_groups,
        tr("health-caption-duplicates",
           {{"groups", tr("health-count-groups", {{"count", std::int64_t(m.duplicate_groups)}})},
            {"tracks", tracks_text(m.duplicate_tracks)}}),
        dups);
    // Duplicates lead to their own tool instead of a track list, so this tile has no drill.
    if (m.duplicate_groups > 0)
        add_tool(dups, "duplicates", "health-fix-duplicates", "icons/copy.svg", "health-duplicates");
    tiles.push_back(std::move(dups));

    Tile gaps = make_tile("files", "health-tile-gaps", "icons/hash.svg", "health-desc-gaps");
    measured_tile_text(int(MeasureStage::gaps), state, m.gap_groups,
                       tr("health-caption-gaps", {{"albums", integer(m.gap_groups)},
                                                  {"total", albums_text(m.albums_total)}}),
                       gaps);
    // Here too the value counts groups and the drill counts tracks.
    add_drill(gaps, "health-gaps", m.gap_tracks.size(), DrillList::gaps);
    tiles.push_back(std::move(gaps));

    Tile formats = make_tile("files", "health-tile-writable", "icons/file-text.svg",
                             "health-desc-writable");
    measured_tile_text(int(MeasureStage::formats), state, m.unwritable,
                       tr("health-caption-formats", {{"unwritable", integer(m.unwritable)},
                                                     {"total", tracks_text(m.census_total)}}),
                       formats);
    add_drill(formats, "health-formats", m.unwritable_tracks.size(), DrillList::unwritable);
    tiles.push_back(std::move(formats));
    return tiles;
}

// Returns a reference into `f` or `m`, so both must outlive its use, and replacing either set of
// figures invalidates it.
const std::vector<TrackId>& drill_tracks(const HealthFigures& f, const MeasuredFigures& m,
                                         DrillList list) {
    switch (list) {
        case DrillList::title: return f.report.gaps[0].ids;
        case DrillList::artist: return f.report.gaps[1].ids;
        case DrillList::album: return f.report.gaps[2].ids;
        case DrillList::genre: return f.report.gaps[3].ids;
        case DrillList::year: return f.report.gaps[4].ids;
        case DrillList::unrated: return f.extra.unrated_tracks;
        case DrillList::sort_names: return f.extra.artist_sort_tracks;
        case DrillList::coverless: return m.coverless_tracks;
        case DrillList::gaps: return m.gap_tracks;
        case DrillList::unwritable: return m.unwritable_tracks;
    }
    // Reached only by a value outside the listed cases; a function returning a reference must
    // still return an existing list.
    return m.gap_tracks;
}

// Translates the source id when called, so the heading follows the language in use then, while the
// count is the one stored when the target was made.
std::string drill_caption(const DrillTarget& target) {
    return tr("search-seed-caption",
              {{"source", tr(target.source_id)}, {"count", tracks_text(target.count)}});
}

}  // namespace zyv::tools::health
