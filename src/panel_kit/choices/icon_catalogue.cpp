/*
 * Lists the built-in icon paths and derives a picker entry from each. icon_entry works on one path
 * by text alone and never looks at the list or at a file. icon_catalogue runs it over the whole
 * list once, in list order, and then hands out the same vector on every call.
 */
#include "panel_kit/choices/icon_catalogue.h"

#include <array>

namespace zyv::panel_kit {
namespace {

// The size is part of the type: a path too many fails to compile, while one too few leaves an
// empty view at the end that would become a blank entry. Change the number with the list.
constexpr std::array<std::string_view, 133> kPaths = {
    "icons/play.svg",
    "icons/pause.svg",
    "icons/skip-back.svg",
    "icons/skip-forward.svg",
    "icons/step-back.svg",
    "icons/step-forward.svg",
    "icons/rewind.svg",
    "icons/fast-forward.svg",
    "icons/rotate-ccw.svg",
    "icons/rotate-cw.svg",
    "icons/repeat.svg",
    "icons/repeat-1.svg",
    "icons/flag.svg",
    "icons/iteration-ccw.svg",
    "icons/square.svg",
    "icons/shuffle.svg",
    "icons/list-ordered.svg",
    "icons/flip-horizontal.svg",
    "icons/flip-vertical.svg",
    "icons/infinity.svg",
    "icons/blend.svg",
    "icons/dice-5.svg",
    "icons/volume-1.svg",
    "icons/volume-2.svg",
    "icons/volume-x.svg",
    "icons/headphones.svg",
    "icons/a-large-small.svg",
    "icons/align-left.svg",
    "icons/align-center.svg",
    "icons/align-right.svg",
    "icons/rows-2.svg",
    "icons/rows-3.svg",
    "icons/refresh-cw.svg",
    "icons/power.svg",
    "icons/disc-3.svg",
    "icons/locate-fixed.svg",
    "icons/music.svg",
    "icons/mic.svg",
    "icons/list-music.svg",
    "icons/search.svg",
    "icons/globe.svg",
    "icons/funnel.svg",
    "icons/folder.svg",
    "icons/folder-plus.svg",
    "icons/file-text.svg",
    "icons/download.svg",
    "icons/upload.svg",
    "icons/cloud-upload.svg",
    "icons/cloud-off.svg",
    "icons/trash-2.svg",
    "icons/pencil.svg",
    "icons/bookmark.svg",
    "icons/star.svg",
    "icons/star-filled.svg",
    "icons/heart.svg",
    "icons/heart-filled.svg",
    "icons/heart-half.svg",
    "icons/sliders-horizontal.svg",
    "icons/radio.svg",
    "icons/radio-tower.svg",
    "icons/cast.svg",
    "icons/circle-dot.svg",
    "icons/database.svg",
    "icons/clock.svg",
    "icons/list-checks.svg",
    "icons/list-x.svg",
    "icons/bed.svg",
    "icons/calendar.svg",
    "icons/tag.svg",
    "icons/image.svg",
    "icons/wand-sparkles.svg",
    "icons/sparkles.svg",
    "icons/link.svg",
    "icons/palette.svg",
    "icons/contrast.svg",
    "icons/layout-dashboard.svg",
    "icons/eye.svg",
    "icons/eye-off.svg",
    "icons/settings-2.svg",
    "icons/copy.svg",
    "icons/chart-pie.svg",
    "icons/info.svg",
    "icons/triangle-alert.svg",
    "icons/bug.svg",
    "icons/messages-square.svg",
    "icons/gamepad-2.svg",
    "icons/hash.svg",
    "icons/layout-grid.svg",
    "icons/gallery-horizontal-end.svg",
    "icons/move-horizontal.svg",
    "icons/audio-lines.svg",
    "icons/audio-waveform.svg",
    "icons/gauge.svg",
    "icons/activity.svg",
    "icons/waves.svg",
    "icons/minimize-2.svg",
    "icons/maximize-2.svg",
    "icons/minimize.svg",
    "icons/square-dashed.svg",
    "icons/flask-conical.svg",
    "icons/square-terminal.svg",
    "icons/keyboard.svg",
    "icons/sun.svg",
    "icons/moon.svg",
    "icons/app-window.svg",
    "icons/user-round.svg",
    "icons/layers-2.svg",
    "icons/plug.svg",
    "icons/lock.svg",
    "icons/lock-open.svg",
    "icons/pin.svg",
    "icons/pin-off.svg",
    "icons/chevron-up.svg",
    "icons/chevron-down.svg",
    "icons/chevron-left.svg",
    "icons/chevron-right.svg",
    "icons/arrow-up.svg",
    "icons/arrow-down.svg",
    "icons/arrow-left.svg",
    "icons/arrow-right.svg",
    "icons/plus.svg",
    "icons/minus.svg",
    "icons/close.svg",
    "icons/check.svg",
    "icons/move.svg",
    "icons/move-vertical.svg",
    "icons/panel-top.svg",
    "icons/panel-bottom.svg",
    "icons/panel-left.svg",
    "icons/panel-right.svg",
    "icons/columns-2.svg",
    "icons/menu.svg",
    "icons/external-link.svg",
};

}  // namespace

// The views point at string literals in a static array, so the span and its contents stay valid
// for the whole run.
std::span<const std::string_view> builtin_icon_paths() {
    return kPaths;
}

// For "icons/gallery-horizontal-end.svg" the name becomes "gallery-horizontal-end", the dashes at
// 7 and 18 give the words "gallery", "horizontal" and "end", and the label reads "gallery
// horizontal end".
IconEntry icon_entry(std::string_view path) {
    const auto slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // The suffix is matched in lower case only, so a name ending in ".SVG" keeps it.
    if (name.size() > 3 && name.ends_with(".svg")) name.remove_suffix(4);
    IconEntry entry;
    std::size_t start = 0;
    while (true) {
        const auto dash = name.find('-', start);
        // The second argument of substr is a length, and npos there means up to the end, which
        // takes the last piece.
        const auto piece = name.substr(start, dash == std::string_view::npos ? dash : dash - start);
        // A piece equals the name only when there is no dash, so "play" gets no words and its text
        // is carried by the label alone.
        if (piece != name) entry.words.emplace_back(piece);
        if (dash == std::string_view::npos) break;
        // After a trailing dash `start` equals the name's size, which substr still accepts; the
        // last word is then empty.
        start = dash + 1;
    }
    // `name` is a view into the caller's path, so the text is copied for the entry to outlive it.
    entry.label.assign(name);
    for (char& c : entry.label)
        if (c == '-') c = ' ';
    // The value keeps the full path, folder and suffix included, not the shortened name.
    entry.value.assign(path);
    entry.icon.assign(path);
    return entry;
}

const std::vector<IconEntry>& icon_catalogue() {
    // The static is initialised by calling the lambda in place. Concurrent first callers wait for
    // the one that builds it, and since the vector is const afterwards, readers need no lock.
    static const std::vector<IconEntry> catalogue = [] {
        std::vector<IconEntry> out;
        out.reserve(kPaths.size());
        for (auto path : kPaths) out.push_back(icon_entry(path));
        return out;
    }();
    return catalogue;
}

}  // namespace zyv::panel_kit
