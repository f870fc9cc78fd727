/*
 * Turns track rows into the parallel columns of a ProjectionBuilder, where one row number
 * addresses the same track in every column. For each row push_track_row first fills the four title
 * arenas, the only step that can refuse a row, then interns the texts into the pools and appends
 * the plain values. The gain, tempo and folder helpers convert single values on the way. The
 * builder is changed without a lock, so each thread needs its own.
 */
#include "library/projection/projection_builder.h"

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "library/projection/text_helpers.h"
#include "library/track_row.h"

namespace zyv::library {
namespace {

// Indexed by the numeric value of FilterField, so the order here must match the enum's
// declaration; both lookups below rely on it.
constexpr std::array<std::string_view, 8> filter_field_names = {
    "Artist", "AlbumArtist", "Album", "Genre", "Year", "Folder", "Source", "Comment",
};

}  // namespace

std::string_view filter_field_name(FilterField field) noexcept {
    return filter_field_names[static_cast<std::size_t>(field)];
}

std::optional<FilterField> filter_field_by_name(std::string_view name) noexcept {
    // The match is exact, including case: "Album" gives FilterField::Album, while "album" gives
    // none.
    for (std::size_t i = 0; i < filter_field_names.size(); ++i)
        if (filter_field_names[i] == name) return static_cast<FilterField>(i);
    return std::nullopt;
}

ProjectionBuilder new_projection_builder(bool fold_case) {
    ProjectionBuilder b;
    b.artist_pool = new_string_pool_builder(fold_case);
    b.album_artist_pool = new_string_pool_builder(fold_case);
    b.album_pool = new_string_pool_builder(fold_case);
    b.genre_pool = new_string_pool_builder(fold_case);
    b.codec_pool = new_string_pool_builder(false);
    b.folder_pool = new_string_pool_builder(false);
    b.source_pool = new_string_pool_builder(false);
    b.comment_pool = new_string_pool_builder(fold_case);
    return b;
}

std::int16_t gain_hundredths(std::optional<float> gain) noexcept {
    // Infinity and NaN must go before the cast below, which is undefined for values out of range.
    if (!gain || !std::isfinite(*gain)) return no_gain;
    const float x = std::round(*gain * 100.0f);
    // Stored values stay within -32766 to 32766, so a real gain can't collide with no_gain. For
    // example, -7.35 dB becomes -735, and 400 dB gives 40000 and so none.
    if (std::fabs(x) >= 32767.0f) return no_gain;
    return static_cast<std::int16_t>(x);
}

std::uint16_t tempo_hundredths(std::optional<float> bpm) noexcept {
    // Written as a negated range test so that NaN, which fails every comparison, also ends up as
    // 0. A tempo of 127.5 passes and is stored as 12750.
    if (!bpm || !(*bpm >= 40.0f && *bpm <= 300.0f)) return 0;
    const float x = std::round(*bpm * 100.0f);
    if (x <= 0.0f) return 0;
    if (x >= 65535.0f) return 65535;
    return static_cast<std::uint16_t>(x);
}

std::string row_folder(std::string_view source, std::string_view path) {
    if (source != "local") return {};
    if (auto fast = row_folder_view(source, path)) return std::string(*fast);
    return slow_folder(path);
}

std::optional<std::string_view> row_folder_view(std::string_view source, std::string_view path) {
    // An empty view is a final answer, unlike nullopt, which sends the caller to slow_folder.
    // Other sources therefore never have their path parsed as a file name.
    if (source != "local") return std::string_view();
    // Plain paths (no doubled or trailing separator, no dot components) cut
    // at their last '/' exactly as the path functions do; the rest take the
    // slow road. One pass from separator to separator finds both.
    if (path.empty() || path.back() == '/' || path.front() == '.') return std::nullopt;
    const char* const begin = path.data();
    const char* const end = begin + path.size();
    const char* last = nullptr;
    for (const char* at = begin;
         (at = static_cast<const char*>(std::memchr(at, '/', static_cast<std::size_t>(end - at))));
         ++at) {
        // Not the last byte (checked above), so at[1] exists.
        if (at[1] == '/' || at[1] == '.') return std::nullopt;
        last = at;
    }
    // The result points into `path` and lives no longer than its text. "song.mp3" gives the empty
    // view, "/music/a.flac" gives "/music".
    if (!last) return std::string_view();
    const auto slash = static_cast<std::size_t>(last - begin);
    // A file directly under the root, such as "/a.flac", keeps the slash as its folder; cutting at
    // 0 would make it look like a bare name.
    if (slash == 0) return path.substr(0, 1);
    return path.substr(0, slash);
}

std::string slow_folder(std::string_view path) {
    const std::filesystem::path p{std::string(path)};
    // The parent of "/" is "/" itself, so the root has to be caught here to give the empty text.
    if (!p.has_relative_path()) return {};
    return lossy_utf8(p.parent_path().native());
}

bool push_track_row(ProjectionBuilder& b, const TrackRow& row) {
    const std::string_view title = row.title;
    const std::string_view title_sort = row.title_sort;
    // Checked before anything is appended, so the title push below needs no check of its own.
    if (!arena_fits(b.titles.bytes.size(), title.size())) {
        warn_arena_ceiling();
        b.hit_ceiling = true;
        return false;
    }
    arena_push(b.titles, title);
    if (!arena_push_folded(b.folded_titles, title)) {
        // Each failed push undoes the earlier ones; a leftover entry would shift the titles of all
        // later rows against their ids.
        arena_pop(b.titles);
        b.hit_ceiling = true;
        return false;
    }
    if (!arena_push(b.title_sorts, title_sort)) {
        arena_pop(b.folded_titles);
        arena_pop(b.titles);
        b.hit_ceiling = true;
        return false;
    }
    if (!arena_push_folded(b.folded_title_sorts, title_sort)) {
        arena_pop(b.title_sorts);
        arena_pop(b.folded_titles);
        arena_pop(b.titles);
        b.hit_ceiling = true;
        return false;
    }
    // From here on nothing refuses the row. Interning only now keeps texts of dropped rows out of
    // the pools.
    b.ids.push_back(row.id);
    b.artist.push_back(string_pool_intern(b.artist_pool, row.artist, row.artist_sort, 1));
    b.album_artist.push_back(
        string_pool_intern(b.album_artist_pool, row.album_artist, row.album_artist_sort, 1));
    b.album.push_back(string_pool_intern(b.album_pool, row.album, row.album_sort, 1));
    b.genre.push_back(string_pool_intern(b.genre_pool, row.genre, {}, 1));
    b.codec.push_back(string_pool_intern(b.codec_pool, row.codec, {}, 1));
    if (auto folder = row_folder_view(row.source, row.path))
        b.folder.push_back(string_pool_intern(b.folder_pool, *folder, {}, 1));
    else
        b.folder.push_back(string_pool_intern(b.folder_pool, slow_folder(row.path), {}, 1));
    b.source.push_back(string_pool_intern(b.source_pool, row.source, {}, 1));
    b.comment.push_back(string_pool_intern(b.comment_pool, row.comment, {}, 1));
    b.year.push_back(row.year);
    b.disc_no.push_back(row.disc_no);
    b.track_no.push_back(row.track_no);
    b.duration_ms.push_back(row.duration_ms);
    b.bitrate.push_back(row.bitrate);
    b.sample_rate.push_back(row.sample_rate);
    b.bit_depth.push_back(row.bit_depth);
    b.rating.push_back(row.rating);
    b.added.push_back(row.added);
    b.track_gain.push_back(gain_hundredths(row.rg_track_gain));
    b.album_gain.push_back(gain_hundredths(row.rg_album_gain));
    b.bpm.push_back(tempo_hundredths(row.bpm));
    b.bpm_source.push_back(row.bpm_source);
    b.sub.push_back(row.sub);
    return true;
}

}  // namespace zyv::library
