#pragma once
// What the health window's page shows, worked out from its figures: the
// overview's ring and five tag rows, and the tiles of the three lower
// sections with their values, captions, progress and buttons. Pure; texts
// come from the catalogue in the active locale. Any thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/tools/health/health_figures.h"
#include "app/tools/health/structure_measure.h"

namespace zyv::tools::health {

/// The measurement's progress as the window copied it.
struct MeasureState {
    std::uint64_t stage = 0, art_done = 0, art_total = 0;
    bool stopped = false;
};

/// Whether each pass the tiles start runs now, by pass kind: acoustic,
/// ReplayGain, tempo, sort names.
using PassesRunning = std::array<bool, 4>;

/// Which of the window's track lists a drill hands over.
enum class DrillList : std::uint8_t {
    title, artist, album, genre, year, unrated, sort_names, coverless, gaps, unwritable
};

/// A figure that opens as a search: a query on `field` ("-genre") when it
/// has one, else the list under the caption `source_id`'s text and the count.
struct DrillTarget {
    std::string element_id;  // empty: the button carries none
    std::string source_id;   // message id of the caption's source
    std::uint64_t count = 0;
    DrillList list = DrillList::title;
    std::string field;  // empty: a list
    friend bool operator==(const DrillTarget&, const DrillTarget&) = default;
};

struct OverviewRow {
    std::string element_id;  // "health-check-title"
    std::string label;
    std::string text;        // "{n} missing" or "Nothing missing"
    bool missing = false;    // the row is clickable
    float fraction = 1.0f;   // coverage bar fill, 0..1
    DrillTarget drill;
};

struct Overview {
    float fraction = 1.0f;  // ring fill
    std::string percent;    // centre of the ring
    std::string complete;   // "{complete} of {total} fully tagged"
    std::vector<OverviewRow> rows;
    float text_width = 64.0f;  // the rows' right-hand column at the base text size
    /// The two texts that column is made to hold: "Nothing missing" and the
    /// missing text of the whole track count.
    std::string complete_text, most_missing_text;
};

struct TileButton {
    enum class Kind : std::uint8_t { drill, pass, tool, running };
    Kind kind = Kind::drill;
    std::string element_id;
    std::string label, icon;
    int pass_kind = -1;    // a pass button's kind
    std::string tool;      // a tool button's window: "genres" or "duplicates"
    std::optional<DrillTarget> drill;
    friend bool operator==(const TileButton&, const TileButton&) = default;
};

struct Tile {
    std::string section;   // "tags", "audio" or "files"
    std::string title_id;  // "health-tile-genre"
    std::string icon, value, title, description, caption;
    std::optional<float> progress;  // while its stage runs with a known total
    std::vector<TileButton> buttons;
};

/// The overview for the tag report; an empty library reads as complete.
Overview health_overview(const library::HealthReport& report);

/// Value and caption of a measured tile of `stage_no`; `done_caption` is its
/// caption once the stage finished. Also sets `progress` for the art stage.
void measured_tile_text(int stage_no, const MeasureState& state, std::uint64_t count,
                        const std::string& done_caption, Tile& tile);

/// "{n} missing of {total tracks}" or "Nothing missing".
std::string missing_caption(std::uint64_t missing, std::uint64_t total);

/// The eleven tiles in page order.
std::vector<Tile> health_tiles(const HealthFigures& figures, const MeasuredFigures& measured,
                               const MeasureState& state, const PassesRunning& running);

/// The tracks of a drill's list in the window's current figures.
const std::vector<TrackId>& drill_tracks(const HealthFigures& figures,
                                         const MeasuredFigures& measured, DrillList list);
/// The caption of a list drill: "{source}: {count tracks}".
std::string drill_caption(const DrillTarget& target);

}  // namespace zyv::tools::health
