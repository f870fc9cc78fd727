#pragma once
// One recorded song into a file: named by the capture pattern, written under
// a temporary name and renamed into place, tagged, and given a cover beside
// it when the station-art lookup finds one. Also the name preview of the
// settings page. Runs on a background thread; the preview on the UI thread.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "i18n/pattern.h"

namespace zyv::services::capture {

struct StationRecord {
    std::string stream_url, station, genre, source, extension;
    bool operator==(const StationRecord&) const = default;
};

struct CaptureSong {
    std::string artist, title;
    std::vector<std::uint8_t> bytes;
};

struct PreviewSample {
    std::string artist, title, station, source, genre, extension;
};

/// The tags written into a saved song.
enum class CaptureTagKey { Title, Artist, Album, Genre, Comment };
struct CaptureTag {
    std::optional<std::string> value;
    CaptureTagKey key;
    bool operator==(const CaptureTag&) const = default;
};
/// Writes tag items into an audio file (the library's tag writer).
using TagWriter = std::function<base::Result<>(const std::filesystem::path&, const std::vector<CaptureTag>&)>;
/// The library's verified tag write, the one a running program saves with.
TagWriter library_tag_writer();

/// A station-art query: a song title heard on a station.
struct StationArtQuery {
    std::string artist, title;
    bool operator==(const StationArtQuery&) const = default;
};
/// Cover image bytes for a query, or none; may block on the network.
using StationArt = std::function<std::optional<std::vector<std::uint8_t>>(const StationArtQuery&)>;

struct SaveJob {
    std::filesystem::path folder;
    CaptureSong song;
    StationRecord station;
    i18n::ParsedPattern name_pattern;
    std::string album;
    std::string date, year;
};

/// Artist, Title, Station, Source, Genre, Format, Year, Date.
/// The local time now, through strftime's `format` (at most 31 bytes).
std::string local_time(const char* format);

i18n::PatternValues capture_values(const CaptureSong& song, const StationRecord& station, const std::string& date,
                                   const std::string& year);
base::Result<std::filesystem::path> render_capture_pattern(const i18n::ParsedPattern& pattern,
                                                           const i18n::PatternValues& values);
std::vector<CaptureTag> capture_tags(const CaptureSong& song, const StationRecord& station,
                                     const std::optional<std::string>& album);

base::Result<std::filesystem::path> save_capture(const std::filesystem::path& folder, const CaptureSong& song,
                                                 const StationRecord& station, const i18n::ParsedPattern& pattern,
                                                 const std::string& album, const std::string& date,
                                                 const std::string& year, const TagWriter& tag_writer);
void write_capture_cover(const std::filesystem::path& saved, const CaptureSong& song, const StationArt& station_art);
/// Both texts trimmed; none when either is empty.
std::optional<StationArtQuery> station_art_query(std::string_view artist, std::string_view title);
/// Saves, then puts a cover beside the file; the cover never changes the result.
base::Result<std::filesystem::path> save_capture_job(const SaveJob& job, const TagWriter& tag_writer,
                                                     const StationArt& station_art);

base::Result<std::string> capture_name_preview(std::string_view pattern, const PreviewSample& sample);

}  // namespace zyv::services::capture
