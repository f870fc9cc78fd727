/*
 * Turns a recorded song into a named, tagged file with an optional cover. save_capture renders the
 * name pattern, cleans each path part, picks a free name, writes a ".part" file, renames it and
 * then tags it; the cover follows only when that succeeded. Trouble with the folder, the free
 * name, the write or the rename ends the job, while trouble with the pattern, the tags or the
 * cover is at most logged. The preview uses the same rendering and cleaning, so it shows the name
 * a save would start from.
 */
#include "services/capture/capture_save.h"

#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>

#include "base/log.h"
#include "core/settings/paths.h"
#include "i18n/text_util.h"
#include "library/covers/image_sniff.h"
#include "library/tag_writer/write_tags_atomic.h"

namespace zyv::services::capture {
namespace {

constexpr std::string_view kTarget = "zyv_services::capture";
using i18n::PatternField;

std::string trimmed(std::string_view s) { return std::string(i18n::text::trim(s)); }

// Cleans each part by itself so that the pattern's folder breaks survive; cleaned as one text, the
// path would be treated as a single name.
std::filesystem::path safe_components(const std::filesystem::path& rel) {
    std::filesystem::path out;
    for (const auto& part : rel) out /= core::safe_file_stem(part.string(), "Capture");
    return out;
}

std::string joined(const std::filesystem::path& rel) {
    std::string out;
    for (const auto& part : rel) {
        if (!out.empty()) out += '/';
        out += part.string();
    }
    return out;
}

base::Result<> write_bytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return base::fail(std::strerror(errno));
    const std::size_t n = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), f);
    // errno is kept here because fclose may change it.
    const int err = n == bytes.size() ? 0 : errno;
    // The close runs after a failed write too, and its result counts: buffered data may be written
    // out only now, so a full disk can show up after a complete fwrite.
    if (std::fclose(f) != 0 && err == 0) return base::fail(std::strerror(errno));
    if (err) return base::fail(std::strerror(err));
    return {};
}

// The callers keep both names in one folder, so the file appears under its final name in one step.
// An existing `to` is replaced; save_capture avoids that by picking a free name first.
base::Result<> rename_into_place(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return base::fail(std::strerror(errno));
    return {};
}

}  // namespace

// strftime leaves the buffer unspecified when the text and its terminator do not fit; "%Y-%m-%d"
// needs 10 characters and "%Y" needs 4.
std::string local_time(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, format, &tm);
    return buf;
}

i18n::PatternValues capture_values(const CaptureSong& song, const StationRecord& station, const std::string& date,
                                   const std::string& year) {
    return {{PatternField::Artist, song.artist},     {PatternField::Title, song.title},
            {PatternField::Station, station.station}, {PatternField::Source, station.source},
            {PatternField::Genre, station.genre},     {PatternField::Format, station.extension},
            {PatternField::Year, year},               {PatternField::Date, date}};
}

base::Result<std::filesystem::path> render_capture_pattern(const i18n::ParsedPattern& pattern,
                                                           const i18n::PatternValues& values) {
    auto rendered = i18n::render_pattern(pattern, values, i18n::PatternContext::Capture,
                                         [](std::string_view v, std::string_view fallback) {
                                             return core::safe_file_stem(v, fallback);
                                         });
    if (!rendered) return base::fail(rendered.error());
    // The Capture context is expected to yield a path; std::get throws on another alternative.
    return std::get<std::filesystem::path>(*rendered);
}

std::vector<CaptureTag> capture_tags(const CaptureSong& song, const StationRecord& station,
                                     const std::optional<std::string>& album) {
    std::vector<CaptureTag> items;
    // The title goes in even when empty, the other tags only when something is left after
    // trimming.
    items.push_back({trimmed(song.title), CaptureTagKey::Title});
    if (auto a = trimmed(song.artist); !a.empty()) items.push_back({a, CaptureTagKey::Artist});
    if (album && !trimmed(*album).empty()) items.push_back({trimmed(*album), CaptureTagKey::Album});
    if (auto g = trimmed(station.genre); !g.empty()) items.push_back({g, CaptureTagKey::Genre});
    const std::string name = trimmed(station.station), url = trimmed(station.stream_url);
    // With both known the comment is the name followed by the address in brackets; with one known
    // it is that one alone.
    std::string comment = !name.empty() && !url.empty() ? fmt::format("{} ({})", name, url) : name.empty() ? url : name;
    if (!comment.empty()) items.push_back({comment, CaptureTagKey::Comment});
    return items;
}

TagWriter library_tag_writer() {
    return [](const std::filesystem::path& path,
              const std::vector<CaptureTag>& tags) -> base::Result<> {
        std::vector<library::TagEdit> edits;
        edits.reserve(tags.size());
        for (const auto& tag : tags) {
            using library::TagFieldKind;
            // The start value matters only to a key without a case below: a new key must get one,
            // or it is written as a title.
            TagFieldKind kind = TagFieldKind::Title;
            switch (tag.key) {
                case CaptureTagKey::Title: kind = TagFieldKind::Title; break;
                case CaptureTagKey::Artist: kind = TagFieldKind::Artist; break;
                case CaptureTagKey::Album: kind = TagFieldKind::Album; break;
                case CaptureTagKey::Genre: kind = TagFieldKind::Genre; break;
                case CaptureTagKey::Comment: kind = TagFieldKind::Comment; break;
            }
            edits.push_back(library::TagEdit{library::TagField{kind, {}, {}}, tag.value});
        }
        return library::write_tags_atomic(path, edits);
    };
}

base::Result<std::filesystem::path> save_capture(const std::filesystem::path& folder, const CaptureSong& song,
                                                 const StationRecord& station, const i18n::ParsedPattern& pattern,
                                                 const std::string& album_setting, const std::string& date,
                                                 const std::string& year, const TagWriter& tag_writer) {
    const auto values = capture_values(song, station, date, year);
    std::filesystem::path rel;
    // A failing pattern must not cost the recording: the name becomes "Artist - Title", or the
    // title alone without an artist.
    if (auto rendered = render_capture_pattern(pattern, values); !rendered) {
        base::log_warn(kTarget, "capture: the name pattern rendered nothing ({})", rendered.error().message);
        const std::string artist = trimmed(song.artist), title = trimmed(song.title);
        rel = core::safe_file_stem(artist.empty() ? title : fmt::format("{} - {}", artist, title), "Capture");
    } else {
        rel = safe_components(*rendered);
    }

    std::optional<std::string> album;
    if (const std::string a = trimmed(album_setting); !a.empty()) {
        album = a;
        // The album setting may itself be a pattern. If it does not parse or render, the text
        // stands as typed; if it renders folders, they are joined with slashes into one text.
        if (auto parsed = i18n::parse_pattern(a, i18n::PatternContext::Capture)) {
            if (auto r = render_capture_pattern(*parsed, values)) album = trimmed(joined(*r));
        }
    }

    const std::filesystem::path dir = rel.has_parent_path() ? folder / rel.parent_path() : folder;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return base::fail(fmt::format("making {}: {}", dir.string(), ec.message()));

    const std::string stem = rel.filename().string();
    std::filesystem::path chosen = dir / fmt::format("{}.{}", stem, station.extension);
    // A taken "Song.mp3" leads to "Song (2).mp3" and on to "Song (999).mp3", then to a failure. A
    // path that cannot be queried counts as free, since exists gives false on an error, and the
    // write then decides.
    for (int n = 2; std::filesystem::exists(chosen, ec); ++n) {
        if (n > 999) return base::fail(fmt::format("no free name left for {}", stem));
        chosen = dir / fmt::format("{} ({}).{}", stem, n, station.extension);
    }
    std::filesystem::path part = chosen;
    // "Song.mp3" is first written as "Song.mp3.part", so an interrupted write leaves no short file
    // under the real name.
    part.replace_extension(station.extension + ".part");
    if (auto w = write_bytes(part, song.bytes); !w)
        return base::fail(fmt::format("writing {}: {}", part.string(), w.error().message));
    if (auto r = rename_into_place(part, chosen); !r)
        return base::fail(fmt::format("naming {}: {}", chosen.string(), r.error().message));
    if (tag_writer) {
        // The song is already in place, so a failed tag write costs only the tags and the save
        // still succeeds.
        if (auto t = tag_writer(chosen, capture_tags(song, station, album)); !t)
            base::log_warn(kTarget, "capture: {} saved untagged: {}", chosen.string(), t.error().message);
    }
    return chosen;
}

std::optional<StationArtQuery> station_art_query(std::string_view artist, std::string_view title) {
    StationArtQuery q{trimmed(artist), trimmed(title)};
    if (q.artist.empty() || q.title.empty()) return std::nullopt;
    return q;
}

void write_capture_cover(const std::filesystem::path& saved, const CaptureSong& song, const StationArt& station_art) {
    auto query = station_art_query(song.artist, song.title);
    if (!query || !station_art) return;
    auto bytes = station_art(*query);
    if (!bytes) return;
    // The extension comes from the image bytes themselves; bytes of no recognised kind write
    // nothing.
    auto ext = library::image_file_extension(*bytes);
    if (!ext) return;
    std::filesystem::path cover = saved;
    // The cover takes over the number too: "Song (2).mp3" goes with, say, "Song (2).jpg". An image
    // already under that name is replaced.
    cover.replace_extension(*ext);
    std::filesystem::path part = cover;
    part.replace_extension(*ext + ".part");
    auto written = write_bytes(part, *bytes);
    if (written) written = rename_into_place(part, cover);
    if (written) base::log_debug(kTarget, "capture: cover at {}", cover.string());
    else base::log_debug(kTarget, "capture: no cover for {}: {}", saved.string(), written.error().message);
}

base::Result<std::filesystem::path> save_capture_job(const SaveJob& job, const TagWriter& tag_writer,
                                                     const StationArt& station_art) {
    auto saved = save_capture(job.folder, job.song, job.station, job.name_pattern, job.album, job.date, job.year,
                              tag_writer);
    if (saved) write_capture_cover(*saved, job.song, station_art);
    return saved;
}

base::Result<std::string> capture_name_preview(std::string_view pattern, const PreviewSample& sample) {
    auto parsed = i18n::parse_pattern(pattern, i18n::PatternContext::Capture);
    if (!parsed) return base::fail(parsed.error());
    // Mind the field order: StationRecord has genre before source, PreviewSample source before
    // genre. The address stays empty, as capture_values does not use it.
    StationRecord station{"", sample.station, sample.genre, sample.source, sample.extension};
    CaptureSong song{sample.artist, sample.title, {}};
    auto rendered =
        render_capture_pattern(*parsed, capture_values(song, station, local_time("%Y-%m-%d"), local_time("%Y")));
    // There is no fallback name here, unlike in save_capture, so the caller learns that the
    // pattern renders nothing.
    if (!rendered) return base::fail(rendered.error());
    return fmt::format("{}.{}", joined(safe_components(*rendered)), sample.extension);
}

}  // namespace zyv::services::capture
