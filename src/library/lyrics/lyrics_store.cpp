/*
 * Finds, stores and removes the lyrics of one track, which is identified by a LyricsKey. Loading
 * tries one place after another and returns the first usable text, while saving writes to a single
 * chosen target and then brings the "no lyrics" mark in line with the text. Files in the lyrics
 * folder take their name from the hash of the key text, with one extension for lyrics and another
 * for the mark, so loading, saving and wiping must use the same key. Only keys of kind File are
 * looked up in sidecars and the tag, because only their text is an audio path.
 */
#include "library/lyrics/lyrics_store.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "base/hash.h"
#include "library/lyrics/bake_file.h"
#include "library/lyrics/lrc.h"
#include "library/sqlite/statement.h"
#include "library/tag_writer/write_tags_atomic.h"
#include "library/text_trim.h"
#include "library/unicode_text.h"

namespace zyv::library {
namespace {

// Hashing gives a fixed-length name without the slashes of a path key or the \x01 of a song key.
// Files already in the folder are found only while the hash and the extensions stay the same.
std::filesystem::path folder_file(const LyricsKey& key, const std::filesystem::path& folder, const char* ext) {
    return folder / (lyrics_key_hash(key) + ext);
}

// The whole file as UTF-8 text that is not blank; none otherwise.
std::optional<std::string> read_lyrics_text(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || !sqlite::valid_utf8(text) || is_blank(text)) return std::nullopt;
    return text;
}

// Parsing reads s.raw and not `text`, which has already been moved from at that point.
SavedLyrics saved(LyricsLocation where, std::string text) {
    SavedLyrics s{std::move(where), std::move(text), {}};
    s.parsed = parse_lyrics(s.raw);
    return s;
}

// Uses key.text as the path of the audio file, so callers check for kind File first. The span
// points at the local `edit`, which lives until the write returns.
base::Result<> tag_edit(const LyricsKey& key, std::optional<std::string> text) {
    TagField field;
    field.kind = TagFieldKind::Lyrics;
    const FieldEdit edit{std::move(field), std::move(text)};
    return write_tags_atomic(key.text, std::span(&edit, 1), {});
}

}  // namespace

// The order is the lookup priority, and sidecar_lrc_path relies on index 0. For "song.flac" it
// gives "song.lrc", "song.flac.lrc", "song.txt" and "song.flac.txt".
std::array<std::filesystem::path, 4> lyrics_sidecar_paths(const std::filesystem::path& audio) {
    auto replaced = [&](const char* ext) { return std::filesystem::path(audio).replace_extension(ext); };
    auto appended = [&](const char* ext) { return std::filesystem::path(audio.native() + "." + ext); };
    return {replaced("lrc"), appended("lrc"), replaced("txt"), appended("txt")};
}

std::filesystem::path sidecar_lrc_path(const std::filesystem::path& audio) { return lyrics_sidecar_paths(audio)[0]; }

// The \x01 keeps the two parts apart, so "a b" with "c" and "a" with "b c" give different keys. If
// either part is blank there is no key, otherwise all untitled songs of an artist would share one
// entry.
std::optional<std::string> lyrics_song_key(std::string_view artist, std::string_view title) {
    const std::string_view a = trim_unicode(artist), t = trim_unicode(title);
    if (a.empty() || t.empty()) return std::nullopt;
    return "song:" + lower_full(a) + '\x01' + lower_full(t);
}

std::string lyrics_track_key(std::string_view id) { return "track:" + std::string(id); }

// Fills the digits from the right, lowest four bits first, so small hashes keep their leading
// zeros: 0x2f gives fourteen zeros and then "2f".
std::string lyrics_key_hash(const LyricsKey& key) {
    static const char* digits = "0123456789abcdef";
    std::uint64_t h = base::fnv1a64(key.text);
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4) out[static_cast<std::size_t>(i)] = digits[h & 15];
    return out;
}

// With the error_code overload a failed lookup does not throw but counts as no mark.
bool has_no_lyrics_mark(const LyricsKey& key, OptionalFolder folder) {
    if (!folder) return false;
    std::error_code ec;
    return std::filesystem::exists(folder_file(key, *folder, ".none"), ec);
}

// The mark is tested first because it hides lyrics in every place, the tag included. A candidate
// that is unreadable, blank or not valid UTF-8 does not end the search: with a blank "song.lrc"
// the next sidecar is tried.
std::optional<SavedLyrics> load_saved_lyrics(const LyricsKey& key, OptionalFolder folder) {
    if (has_no_lyrics_mark(key, folder)) return std::nullopt;
    if (key.kind == LyricsKeyKind::File) {
        for (const auto& candidate : lyrics_sidecar_paths(key.text)) {
            if (auto text = read_lyrics_text(candidate)) {
                return saved({LyricsLocationKind::Sidecar, candidate}, std::move(*text));
            }
        }
    }
    if (folder) {
        const auto file = folder_file(key, *folder, ".lrc");
        if (auto text = read_lyrics_text(file)) return saved({LyricsLocationKind::Folder, file}, std::move(*text));
    }
    if (key.kind == LyricsKeyKind::File) {
        if (auto text = bake_file(key.text)) return saved({LyricsLocationKind::Tag, {}}, std::move(*text));
    }
    return std::nullopt;
}

base::Result<> remove_file_if_exists(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);  // a missing file is not an error here
    if (ec) return base::fail(ec.message());
    return {};
}

// Blank text deletes the file instead of leaving an empty one. Other text goes to a temporary file
// that is renamed over the target, so a failed write leaves the previous lyrics in place.
base::Result<> write_lyrics_file(const std::filesystem::path& path, std::string_view text, bool create_folder) {
    if (is_blank(text)) {
        if (auto r = remove_file_if_exists(path); !r) return base::fail("remove lyrics file: " + r.error().message);
        return {};
    }
    std::error_code ec;
    if (create_folder && path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) return base::fail("create lyrics folder: " + ec.message());
    }
    const auto temp = temp_write_path(path);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Flushing here brings out buffered write errors while the old file is still untouched.
        // The stream is closed at the end of this block, before the rename.
        if (out) out.flush();
        if (!out) {
            const std::string why = std::strerror(errno);
            std::filesystem::remove(temp, ec);
            return base::fail("write lyrics file: " + why);
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // The cleanup has its own error code so that `ec` still holds the reason of the failed
        // rename for the message.
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return base::fail("rename lyrics file: " + ec.message());
    }
    return {};
}

// The mark is the mere existence of an empty file, whose content is never read. Clearing a mark
// that is not there succeeds.
base::Result<> set_no_lyrics_mark(const LyricsKey& key, const std::filesystem::path& folder, bool mark) {
    const auto file = folder_file(key, folder, ".none");
    if (!mark) {
        if (auto r = remove_file_if_exists(file); !r) return base::fail("clear lyrics mark: " + r.error().message);
        return {};
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return base::fail("create lyrics folder: " + ec.message());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return base::fail(std::string("write lyrics mark: ") + std::strerror(errno));
    return {};
}

// Blank text means "this track has no lyrics": the target is emptied and the mark is set, which
// also hides lyrics stored in other places. Other text clears the mark, since load_saved_lyrics
// would otherwise ignore what was just saved. The mark changes only after the write has succeeded,
// and without a folder there is no mark to update.
base::Result<> save_lyrics(const LyricsKey& key, const LyricsLocation& target, std::string_view text,
                           OptionalFolder folder) {
    const bool blank = is_blank(text);
    base::Result<> r;
    switch (target.kind) {
        case LyricsLocationKind::Tag:
            if (key.kind != LyricsKeyKind::File) return base::fail("no file to write lyrics into");
            r = tag_edit(key, blank ? std::nullopt : std::optional<std::string>(std::string(text)));
            break;
        case LyricsLocationKind::Sidecar: r = write_lyrics_file(target.path, text, false); break;
        case LyricsLocationKind::Folder: r = write_lyrics_file(target.path, text, true); break;
    }
    if (!r) return r;
    if (folder) return set_no_lyrics_mark(key, *folder, blank);
    return {};
}

// Unlike saving blank text, this clears all places that loading looks at and leaves the mark as it
// is. It stops at the first failure, so later places may still hold lyrics.
base::Result<> wipe_lyrics(const LyricsKey& key, OptionalFolder folder) {
    if (key.kind == LyricsKeyKind::File) {
        for (const auto& candidate : lyrics_sidecar_paths(key.text)) {
            if (auto r = remove_file_if_exists(candidate); !r) return base::fail("remove lyrics file: " + r.error().message);
        }
    }
    if (folder) {
        if (auto r = remove_file_if_exists(folder_file(key, *folder, ".lrc")); !r) {
            return base::fail("remove lyrics file: " + r.error().message);
        }
    }
    // The audio file is rewritten only if bake_file finds something in it.
    if (key.kind == LyricsKeyKind::File && bake_file(key.text)) return tag_edit(key, std::nullopt);
    return {};
}

}  // namespace zyv::library
