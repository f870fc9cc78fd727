/*
 * Builds the column, appearance and metadata sections for track lists whose panels hand over
 * values and setters. Each builder copies what its callbacks need, so the value structs may go
 * once it returns. Header and art rows come from the caller: it supplies a function that fills a
 * SectionBuilder made here, which keeps the section order in one place. Conditions are tested at
 * build time, so a changed heading mode needs a new build.
 */
#include "panels/library/shared/track_list_sections.h"

#include <algorithm>

#include "i18n/messages.h"

namespace zyv::panels::library {

using Kind = SettingRow::Kind;
using columns::Headers;

namespace {

// The Headings row's description: the message's own description where it
// has one, else its text.
std::string headings_description(const char* id) {
    // For "queue-headings" this looks up "queue-headings.description" and returns that id if the
    // lookup succeeds, else "queue-headings" itself. The result is a message id, not translated
    // text.
    std::string attribute = std::string(id) + ".description";
    return i18n::try_tr(attribute) ? attribute : std::string(id);
}

}  // namespace

std::optional<SettingSection> track_list_columns_section(TrackListCaller caller,
                                                         const TrackListColumns& values,
                                                         const panel_kit::SettingsSearch& search) {
    SectionBuilder s(search, "", "");
    const char* description =
        caller == TrackListCaller::playlists ? "playlists-columns" : "panel-columns-description";
    if (auto* row =
            s.add(Kind::TrackColumns, "library-columns", {"columns", "fields"}, description)) {
        // The list follows defaults, in their order. A shown column that isn't among them gets no
        // entry, yet it stays in the list passed to set_shown, because edits start from a copy of
        // shown.
        for (const auto& c : values.defaults) {
            const bool on =
                std::find(values.shown.begin(), values.shown.end(), c.id) != values.shown.end();
            row->checklist.push_back({c.id, c.label, on});
        }
        // The captured list is the one from build time, and set_shown receives a whole new list
        // instead of one change. With a and b shown, turning a off edits a copy and leaves the
        // captured list as it was.
        row->set_column = [shown = values.shown, set = values.set_shown](const std::string& key,
                                                                         bool on) {
            // Only membership counts: a column already in its state stays put.
            const bool in = std::find(shown.begin(), shown.end(), key) != shown.end();
            if (!set || in == on) return;
            auto next = shown;
            panel_api::set_column(next, key, on);
            set(std::move(next));
        };
    }
    // Bookmarks get the columns row alone; the queue and the playlists each have their own heading
    // text.
    if (caller != TrackListCaller::bookmarks) {
        const char* id = caller == TrackListCaller::queue ? "queue-headings" : "playlists-headings";
        if (auto* row = s.add(Kind::Choice, "panel-headings", {}, headings_description(id))) {
            choice(row, {{"headers-off", 0}, {"headers-compact", 1}, {"headers-expanded", 2}},
                   int(values.headings),
                   [current = values.headings, set = values.set_headings](int v) {
                       if (set && Headers(v) != current) set(Headers(v));
                   });
        }
    }
    return s.finish();
}

std::vector<SettingSection> playlists_appearance_sections(const PlaylistsAppearance& values,
                                                          const panel_kit::SettingsSearch& search) {
    std::vector<SettingSection> out;
    {
        SectionBuilder rows(search, "library-section-rows", "icons/rows-3.svg");
        // A typed size may reach four times the strip's span, as far as the
        // panel's own limits go.
        slider(
            rows.add(Kind::Slider, "library-row-height", {}), 18, 48, values.row_height,
            values.set_row_height ? values.set_row_height : [](float) {}, 0,
            panel_api::kTypedUpTo4);
        slider(
            rows.add(Kind::Slider, "library-row-spacing", {}), 0, 32, values.row_spacing,
            values.set_row_spacing ? values.set_row_spacing : [](float) {}, 0,
            panel_api::kTypedUpTo4);
        auto flag = [](const std::function<void(bool)>& set) { return set ? set : [](bool) {}; };
        toggle(rows.add(Kind::Toggle, "library-stripes", {}), values.stripes,
               flag(values.set_stripes));
        toggle(rows.add(Kind::Toggle, "library-row-borders", {}), values.row_borders,
               flag(values.set_row_borders));
        toggle(rows.add(Kind::Toggle, "library-compact-plays", {}), values.compact_plays,
               flag(values.set_compact_plays));
        rows.into(out);
    }
    if (values.headings_on && values.header_rows) {
        SectionBuilder heads(search, "library-headers", "icons/panel-top.svg");
        // The caller's rows must be added before into closes the section. The art section below
        // has no heading condition, so it can stand while headings are off.
        values.header_rows(heads);
        heads.into(out);
    }
    if (values.art_rows) {
        SectionBuilder art(search, "head-piece-art", "icons/image.svg");
        values.art_rows(art);
        art.into(out);
    }
    return out;
}

std::optional<SettingSection> metadata_rows_section(const MetadataRows& values,
                                                    const panel_kit::SettingsSearch& search) {
    // Without the table display there is nothing for these switches to act on, so the search isn't
    // even consulted.
    if (!values.table_display) return std::nullopt;
    SectionBuilder rows(search, "library-section-rows", "icons/rows-3.svg");
    auto flag = [](const std::function<void(bool)>& set) { return set ? set : [](bool) {}; };
    toggle(rows.add(Kind::Toggle, "library-stripes", {}, "metadata-stripes-description"),
           values.stripes, flag(values.set_stripes));
    toggle(rows.add(Kind::Toggle, "library-row-borders", {}, "metadata-row-borders-description"),
           values.row_borders, flag(values.set_row_borders));
    return rows.finish();
}

}  // namespace zyv::panels::library
