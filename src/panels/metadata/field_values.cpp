/*
 * Turns a catalogue key plus the facts gathered so far into something a row can display. The main
 * entry point checks the key against the catalogue, answers path keys directly, sends look-up keys
 * through a shared state check, and leaves the rest to the library facts. Two kinds of absence are
 * kept apart throughout: no value at all means the key yields no row, while EmptyValue is a row
 * whose content is blank. Everything comes in through the arguments, so equal inputs in the same
 * language and locale take the same path.
 */
#include "panels/metadata/field_values.h"

#include <cmath>

#include "i18n/format.h"
#include "i18n/messages.h"
#include "i18n/text_util.h"
#include "i18n/time_texts.h"
#include "library/projection/source_labels.h"
#include "library/tags/edit_values.h"
#include "panel_api/strip/strip_marks.h"
#include "panel_api/track_ui/track_columns.h"
#include "panels/metadata/field_catalog.h"

namespace zyv::panels::metadata {

namespace {

FieldValue text_or_empty(std::string text) {
    if (text.empty()) return EmptyValue{};
    return TextValue{std::move(text)};
}

// Counterpart of text_or_empty for fields that should vanish instead of standing blank, such as
// the sort names.
std::optional<FieldValue> text_or_no_row(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return TextValue{text};
}

// The separator depends on what has been written so far, not on the index, so empty items at the
// front leave no stray comma.
std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& s : items) {
        if (!out.empty()) out += ", ";
        out += s;
    }
    return out;
}

std::string date_of(std::int64_t t) {
    return i18n::format_local_date(t);
}

// Maps a look-up's state to a value and calls `make` only when facts exist. The answer is tested
// before the pending flag, so an answer already at hand stays visible while another request runs.
// No answer gives loading if one is being fetched and empty otherwise; an answer without facts is
// empty too.
template <class Facts, class Make>
FieldValue from_lookup(const LookupView<Facts>& view, Make make) {
    if (!view.answered) return view.pending ? FieldValue{LoadingValue{}} : FieldValue{EmptyValue{}};
    if (!view.facts) return EmptyValue{};
    return make(*view.facts);
}

std::string count_text(std::uint64_t n) {
    return i18n::format_integer(static_cast<std::int64_t>(n));
}

// Lists the translated names of the tags and extras a track lacks, in the fixed order of the
// checks. A track without genre and year gives the two labels joined by a comma; one lacking
// nothing gives an explicit "none" text, not an empty value.
FieldValue missing_value(const TrackFacts& t, const FileFacts& file, bool tempo) {
    std::vector<std::string> lacks;
    auto lack = [&](bool cond, const char* id) {
        if (cond) lacks.push_back(i18n::tr(id));
    };
    lack(t.title.empty(), "info-item-title");
    lack(t.artist.empty(), "head-piece-artist");
    lack(t.album.empty(), "head-piece-album");
    lack(t.genre.empty(), "head-piece-genre");
    lack(t.year == 0, "head-piece-year");
    lack(file.cover == CoverKind::none, "metadata-field-cover");
    lack(!t.gain_track, "metadata-field-gain-track");
    // A missing tempo counts only when the program measures tempos itself.
    lack(!t.bpm && tempo, "columns-bpm");
    lack(file.lyrics == LyricsKind::none, "metadata-field-lyrics");
    if (lacks.empty()) return TextValue{i18n::tr("metadata-missing-none")};
    return TextValue{joined(lacks)};
}

// Values that need the library's record of the track. Zero numbers and unset optionals count as
// unknown and become EmptyValue; a key without a branch here ends in no row.
std::optional<FieldValue> facts_value(std::string_view key, const TrackFacts& t,
                                      const ValueInputs& in) {
    if (key == "title_sort") return text_or_no_row(t.title_sort);
    if (key == "artist_sort") return text_or_no_row(t.artist_sort);
    if (key == "album_sort") return text_or_no_row(t.album_sort);
    if (key == "album_artist_sort") {
        // The row is dropped when it would merely repeat the artist's sort name; album_artist
        // below follows the same rule against the artist.
        if (t.album_artist_sort.empty() || t.album_artist_sort == t.artist_sort)
            return std::nullopt;
        return TextValue{t.album_artist_sort};
    }
    if (key == "album") return text_or_empty(t.album);
    if (key == "album_artist") {
        if (t.album_artist.empty() || t.album_artist == t.artist) return std::nullopt;
        return TextValue{t.album_artist};
    }
    if (key == "disc") return t.disc ? text_or_empty(std::to_string(t.disc)) : EmptyValue{};
    // Both branches are wrapped in FieldValue because TextValue and EmptyValue have no common type
    // for the conditional operator.
    if (key == "track")
        return t.track ? FieldValue{TextValue{track_number_text(t.track, t.track_total)}}
                       : FieldValue{EmptyValue{}};
    if (key == "genre") return text_or_empty(t.genre);
    if (key == "year") return t.year ? text_or_empty(std::to_string(t.year)) : EmptyValue{};
    // The stored length is in milliseconds and the clock format takes seconds, so 215500 is passed
    // as 215.5.
    if (key == "duration")
        return t.duration_ms ? text_or_empty(i18n::format_clock(t.duration_ms / 1000.0))
                             : EmptyValue{};
    if (key == "bpm") {
        if (!t.bpm) return EmptyValue{};
        // Rounded to the nearest whole number, so 127.6 shows as 128; a measured tempo is then
        // wrapped in its own message to set it apart from a tagged one.
        auto n = i18n::format_integer(static_cast<std::int64_t>(std::lround(*t.bpm)));
        if (t.bpm_measured) n = i18n::tr("metadata-field-bpm-measured", {{"bpm", n}});
        return TextValue{std::move(n)};
    }
    if (key == "codec") return text_or_empty(t.codec);
    if (key == "bitrate")
        return t.bitrate ? text_or_empty(i18n::format_integer(t.bitrate) + " kbps") : EmptyValue{};
    if (key == "sample_rate")
        return t.sample_rate ? text_or_empty(panel_api::format_khz(t.sample_rate) + " kHz")
                             : EmptyValue{};
    if (key == "bit_depth")
        return t.bit_depth ? text_or_empty(std::to_string(t.bit_depth) + " bit") : EmptyValue{};
    if (key == "gain_track")
        return t.gain_track ? text_or_empty(gain_text(*t.gain_track)) : EmptyValue{};
    if (key == "gain_album")
        return t.gain_album ? text_or_empty(gain_text(*t.gain_album)) : EmptyValue{};
    if (key == "plays") return text_or_empty(panel_api::plays_text(t.plays));
    if (key == "rating")
        return t.rating ? text_or_empty(zyv::library::tenths_to_string(t.rating)) : EmptyValue{};
    if (key == "last_played") {
        if (!t.listens || !t.listens->last) return EmptyValue{};
        return TextValue{i18n::format_ago(in.now - *t.listens->last) + " (" +
                         date_of(*t.listens->last) + ")"};
    }
    if (key == "first_played") {
        if (!t.listens || !t.listens->first) return EmptyValue{};
        return text_or_empty(date_of(*t.listens->first));
    }
    if (key == "recent_plays") {
        // Zero recent plays are shown as a number, since only missing listening data makes this
        // field empty.
        if (!t.listens) return EmptyValue{};
        return TextValue{i18n::format_integer(t.listens->recent)};
    }
    if (key == "rank") {
        if (!t.rank) return EmptyValue{};
        return TextValue{i18n::tr("metadata-rank-value", {{"rank", std::to_string(*t.rank)}})};
    }
    if (key == "bookmarks") return text_or_empty(joined(t.bookmarks));
    if (key == "copies") {
        std::vector<std::string> copies;
        // A copy with unknown bitrate (0) is listed by codec alone, for instance "FLAC 900 kbps,
        // MP3".
        for (const auto& c : t.copies)
            copies.push_back(c.bitrate ? c.codec + " " + i18n::format_integer(c.bitrate) + " kbps"
                                       : c.codec);
        return text_or_empty(joined(copies));
    }
    if (key == "added") return t.added >= 1 ? text_or_empty(date_of(t.added)) : EmptyValue{};
    // Needs both the track facts and the file look-up, which is why it is built here, where the
    // track facts are known to exist, and not among the other file fields.
    if (key == "missing")
        return from_lookup(in.file, [&](const FileFacts& file) {
            return missing_value(t, file, in.tempo_analysis);
        });
    return std::nullopt;
}

std::string pixels(const FileFacts& f) {
    return std::to_string(f.cover_width) + "x" + std::to_string(f.cover_height);
}

}  // namespace

// Loading and empty values fall through to the empty string, and a list's note is left out of the
// copied text.
std::string copy_text(const FieldValue& value) {
    if (const auto* t = std::get_if<TextValue>(&value)) return t->text;
    if (const auto* l = std::get_if<ListValue>(&value)) return joined(l->items);
    return {};
}

// Pads to two characters: track 5 becomes "05" and 12 stays as it is. A total of 0 or 1 adds
// nothing, so the plain number is returned.
std::string track_number_text(std::int16_t track, std::uint16_t total) {
    std::string padded = std::to_string(track);
    if (padded.size() < 2) padded.insert(0, 2 - padded.size(), '0');
    if (total >= 2)
        return i18n::tr("metadata-track-of", {{"track", padded}, {"total", std::to_string(total)}});
    return padded;
}

// The sign is written separately and the magnitude formatted without it, so a gain of zero or more
// carries an explicit plus: -6.5 gives "-" followed by 6.50.
std::string gain_text(float db) {
    return std::string(db < 0 ? "-" : "+") + i18n::format_decimal(2, std::fabs(db)) + " dB";
}

// Order matters here: an unknown key is rejected first, then the two path keys are served, which
// therefore work even for a track outside the library and without waiting for a look-up.
std::optional<FieldValue> field_value(std::string_view key, const ValueInputs& in) {
    const FieldKey* entry = find_field(key);
    if (!entry) return std::nullopt;
    if (key == "file") {
        if (!in.path.has_filename()) return std::nullopt;
        return TextValue{in.path.filename().string()};
    }
    if (key == "folder") {
        if (!in.path.has_parent_path()) return std::nullopt;
        return TextValue{in.path.parent_path().string()};
    }
    switch (entry->lookup) {
        case Lookup::file:
            // Leaves the switch for facts_value, which combines the file answer with the track
            // facts; without track facts the key gives no row.
            if (key == "missing") break;
            // The return type is spelled out because the branches return different alternatives of
            // the variant, which a deduced type would not allow.
            return from_lookup(in.file, [&](const FileFacts& f) -> FieldValue {
                if (key == "size")
                    return f.size ? text_or_empty(i18n::format_bytes(f.size)) : EmptyValue{};
                if (key == "cover") {
                    if (f.cover == CoverKind::embedded)
                        return TextValue{i18n::tr("metadata-cover-embedded", {{"px", pixels(f)}})};
                    if (f.cover == CoverKind::folder)
                        return TextValue{i18n::tr("metadata-cover-folder",
                                                  {{"file", f.cover_file}, {"px", pixels(f)}})};
                    return EmptyValue{};
                }
                if (key == "lyrics") {
                    if (f.lyrics == LyricsKind::plain)
                        return TextValue{i18n::tr("metadata-lyrics-plain")};
                    if (f.lyrics == LyricsKind::synced)
                        return TextValue{i18n::tr("metadata-lyrics-synced")};
                    return EmptyValue{};
                }
                // Reached by elimination for "similar". A new file look-up key needs its own
                // branch above, or it would show this list; the final returns for mb_isrc and
                // lastfm_tags work the same way.
                std::vector<std::string> similar;
                for (const auto& [artist, title] : f.similar)
                    similar.push_back(title + " (" + artist + ")");
                return text_or_empty(joined(similar));
            });
        case Lookup::musicbrainz:
            return from_lookup(in.release, [&](const services::artists::ReleaseFacts& r) {
                if (key == "mb_label") {
                    // Label and catalogue number are combined as "Label (number)" when both exist;
                    // otherwise whichever one is present stands alone, and neither gives an empty
                    // value.
                    if (!r.label.empty() && !r.catalog_number.empty())
                        return text_or_empty(r.label + " (" + r.catalog_number + ")");
                    return text_or_empty(r.label.empty() ? r.catalog_number : r.label);
                }
                if (key == "mb_country") return text_or_empty(r.country);
                if (key == "mb_date") return text_or_empty(r.release_date);
                if (key == "mb_first_release") return text_or_empty(r.first_release_date);
                return text_or_empty(r.isrc);
            });
        case Lookup::lastfm:
            return from_lookup(in.stats, [&](const services::artists::TrackStats& s) -> FieldValue {
                if (key == "lastfm_listeners")
                    return s.listeners ? text_or_empty(count_text(s.listeners)) : EmptyValue{};
                if (key == "lastfm_plays")
                    return s.playcount ? text_or_empty(count_text(s.playcount)) : EmptyValue{};
                if (key == "lastfm_user_plays") {
                    // Without a signed-in account or a count the value is empty, yet a count of
                    // zero is shown, unlike the global figures above where zero means empty.
                    if (!in.lastfm_user || !s.user_plays) return EmptyValue{};
                    return TextValue{count_text(*s.user_plays)};
                }
                if (key == "lastfm_loved") {
                    if (!in.lastfm_user) return EmptyValue{};
                    return TextValue{
                        i18n::tr(s.loved ? "metadata-loved-yes" : "metadata-loved-no")};
                }
                if (s.tags.empty()) return EmptyValue{};
                ListValue list{s.tags, std::nullopt};
                // The note tells that the tags describe the artist or the album; any other scope
                // leaves the list without a note.
                if (s.tags_scope == "artist") list.note = i18n::tr("metadata-tags-scope-artist");
                if (s.tags_scope == "album") list.note = i18n::tr("metadata-tags-scope-album");
                return list;
            });
        case Lookup::none: break;
    }
    if (!in.facts) return std::nullopt;
    return facts_value(key, *in.facts, in);
}

// Reserved words are translated first, then prefixed sources are looked up by registered name.
std::string source_label(std::string_view source) {
    if (source == "radio") return i18n::tr("metadata-source-radio");
    if (source == "unknown") return i18n::tr("metadata-source-unknown");
    if (source.size() > 8 && source.starts_with("subsonic:")) {
        std::string label = zyv::library::intern_name(source);
        // Getting the source text back unchanged means no name is registered, so the generic word
        // replaces the raw identifier.
        return label == source ? i18n::tr("metadata-source-subsonic") : label;
    }
    if (source.starts_with("plugin:")) return zyv::library::intern_name(source);
    return std::string(source);
}

std::vector<FieldRow> station_rows(bool shown,
                                   const std::optional<services::AudibleStreamTags>& tags) {
    std::vector<FieldRow> out;
    if (!shown || !tags) return out;
    // Trims before testing, so a text of spaces adds no row. The rows carry an empty key and no
    // query field, as they belong to no catalogue entry.
    auto add = [&out](const char* label, std::string_view text) {
        text = i18n::text::trim(text);
        if (!text.empty())
            out.push_back({"", i18n::tr(label), TextValue{std::string(text)}, QueryField::none, ""});
    };
    add("metadata-field-station", tags->station);
    add("metadata-field-homepage", tags->homepage);
    return out;
}

}  // namespace zyv::panels::metadata
