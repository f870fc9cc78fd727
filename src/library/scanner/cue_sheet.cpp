/*
 * Reads cue sheets and turns the parts of an audio file that they describe into track rows.
 * build_cue_map loads each sheet, has it parsed line by line into files and timed tracks, and ties
 * each listed file to a real audio file in the matching folder. The resulting entry carries the
 * sheet's header values along with the tracks, so cue_track_rows can later merge them with the
 * audio file's own tags without reading the sheet again.
 */
#include "library/scanner/cue_sheet.h"

#include "base/utf8.h"
#include "library/tags/text_parse.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>

#include "base/ascii.h"
#include "base/atomic_file.h"
#include "library/sqlite/statement.h"
#include "library/store/track_queries.h"
#include "library/unicode_text.h"

namespace zyv::library {

namespace {

// Windows-1252 for 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::string decode_sheet(std::string_view bytes) {
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    if (sqlite::valid_utf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        if (b >= 0x80 && b <= 0x9F) {
            const char16_t c = kCp1252High[b - 0x80];
            base::utf8::append(out, c == 0 ? 0xFFFD : c);
        } else {
            base::utf8::append(out, b);
        }
    }
    return out;
}

// No '\n' here, because the text is already split at line feeds.
bool is_space(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view skip_space(std::string_view s) noexcept {
    s = trim_start_unicode(s);
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    return s;
}

// The first word and what follows it.
std::string_view take_word(std::string_view& s) {
    s = skip_space(s);
    std::size_t i = 0;
    while (i < s.size() && !is_space(s[i])) ++i;
    std::string_view word = s.substr(0, i);
    s.remove_prefix(i);
    return word;
}

// A quoted text (up to the next quote, no escapes) or the first word.
std::optional<std::string_view> take_value(std::string_view& s) {
    // None means that nothing follows; a pair of quotes with nothing between them is a present but
    // empty value. Without quotes only one word is taken, so TITLE Blue Train yields "Blue". A
    // missing closing quote takes the rest of the line, less its trailing blanks.
    s = skip_space(s);
    if (s.empty()) return std::nullopt;
    if (s.front() == '"') {
        s.remove_prefix(1);
        const auto close = s.find('"');
        if (close == std::string_view::npos) {
            std::string_view v = s;
            while (!v.empty() && is_space(v.back())) v.remove_suffix(1);
            v = trim_end_unicode(v);
            s = {};
            return v;
        }
        std::string_view v = s.substr(0, close);
        s.remove_prefix(close + 1);
        return v;
    }
    return take_word(s);
}

std::string upper_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return out;
}

std::string_view trim_piece(std::string_view s) {
    s = skip_space(s);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return trim_end_unicode(s);
}

constexpr std::uint64_t kNumberMax = 0xFFFFFFFFFFFFull;  // far above any saturated time

// Reads minutes, seconds and frames, with 75 frames to the second: "03:25:50" is 180000 + 25000 +
// 666 = 205666 ms. Minutes and seconds are required, while absent or unreadable frames count as 0
// and fields after the third are ignored. Seconds may exceed 59, and a result too large for 32
// bits is held at the maximum.
std::optional<std::uint32_t> parse_index_time(std::string_view v) {
    const auto c1 = v.find(':');
    if (c1 == std::string_view::npos) return std::nullopt;
    const auto minutes = parse_unsigned(trim_piece(v.substr(0, c1)), kNumberMax);
    std::string_view rest = v.substr(c1 + 1);
    const auto c2 = rest.find(':');
    const auto seconds = parse_unsigned(trim_piece(rest.substr(0, c2)), kNumberMax);
    if (!minutes || !seconds) return std::nullopt;
    std::uint64_t frames = 0;
    if (c2 != std::string_view::npos) {
        std::string_view f = rest.substr(c2 + 1);
        f = f.substr(0, f.find(':'));
        frames = parse_unsigned(trim_piece(f), kNumberMax).value_or(0);
    }
    const unsigned __int128 ms = static_cast<unsigned __int128>(*minutes) * 60000 +
                                 static_cast<unsigned __int128>(*seconds) * 1000 +
                                 static_cast<unsigned __int128>(frames) * 1000 / 75;
    return ms > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(ms);
}

// Takes the first run of exactly four digits, so "12.05.1998" gives 1998, but "19980512" is one
// run of eight and gives 0, the value for no year.
std::uint16_t four_digit_year(std::string_view v) {
    for (std::size_t i = 0; i < v.size();) {
        if (v[i] < '0' || v[i] > '9') {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < v.size() && v[j] >= '0' && v[j] <= '9') ++j;
        if (j - i == 4) return static_cast<std::uint16_t>(*parse_unsigned(v.substr(i, 4), 9999));
        i = j;
    }
    return 0;
}

// The track being read. None means that no TRACK has been seen since the start or the last FILE,
// so titles and performers belong to the sheet. Skipped swallows the lines of a track that is not
// audio, so they overwrite neither the sheet nor the track before.
struct Building {
    enum class State { None, Skipped, Audio } state = State::None;
    CueTrack track;
    std::optional<std::uint32_t> index0, index1;
};

struct Parser {
    CueSheet sheet;
    std::optional<CueFile> file;
    Building current;

    // Index 1 is the start of the track proper and wins over index 0, the start of its pregap. A
    // track with no index, or with no open file, is dropped. The state is reset in each case, so
    // nothing leaks into the next track.
    void finish_track() {
        if (current.state == Building::State::Audio && file && (current.index1 || current.index0)) {
            current.track.start_ms = current.index1 ? *current.index1 : *current.index0;
            current.track.end_ms.reset();
            file->tracks.push_back(std::move(current.track));
        }
        current = Building{};
    }

    void finish_file() {
        if (file) sheet.files.push_back(std::move(*file));
        // Moving the content out leaves the optional engaged, so it has to be reset or the same
        // file would be added again.
        file.reset();
    }

    // Handles one line; the command is matched without ASCII case, and unknown commands are
    // ignored. Each take call consumes its part of s, so the arguments must be taken in the order
    // they are written.
    void line(std::string_view s) {
        const std::string command = upper_ascii(take_word(s));
        if (command.empty()) return;
        if (command == "REM") {
            const std::string key = upper_ascii(take_word(s));
            // A key without a value gives an empty text, so a bare REM GENRE clears an earlier
            // genre, and a later line replaces an earlier one.
            const std::string value(take_value(s).value_or(""));
            if (key == "DATE")
                sheet.year = four_digit_year(value);
            else if (key == "GENRE")
                sheet.genre = value;
        } else if (command == "PERFORMER" || command == "TITLE") {
            std::string value(take_value(s).value_or(""));
            const bool title = command == "TITLE";
            if (current.state == Building::State::None) {
                (title ? sheet.title : sheet.performer) = std::move(value);
            } else if (current.state == Building::State::Audio) {
                (title ? current.track.title : current.track.performer) = std::move(value);
            }
        } else if (command == "FILE") {
            // The track is finished first because it is added to the file that is still open; the
            // other way round it would be lost.
            finish_track();
            finish_file();
            // A FILE without a name leaves no file open, so the tracks after it are dropped until
            // the next named one.
            if (auto v = take_value(s)) file = CueFile{std::string(*v), {}};
        } else if (command == "TRACK") {
            finish_track();
            // The limit of 0xFFFF keeps the cast to 16 bits below lossless.
            const auto number = parse_unsigned(take_word(s), 0xFFFF);
            const std::string type = upper_ascii(take_word(s));
            if (number && type == "AUDIO") {
                current.state = Building::State::Audio;
                current.track.number = static_cast<std::uint16_t>(*number);
            } else {
                current.state = Building::State::Skipped;
            }
        } else if (command == "INDEX") {
            if (current.state != Building::State::Audio) return;
            const auto number = parse_unsigned(take_word(s), 255);
            const auto value = take_value(s);
            if (!number || !value) return;
            const auto time = parse_index_time(*value);
            if (!time) return;
            // Index numbers from 2 up mark points inside the track and do not affect its bounds.
            if (*number == 0)
                current.index0 = *time;
            else if (*number == 1)
                current.index1 = *time;
        }
    }
};

}  // namespace

// The parser works on views into the decoded text, which therefore has to live until the loop
// ends; whatever is kept is copied into strings. Returns none when no file with a track is left.
std::optional<CueSheet> parse_cue_sheet(std::string_view bytes) {
    const std::string text = decode_sheet(bytes);
    Parser p;
    std::string_view rest = text;
    while (true) {
        const auto lf = rest.find('\n');
        std::string_view line = rest.substr(0, lf);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        p.line(line);
        if (lf == std::string_view::npos) break;
        rest.remove_prefix(lf + 1);
    }
    // No command closes the last track and file, so it is done here, again the track first.
    p.finish_track();
    p.finish_file();
    CueSheet sheet = std::move(p.sheet);
    // Each track ends where the next one in the same file starts, and the last stays open. Ends
    // are set before tracks are removed: starts 0, 200000, 200000 give the second track no length,
    // so it goes, and the first still ends at 200000.
    for (auto& f : sheet.files) {
        for (std::size_t i = 0; i + 1 < f.tracks.size(); ++i)
            f.tracks[i].end_ms = f.tracks[i + 1].start_ms;
        std::erase_if(f.tracks,
                      [](const CueTrack& t) { return t.end_ms && *t.end_ms <= t.start_ms; });
    }
    std::erase_if(sheet.files, [](const CueFile& f) { return f.tracks.empty(); });
    // Done after the whole sheet is read, because a PERFORMER line between a later FILE and its
    // first TRACK still changes the sheet's value.
    for (auto& f : sheet.files)
        for (auto& t : f.tracks)
            if (t.performer.empty()) t.performer = sheet.performer;
    if (sheet.files.empty()) return std::nullopt;
    return sheet;
}

namespace {

namespace fs = std::filesystem;


// Gives 0 when the file can't be examined or its time lies before 1970.
std::int64_t mtime_seconds(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0 || st.st_mtim.tv_sec < 0) return 0;
    return st.st_mtim.tv_sec;
}

// The folder of an audio file, as a path normalised component by component
// so that "a//b" and "a/b/" compare equal.
std::string folder_key(const fs::path& folder) {
    std::string key;
    for (const auto& part : folder) {
        if (part.empty()) continue;
        if (!key.empty() && key.back() != '/') key.push_back('/');
        key += part.native();
    }
    return key;
}

// Goes from strict to loose: the exact name, the name without ASCII case, then the stem alone, so
// a sheet that names "album.wav" finds "album.flac". Each pass covers all candidates before the
// next begins, so an exact match is never beaten by a looser one listed earlier. Names that are
// not valid UTF-8 don't match at all.
const fs::path* match_entry(const std::vector<const fs::path*>& candidates,
                            const fs::path& wanted) {
    const std::string name = wanted.filename().native();
    for (const auto* p : candidates) {
        const std::string cand = p->filename().native();
        if (cand == name && sqlite::valid_utf8(cand)) return p;
    }
    for (const auto* p : candidates) {
        const std::string cand = p->filename().native();
        if (sqlite::valid_utf8(cand) && base::ascii_iequals(cand, name)) return p;
    }
    const std::string stem = wanted.stem().native();
    for (const auto* p : candidates) {
        const std::string cand = p->filename().native();
        if (sqlite::valid_utf8(cand) && base::ascii_iequals(p->stem().native(), stem)) return p;
    }
    return nullptr;
}

}  // namespace

CueMap build_cue_map(const std::vector<fs::path>& cue_sheets,
                     const std::vector<fs::path>& audio_files) {
    if (cue_sheets.empty()) return {};  // spares grouping every audio file by folder
    // The lists point into audio_files, which stays unchanged during the call; the returned map
    // holds copies of the paths.
    std::unordered_map<std::string, std::vector<const fs::path*>> by_folder;
    for (const auto& a : audio_files) {
        if (!a.has_parent_path()) continue;
        by_folder[folder_key(a.parent_path())].push_back(&a);
    }
    CueMap map;
    for (const auto& sheet_path : cue_sheets) {
        auto bytes = base::read_file(sheet_path);
        if (!bytes) continue;
        auto sheet = parse_cue_sheet(std::string_view(bytes->data(), bytes->size()));
        if (!sheet) continue;
        const std::int64_t mtime = mtime_seconds(sheet_path);
        const fs::path sheet_folder = sheet_path.parent_path();
        for (auto& f : sheet->files) {
            std::string entry = f.path;
            // Sheets often write Windows separators; here a backslash would be part of a file name
            // and the folder could not be split off.
            std::replace(entry.begin(), entry.end(), '\\', '/');
            const fs::path entry_path(entry);
            // An entry with a folder is resolved against the sheet's own folder; an absolute one
            // replaces it, as path's operator/ does.
            const fs::path folder = entry_path.has_parent_path()
                                        ? sheet_folder / entry_path.parent_path()
                                        : sheet_folder;
            auto it = by_folder.find(folder_key(folder));
            if (it == by_folder.end()) continue;
            const fs::path* hit = match_entry(it->second, entry_path.filename());
            if (hit == nullptr) continue;
            CueMapEntry e{path_text(sheet_path), mtime,       sheet->title,       sheet->performer,
                          sheet->genre,          sheet->year, std::move(f.tracks)};
            // When several entries lead to the same audio file, the last one replaces the others
            // whole; their tracks are not merged.
            map.insert_or_assign(hit->native(), std::move(e));
        }
    }
    return map;
}

// Makes one row per track from three sources: the track's own values, then the sheet's header,
// then the tags of the audio file. Technical values such as codec and bitrate come from the file,
// since the parts share its stream.
std::vector<ScannedTrack> cue_track_records(const std::vector<CueTrack>& tracks,
                                            const ScannedTrack& file, const CueSheet& sheet,
                                            std::string_view audio_path, std::string_view cue_path,
                                            std::int64_t size, std::int64_t mtime) {
    std::vector<ScannedTrack> out;
    out.reserve(tracks.size());
    for (const auto& t : tracks) {
        ScannedTrack r;
        r.path = std::string(audio_path);
        r.title = t.title.empty() ? file.title : t.title;
        r.artist = t.performer;
        r.album_artist = sheet.performer.empty() ? t.performer : sheet.performer;
        r.album = sheet.title.empty() ? file.album : sheet.title;
        // A sort name fits only the text it was made for, so it is taken over only where the row
        // ended up with the file's own wording. This must follow the fallbacks above.
        if (r.title == file.title) r.title_sort = file.title_sort;
        if (r.artist == file.artist) r.artist_sort = file.artist_sort;
        if (r.album_artist == file.album_artist) r.album_artist_sort = file.album_artist_sort;
        if (r.album == file.album) r.album_sort = file.album_sort;
        r.genre = sheet.genre.empty() ? file.genre : sheet.genre;
        r.year = sheet.year != 0 ? sheet.year : file.year;
        // An open last track runs to the end of the file: start 205666 in a file of 240000 ms
        // gives 34334. If the end does not lie past the start, the length is 0 rather than a
        // wrapped unsigned value.
        const std::uint32_t end = t.end_ms ? *t.end_ms : file.duration_ms;
        r.duration_ms = end > t.start_ms ? end - t.start_ms : 0;
        // All rows of a file share one path, and the track number in sub tells them apart.
        r.sub = t.number;
        r.track_no = t.number;
        r.comment = file.comment;
        r.codec = file.codec;
        r.disc_no = file.disc_no;
        r.bitrate = file.bitrate;
        r.sample_rate = file.sample_rate;
        r.bit_depth = file.bit_depth;
        r.rg_album_gain = file.rg_album_gain;
        r.rg_album_peak = file.rg_album_peak;
        r.cue = CuePart{std::string(cue_path), t.start_ms, t.end_ms};
        r.size = size;
        r.mtime = mtime;
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<ScannedTrack> cue_track_rows(const ScannedTrack& base, const CueMapEntry& entry,
                                         std::string_view audio_path, std::int64_t size,
                                         std::int64_t mtime) {
    // Only the header values are restored; the sheet's file list stays empty because
    // cue_track_records gets the tracks separately and does not look at it.
    CueSheet sheet;
    sheet.title = entry.title;
    sheet.performer = entry.performer;
    sheet.genre = entry.genre;
    sheet.year = entry.year;
    return cue_track_records(entry.tracks, base, sheet, audio_path, entry.sheet_path, size, mtime);
}

}  // namespace zyv::library
