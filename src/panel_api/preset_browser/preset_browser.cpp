/*
 * Turns the preset paths, the switches, the search text and the measured width into the lines a
 * view draws. A change to one of these ends in render(), which compares a key of the inputs with
 * the last one and calls rebuild() when they differ. Rows and cells hold positions in
 * index_.entries, so a new index needs a new generation number to force that rebuild. A reveal is
 * requested through reveal_, turned into a selection by render(), and scrolled to once the view
 * has reported its width and its visible lines.
 */
#include "panel_api/preset_browser/preset_browser.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/store/live_settings.h"
#include "i18n/messages.h"
#include "library/projection/text_helpers.h"
#include "panel_kit/i18n/i18n.h"

namespace zyv::panel_api::preset_browser {

namespace {

// Two empty values are equal, an empty and a set one are not; two set ones are compared as paths,
// so "/a//b" equals "/a/b".
bool same_optional(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    if (!a || !b) return !a && !b;
    return same_path(*a, *b);
}

// Order counts: the same paths in another order are a different list, because entries are numbered
// by position.
bool same_lists(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!same_path(a[i], b[i])) return false;
    return true;
}

}  // namespace

PresetBrowser::PresetBrowser(std::optional<float> fixed_height, QObject* parent)
    : QObject(parent), fixed_height_(fixed_height), thumbs_(new ThumbCache(this)), rows_(*this) {
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &PresetBrowser::poll_thumbnails);
    // The first crumb and the count line are written in the language: a new
    // one shows them again without a rebuild.
    panel_kit::on_language_change(this, [this] { Q_EMIT rowsRebuilt(); });
}

PresetBrowser::~PresetBrowser() = default;

// Handing over an equal list again costs a comparison and no rebuild. The first non-empty list
// after an empty one also asks for a reveal.
void PresetBrowser::set_presets(std::vector<std::string> paths) {
    if (same_lists(paths, paths_)) return;
    const bool was_empty = paths_.empty();
    paths_ = std::move(paths);
    // Part of the view key. Without the step render() would keep rows whose entry numbers belong
    // to the previous index.
    ++presets_generation_;
    index_ = build_preset_index(paths_);
    // Opens the root folders once, for the first list that has some. Later lists leave expanded_
    // alone, so a root the user closed stays closed.
    if (!top_expanded_ && !index_.roots.empty()) {
        top_expanded_ = true;
        for (const auto& root : index_.roots) expanded_.insert(root.path);
        ++expansion_generation_;
    }
    // A folder missing from the new tree would leave the grid empty, so the view falls back to the
    // top level.
    if (open_folder_ && !find_preset_folder(index_.roots, *open_folder_)) open_folder_.reset();
    if (was_empty) reveal_ = true;
    render();
}

void PresetBrowser::set_active_preset(std::optional<std::string> path) {
    if (same_optional(active_, path)) return;
    active_ = std::move(path);
    // The first active preset is revealed; later changes move the mark without scrolling the list
    // away from where the user is.
    if (!active_seen_ && active_) {
        reveal_ = true;
        active_seen_ = true;
    }
    Q_EMIT viewStateChanged();
    render();
}

void PresetBrowser::set_favorites_only(bool on) {
    if (on == favorites_only_) return;
    favorites_only_ = on;
    Q_EMIT viewChanged(favorites_only_, nested_);
    Q_EMIT viewStateChanged();
    render();
}

void PresetBrowser::set_nested(bool on) {
    if (on == nested_) return;
    nested_ = on;
    // The two layouts put the active preset at different positions, so it is looked up again in
    // the new one.
    reveal_ = true;
    Q_EMIT viewChanged(favorites_only_, nested_);
    Q_EMIT viewStateChanged();
    render();
}

void PresetBrowser::set_thumbnail_service(std::shared_ptr<PresetThumbnailSource> source) {
    source_ = std::move(source);
    // Taking the current revision here keeps the first poll from rendering for thumbnails this
    // render already covers.
    thumb_revision_ = source_ ? source_->thumbnail_revision() : 0;
    // Ends with the browser, which owns it.
    if (!poll_.isActive()) poll_.start();
    render();
}

void PresetBrowser::poll_thumbnails() {
    if (!source_) return;
    const std::uint64_t revision = source_->thumbnail_revision();
    if (revision == thumb_revision_) return;
    thumb_revision_ = revision;
    // New thumbnails written: their tiles show them. One that failed to
    // load is not read again.
    render();
}

void PresetBrowser::set_grid_view(bool grid) {
    if (grid == grid_) return;
    grid_ = grid;
    // send_wishes() does nothing outside the grid, so the last wishes are withdrawn here with an
    // empty list.
    if (!grid_ && source_) source_->want_thumbnails({});
    reveal_ = true;
    Q_EMIT viewStateChanged();
    // The line pitch is the mode's: a grid line or a tree row.
    Q_EMIT geometryChanged();
    render();
}

void PresetBrowser::request_reveal() {
    reveal_ = true;
    render();
}

// Selection and pending scroll are positions in the list being left, so both go before the new one
// is rendered. The scroll to the top comes after render(), when the lines are those of the new
// folder.
void PresetBrowser::open_folder(std::optional<std::string> path) {
    if (open_folder_ == path) return;
    open_folder_ = std::move(path);
    selection_.reset();
    located_.reset();
    render();
    Q_EMIT scrollRequest(0, 2);
}

// `path` may refer into tree_rows_, as it does from activate_selection(). render() clears those
// rows, so `path` must not be read after it.
void PresetBrowser::toggle_folder(const std::string& path) {
    if (!expanded_.erase(path)) expanded_.insert(path);
    // The view key holds this number and not the set, so a change to expanded_ without it would
    // not show.
    ++expansion_generation_;
    render();
}

std::optional<std::string> PresetBrowser::item_preset(std::size_t position) const {
    if (grid_) {
        if (position >= grid_cells_.size()) return std::nullopt;
        const GridCell& cell = grid_cells_[position];
        if (!cell.folder) return index_.entries[cell.entry].path;
        return std::nullopt;
    }
    if (position >= tree_rows_.size()) return std::nullopt;
    const TreeRow& row = tree_rows_[position];
    if (!row.folder) return index_.entries[row.entry].path;
    return std::nullopt;
}

// A linear search of the list in use. Gives none when the active preset is filtered out, inside a
// closed tree folder, or in a folder other than the one the grid shows.
std::optional<std::size_t> PresetBrowser::active_item_index() const {
    if (!active_) return std::nullopt;
    for (std::size_t i = 0; i < items(); ++i) {
        auto path = item_preset(i);
        if (path && same_path(*path, *active_)) return i;
    }
    return std::nullopt;
}

void PresetBrowser::move_selection(int delta) {
    const auto n = std::int64_t(items());
    if (n == 0) return;
    const auto columns = std::int64_t(std::max<std::uint32_t>(geometry_.columns, 1));
    std::int64_t step = delta;
    if (grid_) step *= columns;
    // With neither a selection nor a visible active preset the start lies before the list, so one
    // step down in the tree lands on row 0.
    std::int64_t start = -1;
    if (selection_) {
        start = std::int64_t(*selection_);
    } else if (auto active = active_item_index()) {
        start = std::int64_t(*active);
    }
    const auto target = std::size_t(std::clamp<std::int64_t>(start + step, 0, n - 1));
    // A step held at either end changes nothing and does not pick the same preset twice.
    if (selection_ == target) return;
    selection_ = target;
    // A reveal still waiting for the view would otherwise scroll away from the new selection.
    located_.reset();
    Q_EMIT scrollRequest(int(grid_ ? target / std::size_t(columns) : target), 0);
    if (auto path = item_preset(target)) Q_EMIT picked(QString::fromStdString(*path));
    render();
}

void PresetBrowser::activate_selection() {
    if (!selection_ || *selection_ >= items()) return;
    if (auto path = item_preset(*selection_)) {
        Q_EMIT picked(QString::fromStdString(*path));
        return;
    }
    if (grid_) {
        // open_folder() takes its argument by value, so the path outlives the cells that its
        // render clears.
        open_folder(grid_cells_[*selection_].path);
    } else {
        toggle_folder(tree_rows_[*selection_].path);
    }
}

void PresetBrowser::setFilterText(const QString& text) {
    if (text == filter_text_) return;
    filter_text_ = text;
    render();
}

void PresetBrowser::setMeasuredWidth(qreal width) {
    // A difference of up to half a pixel is ignored, so tiny layout shifts do not cause a render.
    if (measured_width_ && std::abs(*measured_width_ - float(width)) <= 0.5f) return;
    measured_width_ = float(width);
    render();
}

// Scrolling changes no row, so this skips render() and brings only the waiting scroll and the
// thumbnail wishes up to date.
void PresetBrowser::setVisibleLines(int first, int end) {
    if (first == visible_first_ && end == visible_end_) return;
    visible_first_ = first;
    visible_end_ = end;
    scroll_to_located();
    send_wishes();
}

void PresetBrowser::scroll_to_located() {
    if (!located_ || !view_ready() || resetting_lines_) return;
    // Taking the value out makes the scroll happen once; later scrolling by the user is not pulled
    // back.
    const std::size_t at = *std::exchange(located_, std::nullopt);
    if (at >= items()) return;
    const std::size_t c = std::max<std::uint32_t>(geometry_.columns, 1);
    Q_EMIT scrollRequest(int(grid_ ? at / c : at), 1);
}

void PresetBrowser::openCrumb(const QString& path, bool top) {
    if (top) {
        open_folder(std::nullopt);
    } else {
        open_folder(path.toStdString());
    }
}

// Compares in the converted form, since the conversion to QString can lose bytes. Text that
// matches no preset is returned as it came.
std::string PresetBrowser::preset_path(const QString& row) const {
    for (const auto& p : paths_)
        if (QString::fromStdString(p) == row) return p;
    return row.toStdString();
}

void PresetBrowser::toggleStar(const QString& path) {
    const std::string p = preset_path(path);
    // The row's star follows through milkdrop_revision(), which is part of the view key.
    core::set_milkdrop_favorite(p, !core::is_milkdrop_favorite(p));
    render();
}

void PresetBrowser::setContextTarget(bool folder, const QString& path) {
    context_target_ = RowTarget{folder, folder ? path.toStdString() : preset_path(path)};
}

std::size_t PresetBrowser::line_count() const {
    if (!grid_) return tree_rows_.size();
    const std::size_t c = std::max<std::uint32_t>(geometry_.columns, 1);
    // Rounds up so that a partly filled last line counts: 9 cells in 4 columns give (9 + 3) / 4 =
    // 3 lines, and no cells give 0.
    return (grid_cells_.size() + c - 1) / c;
}

QVariantList PresetBrowser::crumbs() const {
    QVariantList out;
    if (!show_crumbs()) return out;
    auto crumb = [&](const std::string& label, const std::string& path, bool top) {
        QVariantMap m;
        m["label"] = QString::fromStdString(label);
        m["path"] = QString::fromStdString(path);
        m["top"] = top;
        out.push_back(m);
    };
    crumb(i18n::tr("milkdrop-presets"), {}, true);
    if (open_folder_) {
        for (const auto& path : folder_ancestor_paths(index_.roots, *open_folder_))
            if (const auto* node = find_preset_folder(index_.roots, path))
                crumb(node->label, node->path, false);
    }
    return out;
}

QString PresetBrowser::count_text() const {
    // Bare digits, as texts: a number argument would take the language's digit
    // groups ("1,234"), and the line reads as a plain tally.
    return QString::fromStdString(
        i18n::tr("milkdrop-preset-count", {{"count", std::to_string(total_matches_)},
                                           {"total", std::to_string(index_.entries.size())}}));
}

// Makes the active preset's folder visible, before the rows are built. False in the flat layout,
// without an active preset or for a path without a folder; render() then leaves the selection as
// it is.
bool PresetBrowser::perform_reveal() {
    if (!nested_ || !active_) return false;
    const std::string parent = preset_folder(*active_);
    if (parent.empty()) return false;
    if (grid_) {
        // An unknown folder leaves the open one in place.
        if (find_preset_folder(index_.roots, parent)) open_folder_ = parent;
        return true;
    }
    bool added = false;
    // The insert stands before `|| added` so that it runs for each ancestor; the other way round,
    // the first one added would stop the rest from being opened.
    for (auto& path : folder_ancestor_paths(index_.roots, parent))
        added = expanded_.insert(std::move(path)).second || added;
    if (added) ++expansion_generation_;
    return true;
}

void PresetBrowser::rebuild() {
    ++rebuilds_;
    favourites_.clear();
    // Stored as path_key() forms, because the filter looks paths up in that form.
    for (const auto& f : core::milkdrop_favorites()) favourites_.insert(path_key(f.string()));
    const PathSet* filter = favorites_only_ ? &favourites_ : nullptr;
    tree_rows_.clear();
    grid_cells_.clear();
    if (grid_ && nested_ && query_.empty()) {
        // Must run before the cells are made: it refreshes the `matched` counts in index_.roots
        // that decide which folders are shown. The total covers the whole library, not just the
        // open folder.
        const FolderFilter view = filter_folder_map(index_, query_, filter);
        total_matches_ = view.total;
        const std::vector<library::FolderNode>* shown = &index_.roots;
        if (open_folder_) {
            const auto* node = find_preset_folder(index_.roots, *open_folder_);
            shown = node ? &node->children : nullptr;
        }
        if (shown)
            for (const auto& node : *shown)
                if (node.matched != 0) {
                    GridCell cell;
                    cell.folder = true;
                    cell.name = node.label;
                    cell.path = node.path;
                    cell.count = node.matched;
                    grid_cells_.push_back(std::move(cell));
                }
        // Presets follow the subfolders, and the top level shows folders alone.
        if (open_folder_ && shown)
            if (auto it = view.matches.find(*open_folder_); it != view.matches.end())
                for (std::uint32_t i : it->second) grid_cells_.push_back(preset_cell(i));
    } else if (grid_ || !nested_) {
        // Searching in the grid leaves the folders and lists matches from the whole library;
        // open_folder_ is kept, so clearing the search returns to it.
        const FlatFilter flat = filter_presets_flat(index_.entries, query_, filter, kNoLimit);
        total_matches_ = flat.total;
        for (std::uint32_t i : flat.indices) {
            if (grid_) {
                grid_cells_.push_back(preset_cell(i));
            } else {
                tree_rows_.push_back(preset_row(i, 0));
            }
        }
    } else {
        TreeRows tree = preset_browser::tree_rows(index_, query_, expanded_, filter, kNoLimit);
        total_matches_ = tree.total;
        tree_rows_ = std::move(tree.rows);
    }
    if (selection_ && *selection_ >= items()) selection_.reset();
    // A waiting scroll is valid only while it points at the selection, so it goes when the
    // selection was just dropped.
    if (located_ != selection_) located_.reset();
}

void PresetBrowser::render() {
    // Signals sent below can lead back here, for example through a new width. Such a call only
    // asks for another pass, so the rows are not replaced while an outer pass is using them.
    if (rendering_) {
        render_again_ = true;
        return;
    }
    rendering_ = true;
    do {
        render_again_ = false;
        ++renders_;
        const GridGeometry geometry = grid_geometry(measured_width_.value_or(136));
        const bool geometry_moved = !(geometry == geometry_);
        geometry_ = geometry;

        // Comes before the key is made, since a reveal may change open_folder_ or the expansion
        // number. The request is used up even when nothing can be revealed.
        const bool revealing = std::exchange(reveal_, false) && perform_reveal();
        // Entry keys are lower case, so the query must be too: " Foo " searches for "foo".
        query_ = library::lower_text(library::trim_white_space(filter_text_.toStdString()));
        ViewKey key{query_,
                    open_folder_,
                    expansion_generation_,
                    core::milkdrop_revision(),
                    presets_generation_,
                    favorites_only_,
                    nested_,
                    grid_};
        const bool rebuilt = !key_ || !(*key_ == key);
        if (rebuilt) {
            rebuild();
            key_ = std::move(key);
        }
        if (revealing) {
            // Before a view has laid the list out (the picker hands over its
            // presets first) the scroll waits for it, and for its columns.
            located_ = active_item_index();
            if (located_) selection_ = located_;
        }
        // Sent before the lines are reset, so the view can lay the new ones out with the right
        // columns and height.
        if (geometry_moved) Q_EMIT geometryChanged();
        if (rebuilt || line_count() != shown_lines_ || geometry_moved) {
            shown_lines_ = line_count();
            resetting_lines_ = true;
            rows_.reset_lines();
            resetting_lines_ = false;
            if (rebuilt) Q_EMIT rowsRebuilt();
        } else {
            // The same lines with perhaps other contents, such as a new thumbnail or selection; no
            // reset is needed.
            rows_.refresh_lines();
        }
        scroll_to_located();
        send_wishes();
    } while (render_again_);
    rendering_ = false;
}

void PresetBrowser::send_wishes() {
    if (!grid_ || !source_) return;
    const std::size_t c = std::max<std::uint32_t>(geometry_.columns, 1);
    const std::size_t from = std::size_t(std::max(visible_first_, 0)) * c;
    const std::size_t to = std::min(std::size_t(std::max(visible_end_, 0)) * c, grid_cells_.size());
    std::vector<std::string> wanted;
    for (std::size_t p = from; p < to; ++p) {
        const GridCell& cell = grid_cells_[p];
        if (cell.folder) continue;
        const std::string& path = index_.entries[cell.entry].path;
        if (source_->thumbnail_state(path).kind == ThumbnailState::Kind::Missing)
            wanted.push_back(path);
    }
    // Sent even when empty, so wishes for tiles scrolled out of view do not linger.
    source_->want_thumbnails(std::move(wanted));
}

}  // namespace zyv::panel_api::preset_browser
