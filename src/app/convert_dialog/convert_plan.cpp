/*
 * Turns a track selection and the saved convert settings into a plan, previews where each track
 * would be written, and hands the convertible ones to a run. Entries come from the catalogue;
 * recompute_preview derives rows and pattern_error from entries, destination, pattern and format,
 * so a change to those inputs shows up after it runs again. Once filled, rows holds one row per
 * entry in the same order, and conversion_start pairs them by index. plan_status is the gate:
 * conversion_start gives nothing while it reports a reason to wait.
 */
#include "app/convert_dialog/convert_plan.h"

#include <map>
#include <unordered_map>

#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "library/projection/row_view.h"
#include "services/catalogue/library.h"

namespace zyv::convert_dialog {

namespace {

namespace fs = std::filesystem;
using F = i18n::PatternField;
namespace passes = services::passes;

// Strips spaces, tabs and line ends from both ends; text made up of nothing else becomes empty.
// The result is a copy, so it may outlive the view.
std::string trimmed(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return std::string(s);
}

// Zero stands for a missing tag and becomes empty text, so a pattern does not print "0"; 7 becomes
// "7", without padding.
std::string number(std::uint16_t n) {
    return n ? std::to_string(n) : std::string();
}

std::string problem_text(const FormatProblem& p) {
    i18n::MessageArgs args;
    for (const auto& [k, v] : p.args) args.push_back({k, v});
    return i18n::tr(p.id, args);
}

}  // namespace

std::vector<ConvertEntry> convert_entries(const library::Projection& p,
                                          const std::vector<library::TrackId>& ids,
                                          const std::vector<std::string>& paths) {
    // Looked up by id so that each track does not scan the projection again. emplace keeps the
    // first row if an id occurs twice.
    std::unordered_map<library::TrackId, library::RowIndex> rows;
    for (std::size_t r = 0; r < p.row_count(); ++r)
        rows.emplace(p.ids[r], static_cast<library::RowIndex>(r));
    std::vector<ConvertEntry> out;
    for (std::size_t i = 0; i < ids.size() && i < paths.size(); ++i) {
        // A dropped path makes entries shorter than ids: three ids with the second path empty give
        // two entries. Positions in entries therefore must not be used as positions in ids.
        if (paths[i].empty()) continue;
        const fs::path source(paths[i]);
        ConvertEntry e;
        e.source = source;
        e.label = source.filename().empty() ? source.string() : source.filename().string();
        // A track with a path but no projection row still becomes an entry, with no tags and no
        // span.
        if (auto found = rows.find(ids[i]); found != rows.end()) {
            const auto v = library::track_row(p, found->second);
            e.tags = {{F::Title, std::string(v.title)},
                      {F::Artist, std::string(v.artist)},
                      {F::AlbumArtist, std::string(v.album_artist)},
                      {F::Album, std::string(v.album)},
                      {F::TrackNumber, number(v.track_no)},
                      {F::DiscNumber, number(v.disc_no)},
                      {F::Year, number(v.year)},
                      {F::Genre, std::string(v.genre)},
                      {F::Comment, std::string(v.comment)},
                      {F::Source, std::string(v.source)},
                      {F::Format, std::string(v.codec)}};
            // The ranges are keyed by row index, not by track id. Without a range the span stays
            // unset.
            if (auto cue = p.cue_ranges.find(found->second); cue != p.cue_ranges.end())
                e.span = ConvertSpan{cue->second.start_ms, cue->second.end_ms};
        }
        out.push_back(std::move(e));
    }
    return out;
}

ConvertPlan new_convert_plan(const std::vector<library::TrackId>& ids,
                             services::Library* catalogue) {
    ConvertPlan plan;
    // If the catalogue, projection or paths are missing, the plan keeps no entries, but the
    // settings below are still applied.
    if (catalogue)
        if (auto projection = catalogue->projection())
            if (auto paths = catalogue->catalog_track_paths(ids))
                plan.entries = convert_entries(*projection, ids, *paths);
    const auto settings = core::load_settings();
    const auto& c = settings.convert;
    plan.custom = c.preset == "custom";
    // A key that is not a known preset falls back to index 0.
    plan.preset = passes::preset_index(c.preset).value_or(0);
    plan.ext_text = c.custom_ext;
    plan.args_text = c.custom_args;
    // The mirror flag counts just when the saved pattern is blank; otherwise the saved text
    // decides, and is kept untrimmed.
    plan.pattern_text = trimmed(c.pattern).empty()
                            ? std::string(c.mirror ? kMirrorPattern : kFlatPattern)
                            : c.pattern;
    std::error_code ec;
    // A remembered folder that no longer exists is dropped, so plan_status asks for one. The
    // error_code form reports a failed lookup without throwing.
    if (c.destination && fs::is_directory(*c.destination, ec)) plan.destination = c.destination;
    recompute_preview(plan);
    return plan;
}

std::variant<CustomFormat, std::string> typed_format(const ConvertPlan& plan) {
    auto parsed = passes::parse_custom_format(plan.ext_text, plan.args_text);
    if (auto* f = std::get_if<CustomFormat>(&parsed)) return *f;
    return problem_text(std::get<FormatProblem>(parsed));
}

// When the typed format does not parse, the extension is still taken from its text, so the preview
// can show names while the arguments are being corrected.
std::string plan_extension(const ConvertPlan& plan) {
    if (!plan.custom) return std::string(passes::convert_presets().at(plan.preset).ext);
    auto f = typed_format(plan);
    if (auto* ok = std::get_if<CustomFormat>(&f)) return ok->ext;
    return passes::custom_ext_text(plan.ext_text);
}

void recompute_preview(ConvertPlan& plan) {
    plan.rows.clear();
    plan.pattern_error.reset();
    // Without a folder there are no rows, and the pattern is not parsed, so its error stays unset
    // too.
    if (!plan.destination) return;
    auto parsed = i18n::parse_pattern(trimmed(plan.pattern_text), i18n::PatternContext::TagEditor);
    if (!parsed) {
        plan.pattern_error = parsed.error().message;
        return;
    }
    const std::string ext = plan_extension(plan);
    const i18n::SafeFileStem safe = [](std::string_view v, std::string_view fallback) {
        return core::safe_file_stem(v, fallback);
    };
    std::map<fs::path, std::size_t> seen;
    for (const auto& e : plan.entries) {
        PreviewRow row;
        auto rendered =
            i18n::render_pattern(*parsed, e.tags, i18n::PatternContext::TagEditor, safe);
        if (!rendered) {
            row.skip = Skip::render;
            row.reason = rendered.error().message;
        } else {
            // The extension is appended to the name as text: a dot already there stays.
            row.destination = *plan.destination / std::get<fs::path>(*rendered);
            // With the extension "flac", a track rendered as "Vol. 2" becomes "Vol. 2.flac";
            // replace_extension would give "Vol.flac".
            row.destination += "." + ext;
            ++seen[row.destination];
        }
        // A row that failed to render is added as well, with an empty destination, to keep rows
        // aligned with entries.
        plan.rows.push_back(std::move(row));
    }
    // Needs a second pass because a clash is known once all names are counted: two tracks
    // rendering to the same path are both marked, not just the later one.
    for (auto& row : plan.rows) {
        if (row.skip != Skip::none) continue;
        std::error_code ec;
        // Duplicates are tested before the disk, so a row that is both shows as duplicate.
        // symlink_status does not follow links, so a dangling link counts as existing.
        if (seen[row.destination] > 1)
            row.skip = Skip::duplicate;
        else if (fs::exists(fs::symlink_status(row.destination, ec)))
            row.skip = Skip::exists;
    }
}

std::size_t will_convert(const ConvertPlan& plan) {
    return static_cast<std::size_t>(
        std::count_if(plan.rows.begin(), plan.rows.end(),
                      [](const PreviewRow& r) { return r.skip == Skip::none; }));
}

bool pattern_has_folders(const ConvertPlan& plan) {
    return plan.pattern_text.find('/') != std::string::npos;
}

// Any slash in the pattern counts as folders, so a hand-typed pattern is replaced too, not just
// the two built-in ones.
void toggle_mirror(ConvertPlan& plan) {
    plan.pattern_text = std::string(pattern_has_folders(plan) ? kFlatPattern : kMirrorPattern);
    recompute_preview(plan);
}

// The pattern error comes first and is the one status shown in red. A preset skips the check that
// a custom format must have passed.
std::optional<PlanStatus> plan_status(const ConvertPlan& plan) {
    if (plan.pattern_error) return PlanStatus{*plan.pattern_error, true};
    if (!plan.destination) return PlanStatus{i18n::tr("convert-dialog-pick-folder"), false};
    if (plan.custom && plan.check != CheckState::passed)
        return PlanStatus{i18n::tr("convert-dialog-format-not-ready"), false};
    if (will_convert(plan) == 0)
        return PlanStatus{i18n::tr("convert-dialog-nothing-to-convert"), false};
    return std::nullopt;
}

std::optional<ConvertStart> conversion_start(const ConvertPlan& plan) {
    // Passing this also guarantees that destination is set, which the dereference near the end
    // relies on.
    if (plan_status(plan)) return std::nullopt;
    ConvertStart start;
    if (plan.custom) {
        auto f = typed_format(plan);
        auto* ok = std::get_if<CustomFormat>(&f);
        if (!ok) return std::nullopt;
        start.format = *ok;
    } else {
        start.format = plan.preset;
    }
    for (std::size_t i = 0; i < plan.rows.size() && i < plan.entries.size(); ++i) {
        if (plan.rows[i].skip != Skip::none) {
            ++start.skipped;
            continue;
        }
        const auto& e = plan.entries[i];
        start.items.push_back({e.source, plan.rows[i].destination, e.tags, e.span});
    }
    if (start.items.empty()) return std::nullopt;
    start.destination = *plan.destination;
    return start;
}

void save_plan_settings(const ConvertPlan& plan) {
    core::update_settings([&plan](core::Settings& s) {
        auto& c = s.convert;
        c.preset = plan.custom ? std::string("custom")
                               : std::string(passes::convert_presets().at(plan.preset).key);
        c.destination = plan.destination;
        // A blank pattern is stored as empty with mirror false, which new_convert_plan reads back
        // as the flat pattern.
        c.pattern = trimmed(plan.pattern_text);
        c.custom_ext = passes::custom_ext_text(plan.ext_text);
        c.custom_args = trimmed(plan.args_text);
        c.mirror = pattern_has_folders(plan);
    });
}

}  // namespace zyv::convert_dialog
