#include "services/presence/presence_fields.h"

#include <QString>

#include <initializer_list>

namespace zyv::services {
namespace {

bool one_of(std::string_view codec, std::initializer_list<std::string_view> names) {
    for (auto n : names)
        if (codec == n) return true;
    return false;
}

}  // namespace

std::string presence_quality(const PresenceTrack& track) {
    if (track.codec.empty()) return {};
    // Unicode upper-casing, as the codec is shown.
    const std::string codec = QString::fromStdString(track.codec).toUpper().toStdString();
    if (one_of(codec, {"WAV", "PCM", "FLAC", "ALAC", "AIFF"})) return codec + " Lossless";
    const bool lossy = one_of(codec, {"MP3", "AAC", "OGG", "M4A", "OPUS", "VORBIS"});
    if (track.bitrate > 0) return codec + " " + std::to_string(track.bitrate) + " kbps";
    return lossy ? codec + " VBR" : codec;
}

i18n::PatternValues presence_fields(const PresenceTrack& t) {
    using F = i18n::PatternField;
    return {{F::Artist, t.artist},     {F::AlbumArtist, t.album_artist},
            {F::Album, t.album},       {F::Title, t.title},
            {F::TrackNumber, t.track}, {F::Year, t.year},
            {F::Genre, t.genre},       {F::Station, t.station},
            {F::Source, t.source},     {F::Format, presence_quality(t)},
            {F::NoField, ""}};
}

base::Result<std::string> render_presence_line(std::string_view pattern,
                                               const PresenceTrack& track) {
    auto parsed = i18n::parse_pattern(pattern, i18n::PatternContext::Presence);
    if (!parsed) return base::fail(parsed.error());
    auto rendered =
        i18n::render_pattern(*parsed, presence_fields(track), i18n::PatternContext::Presence);
    if (!rendered) return base::fail(rendered.error());
    return std::get<std::string>(std::move(*rendered));
}

PresenceTrack presence_sample_track() {
    PresenceTrack t;
    t.title = "Glass Harbour";
    t.artist = "Tidal Circuit";
    t.album = "Low Tide Signals";
    t.album_artist = "Tidal Circuit";
    t.genre = "Electronic";
    t.year = "1992";
    t.track = "1";
    t.station = "Noise FM";
    t.source = "Library";
    t.codec = "FLAC";
    t.bitrate = 936;
    return t;
}

base::Result<std::string> preview_presence_line(const std::optional<PresenceTrack>& current,
                                                std::string_view pattern) {
    return render_presence_line(pattern, current ? *current : presence_sample_track());
}

}  // namespace zyv::services
