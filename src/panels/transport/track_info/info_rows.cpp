/*
 * Composes the rows of a track display as plain data, in two stages. info_texts first fills one
 * slot for each text piece it has a value for; build_info_rows then walks the arrangement, joins
 * neighbouring texts into runs and places widgets, the source badge and the finished note around
 * them. The slot numbering in text_slot links the two stages, and an empty slot means the piece is
 * skipped.
 */
#include "panels/transport/track_info/info_rows.h"

#include <cstdio>
#include <filesystem>

#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "panel_api/group_head/album_heads.h"

namespace zyv::panels::transport::track_info {

using I = InfoPiece;

namespace {

// The numbers index InfoTexts::texts, so they must stay unique and below its size of 10. A piece
// without a slot is treated as a widget by build_info_rows.
std::optional<std::size_t> text_slot(I piece) {
    switch (piece) {
        case I::trackno: return 0;
        case I::title: return 1;
        case I::duration: return 2;
        case I::artist: return 3;
        case I::album: return 4;
        case I::year: return 5;
        case I::genre: return 6;
        case I::quality: return 7;
        case I::next: return 8;
        case I::queued: return 9;
        default: return std::nullopt;
    }
}

std::optional<std::string> non_empty(const std::string& s) {
    if (s.empty()) return std::nullopt;
    return s;
}

// `whole`: a piece that reads only whole, left out of what the group shows
// once cut.
void add_text(TextRun& run, std::string text, TextClass cls, bool whole = false) {
    if (run.groups.empty() || run.groups.back().cls != cls) {
        // A new group that starts with a whole piece gets an empty cut, not an absent one: cut
        // down, it shows nothing, while an absent cut means the text itself may be shortened.
        run.groups.push_back({text, cls, whole ? std::optional<std::string>("") : std::nullopt});
        return;
    }
    TextGroup& g = run.groups.back();
    const std::string sep = cls == TextClass::title ? " " : " - ";
    if (whole) {
        // The cut text is taken before the new piece is appended. "03. Song" plus "(4:05)" gives
        // the text "03. Song (4:05)" and the cut "03. Song". Later pieces that may be cut are
        // added to both, and a further whole piece leaves the cut alone.
        if (!g.cut) g.cut = g.text;
    } else if (g.cut) {
        *g.cut += g.cut->empty() ? text : sep + text;
    }
    g.text += sep + text;
}

}  // namespace

// Null means the piece is not a text piece; a pointer to an empty optional means it is one but has
// no text now. Callers need the difference, as the first is drawn as a widget and the second
// skipped. The pointer is into this object and lives no longer than it.
const std::optional<std::string>* InfoTexts::of(InfoPiece piece) const {
    const auto slot = text_slot(piece);
    return slot ? &texts[*slot] : nullptr;
}

// Only for pieces that text_slot knows: the slot is dereferenced unchecked.
std::optional<std::string>& InfoTexts::at(InfoPiece piece) {
    return texts[*text_slot(piece)];
}

std::string entry_fallback_title(const services::ItemKey& item) {
    if (item.source.empty() || item.source == "local")
        return std::filesystem::path(item.path).stem().string();
    return item.path;
}

std::string next_line(const std::optional<services::TrackSummary>& record,
                      const services::ItemKey& item) {
    if (!record || record->title.empty()) return entry_fallback_title(item);
    if (record->artist.empty()) return record->title;
    return record->title + " - " + record->artist;
}

InfoTexts info_texts(const std::optional<services::TrackSummary>& r, const services::ItemKey& item,
                     std::optional<double> duration, const NextFacts& next) {
    InfoTexts t;
    if (r && r->track_no > 0) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02u.", unsigned(r->track_no));
        t.at(I::trackno) = buf;
    }
    // The title is filled even without a record, which lets build_info_rows fall back to it as the
    // badge's anchor.
    t.at(I::title) = r && !r->title.empty() ? r->title : entry_fallback_title(item);
    if (duration && *duration >= 0) t.at(I::duration) = "(" + i18n::format_clock(*duration) + ")";
    if (r) {
        t.at(I::artist) = non_empty(r->artist);
        t.at(I::album) = non_empty(r->album);
        if (r->year > 0) t.at(I::year) = std::to_string(r->year);
        t.at(I::genre) = non_empty(r->genre);
        t.at(I::quality) = non_empty(panel_api::quality_text(
            non_empty(r->codec), r->bitrate, r->bitrate, r->bit_depth, r->sample_rate));
    }
    if (next.line) t.at(I::next) = i18n::tr("track-info-next", {{"line", *next.line}});
    if (next.count > 0)
        t.at(I::queued) = i18n::tr("track-info-queued-count", {{"count", double(next.count)}});
    return t;
}

std::optional<std::string> source_badge(services::SourceKind kind,
                                        const std::optional<std::string>& plugin_icon) {
    switch (kind) {
        case services::SourceKind::subsonic: return "icons/database.svg";
        case services::SourceKind::radio: return "icons/radio.svg";
        case services::SourceKind::plugin: return plugin_icon ? *plugin_icon : "icons/plug.svg";
        default: return std::nullopt;
    }
}

std::vector<InfoRow> build_info_rows(const std::vector<InfoPiece>& items, const InfoTexts& texts,
                                     const std::optional<std::string>& badge, bool queue_finished) {
    const bool album_shown = texts.of(I::album)->has_value();
    // Chosen from the texts once for all rows, so an album that is arranged but has no text leaves
    // the badge to the title.
    const I anchor = album_shown ? I::album : I::title;
    std::vector<InfoRow> rows;
    const auto split = split_rows_at_breaks(items);
    for (std::size_t number = 0; number < split.size(); ++number) {
        const auto& pieces = split[number];
        if (pieces.empty()) continue;
        // The number is the index in the split before empty rows are dropped: if row 1 is empty,
        // the next row is still 2.
        InfoRow row{number, {}};
        TextRun run;
        bool holds_anchor = false;
        // Ends the current text run, if it has any text, and starts a fresh one. It must run
        // before a widget is added and again after the last piece, or text would land behind the
        // widget or be lost.
        auto close_run = [&] {
            if (!run.groups.empty()) row.segments.emplace_back(std::move(run));
            run = {};
        };
        for (I p : pieces) {
            if (const auto* text = texts.of(p)) {
                if (!*text) continue;
                if (p == anchor) holds_anchor = true;
                const bool title_class = p == I::trackno || p == I::title || p == I::duration;
                add_text(run, **text, title_class ? TextClass::title : TextClass::detail,
                         p == I::duration);
            } else {
                close_run();
                row.segments.emplace_back(WidgetSegment{p});
            }
        }
        close_run();
        if (holds_anchor && badge) {
            // Remembers the last text run, so the badge goes behind it but before widgets that
            // follow: title, rating becomes title, badge, rating.
            auto last_run = row.segments.end();
            for (auto it = row.segments.begin(); it != row.segments.end(); ++it)
                if (std::holds_alternative<TextRun>(*it)) last_run = it;
            if (last_run != row.segments.end())
                row.segments.insert(last_run + 1, BadgeSegment{*badge});
        }
        // A row whose pieces all lack text is still kept, with no segments, hence the emptiness
        // check below.
        rows.push_back(std::move(row));
    }
    if (queue_finished && !rows.empty()) {
        const std::string finished = "(queue finished)";
        auto& first = rows.front().segments;
        // The note joins the row's text only if that comes last. After a badge or widget it needs
        // a run of its own to stay at the end.
        if (!first.empty() && std::holds_alternative<TextRun>(first.back()))
            add_text(std::get<TextRun>(first.back()), finished, TextClass::detail);
        else
            first.emplace_back(TextRun{{{finished, TextClass::detail}}});
    }
    return rows;
}

}  // namespace zyv::panels::transport::track_info
