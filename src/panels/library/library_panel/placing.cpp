// The library panel's geometry: cell texts, row heights, scrolling,
// following the playing row, and the pool slots the view draws.
#include "panels/library/library_panel.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "core/store/live_settings.h"
#include "design/state/design_state.h"
#include "i18n/messages.h"
#include "library/projection/row_view.h"
#include "library/store/track_queries.h"
#include "panel_api/group_head/album_heads.h"
#include "panel_api/group_head/group_head.h"
#include "panel_api/group_head/head_values.h"
#include "panel_kit/text/qt_text.h"
#include "panels/library/library_panel/panel_shared.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels::library {

using columns::GroupBy;
using columns::Headers;
using detail::lines_for;
using panel_kit::qt_text;
using K = ViewEntry::Kind;

// The playing track's group, when it is collapsed, is opened first; true
// when that started a reload.
static bool open_playing_group(LibraryPanel& panel, const TrackTable& table) {
    if (!table.playing_group || *table.playing_group >= table.view.groups.size()) return false;
    const auto& g = table.view.groups[*table.playing_group];
    if (!panel.set_group_collapsed(g.key, false)) return false;
    panel.rerun_query();
    panel.config_changed();
    return true;
}

void LibraryPanel::follow_step() {
    if (open_playing_group(*this, table_)) {
        pending_follow_ = true;
        return;
    }
    last_followed_ = table_.playing_row;
    if (!table_.playing_row) return;
    if (config().smooth_follow)
        glide_to(*table_.playing_row);
    else
        scroll_row_to_centre(*table_.playing_row);
}

void LibraryPanel::glide_to(std::size_t row) {
    glide_target_ = row;
    Q_EMIT glide_changed();
}

void LibraryPanel::glideFrame(double dt) {
    if (!glide_target_) return;
    const auto& g = table_.row_geometry();
    if (*glide_target_ >= g.size() || viewport_ <= 0) {
        // The row has gone, or there is no view to glide in.
        if (*glide_target_ >= g.size()) {
            glide_target_.reset();
            Q_EMIT glide_changed();
        }
        return;
    }
    const double wanted = scroll_offset_to_centre(g.top(*glide_target_), g.height(*glide_target_),
                                                  viewport_, g.total() - viewport_);
    auto [next, going] = smooth_scroll_step(offset_, wanted, dt);
    offset_ = next;
    if (!going) {
        glide_target_.reset();
        Q_EMIT glide_changed();
    }
    place_rows();
}

void LibraryPanel::jump_to_playing() {
    if (open_playing_group(*this, table_)) {
        pending_jump_ = true;
        return;
    }
    if (table_.playing_row) {
        nav_.move_to(*table_.playing_row, false);
        place_rows();
    }
}

void LibraryPanel::set_follow_playing(bool on) {
    if (on == config().follow_playing) return;
    edit_config([&](LibraryConfig& c) { c.follow_playing = on; });
    if (on) follow_step();
    config_changed();
}

CellInputs LibraryPanel::cell_inputs() const {
    CellInputs in;
    in.compact_plays = config().compact_plays;
    in.show_readings = core::show_readings();
    in.album_gain = core::live_replaygain_mode() == core::GainModeSetting::album;
    in.clock = const_cast<TableClock&>(clock_).read(
        std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::steady_clock::now().time_since_epoch())
            .count());
    in.similarity = table_.similarity.get();
    return in;
}

CellText LibraryPanel::cell(std::size_t entry, std::size_t column) const {
    return cell(entry, column, cell_inputs());
}

CellText LibraryPanel::cell(std::size_t entry, std::size_t column, CellInputs in) const {
    if (column >= table_.columns.size() || !projection_current()) return {};
    const auto& list = table_.entries();
    if (entry >= list.size() || list[entry].kind != K::Track) return {};
    in.playing = table_.playing_row == entry;
    return track_cell_text(*table_.projection, list[entry].value, table_.columns[column].key, in);
}

void LibraryPanel::rebuild_heights() {
    RowHeights h;
    h.track = looks_.row_height + looks_.row_spacing;
    h.head = looks_.head_height;
    h.gap_above = looks_.header_gap_above;
    h.gap_below = looks_.header_gap_below;
    h.lines = lines_for(config().headers, drawn_line_count());
    h.scale = text_scale();
    table_.heights = h;
}

double LibraryPanel::text_scale() const {
    if (text_scale_) return *text_scale_;
    // Until the view reports its own: the application's text scale and the
    // panel's font scale.
    float scale = config().chrome.theme.font_scale.value_or(1.f);
    if (!std::isfinite(scale)) scale = 1;
    return double(design::text_scale()) * std::clamp(scale, 0.75f, 1.5f);
}

void LibraryPanel::set_text_scale(double scale) {
    if (!std::isfinite(scale) || scale <= 0 || text_scale_ == scale) return;
    text_scale_ = scale;
    rebuild_heights();
    Q_EMIT rows_changed();
    place_rows();
}

QVariantList LibraryPanel::stripe_fill_qml() const {
    QVariantList out;
    if (!config().stripes || table_.entries().empty()) return out;
    const auto& g = const_cast<TrackTable&>(table_).row_geometry();
    for (const auto& band :
         stripe_fill(g, offset_, viewport_, table_.heights.track * table_.heights.scale))
        out.push_back(
            QVariantMap{{QStringLiteral("y"), band.y}, {QStringLiteral("height"), band.height}});
    return out;
}

double LibraryPanel::content_height() const {
    return const_cast<TrackTable&>(table_).row_geometry().total();
}

void LibraryPanel::setViewport(double offset, double height) {
    const double max = std::max(0.0, content_height() - height);
    offset_ = std::clamp(std::isfinite(offset) ? offset : 0.0, 0.0, max);
    viewport_ = height;
    place_rows();
}

void LibraryPanel::scrollBy(double delta) {
    setViewport(offset_ + delta, viewport_);
    if (config().resume_playing) idle_timer_.start();
}

std::vector<std::optional<std::string>> cover_paths_of(services::Library* library,
                                                       const std::vector<TrackId>& ids) {
    std::vector<std::optional<std::string>> out(ids.size());
    auto* store = library ? library->store() : nullptr;
    if (!store) return out;
    // By id: the store leaves out the ids it does not hold.
    auto paths = zyv::library::track_path(*store, ids);
    if (!paths) return out;
    for (std::size_t k = 0; k < ids.size(); ++k)
        if (auto it = paths->find(ids[k]); it != paths->end() && !it->second.empty())
            out[k] = it->second;
    return out;
}

double LibraryPanel::content_width() const {
    double w = 0;
    for (const auto& c : table_.columns) w += c.width;
    return w;
}

int LibraryPanel::column_of(std::string_view key) const {
    for (std::size_t c = 0; c < table_.columns.size(); ++c)
        if (table_.columns[c].key == key) return int(c);
    return -1;
}

int LibraryPanel::favourite_column() const {
    return column_of("favourite");
}

int LibraryPanel::cover_column() const {
    return column_of("cover");
}

int LibraryPanel::rating_column() const {
    return column_of("rating");
}

void LibraryPanel::setViewportWidth(double width) {
    if (!std::isfinite(width) || width < 0) return;
    const bool resized = width != viewport_width_;
    viewport_width_ = width;
    if (fit_columns_ && resized && width > 0) {
        const auto before = table_.columns;
        fit_default_columns();
        if (table_.columns != before) {
            rebuild_columns();
            config_changed();
        }
    }
    clamp_scroll_x();
}

// The width that shows a head's label whole between the cell's 8 px
// margins, in the header's small text; 0 without a display to measure on.
static float head_label_width(const std::string& label, double scale) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0;
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, int(std::lround(16 * 0.875 * scale))));
    const double advance = QFontMetricsF(font).horizontalAdvance(QString::fromStdString(label));
    // A pixel over the advance, so rounding in the layout never elides it.
    return float(std::ceil(advance + 16 * scale)) + 1;
}

void LibraryPanel::fit_default_columns() {
    if (viewport_width_ <= 0) return;
    // The names give way, in the shares their default widths have, so that
    // every default column shows in the panel; never below a width that
    // still reads a name's start, nor below its head's label whole (a
    // language with longer words keeps "アーティスト", not "アー…").
    constexpr float kLeast = 72;
    const auto names = [](const columns::HeaderColumn& c) {
        return c.key == "title" || c.key == "artist" || c.key == "album";
    };
    float fixed = 0, flexible = 0;
    for (auto& c : table_.columns) {
        if (names(c))
            if (const auto* entry = columns::find_library_column(c.key)) c.width = entry->width;
        (names(c) ? flexible : fixed) += c.width;
    }
    const float room = float(viewport_width_) - fixed;
    if (flexible <= 0 || room >= flexible) return;
    // A name whose share falls short of its least keeps the least, and the
    // others share what is left, so the figures stay in the panel as long
    // as the leasts allow.
    const double scale = text_scale();
    std::vector<float> least(table_.columns.size(), 0);
    std::vector<bool> held(table_.columns.size(), false);
    for (std::size_t i = 0; i < table_.columns.size(); ++i) {
        const auto& c = table_.columns[i];
        if (names(c))
            least[i] = std::max(kLeast, std::min(c.width, head_label_width(c.label, scale)));
    }
    float left = room, sharing = flexible;
    for (bool moved = true; moved && sharing > 0;) {
        moved = false;
        const float share = std::max(0.f, left) / sharing;
        for (std::size_t i = 0; i < table_.columns.size(); ++i) {
            const auto& c = table_.columns[i];
            if (!names(c) || held[i] || std::floor(c.width * share) >= least[i]) continue;
            held[i] = true;
            moved = true;
            left -= least[i];
            sharing -= c.width;
        }
    }
    const float share = sharing > 0 ? std::max(0.f, left) / sharing : 0;
    for (std::size_t i = 0; i < table_.columns.size(); ++i) {
        auto& c = table_.columns[i];
        if (names(c)) c.width = held[i] ? least[i] : std::floor(c.width * share);
    }
}

void LibraryPanel::scrollXBy(double delta) {
    if (!std::isfinite(delta)) return;
    const double before = scroll_x_;
    scroll_x_ += delta;
    clamp_scroll_x(before);
    if (scroll_x_ != before && config().resume_playing) idle_timer_.start();
}

void LibraryPanel::clamp_scroll_x(std::optional<double> before) {
    const double was = before.value_or(scroll_x_);
    scroll_x_ = std::clamp(scroll_x_, 0.0, std::max(0.0, content_width() - viewport_width_));
    if (scroll_x_ != was) Q_EMIT scroll_x_changed();
}

void LibraryPanel::scroll_to_row(std::size_t row) {
    // Into view with the least movement: a row already shown stays put.
    const auto& g = table_.row_geometry();
    if (row >= g.size()) return;
    const double top = g.top(row);
    const double bottom = top + g.height(row);
    if (top < offset_)
        offset_ = top;
    else if (viewport_ > 0 && bottom > offset_ + viewport_)
        offset_ = bottom - viewport_;
    else
        return;
    place_rows();
}

void LibraryPanel::scroll_row_to_top(std::size_t row) {
    const auto& g = table_.row_geometry();
    if (row >= g.size()) return;
    offset_ = g.top(row);
    if (viewport_ > 0) offset_ = std::min(offset_, std::max(0.0, g.total() - viewport_));
    place_rows();
}

void LibraryPanel::scroll_row_to_centre(std::size_t row) {
    const auto& g = table_.row_geometry();
    if (row >= g.size()) return;
    const double wanted = g.top(row) - (viewport_ - g.height(row)) / 2;
    offset_ = std::clamp(wanted, 0.0, std::max(0.0, g.total() - viewport_));
    place_rows();
}

void LibraryPanel::place_rows() {
    const auto& g = table_.row_geometry();
    // Rows that shrank leave no blank space under the last one.
    offset_ = std::clamp(offset_, 0.0, std::max(0.0, g.total() - viewport_));
    const std::size_t pool_before = pool_.slots();
    auto placed = pool_.place(g, offset_, viewport_);
    const auto& list = table_.entries();
    // One path lookup for the page's covers, only when a cover column shows.
    if (shown_columns_.count("cover") && context_.library && projection_current()) {
        std::vector<TrackId> page;
        for (const auto& p : placed)
            if (auto id = table_.entry_track(p.entry)) page.push_back(*id);
        QPointer<services::Library> lib = context_.library;
        table_.cover_paths.fill_page(
            page, [lib](const std::vector<TrackId>& ids) { return cover_paths_of(lib, ids); });
    }
    // The keys are made once: a key made from its text for every row of every
    // frame cost an allocation and a decoding each.
    static const struct {
        QString entry = QStringLiteral("entry"), height = QStringLiteral("height"),
                kind = QStringLiteral("kind"), line = QStringLiteral("line"),
                selected = QStringLiteral("selected"), playing = QStringLiteral("playing"),
                stripe = QStringLiteral("stripe"), cells = QStringLiteral("cells"),
                text = QStringLiteral("text"), color = QStringLiteral("color"),
                mark = QStringLiteral("mark"), track = QStringLiteral("track"),
                rating = QStringLiteral("rating"), collapsed = QStringLiteral("collapsed"),
                group = QStringLiteral("group"), first = QStringLiteral("first"),
                head = QStringLiteral("head"), band_top = QStringLiteral("bandTop"),
                band_height = QStringLiteral("bandHeight"), tinted = QStringLiteral("tinted"),
                tile = QStringLiteral("tile"), content_left = QStringLiteral("contentLeft"),
                head_rem = QStringLiteral("headRem"), chevron = QStringLiteral("chevron"),
                head_art = QStringLiteral("headArt"), favourite = QStringLiteral("favourite"),
                cover = QStringLiteral("cover"), pending = QStringLiteral("pending");
    } key;
    QVariantList slots;
    slots.reserve(int(pool_.slots()));
    for (std::size_t s = 0; s < pool_.slots(); ++s) slots.push_back(QVariant());
    std::vector<double> ys(pool_.slots(), 0.0);
    const auto& sel = nav_.selection();
    const CellInputs inputs = cell_inputs();
    const bool tile_shown = head_tile_shown();
    const bool covers = shown_columns_.count("cover") > 0;
    const double content_left = head_content_left();
    const double head_rem = looks_.head_text / 16;
    for (const auto& p : placed) {
        const auto& e = list[p.entry];
        QVariantMap row;
        row[key.entry] = int(p.entry);
        ys[p.slot] = p.y;
        row[key.height] = p.height;
        row[key.kind] = int(e.kind);
        row[key.line] = int(e.line);
        row[key.selected] = sel.count(p.entry) > 0;
        row[key.playing] = table_.playing_row == p.entry;
        // The item about to play: its title waits behind a spinner.
        if (table_.pending_row == p.entry) row[key.pending] = true;
        row[key.stripe] = (p.entry % 2) == 1;
        if (e.kind == K::Track) {
            QVariantList cells;
            cells.reserve(int(table_.columns.size()));
            for (std::size_t c = 0; c < table_.columns.size(); ++c) {
                auto text = cell(p.entry, c, inputs);
                QVariantMap m;
                m[key.text] = qt_text(text.reading.empty() ? text.text
                                                           : text.text + " (" + text.reading + ")");
                m[key.color] = qt_text(text.color);
                if (!text.mark.empty()) m[key.mark] = qt_text(text.mark);
                cells.push_back(std::move(m));
            }
            row[key.cells] = std::move(cells);
            // What the rating control of the row shows and writes to.
            if (auto id = table_.entry_track(p.entry); id && projection_current()) {
                row[key.track] = qlonglong(*id);
                row[key.rating] = int(zyv::library::track_row(*table_.projection, e.value).rating);
                row[key.favourite] = table_.favourites.count(*id) > 0;
                // The cover cell's thumbnail, once the service has it.
                if (covers && context_.thumbs)
                    if (auto path = table_.cover_paths.path(*id); path && !path->empty())
                        if (auto look = context_.thumbs->thumbnail(*path); look.picture)
                            row[key.cover] = look.picture->image;
            }
        } else if (e.kind == K::Disc) {
            row[key.text] = qt_text(i18n::tr("library-disc", {{"number", std::int64_t(e.value)}}));
        } else if (e.value < table_.view.groups.size()) {
            const auto& g = table_.view.groups[e.value];
            row[key.selected] = sel.count(p.entry - e.line) > 0;
            row[key.collapsed] = g.collapsed;
            row[key.group] = int(e.value);
            row[key.first] = e.line == 0;
            // The gaps above and below a block stay clear: the tint, the
            // selection and the line's content keep to the band between them.
            const auto& h = table_.heights;
            row[key.band_top] = e.line == 0 ? h.gap_above * h.scale : 0.0;
            row[key.band_height] = h.head * h.scale;
            row[key.tinted] = !config().header_flush;
            row[key.tile] = head_tile_value(e.value, e.line);
            row[key.content_left] = content_left;
            row[key.chevron] = e.line == 0 && table_.view.collapsible && !tile_shown;
            // The line's pieces in their own colours, as every group head draws them.
            const auto head = header_line(g, e.line);
            row[key.head] = panel_api::head_row_value(head);
            row[key.head_rem] = head_rem;
            const bool art = std::any_of(head.items.begin(), head.items.end(), [](const auto& i) {
                return i.kind == panel_api::HeadItem::Kind::Art;
            });
            if (art)
                if (const QImage picture = group_art(e.value); !picture.isNull())
                    row[key.head_art] = picture;
        }
        slots[int(p.slot)] = std::move(row);
    }
    // An item's place is kept apart from its values: a scroll step moves
    // every item but changes the values of only those that took a new entry.
    slot_model_->set(std::move(slots), std::move(ys));
    // The new row items read their slot as they are made.
    if (pool_.slots() != pool_before) Q_EMIT pool_size_changed();
    Q_EMIT slots_changed();
}

panel_api::HeadRow LibraryPanel::header_line(const zyv::library::ViewGroup& g,
                                             std::uint8_t drawn) const {
    // The head block holds the non-empty lines only: its n-th row draws the
    // n-th of them.
    const auto indices = columns::drawn_header_lines(head_.lines);
    const std::size_t line = drawn < indices.size() ? indices[drawn] : head_.lines.size();
    const auto& pieces = config().headers == Headers::compact
                             ? head_.compact
                             : (line < head_.lines.size() ? head_.lines[line] : head_.compact);
    if (!projection_current() ||
        (config().headers != Headers::compact && line >= head_.lines.size()))
        return {};
    const auto r = zyv::library::track_row(*table_.projection, g.first_row);
    // The group's head data, drawn by the one head rule every grouped list
    // uses: the group's name stands in the artist piece.
    panel_api::GroupHeadData d;
    const bool album = config().group_by == GroupBy::album;
    switch (config().group_by) {
        case GroupBy::album:
        case GroupBy::artist:
            d.artist = std::string(r.album_artist.empty() ? r.artist : r.album_artist);
            break;
        case GroupBy::genre: d.artist = std::string(r.genre); break;
        case GroupBy::year: d.artist = r.year ? std::to_string(r.year) : std::string(); break;
    }
    if (album) {
        d.album = std::string(r.album);
        d.year = std::uint16_t(r.year);
        if (!r.genre.empty()) d.genre = std::string(r.genre);
        std::optional<std::string> codec;
        if (g.codec && *g.codec < table_.projection->codec_pool.names.size())
            codec = table_.projection->codec_pool.names[*g.codec];
        auto quality = panel_api::quality_text(codec, g.bitrate_min, g.bitrate_max,
                                               g.bit_depth.value_or(0), g.sample_rate.value_or(0));
        if (!quality.empty()) d.quality = std::move(quality);
    }
    d.tracks = std::uint32_t(g.count);
    d.duration_ms = std::uint64_t(g.total_ms);
    const bool has_art = config().group_by != GroupBy::year;
    d.art =
        has_art ? panel_api::GroupHeadData::Art::Placeholder : panel_api::GroupHeadData::Art::None;
    d.tile_in_gutter = head_tile_shown();
    // The line's layout: its height, the art's rounding (a circle for a
    // portrait when the panel draws them round) and the block's tile, which
    // the text keeps clear of.
    const auto& h = table_.heights;
    panel_api::HeadLayout layout;
    layout.text_rem = looks_.head_text / 16;
    layout.row_height = float(h.head * h.scale);
    layout.art_radius = config().group_by == GroupBy::artist && config().portrait_circle
                            ? std::max(0.f, layout.row_height - 8) * 0.5f
                            : looks_.art_rounding;
    layout.gutter_tile = float(head_tile(h, 0, looks_.art_margin).size);
    layout.gutter_offset = float(looks_.art_margin * h.scale);
    layout.gutter_used = config().header_art;
    layout.art_side = config().art_side == columns::ArtSide::right ? panel_api::ArtSide::right
                                                                   : panel_api::ArtSide::left;
    std::vector<panel_api::HeadPiece> head;
    for (auto p : pieces) head.push_back(panel_api::HeadPiece(std::uint8_t(p)));
    return panel_api::render_group_head(head, d, layout, config().headers == Headers::expanded);
}

}  // namespace zyv::panels::library
