// The album shelf's frames: each tick steps the motion and the lights,
// asks for the disc and look images the covers in view need, and lays out
// the scene (covers, reflections, glow) and the caption under the centre.
#include <algorithm>
#include <cmath>

#include "core/store/live_settings.h"
#include "library/projection/row_view.h"
#include "panels/art/art_panel.h"
#include "panels/art/shelf_looks.h"
#include "panels/grid/wall_texts.h"
#include "services/catalogue/library.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels::art {

namespace {

// The name returned goes into both the cache key and the make_look() call of look_of(). `left`
// matters only on a vertical shelf, where covers are mirrored to both sides.
const char* look_kind_mirror(bool vertical, bool left) {
    return !vertical ? "mirror-below" : left ? "mirror-left" : "mirror-right";
}

}  // namespace

// A null image means there is no art path or the thumbnail is not ready yet. Nothing here waits: a
// change signalled by the thumbs service queues another frame, which asks again. An injected
// deps_.cover takes the place of that service.
QImage ArtPanel::cover_image(std::size_t album) {
    const auto path = album_art_path(album);
    if (!path) return {};
    if (deps_.cover) return deps_.cover(*path);
    if (!context_.thumbs) return {};
    const auto look = context_.thumbs->thumbnail(*path);
    if (look.state == services::ThumbLookup::State::Ready && look.picture)
        return look.picture->image;
    return {};
}

// Returns the cached look, or a null image while it is being made. The job starts only when
// begin() accepts the key. landing_ later files the result under that key and queues a frame, so
// callers must cope with null and will be asked to draw again.
QImage ArtPanel::look_of(const std::string& kind, const std::string& base, const QImage& from) {
    if (from.isNull()) return {};
    const std::string key = look_key(kind, base);
    if (auto hit = looks_.get(key)) return *hit;
    if (looks_.begin(key))
        discs::build_look_job(
            key, from, [kind](const QImage& image) { return make_look(kind, image); }, landing_,
            deps_.run);
    return {};
}

// The steps depend on each other: motion first, because the discs, the draw order, the hits and
// the scene all read the new position, then the lights, because build_scene() draws with their
// eased levels.
void ArtPanel::frame() {
    const ArtConfig& c = config();
    query_dirty_ = false;
    const ShelfFrame f = shelf_frame(c, shelf_width_, shelf_height_);
    const auto now = clock_->now();
    const double dt = std::chrono::duration<double>(now - last_frame_).count();
    last_frame_ = now;
    const float e = ease_factor(dt);
    const std::size_t n = albums_.size();
    const bool held = gesture_.drag_is_pressed();
    // The time fed to a fling is capped, so after a stall of 0.4 s it advances as if 0.05 s had
    // passed and does not leap. A held pointer stops the fling altogether.
    const auto fling = held ? std::nullopt : gesture_.gesture_fling_step(float(std::min(dt, 0.05)));
    const MotionStep step = step_motion(motion_, n, e, held, fling, f.drag, centred_);
    bool moving = step.moving;
    // select_album() queues another frame, which works from in here because request_render()
    // cleared its flag before calling frame().
    if (step.settle) select_album(*step.settle);

    const int v = visible_count(c);
    if (c.disc_style != DiscStyle::off && n > 0) {
        // The window reaches four covers further than `v` on both sides. With v = 5, mid = 10 and
        // 100 albums it is 1 to 19; with 12 albums it ends at 11.
        const long mid = std::max(round_index(motion_.position), 0L);
        const long lo = std::max(mid - (v + 4), 0L);
        const long hi = std::min(mid + v + 4, long(n) - 1);
        std::vector<long> window;
        for (long i = lo; i <= hi; ++i) window.push_back(i);
        // Nearest to the centre goes first, so the discs most in view are started first: 10, 9,
        // 11, 8, 12 and so on.
        std::stable_sort(window.begin(), window.end(),
                         [mid](long a, long b) { return std::labs(a - mid) < std::labs(b - mid); });
        for (const long i : window) {
            const auto path = album_art_path(std::size_t(i));
            if (!path) continue;
            const QImage cover = cover_image(std::size_t(i));
            if (cover.isNull() || discs_.get(*path)) continue;
            if (discs_.begin(*path))
                discs::build_disc_image_job(*path, cover, c.disc_style, landing_, deps_.run);
        }
    }

    const auto order = draw_order(motion_.position, n, v);
    // lit_ gathers the albums whose light may still have to move. One that scrolls out of view
    // stays in the set until its light reaches the target, so it does not freeze half dimmed.
    lit_.insert(order.begin(), order.end());
    const LightRule rule = light_rule(c, playing_);
    for (auto it = lit_.begin(); it != lit_.end();) {
        const std::size_t i = *it;
        // An album without a light has not been drawn yet. build_scene() gives it the target level
        // at once, so a new cover does not fade in from some other level.
        if (i >= n || !albums_[i].light) {
            it = lit_.erase(it);
            continue;
        }
        const float target = light_target(rule, i == hovered_ || i == playing_album_);
        if (ease_light(*albums_[i].light, target, e)) {
            moving = true;
            ++it;
        } else {
            it = lit_.erase(it);
        }
    }
    // Made from the same order and position as the scene, so pointer hits match what is drawn.
    // hover() and release() use this list until the next frame.
    hits_ = shelf_hits(c, order, motion_.position, f);
    build_scene(f, order);
    update_caption(f);
    animating_ = moving;
    Q_EMIT shelfChanged();
}

void ArtPanel::build_scene(const ShelfFrame& f, const std::vector<std::size_t>& order) {
    const ArtConfig& c = config();
    ShelfScene s;
    s.width = f.width;
    // Before the shelf has been laid out its height is 0, so the height is then taken from the
    // frame plus 40.
    s.height = shelf_height_ > 0 ? shelf_height_ : f.height + 40;
    s.vertical = c.vertical;
    s.shadow = c.shadow;
    s.side = f.side;
    if (c.glow) s.glow = QPointF(f.cx, f.cy);
    const LightRule rule = light_rule(c, playing_);
    const bool discs = c.disc_style != DiscStyle::off;
    const std::string blank = blank_disc_key(c.disc_style);
    QImage blank_disc;
    if (discs) {
        // The blank disc is built once per style key and shared by albums that have no disc of
        // their own. Until it lands, blank_disc stays null.
        if (auto hit = discs_.get(blank))
            blank_disc = *hit;
        else if (discs_.begin(blank))
            discs::build_disc_image_job(blank, blank_cover(), c.disc_style, landing_, deps_.run);
    }
    for (const std::size_t i : order) {
        // Signed distance from the centre in covers: at position 3.25, album 4 has o = 0.75 and
        // album 3 has -0.25.
        const float o = float(i) - motion_.position;
        const auto path = album_art_path(i);
        const QImage cover = cover_image(i);
        QImage disc;
        std::string base = path.value_or("");
        if (discs) {
            if (path && !cover.isNull())
                if (auto hit = discs_.get(*path)) disc = *hit;
            if (!disc.isNull()) {
                // The prefix keeps looks made from the disc apart from looks made from the flat
                // cover of the same path.
                base = "disc:" + base;
            } else if (!blank_disc.isNull()) {
                disc = blank_disc;
                base = blank;
            }
            // Else the cover stands in under its own name: looks made under
            // the blank disc's name serve every album that has no cover.
        }
        const bool exempt = i == hovered_ || i == playing_album_;
        const bool grey = grey_flag(rule, exempt);
        const SlotLook slot = slot_look(c, o, f.side, f.cx, f.cy);
        ShelfAlbum& album = albums_[i];
        const float target = light_target(rule, exempt);
        const bool had_light = album.light.has_value();
        const float level = had_light ? *album.light : target;

        // The picture shown: the disc, else the cover cut to its centred
        // square; the grey look once made (the colour one stands in until).
        QImage shown = !disc.isNull() ? disc : cover;
        QRectF source;
        if (!shown.isNull()) {
            // A cover of 600 by 400 gives side 400 and the source (100, 0, 400, 400). A disc image
            // is used whole.
            const qreal side = std::min(shown.width(), shown.height());
            source = disc.isNull() ? QRectF((shown.width() - side) / 2, (shown.height() - side) / 2,
                                            side, side)
                                   : QRectF(0, 0, shown.width(), shown.height());
            if (grey) {
                const QImage g = look_of("grey", base, shown);
                if (!g.isNull()) shown = g;
            }
        }

        if (c.reflection && !shown.isNull()) {
            const CoverQuad q =
                c.perspective ? cover_quad(c, o, f.side, f.cx, f.cy) : slot_quad(slot);
            // The stretch along the shelf where the reflection may show. It stays wide open for
            // the centre cover. Further out it ends at the edge of the neighbour one step nearer
            // the centre: for o = 2 that is the cover at o = 1, whose largest coordinate becomes
            // `lo`.
            float lo = -1e9f, hi = 1e9f;
            if (std::fabs(o) > 0.5f) {
                const CoverQuad near = cover_quad(c, o > 0 ? o - 1 : o + 1, f.side, f.cx, f.cy);
                float mn = 1e9f, mx = -1e9f;
                for (const QuadPoint& p : near) {
                    const float a = c.vertical ? p.y : p.x;
                    mn = std::min(mn, a);
                    mx = std::max(mx, a);
                }
                if (o > 0)
                    lo = mx;
                else
                    hi = mn;
            }
            const float opacity = slot.opacity * level * 0.45f;
            const float veil = veil_step(slot.shade);
            const auto piece = [&](const char* kind, CoverQuad quad) {
                float mn = 1e9f, mx = -1e9f;
                for (const QuadPoint& p : quad) {
                    const float along = c.vertical ? p.y : p.x;
                    mn = std::min(mn, along);
                    mx = std::max(mx, along);
                }
                // A piece that lies wholly outside the open stretch is dropped before look_of(),
                // so no image is made for it.
                if (std::min(mx, hi) - std::max(mn, lo) <= 0) return;
                const QImage img = look_of(std::string(grey ? "grey+" : "") + kind, base,
                                           shown.copy(source.toRect()));
                if (img.isNull()) return;
                s.reflections.push_back({img, quad, opacity, veil, lo, hi});
            };
            const auto towards = [](QuadPoint a, QuadPoint b) {
                return QuadPoint{a.x + (b.x - a.x) * kReflectionReach,
                                 a.y + (b.y - a.y) * kReflectionReach};
            };
            if (!c.vertical) {
                const QuadPoint a{q[3].x, q[3].y + 2}, b{q[2].x, q[2].y + 2};
                // The far edge is the upper corner mirrored across the lower one. With q[1].y =
                // 100 and q[2].y = 300, the near edge lies at 302 and the full mirror at 502;
                // towards() then keeps only the kReflectionReach part of that span.
                const QuadPoint fb{q[2].x, 2 * q[2].y - q[1].y + 2};
                const QuadPoint fa{q[3].x, 2 * q[3].y - q[0].y + 2};
                piece(look_kind_mirror(false, false), {a, b, towards(b, fb), towards(a, fa)});
            } else {
                // A vertical shelf gets one piece on each side. With q[0].x = 100 and q[1].x =
                // 300, the left piece starts at 98 and its full mirror would end at -102. The
                // points keep the corner order of the cover's own quad.
                const QuadPoint n0{q[0].x - 2, q[0].y}, n3{q[3].x - 2, q[3].y};
                const QuadPoint f0{2 * q[0].x - q[1].x - 2, q[0].y};
                const QuadPoint f3{2 * q[3].x - q[2].x - 2, q[3].y};
                piece(look_kind_mirror(true, true), {towards(n0, f0), n0, n3, towards(n3, f3)});
                const QuadPoint m1{q[1].x + 2, q[1].y}, m2{q[2].x + 2, q[2].y};
                const QuadPoint g1{2 * q[1].x - q[0].x + 2, q[1].y};
                const QuadPoint g2{2 * q[2].x - q[3].x + 2, q[2].y};
                piece(look_kind_mirror(true, false), {m1, towards(m1, g1), towards(m2, g2), m2});
            }
        }

        // From now on the album has a light of its own, and later frames ease it instead of
        // setting it.
        if (!had_light) album.light = target;
        SceneCover cv;
        cv.album = i;
        cv.turned = c.perspective;
        cv.quad = c.perspective ? cover_quad(c, o, f.side, f.cx, f.cy) : slot_quad(slot);
        cv.disc = !disc.isNull();
        // `rounding` is a percentage of half a side, hence 200: a side of 200 with rounding 10
        // gives a radius of 10, and rounding 100 gives 100, a full circle. Turned covers get no
        // rounding.
        cv.radius = cv.turned ? 0 : cv.disc ? slot.side / 2 : slot.side * c.rounding / 200;
        cv.image = shown;
        // The crop was measured in the cover's pixels, so a grey look of another size is drawn
        // whole instead.
        cv.source = grey && shown.size() != cover.size() && disc.isNull()
                        ? QRectF(0, 0, shown.width(), shown.height())
                        : source;
        cv.opacity = level * slot.opacity;
        cv.veil = cover_veil(1 - slot.shade, slot.turn);
        // Only the cover within half a step of the centre can carry the ring, and only while it is
        // marked.
        cv.ring = std::fabs(o) < 0.5f && marked_.count(i);
        s.covers.push_back(std::move(cv));
    }
    scene_ = std::move(s);
}

// The lines are cleared first, so an empty shelf or a library without a projection leaves no stale
// caption.
void ArtPanel::update_caption(const ShelfFrame& f) {
    for (QString* line : {caption_, caption_reading_}) {
        line[0].clear();
        line[1].clear();
    }
    const long k = std::max(round_index(motion_.position), 0L);
    if (std::size_t(k) < albums_.size() && context_.library) {
        const auto p = context_.library->projection();
        const std::uint32_t first = albums_[std::size_t(k)].first;
        if (p && first < rows_->size()) {
            const auto row = zyv::library::track_row(*p, (*rows_)[first]);
            const bool readings = core::show_readings();
            caption_[0] = grid::wall_text(row.album);
            caption_reading_[0] = grid::wall_reading(row.album, row.album_sort, readings);
            // Name and sort name must come from the same field, or the reading would belong to
            // another artist. The track's artist serves when the album artist is empty.
            const bool own = !row.album_artist.empty();
            const auto artist = own ? row.album_artist : row.artist;
            caption_[1] = grid::wall_text(artist);
            caption_reading_[1] = grid::wall_reading(
                artist, own ? row.album_artist_sort : row.artist_sort, readings);
        }
    }
    caption_top_ = f.cy + f.side / 2 + 8;
}

}  // namespace zyv::panels::art
