// Build-time tool: the preview picture of a built-in workspace package. The
// package's primary layout is laid out at the layout's own size the way the
// dock lays out splits (each child from its stored extent, the room shared
// by the dock's flex rule) and tab groups (a tab bar once a group shows two
// panels), every panel drawn as a sketch of its kind in the package's
// palette, inside a window with the package's chrome on a backdrop of the
// same palette.
// Usage: zyv_workspace_preview package.json output.png dark|light width height

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "design/palette.h"
#include "dock/layout/dock_metrics.h"
#include "dock/layout/flex.h"

namespace {

using Json = nlohmann::ordered_json;
using zyv::design::Color;
using zyv::design::Palette;
namespace metrics = zyv::dock::metrics;

// Reads a workspace package, turns its palette and appearance into a Look, and picks one layout to
// draw. One painter works from the back to the front: desktop, shadow, backdrop, title strip, menu
// strip, then the dock tree, which Sketch::node walks in layout pixels while the painter's
// transform scales it to the output. Sketch::body picks a drawing method by panel name, and
// container panels call body again for their children. The sketches share one random generator, so
// adding, dropping or reordering a draw changes what is drawn after it. The window effect reads
// finished pixels and therefore runs last.
QColor qc(Color c, double alpha = 1.0) {
    // The requested alpha is clamped and then multiplied with the colour's own, so a role stored
    // at alpha 0.5 and asked for at 0.6 comes out at 0.3.
    return QColor::fromRgbF(c.r, c.g, c.b, std::clamp(alpha, 0.0, 1.0) * c.a);
}

// Blends linearly from a at t = 0 to b at t = 1: channels 0.2 and 0.6 at t = 0.25 give 0.3. The
// alphas of a and b are ignored; the result takes the alpha argument, which is not clamped here as
// it is in qc. Callers keep t within 0 to 1.
QColor mix(Color a, Color b, double t, double alpha = 1.0) {
    return QColor::fromRgbF(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                            alpha);
}

// Lenient read: a value that is not an object, a missing key or an entry of another type gives the
// fallback and does not throw. number_of and flag_of follow the same pattern, so an odd package
// still yields a picture with defaults in place of the odd entries.
std::string text_of(const Json& v, const char* key, std::string fallback = {}) {
    if (!v.is_object()) return fallback;
    auto it = v.find(key);
    return it != v.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Accepts integers and floating-point values alike; a number written as a string gives the
// fallback.
double number_of(const Json& v, const char* key, double fallback) {
    if (!v.is_object()) return fallback;
    auto it = v.find(key);
    return it != v.end() && it->is_number() ? it->get<double>() : fallback;
}

// Accepts JSON booleans alone, so 1 or "true" gives the fallback.
bool flag_of(const Json& v, const char* key, bool fallback) {
    if (!v.is_object()) return fallback;
    auto it = v.find(key);
    return it != v.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// Returns a reference either into the node, valid as long as the node's document lives, or to one
// shared empty object. That object is static because a local one would be gone on return. Drawing
// methods can therefore query the result without checking whether the panel has a configuration.
const Json& config_of(const Json& node) {
    static const Json empty = Json::object();
    auto info = node.find("info");
    if (info == node.end() || !info->is_object()) return empty;
    auto panel = info->find("panel");
    return panel != info->end() && panel->is_object() ? *panel : empty;
}

// The package-wide settings, resolved once by look_of and then read by main, backdrop and Sketch.
// The initial values match the fallbacks look_of uses, so an absent section and an absent key lead
// to the same look.
struct Look {
    Palette p;
    double surface = 1.0;  // surface opacity
    double rounding = 0.0;
    double padding = 0.0;
    // The default for every stack; a stack that stores its own boolean overrides it.
    bool seams = true;
    bool menubar = true;
    bool decorations = true;
    bool rating_dots = false;
    /// The playing cover tints the look: pictures show a cover's own colours.
    bool art_theming = false;
    std::string window_shader;  // the pool name of an enabled window shader
};

// Draws the dock tree and its panels. It keeps references to the painter and the look, so both
// must outlive it. Drawing methods leave their pen and brush set on the painter, which is why each
// one sets both before a shape that uses them; fillRect takes its colour directly and needs
// neither.
class Sketch {
public:
    Sketch(QPainter& g, const Look& look, unsigned seed) : g_(g), look_(look), rnd_(seed) {}

    // One node of the dock tree in `r` (layout pixels).
    void node(const Json& n, QRectF r) {
        // A StackPanel comes back here for each child, so splits nest to any depth. A TabPanel
        // hands its active child straight to surface_body, which treats it as a panel. Every other
        // name is a panel as well, so an unknown kind still gets its surface.
        const std::string name = text_of(n, "panel_name");
        if (name == "StackPanel")
            stack(n, r);
        else if (name == "TabPanel")
            group(n, r);
        else
            surface_body(n, r);
    }

private:
    const Palette& p() const { return look_.p; }
    // Each call advances the shared generator and gives a value from 0 up to, but not including,
    // 1. With the fixed seed main passes in, repeated runs over the same package give the same
    // picture.
    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(rnd_); }

    // Turns each child's stored extent into a flex item, lets resolve_flex share out the length
    // along the axis, then places the children one after another at the resolved lengths. Axis 0
    // runs left to right, any other value top to bottom. Sizes, items, lengths and children are
    // all matched by index.
    void stack(const Json& n, QRectF r) {
        const Json& info = n["info"]["stack"];
        const bool across = info.value("axis", 0) == 0;
        const auto& children = n["children"];
        std::vector<zyv::dock::FlexItem> items;
        for (std::size_t i = 0; i < children.size(); ++i) {
            zyv::dock::FlexItem item;
            const auto& sizes = info["sizes"];
            const double length = across ? r.width() : r.height();
            // A child with no stored number starts from the whole length of the stack as its
            // basis, and the flex rule settles what it really gets.
            item.basis = i < sizes.size() && sizes[i].is_number() ? sizes[i].get<float>()
                                                                  : static_cast<float>(length);
            item.min = 20.0f;
            item.max = FLT_MAX;
            items.push_back(item);
        }
        const auto lengths =
            zyv::dock::resolve_flex(items, static_cast<float>(across ? r.width() : r.height()));
        // The stack's own setting wins when it is a boolean; otherwise the package's appearance
        // decides.
        const bool seams = info.contains("seams") && info["seams"].is_boolean()
                               ? info["seams"].get<bool>()
                               : look_.seams;
        double at = across ? r.x() : r.y();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const QRectF part = across ? QRectF(at, r.y(), lengths[i], r.height())
                                       : QRectF(r.x(), at, r.width(), lengths[i]);
            // The child goes first and the seam after it, because the child's surface fills its
            // whole part and would cover a line drawn earlier.
            node(children[i], part);
            // The seam lies on the leading edge of each child but the first, so three children get
            // two seams. It is one layout pixel thick and takes no room from the children, as the
            // position advances by the resolved lengths alone.
            if (i > 0 && seams) {
                g_.fillRect(
                    across ? QRectF(at, r.y(), 1, r.height()) : QRectF(r.x(), at, r.width(), 1),
                    qc(p().border));
            }
            at += lengths[i];
        }
    }

    // Draws the active child, below a tab bar when the group has two children or more. A single
    // child keeps the full rectangle and an empty group draws nothing.
    void group(const Json& n, QRectF r) {
        const auto& children = n["children"];
        // Must come before the clamp below, where size() - 1 would wrap around for an empty group.
        if (children.empty()) return;
        // An index past the end selects the last child: index 5 among three children gives 2. A
        // missing index selects the first.
        const std::size_t active =
            std::min<std::size_t>(n["info"]["tabs"].value("active_index", 0), children.size() - 1);
        QRectF content = r;
        if (children.size() >= 2) {
            const QRectF bar(r.x(), r.y(), r.width(), metrics::kTabBarHeight);
            g_.fillRect(bar, qc(p().bg_header, look_.surface));
            double x = bar.x() + 8;
            // Tabs are 54 to 80 wide with 6 between them. No tab starts within 30 of the right
            // end, where the menu dots sit, so in a narrow bar the later tabs are left out.
            for (std::size_t i = 0; i < children.size() && x < bar.right() - 30; ++i) {
                const double w = 54 + 26 * unit();
                const QRectF tab(x, bar.y() + 4, w, bar.height() - 8);
                if (i == active) {
                    g_.setPen(Qt::NoPen);
                    // The active tab is at least half opaque, so it still stands out when the
                    // package's surfaces are nearly transparent: a surface opacity of 0.2 is
                    // raised to 0.5 here.
                    g_.setBrush(qc(p().bg_control_active, std::max(0.5, look_.surface)));
                    g_.drawRoundedRect(tab, 4, 4);
                    g_.fillRect(QRectF(tab.x() + 6, tab.bottom() - 2, tab.width() - 12, 2),
                                qc(p().accent));
                }
                // The label starts 10 inside the tab and is 20 shorter than it, which leaves equal
                // margins on both sides.
                text(tab.x() + 10, tab.center().y(), w - 20,
                     i == active ? p().text_bright : p().text_dim);
                x += w + 6;
            }
            // The group's menu dots at the right end.
            for (int d = 0; d < 3; ++d)
                dot(QPointF(bar.right() - 14, bar.y() + 10 + d * 5), 1.4, p().text_faint);
            // The panel starts where the bar ends, so the panel's surface does not paint over the
            // tabs.
            content.setTop(bar.bottom());
        }
        surface_body(children[active], content);
    }

    // A panel on its surface, inset by the package's frame padding.
    void surface_body(const Json& n, QRectF r) {
        // The surface covers the full rectangle and only the content is inset, so padding leaves
        // no gap between neighbouring panels. Container panels call body for their children and
        // skip this step, so a translucent surface is laid down once and does not grow denser with
        // nesting.
        g_.fillRect(r, qc(p().bg_panel, look_.surface));
        body(n, r.adjusted(look_.padding, look_.padding, -look_.padding, -look_.padding));
    }

    // Looks up the sketch for a panel's name and runs it inside a clip of the panel's rectangle.
    // Containers come back here for each child they show, with a smaller rectangle.
    void body(const Json& n, QRectF r) {
        // Also catches rectangles that padding or container insets have shrunk to nothing or
        // turned negative. It returns before save(), so save and restore stay paired.
        if (r.width() < 4 || r.height() < 4) return;
        const std::string kind = text_of(n, "panel_name");
        const Json& c = config_of(n);
        g_.save();
        // The list sketches run until a row starts below the bottom edge, so their last row may
        // hang over; the clip cuts it off. The restore at the end brings back the caller's clip,
        // pen and brush.
        g_.setClipRect(r);
        // Built once, on the first call. The entries share one signature so they fit one map,
        // which is why many sketches leave the node or configuration parameter unnamed. Where
        // several names share a method, the method may read the panel name again: rows marks the
        // queue and grid rounds the artist pictures. A new kind of panel needs an entry here.
        static const std::map<std::string, void (Sketch::*)(const Json&, const Json&, QRectF)>
            kinds = {
                {"group", &Sketch::group_panel},
                {"slide", &Sketch::slide},
                {"drawer", &Sketch::drawer},
                {"overlay", &Sketch::overlay},
                {"library", &Sketch::library},
                {"queue", &Sketch::rows},
                {"history", &Sketch::rows},
                {"bookmarks", &Sketch::rows},
                {"playlists", &Sketch::rows},
                {"stations", &Sketch::rows},
                {"folder tree", &Sketch::tree},
                {"filter", &Sketch::filter},
                {"search", &Sketch::search},
                {"album grid", &Sketch::grid},
                {"artist grid", &Sketch::grid},
                {"genre grid", &Sketch::grid},
                {"art view", &Sketch::carousel},
                {"cover art", &Sketch::cover},
                {"track info", &Sketch::track_info},
                {"playback", &Sketch::playback},
                {"seek", &Sketch::seek},
                {"volume", &Sketch::volume},
                {"status", &Sketch::status},
                {"spectrum", &Sketch::spectrum},
                {"waveform", &Sketch::waveform},
                {"oscilloscope", &Sketch::waveform},
                {"vu meter", &Sketch::meter},
                {"metadata", &Sketch::metadata},
                {"lyrics", &Sketch::lyrics},
                {"biography", &Sketch::biography},
                {"menu", &Sketch::menu},
                {"window controls", &Sketch::buttons},
                {"shader", &Sketch::shader},
                {"queue widget", &Sketch::badge},
            };
        // A name without an entry gets a single faint line in place of a sketch.
        if (auto it = kinds.find(kind); it != kinds.end())
            (this->*(it->second))(n, c, r);
        else
            text(r.x() + 10, r.y() + 16, r.width() * 0.4, p().text_faint);
        g_.restore();
    }

    // ---- drawing helpers

    void text(double x, double y, double w, Color colour, double h = 6.0) {
        // Text is drawn as a pill-shaped bar whose vertical centre is y, not its top. Widths of 2
        // or less, including the negative ones that narrow panels can lead to, draw nothing.
        if (w <= 2) return;
        g_.setPen(Qt::NoPen);
        g_.setBrush(qc(colour));
        g_.drawRoundedRect(QRectF(x, y - h / 2, w, h), h / 2, h / 2);
    }
    void dot(QPointF at, double radius, Color colour) {
        g_.setPen(Qt::NoPen);
        g_.setBrush(qc(colour));
        g_.drawEllipse(at, radius, radius);
    }
    // An album picture: two tones of the palette at a slant, or a cover's
    // own colours where the covers tint the look.
    void art(QRectF r, double hue_shift) {
        // The gradient runs from corner to corner, and hue_shift, which callers keep between 0 and
        // 1, varies the two tones so that neighbouring pictures differ.
        QLinearGradient fill(r.topLeft(), r.bottomRight());
        if (look_.art_theming) {
            // A shift of 0 gives the hues 0.04 and 0.62, the same pair backdrop uses for its
            // light, so the cover and the glow match. A shift of 0.9 gives 0.49 and 0.89. The
            // remainder keeps the hue below 1, within the range fromHsvF takes.
            fill.setColorAt(0, QColor::fromHsvF(std::fmod(0.04 + 0.5 * hue_shift, 1.0), 0.7, 0.9));
            fill.setColorAt(1,
                            QColor::fromHsvF(std::fmod(0.62 + 0.3 * hue_shift, 1.0), 0.65, 0.45));
            g_.setPen(Qt::NoPen);
            g_.setBrush(fill);
            g_.drawRoundedRect(r, 2, 2);
            // A pale disc in the upper right of the picture; its radius follows the width on both
            // axes, so it stays round.
            g_.setBrush(QColor(255, 240, 220, 170));
            g_.drawEllipse(QPointF(r.x() + r.width() * 0.68, r.y() + r.height() * 0.34),
                           r.width() * 0.14, r.width() * 0.14);
            return;
        }
        // The shift moves the blend weights here instead of the hue: the first tone goes from 35
        // to 65 percent of the way to bg_control, so pictures stay within the palette.
        fill.setColorAt(0, mix(p().accent, p().bg_control, 0.35 + 0.3 * hue_shift));
        fill.setColorAt(1, mix(p().bg_control_hover, p().highlight, 0.15 + 0.3 * hue_shift));
        g_.setPen(Qt::NoPen);
        g_.setBrush(fill);
        g_.drawRoundedRect(r, 2, 2);
    }

    // ---- containers (their children are drawn without tab bars)

    void group_panel(const Json& n, const Json& c, QRectF r) {
        // Splits the rectangle at cuts, the fraction at which each child ends, counted from the
        // start of the group. Children are drawn through body, without a surface of their own.
        const auto& kids = n["children"];
        if (kids.empty()) return;
        const bool stacked = flag_of(c, "stacked", false);
        std::vector<double> cuts;
        // Stored dividers count only when there is exactly one fewer than children. Dividers 0.2
        // and 0.7 for three children give parts of 20, 50 and 30 percent. Otherwise two children
        // use the ratio, and other counts get equal parts: four children are cut at 0.25, 0.5 and
        // 0.75.
        if (c.contains("dividers") && c["dividers"].size() == kids.size() - 1) {
            for (const auto& d : c["dividers"]) cuts.push_back(d.get<double>());
        } else if (kids.size() == 2) {
            cuts.push_back(number_of(c, "ratio", 0.5));
        } else {
            for (std::size_t i = 1; i < kids.size(); ++i)
                cuts.push_back(static_cast<double>(i) / kids.size());
        }
        // The last child runs to the end of the group, and an only child gets all of it. This also
        // brings cuts to one entry per child, which the loop below relies on.
        cuts.push_back(1.0);
        double from = 0;
        for (std::size_t i = 0; i < kids.size(); ++i) {
            const double to = cuts[i];
            const QRectF part =
                stacked
                    ? QRectF(r.x(), r.y() + r.height() * from, r.width(), r.height() * (to - from))
                    : QRectF(r.x() + r.width() * from, r.y(), r.width() * (to - from), r.height());
            // An inset of 2 on each side leaves a visible gap of 4 between neighbours.
            body(kids[i], part.adjusted(2, 2, -2, -2));
            from = to;
        }
    }

    void slide(const Json& n, const Json& c, QRectF r) {
        const auto& kids = n["children"];
        if (kids.empty()) return;
        // An index past the last page shows the last page; the check for no children above keeps
        // size() - 1 from wrapping around.
        const std::size_t active = std::min<std::size_t>(
            static_cast<std::size_t>(number_of(c, "active", 0)), kids.size() - 1);
        // The page gives up 16 at the bottom for the row of page dots.
        body(kids[active], r.adjusted(0, 0, 0, -16));
        // Dots are 12 apart and centred as a row: with three pages they sit at -12, 0 and +12 from
        // the middle.
        const double w = kids.size() * 12.0;
        for (std::size_t i = 0; i < kids.size(); ++i)
            dot(QPointF(r.center().x() - w / 2 + 6 + 12 * i, r.bottom() - 8), 3,
                i == active ? p().accent : p().text_faint);
    }

    void drawer(const Json& n, const Json& c, QRectF r) {
        const auto& kids = n["children"];
        // The first child fills the whole panel and no further child is drawn, so the drawer
        // appears closed, with just its handle showing on top.
        if (!kids.empty()) body(kids[0], r);
        if (flag_of(c, "hide_handle", false)) return;
        // Bottom serves both as the default and for names not matched below. The handle is 80 long
        // and 6 thick, 2 in from its edge and centred along it.
        const std::string edge = text_of(c, "edge", "bottom");
        QRectF handle;
        if (edge == "right")
            handle = QRectF(r.right() - 8, r.center().y() - 40, 6, 80);
        else if (edge == "left")
            handle = QRectF(r.x() + 2, r.center().y() - 40, 6, 80);
        else if (edge == "top")
            handle = QRectF(r.center().x() - 40, r.y() + 2, 80, 6);
        else
            handle = QRectF(r.center().x() - 40, r.bottom() - 8, 80, 6);
        g_.setPen(Qt::NoPen);
        g_.setBrush(qc(p().text_muted, 0.8));
        g_.drawRoundedRect(handle, 3, 3);
    }

    void overlay(const Json& n, const Json& c, QRectF r) {
        const auto& kids = n["children"];
        if (!kids.empty()) body(kids[0], r);
        // The second child shows only while the overlay is stored as revealed. The dimming must
        // lie between the two children, so the order is base, veil, front. The front child takes
        // the middle 80 percent each way: 400 by 240 in a panel of 500 by 300.
        if (kids.size() > 1 && flag_of(c, "revealed", false)) {
            g_.fillRect(r, QColor(0, 0, 0, 150));
            body(kids[1], r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1,
                                     -r.height() * 0.1));
        }
    }

    // ---- lists

    void library(const Json&, const Json& c, QRectF r) {
        // Any density other than compact uses the roomier rows of 26 and album heads of 52.
        const bool compact = text_of(c, "density") == "compact";
        const bool stripes = flag_of(c, "stripes", true);
        const bool borders = flag_of(c, "row_borders", true);
        const double row = compact ? 18 : 26;
        // Column heads.
        g_.fillRect(QRectF(r.x(), r.y(), r.width(), 22), qc(p().bg_header, look_.surface));
        // Column starts as fractions of the width. The rows below place their own cells by
        // separate fractions, so moving a heading does not move the cells under it.
        const double cols[] = {0.04, 0.36, 0.62, 0.86};
        for (double col : cols) text(r.x() + r.width() * col, r.y() + 11, 40, p().text_muted);
        double y = r.y() + 22;
        // Counts tracks across all albums, not per album, so the stripes carry on through the
        // album heads and one row at most is the playing one.
        int track = 0;
        while (y < r.bottom()) {
            // An album head with its picture, then its tracks.
            const double head = compact ? 34 : 52;
            // The picture is a square 12 smaller than the head and set 6 below its top, so it sits
            // in the middle of the head: 40 in a head of 52, 22 in a compact one of 34.
            art(QRectF(r.x() + 8, y + 6, head - 12, head - 12), unit());
            text(r.x() + head + 4, y + head * 0.38, 120 + 60 * unit(), p().text_bright, 7);
            text(r.x() + head + 4, y + head * 0.7, 90 + 40 * unit(), p().text_secondary);
            y += head;
            // Gives 3 to 7 tracks, as unit() stays below 1.
            const int tracks = 3 + static_cast<int>(unit() * 5);
            for (int t = 0; t < tracks && y < r.bottom(); ++t, ++track) {
                // The stripe goes down first, then the border line, the playing mark and the text,
                // so the fill does not hide them.
                if (stripes && track % 2)
                    g_.fillRect(QRectF(r.x(), y, r.width(), row), qc(p().bg_elevated, 0.6));
                if (borders)
                    g_.fillRect(QRectF(r.x(), y + row - 1, r.width(), 1), qc(p().gridline, 0.25));
                // The third track counted from 0 is index 2. As each album has at least three
                // tracks, this is the third track of the first album.
                const bool playing = track == 2;
                if (playing) g_.fillRect(QRectF(r.x(), y, 3, row), qc(p().accent));
                text(r.x() + r.width() * 0.04, y + row / 2, 14, p().text_faint, 5);
                text(r.x() + r.width() * 0.08, y + row / 2, r.width() * (0.18 + 0.1 * unit()),
                     playing ? p().accent : p().text, 6);
                text(r.x() + r.width() * 0.62, y + row / 2, r.width() * 0.12, p().text_dim, 5);
                if (look_.rating_dots) {
                    // Shows a rating of three out of five on every row.
                    for (int s = 0; s < 5; ++s)
                        dot(QPointF(r.x() + r.width() * 0.78 + s * 8, y + row / 2), 2,
                            s < 3 ? p().highlight : p().text_faint);
                }
                text(r.right() - 44, y + row / 2, 26, p().text_muted, 5);
                y += row;
            }
        }
    }

    // One sketch for several plain lists: a number, a title of random length and a short value at
    // the right, in rows of 24 until the panel is full.
    void rows(const Json& n, const Json& c, QRectF r) {
        const bool stripes = flag_of(c, "stripes", true);
        double y = r.y() + 4;
        for (int i = 0; y < r.bottom(); ++i, y += 24) {
            if (stripes && i % 2)
                g_.fillRect(QRectF(r.x(), y, r.width(), 24), qc(p().bg_elevated, 0.6));
            // The accent bar marks the first entry as the current one in the queue; the other
            // lists have no such mark.
            if (text_of(n, "panel_name") == "queue" && i == 0)
                g_.fillRect(QRectF(r.x(), y, 3, 24), qc(p().accent));
            text(r.x() + 10, y + 12, 12, p().text_faint, 5);
            text(r.x() + 30, y + 12, r.width() * (0.3 + 0.25 * unit()), p().text);
            text(r.right() - 40, y + 12, 24, p().text_muted, 5);
        }
    }

    // Draws folder rows whose depth wanders at random. Each row is at most one level deeper than
    // the one before, so every indented folder has a parent above it.
    void tree(const Json&, const Json&, QRectF r) {
        double y = r.y() + 8;
        int depth = 0;
        for (int i = 0; y < r.bottom(); ++i, y += 22) {
            const double x = r.x() + 10 + depth * 14;
            g_.setPen(Qt::NoPen);
            g_.setBrush(qc(p().accent, 0.75));
            g_.drawRoundedRect(QRectF(x, y - 5, 12, 10), 2, 2);
            text(x + 18, y, 60 + 80 * unit(), depth == 0 ? p().text_bright : p().text);
            // Goes one level deeper 45 percent of the time and otherwise one level up, within 0 to
            // 3. At depth 0 the upward step is clamped away, which simply gives another top-level
            // folder.
            depth = std::clamp(depth + (unit() < 0.45 ? 1 : -1), 0, 3);
        }
    }

    void filter(const Json&, const Json& c, QRectF r) {
        // Two columns when none are configured, and at least one when the stored list is empty,
        // because the count divides the panel below.
        const std::size_t columns =
            std::max<std::size_t>(1, c.contains("columns") ? c["columns"].size() : 2);
        // A panel wider than it is tall sets the columns side by side, otherwise they are stacked.
        // The same choice decides which way the dividing lines run.
        const bool beside = r.width() > r.height();
        for (std::size_t k = 0; k < columns; ++k) {
            // The width is a double and is multiplied first, so the integer k / columns is not
            // truncated: column 1 of 3 in a width of 300 starts at 100.
            const QRectF col = beside ? QRectF(r.x() + r.width() * k / columns, r.y(),
                                               r.width() / columns, r.height())
                                      : QRectF(r.x(), r.y() + r.height() * k / columns, r.width(),
                                               r.height() / columns);
            g_.fillRect(QRectF(col.x(), col.y(), col.width(), 20), qc(p().bg_header));
            text(col.x() + 8, col.y() + 10, 44, p().text_muted);
            double y = col.y() + 20;
            for (int i = 0; y < col.bottom() - 4; ++i, y += 18) {
                // The second row of each column is shown as selected.
                if (i == 1) g_.fillRect(QRectF(col.x(), y, col.width(), 18), qc(p().accent, 0.3));
                text(col.x() + 10, y + 9, col.width() * (0.3 + 0.4 * unit()), p().text, 5);
            }
            // Drawn after the header fill, which starts at the same edge and would otherwise cover
            // the top of the line.
            if (k > 0) {
                g_.fillRect(beside ? QRectF(col.x(), col.y(), 1, col.height())
                                   : QRectF(col.x(), col.y(), col.width(), 1),
                            qc(p().border));
            }
        }
    }

    void search(const Json&, const Json&, QRectF r) {
        // A field 28 high with corner radius 14 has fully round ends. Its height is fixed, so in a
        // lower panel the clip trims it at the top and bottom.
        const QRectF field(r.x() + 8, r.center().y() - 14, r.width() - 16, 28);
        g_.setPen(QPen(qc(p().border_light), 1));
        g_.setBrush(qc(p().bg_input));
        g_.drawRoundedRect(field, 14, 14);
        g_.setPen(QPen(qc(p().text_dim), 1.6));
        g_.setBrush(Qt::NoBrush);
        // A small circle and a short slanted stroke form the magnifying glass.
        g_.drawEllipse(QPointF(field.x() + 18, field.center().y() - 1), 5, 5);
        g_.drawLine(QPointF(field.x() + 22, field.center().y() + 3),
                    QPointF(field.x() + 26, field.center().y() + 7));
        text(field.x() + 36, field.center().y(), std::min(160.0, field.width() * 0.3),
             p().text_faint);
    }

    // Fits as many tiles of the configured size as it can, then stretches them to fill the width
    // exactly. Album, artist and genre grids differ in the shape of the pictures and the default
    // for labels.
    void grid(const Json& n, const Json& c, QRectF r) {
        const std::string kind = text_of(n, "panel_name");
        // Tiles are drawn at 70 percent of the stored size, so the default of 160 becomes 112.
        const double tile = number_of(c, "tile", 160) * 0.7;
        const double gap = number_of(c, "gap", 10);
        const bool round = kind == "artist grid";
        // The album grid hides labels unless told otherwise; the artist and genre grids show them
        // unless told otherwise.
        const bool labels = flag_of(c, "labels", kind != "album grid");
        // One gap comes off first because there is one more gap than tiles. At width 500 with tile
        // 112 and gap 10, 490 / 122 gives 4 tiles, and each is then 450 / 4 = 112.5 wide. The
        // maximum keeps the division below from dividing by zero.
        const int across = std::max(1, static_cast<int>((r.width() - gap) / (tile + gap)));
        const double w = (r.width() - gap * (across + 1)) / across;
        double y = r.y() + gap;
        while (y < r.bottom()) {
            for (int i = 0; i < across; ++i) {
                const QRectF t(r.x() + gap + i * (w + gap), y, w, w);
                if (round) {
                    QPainterPath clip;
                    clip.addEllipse(t);
                    g_.save();
                    // Intersecting keeps the panel clip set by body in force; replacing it would
                    // let the last row of circles paint below the panel. The inner save and
                    // restore removes the circle again before the label and the next tile.
                    g_.setClipPath(clip, Qt::IntersectClip);
                    art(t, unit());
                    g_.restore();
                } else {
                    art(t, unit());
                }
                if (labels) text(t.x() + 4, t.bottom() + 10, w * 0.6, p().text, 5);
            }
            // A label adds 18 to the row, which makes room for the line drawn 10 below the
            // picture.
            y += w + gap + (labels ? 18 : 0);
        }
    }

    // Draws a row of covers receding on both sides of a large one in the middle.
    void carousel(const Json&, const Json&, QRectF r) {
        const double big = std::min(r.height() * 0.8, r.width() * 0.45);
        const QPointF centre = r.center();
        // Works from the outermost pair inwards, since each cover overlaps the one behind it; the
        // centre cover comes last and lies on top.
        for (int side = 3; side >= 1; --side) {
            // Each step outwards takes off 18 percent: 82, 64 and 46 percent of the centre size.
            // The black veil grows in the same steps, with alpha 30, 60 and 90.
            const double s = big * (1.0 - 0.18 * side);
            for (int dir : {-1, 1}) {
                const QRectF t(centre.x() + dir * side * big * 0.45 - s / 2, centre.y() - s / 2, s,
                               s);
                art(t, 0.2 * side);
                g_.fillRect(t, QColor(0, 0, 0, 30 * side));
            }
        }
        art(QRectF(centre.x() - big / 2, centre.y() - big / 2, big, big), 0.9);
    }

    void cover(const Json&, const Json& c, QRectF r) {
        const std::string disc = text_of(c, "disc_style", "off");
        const double s = std::min(r.width(), r.height()) - 12;
        const QRectF square(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
        // Off draws a plain square. Any other style becomes a disc, and vinyl is darkened on top
        // of that.
        if (disc == "off") {
            art(square, 0.0);
            return;
        }
        QPainterPath clip;
        clip.addEllipse(square);
        g_.save();
        // Narrows the panel's clip to the disc, so the square picture and the dark fill both come
        // out round. The rings and the hub are drawn after the clip is taken off.
        g_.setClipPath(clip, Qt::IntersectClip);
        art(square, 0.0);
        if (disc == "vinyl") g_.fillRect(square, QColor(10, 10, 10, 200));
        g_.restore();
        // Without this the rings would be filled with whatever brush was set last, hiding the
        // picture.
        g_.setBrush(Qt::NoBrush);
        for (int ring = 1; ring < 6; ++ring) {
            g_.setPen(QPen(QColor(255, 255, 255, 26), 1));
            // Five rings, evenly spaced: for a disc 140 across the radii are 60, 50, 40, 30 and
            // 20.
            g_.drawEllipse(square.center(), s / 2 - ring * s / 14, s / 2 - ring * s / 14);
        }
        dot(square.center(), s * 0.09, p().bg_root);
        dot(square.center(), s * 0.03, p().border_light);
    }

    void track_info(const Json&, const Json& c, QRectF r) {
        // Each "break" among the items starts a new line, so title, break, artist makes two lines.
        // With no items there is one.
        int rows = 1;
        if (c.contains("items"))
            for (const auto& item : c["items"]) rows += item == "break" ? 1 : 0;
        const double line = r.height() / rows;
        for (int i = 0; i < rows; ++i) {
            // The half step puts each bar in the middle of its line. At height 80 with two lines
            // the centres are at 20 and 60.
            const double y = r.y() + line * (i + 0.5);
            // The first line is longer, brighter and thicker. Its thickness is capped at 10 and
            // the others at 7, and both shrink when the lines get low.
            text(r.x() + 10, y, r.width() * (i == 0 ? 0.45 : 0.3),
                 i == 0 ? p().text_bright : p().text_secondary,
                 i == 0 ? std::min(10.0, line * 0.35) : std::min(7.0, line * 0.3));
        }
    }

    void playback(const Json&, const Json& c, QRectF r) {
        // Without configured items it draws six buttons, with the third as play.
        const std::size_t count = c.contains("items") ? c["items"].size() : 6;
        const std::string align = text_of(c, "align", "left");
        // The spacing shrinks with a low panel: at height 30 it is 27, so six buttons take 162.
        // The width worked out from it is what centre and right alignment need before the first
        // button is placed.
        const double step = std::min(34.0, r.height() * 0.9);
        const double width = count * step;
        double x = align == "center"  ? r.center().x() - width / 2
                   : align == "right" ? r.right() - width - 8
                                      : r.x() + 8;
        const std::string highlight = text_of(c, "play_highlight", "circle");
        for (std::size_t i = 0; i < count; ++i, x += step) {
            const QPointF at(x + step / 2, r.center().y());
            const bool play = c.contains("items") ? c["items"][i] == "play" : i == 2;
            // With highlight "none" the play button becomes a dot like the others, only in the
            // accent colour. "square" gives a rounded square and any other name a circle.
            if (play && highlight != "none") {
                g_.setPen(Qt::NoPen);
                g_.setBrush(qc(p().accent));
                const double s = step * 0.42;
                if (highlight == "square")
                    g_.drawRoundedRect(QRectF(at.x() - s, at.y() - s, 2 * s, 2 * s), 4, 4);
                else
                    g_.drawEllipse(at, s, s);
                QPainterPath tri;
                // The triangle reaches further right than left, which brings its centre of area
                // close to the middle of the button.
                tri.moveTo(at.x() - s * 0.3, at.y() - s * 0.45);
                tri.lineTo(at.x() + s * 0.5, at.y());
                tri.lineTo(at.x() - s * 0.3, at.y() + s * 0.45);
                g_.fillPath(tri, qc(p().text_on_accent));
            } else {
                dot(at, step * 0.16, play ? p().accent : p().text_secondary);
            }
        }
    }

    void seek(const Json&, const Json& c, QRectF r) {
        // Both the thickness and the corner rounding come from the panel's configuration; the
        // played part uses the same values, so its left end lines up with the track.
        const double thick = number_of(c, "thickness", 6);
        // The 50 left free at each end hold the two time labels, each 30 wide and 10 in from the
        // panel's edge.
        const QRectF line(r.x() + 50, r.center().y() - thick / 2, r.width() - 100, thick);
        const double round = number_of(c, "rounding", 0);
        g_.setPen(Qt::NoPen);
        g_.setBrush(qc(p().bg_control_hover));
        g_.drawRoundedRect(line, round, round);
        g_.setBrush(qc(p().accent));
        // Playback is shown at 38 percent; the bright position mark below uses the same fraction
        // and is shifted by half its width, so the two must change together.
        g_.drawRoundedRect(QRectF(line.x(), line.y(), line.width() * 0.38, thick), round, round);
        g_.fillRect(QRectF(line.x() + line.width() * 0.38 - 1, r.y() + 4, 2, r.height() - 8),
                    qc(p().text_bright));
        text(r.x() + 10, r.center().y(), 30, p().text_dim, 5);
        text(r.right() - 40, r.center().y(), 30, p().text_dim, 5);
    }

    void volume(const Json&, const Json&, QRectF r) {
        dot(QPointF(r.x() + 16, r.center().y()), 5, p().text_secondary);
        // The track stops growing at 180, so a wide panel leaves the rest empty. The fill and the
        // knob both stand at 70 percent.
        const QRectF line(r.x() + 32, r.center().y() - 2, std::min(r.width() - 48, 180.0), 4);
        g_.fillRect(line, qc(p().bg_control_hover));
        g_.fillRect(QRectF(line.x(), line.y(), line.width() * 0.7, 4), qc(p().accent));
        dot(QPointF(line.x() + line.width() * 0.7, line.center().y()), 5, p().text_bright);
    }

    // Three short labels set from the right edge, 80 apart.
    void status(const Json&, const Json&, QRectF r) {
        for (int i = 0; i < 3; ++i)
            text(r.right() - 70 - i * 80, r.center().y(), 56, p().text_muted, 5);
    }

    // Draws a made-up spectrum in the configured style. Lines and blocks have their own branches
    // and any other style gets solid bars, with the same level formula behind all three.
    void spectrum(const Json&, const Json& c, QRectF r) {
        const std::string style = text_of(c, "style", "bars");
        const double bar = number_of(c, "bar_width", 3) + 2;
        const double gap = number_of(c, "bar_gap", 1);
        // With the defaults a bar is 5 wide and the gap 1, so a panel 400 wide holds 66 bars.
        const int count = static_cast<int>(r.width() / (bar + gap));
        QPainterPath line;
        for (int i = 0; i < count; ++i) {
            // Runs from 0 at the first bar to 1 at the last; the maximum avoids dividing by zero
            // when there is room for one bar.
            const double f = static_cast<double>(i) / std::max(1, count - 1);
            // A falling curve makes the left side tall, two sines add ripples and the random part
            // keeps bars uneven. The clamp keeps each bar visible and below the top of the panel.
            const double level =
                std::clamp(0.75 * std::exp(-2.2 * f) + 0.25 * std::sin(f * 19) * std::sin(f * 7) +
                               0.12 * unit(),
                           0.04, 0.95);
            const double h = (r.height() - 8) * level;
            const double x = r.x() + i * (bar + gap);
            if (style == "line") {
                const QPointF at(x, r.bottom() - 4 - h);
                // The first point starts the path and the rest extend it; the stroke is drawn
                // once, after the loop.
                i == 0 ? line.moveTo(at) : line.lineTo(at);
            } else if (style == "blocks") {
                const double cell = number_of(c, "block_height", 3) + 1;
                const double cgap = number_of(c, "block_gap", 1) + 1;
                // Stacks cells upwards from the base and stops before one would rise above the
                // bar's level, so bars end in whole blocks. The default cell is 4 high with a gap
                // of 2, a step of 6.
                for (double y = r.bottom() - 4 - cell; y > r.bottom() - 4 - h; y -= cell + cgap)
                    g_.fillRect(QRectF(x, y, bar, cell),
                                mix(p().accent, p().highlight, (r.bottom() - y) / r.height()));
            } else {
                // The gradient spans the whole panel, not the single bar, so a low bar stays near
                // the accent and a tall one reaches towards the highlight.
                QLinearGradient fill(0, r.bottom(), 0, r.top());
                fill.setColorAt(0, qc(p().accent));
                fill.setColorAt(1, qc(p().highlight));
                g_.fillRect(QRectF(x, r.bottom() - 4 - h, bar, h), fill);
            }
        }
        if (style == "line") {
            g_.setPen(QPen(qc(p().accent), 2));
            g_.setBrush(Qt::NoBrush);
            g_.drawPath(line);
        }
    }

    void waveform(const Json&, const Json&, QRectF r) {
        const double mid = r.center().y();
        // Columns 2 wide every 3, mirrored around the middle line. The half height stays between
        // 12 and 40 percent of the panel, so the shape never vanishes and never fills the panel.
        for (double x = r.x() + 4; x < r.right() - 4; x += 3) {
            const double f = (x - r.x()) / r.width();
            const double a = (r.height() * 0.4) *
                             (0.3 + 0.7 * std::abs(std::sin(f * 23)) * (0.5 + 0.5 * unit()));
            // The first 40 percent is in the accent colour, as the part already played.
            g_.fillRect(QRectF(x, mid - a, 2, 2 * a),
                        f < 0.4 ? qc(p().accent) : qc(p().text_faint));
        }
    }

    void meter(const Json&, const Json&, QRectF r) {
        // Two bars, at 30 and 60 percent of the height, filled to 60 and 70 percent so the
        // channels differ.
        for (int ch = 0; ch < 2; ++ch) {
            const QRectF bar(r.x() + 12, r.y() + r.height() * (0.3 + 0.3 * ch), r.width() - 24, 8);
            g_.fillRect(bar, qc(p().bg_control));
            g_.fillRect(QRectF(bar.x(), bar.y(), bar.width() * (0.6 + 0.1 * ch), 8),
                        qc(p().accent));
        }
    }

    void metadata(const Json&, const Json&, QRectF r) {
        double y = r.y() + 12;
        for (int i = 0; y < r.bottom(); ++i, y += 20) {
            text(r.x() + 10, y, 54, p().text_muted, 5);
            text(r.x() + 80, y, r.width() * (0.2 + 0.3 * unit()), p().text, 6);
        }
    }

    void lyrics(const Json&, const Json& c, QRectF r) {
        // Any alignment other than center starts the lines at the left margin.
        const bool centred = text_of(c, "align", "center") == "center";
        double y = r.y() + 18;
        for (int i = 0; y < r.bottom(); ++i, y += 22) {
            const double w = r.width() * (0.3 + 0.35 * unit());
            const double x = centred ? r.center().x() - w / 2 : r.x() + 14;
            // The fourth line is drawn brighter and thicker as the one being sung.
            text(x, y, w, i == 3 ? p().text_bright : p().text_faint, i == 3 ? 9 : 6);
        }
    }

    void biography(const Json&, const Json&, QRectF r) {
        const double head = std::min(140.0, r.height() * 0.35);
        QLinearGradient fill(r.topLeft(), QPointF(r.x(), r.y() + head));
        fill.setColorAt(0, mix(p().accent, p().bg_panel, 0.5));
        // The lower stop has alpha 0, so the header picture melts into the surface that
        // surface_body has already painted.
        fill.setColorAt(1, qc(p().bg_panel, 0.0));
        g_.fillRect(QRectF(r.x(), r.y(), r.width(), head), fill);
        dot(QPointF(r.x() + 50, r.y() + head - 10), 32, p().bg_control_hover);
        text(r.x() + 94, r.y() + head - 10, 120, p().text_bright, 10);
        double y = r.y() + head + 30;
        // The 28 taken off matches a margin of 14 on each side. In a very narrow panel the width
        // may drop below zero, which text() skips.
        for (; y < r.bottom(); y += 16)
            text(r.x() + 14, y, r.width() * (0.6 + 0.3 * unit()) - 28, p().text_secondary, 5);
    }

    void menu(const Json&, const Json&, QRectF r) {
        double x = r.x() + 10;
        for (int i = 0; i < 6 && x < r.right() - 30; ++i) {
            const double w = 26 + 18 * unit();
            text(x, r.center().y(), w, p().text, 6);
            x += w + 16;
        }
    }

    // Counts positions from the right edge, so the last item sits 14 in from it: three items are
    // at 62, 38 and 14. There is one button per configured item, or three without any.
    void buttons(const Json&, const Json& c, QRectF r) {
        const std::size_t count = c.contains("items") ? c["items"].size() : 3;
        const bool traffic = text_of(c, "style", "icons") == "traffic";
        for (std::size_t i = 0; i < count; ++i) {
            const QPointF at(r.right() - 14 - 24.0 * (count - 1 - i), r.center().y());
            if (traffic) {
                const QColor lights[] = {QColor(0xff, 0x5f, 0x57), QColor(0xfe, 0xbc, 0x2e),
                                         QColor(0x28, 0xc8, 0x40)};
                g_.setPen(Qt::NoPen);
                // The colour follows the position, not the item's name, and repeats after three.
                g_.setBrush(lights[i % 3]);
                g_.drawEllipse(at, 6, 6);
            } else {
                g_.setPen(QPen(qc(p().text_secondary), 1.5));
                g_.setBrush(Qt::NoBrush);
                g_.drawRect(QRectF(at.x() - 4, at.y() - 4, 8, 8));
            }
        }
    }

    void badge(const Json&, const Json&, QRectF r) {
        g_.setPen(Qt::NoPen);
        g_.setBrush(qc(p().accent));
        g_.drawRoundedRect(QRectF(r.center().x() - 14, r.center().y() - 9, 28, 18), 9, 9);
    }

    // A shader panel: a likeness of the pool shader it names.
    void shader(const Json&, const Json& c, QRectF r) {
        const std::string name = text_of(c, "name");
        // The picture has one pixel per layout pixel, and the painter's transform then scales it
        // with the rest of the window.
        const int w = static_cast<int>(r.width()), h = static_cast<int>(r.height());
        QImage img(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
        const QColor ink = qc(p().text_bright), paper = qc(p().bg_root);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                bool on;
                // One name has its own pattern; any other gives wavy two-colour bands.
                if (name == "Halftone Sun") {
                    // Both offsets are divided by the height, so the sun stays round in a wide
                    // panel. Brightness falls from 1 at the centre to 0 at 0.36 of the height.
                    const double dx = (x - w / 2.0) / h, dy = (y - h / 2.0) / h;
                    const double fall = std::clamp(1.0 - std::hypot(dx, dy) / 0.36, 0.0, 1.0);
                    const double cx = std::fmod(x, 10.0) - 5, cy = std::fmod(y, 10.0) - 5;
                    // Each 10 by 10 cell holds a dot. The square root makes its area follow the
                    // brightness: full brightness gives radius 5 and half gives about 3.5. At zero
                    // the strict comparison leaves no dot at all.
                    on = std::hypot(cx, cy) < 5 * std::sqrt(fall);
                } else {
                    // Sines bent by other sines give curved contours, and the threshold turns the
                    // smooth sum into flat areas of ink and paper.
                    const double v = std::sin(x * 0.045 + std::sin(y * 0.07) * 2.1) +
                                     std::sin(y * 0.05 + std::sin(x * 0.031) * 2.7) +
                                     0.6 * std::sin((x + y) * 0.11);
                    on = v > 0.2;
                }
                img.setPixelColor(x, y, on ? ink : paper);
            }
        }
        g_.drawImage(r.topLeft(), img);
    }

    QPainter& g_;
    const Look& look_;
    std::mt19937 rnd_;
};

// Resolves the package into a Look: first the palette with its overrides, then the appearance
// flags. Missing sections leave the defaults in place.
Look look_of(const Json& package, bool light) {
    Look look;
    zyv::design::OverrideMap overrides;
    const char* key = light ? "palette_light" : "palette_dark";
    // The key is checked first because operator[] on a constant JSON object must not be given a
    // missing key. Override entries that are not strings are passed over.
    if (package.contains(key) && package[key].is_object())
        for (const auto& [role, colour] : package[key].items())
            if (colour.is_string()) overrides[role] = colour.get<std::string>();
    look.p = zyv::design::apply_color_overrides(
        light ? zyv::design::light_palette() : zyv::design::dark_palette(), overrides);
    // The conditional mixes a reference with a temporary, so it yields a copy; binding that to a
    // const reference keeps it alive until the function returns.
    const Json& a = package.contains("appearance") ? package["appearance"] : Json::object();
    look.surface = number_of(a, "surface_opacity", 1.0);
    look.seams = flag_of(a, "seams", true);
    // Stored as a wish to hide the bar, kept as a wish to show it, hence the negation.
    look.menubar = !flag_of(a, "hide_menubar", false);
    look.decorations = flag_of(a, "os_decorations", true);
    look.rating_dots = flag_of(a, "rating_dots", false);
    look.art_theming = flag_of(a, "art_theming", false);
    if (a.contains("frame")) {
        look.rounding = number_of(a["frame"], "rounding", 0.0);
        look.padding = number_of(a["frame"], "padding", 0.0);
    }
    // The name is taken only when the shader is enabled, so an empty name later tells main to skip
    // the effect.
    if (package.contains("post_shader") && flag_of(package["post_shader"], "enabled", false))
        look.window_shader = text_of(package["post_shader"], "name");
    return look;
}

// What the cover backdrop shows behind translucent surfaces: soft light in
// the palette's accent over its root colour.
void backdrop(QPainter& g, const Look& look, QRectF r, double strength) {
    const Palette& p = look.p;
    // With art theming the two lights take the hues of the sketched covers instead of the
    // palette's roles.
    QColor first = qc(p.accent), other = qc(p.highlight);
    if (look.art_theming) {
        first = QColor::fromHsvF(0.04, 0.7, 0.9);
        other = QColor::fromHsvF(0.62, 0.65, 0.45);
    }
    g.fillRect(r, qc(p.bg_root));
    // The main light sits in the upper left and a weaker one in the lower right. Each fades to
    // alpha 0 at its radius, so the root colour shows through in between.
    QRadialGradient glow(QPointF(r.x() + r.width() * 0.3, r.y() + r.height() * 0.35),
                         r.width() * 0.6);
    first.setAlphaF(0.55 * strength);
    glow.setColorAt(0, first);
    first.setAlphaF(0.0);
    glow.setColorAt(1, first);
    g.fillRect(r, glow);
    QRadialGradient second(QPointF(r.x() + r.width() * 0.8, r.y() + r.height() * 0.8),
                           r.width() * 0.5);
    other.setAlphaF(0.45 * strength);
    second.setColorAt(0, other);
    other.setAlphaF(0.0);
    second.setColorAt(1, other);
    g.fillRect(r, second);
}

// The two window shaders of our packages, approximated on the finished picture.
void window_effect(QImage& image, const QRect& area, const std::string& shader, const Palette& p) {
    // Names other than the two handled here leave the image as it is. The area must lie within the
    // image: pixels are read and written by index, and the matrix lookup needs coordinates that
    // are not negative.
    if (shader == "Dither") {
        static const int bayer[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
        const QColor ink = qc(p.text_bright), paper = qc(p.bg_root);
        // Records which of the two colours is the lighter one, so bright areas stay bright in a
        // light palette too, where the text colour is the dark one.
        const bool light_ink = ink.lightness() > paper.lightness();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                const double luma = 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
                // Each matrix entry covers 2 by 2 pixels, so the pattern repeats every 8. Entries
                // 0 to 15 become thresholds from about 0.03 to 0.97: at brightness 0.5, entries 0
                // to 7 lie below it and half the cells turn bright.
                const double threshold = (bayer[((y / 2) % 4) * 4 + (x / 2) % 4] + 0.5) / 16.0;
                const bool bright = luma > threshold;
                image.setPixelColor(x, y, bright == light_ink ? ink : paper);
            }
        }
    } else if (shader == "Phosphor") {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            // Every third row is dimmed to 62 percent, which gives the scan lines.
            const double row = (y % 3 == 2) ? 0.62 : 1.0;
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                const double luma = 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
                // Keeps brightness and replaces hue with green. White becomes 0.25, 1.0, 0.45 on a
                // full row, where the green 1.1 is cut to 1.0, and about 0.16, 0.68, 0.28 on a
                // dimmed one.
                image.setPixelColor(x, y,
                                    QColor::fromRgbF(std::min(1.0, luma * 0.25 * row),
                                                     std::min(1.0, luma * 1.1 * row),
                                                     std::min(1.0, luma * 0.45 * row)));
            }
        }
    }
}

// Returns a pointer into the package, which must outlive it. The first layout with the primary
// name wins, and without a match the first in the list is used. Null means there are no layouts.
const Json* primary_layout(const Json& package) {
    const std::string primary = text_of(package, "primary_layout");
    if (!package.contains("layouts")) return nullptr;
    for (const auto& layout : package["layouts"])
        if (text_of(layout, "name") == primary) return &layout;
    return package["layouts"].empty() ? nullptr : &package["layouts"][0];
}

}  // namespace

// Returns 2 for a wrong argument count and 1 when there is nothing to draw or the picture cannot
// be written.
int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s package.json output.png dark|light width height\n",
                     argv[0]);
        return 2;
    }
    // Only shapes are drawn (no text), so no application object is needed.
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad JSON gives a discarded value. A file that could not be
    // opened leaves the text empty and ends the same way, so one check below covers both.
    const Json package = Json::parse(text.str(), nullptr, false);
    // Any word other than "light" selects the dark palette.
    const bool light = std::string(argv[3]) == "light";
    const int width = std::atoi(argv[4]), height = std::atoi(argv[5]);
    const Json* layout = package.is_discarded() ? nullptr : primary_layout(package);
    if (!layout || width <= 0 || height <= 0) {
        std::fprintf(stderr, "%s: no layout to draw\n", argv[1]);
        return 1;
    }
    const Look look = look_of(package, light);
    // The window grows by the strips above the layout, so the dock tree keeps its full stored size
    // whether or not the package shows them.
    const double lw = number_of((*layout)["size"], "width", 1280);
    const double lh = number_of((*layout)["size"], "height", 720);
    const double title = look.decorations ? 28 : 0;
    const double bar = look.menubar ? 30 : 0;

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    // The desktop the window sits on.
    QLinearGradient desk(0, 0, width, height);
    desk.setColorAt(0, mix(look.p.bg_root, look.p.accent, 0.28));
    desk.setColorAt(1, mix(look.p.bg_root, look.p.highlight, 0.12));
    g.fillRect(image.rect(), desk);

    const double margin = 48;
    // The tighter direction decides, with a cap of 1.15 so a small layout is not blown up. For
    // 1280 by 720 with both strips on an image of 1600 by 900, the width allows 1.175 and the
    // height 804 / 778 = 1.033, so 1.033 is used and the window touches the top and bottom
    // margins.
    const double scale =
        std::min({(width - 2 * margin) / lw, (height - 2 * margin) / (lh + title + bar), 1.15});
    const QSizeF window(lw * scale, (lh + title + bar) * scale);
    const QRectF frame((width - window.width()) / 2, (height - window.height()) / 2, window.width(),
                       window.height());
    // A soft shadow under the window.
    for (int i = 12; i > 0; --i) {
        // Twelve faint layers overlap, so the shadow is densest near the window and thins out
        // outwards. The shift of 6 makes it reach 18 below the window but just 6 above.
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0, 0, 0, 7));
        g.drawRoundedRect(frame.adjusted(-i, -i + 6, i, i + 6), 10 + i, 10 + i);
    }
    g.save();
    QPainterPath clip;
    clip.addRoundedRect(frame, 8, 8);
    // The clip is set in image pixels, so it must come before the transform. After translate and
    // scale, everything is drawn in layout pixels with the window's corner at the origin.
    g.setClipPath(clip);
    g.translate(frame.topLeft());
    g.scale(scale, scale);
    // Lies under all the strips and panels and shows where they are translucent. Opaque surfaces
    // leave a strength of 0.4, fully transparent ones 1.0.
    backdrop(g, look, QRectF(0, 0, lw, lh + title + bar), 1.0 - 0.6 * look.surface);
    double top = 0;
    if (look.decorations) {
        g.fillRect(QRectF(0, 0, lw, title), mix(look.p.bg_menubar, look.p.bg_root, 0.5));
        for (int i = 0; i < 3; ++i)
            g.fillRect(QRectF(lw - 22 - i * 26, 10, 9, 9), qc(look.p.text_dim));
        top += title;
    }
    // The fixed seed makes the picture repeatable from run to run.
    Sketch sketch(g, look, 7);
    if (look.menubar) {
        g.fillRect(QRectF(0, top, lw, bar), qc(look.p.bg_menubar, std::max(0.7, look.surface)));
        double x = 12;
        // The menu words have a generator of their own, so showing or hiding the bar does not
        // shift the random values used by the panels.
        std::mt19937 words(3);
        for (int i = 0; i < 6; ++i) {
            const double w = 28 + (words() % 18);
            g.setPen(Qt::NoPen);
            g.setBrush(qc(look.p.text));
            g.drawRoundedRect(QRectF(x, top + bar / 2 - 3, w, 6), 3, 3);
            x += w + 18;
        }
        top += bar;
    }
    // By now top holds the height of the strips actually drawn, so the tree starts right below
    // them.
    sketch.node((*layout)["dump"]["center"], QRectF(0, top, lw, lh));
    g.restore();
    // Painting has to end before the effect changes the image's pixels directly.
    g.end();
    // The frame has fractional edges, so it is widened to whole pixels and then cut to the image,
    // which gives window_effect the bounds it needs.
    if (!look.window_shader.empty())
        window_effect(image, frame.toAlignedRect().intersected(image.rect()), look.window_shader,
                      look.p);
    // The desktop has filled the whole image, so nothing is lost by dropping the alpha channel.
    // For PNG a low quality value means stronger compression, not a worse picture.
    if (!image.convertToFormat(QImage::Format_RGB32)
             .save(QString::fromLocal8Bit(argv[2]), "PNG", 9)) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
