#pragma once
// One row of the metadata sheet or table: a label and a value, the value
// made field by field from the shown track's facts and the look-up answers.
// Pure; UI thread only because labels are translated as they are made.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "panels/metadata/track_facts.h"
#include "services/artists/artist_records.h"
#include "services/player/player_types.h"

namespace zyv::panels::metadata {

struct TextValue {
    std::string text;
    friend bool operator==(const TextValue&, const TextValue&) = default;
};
struct ListValue {
    std::vector<std::string> items;
    std::optional<std::string> note;
    friend bool operator==(const ListValue&, const ListValue&) = default;
};
struct LoadingValue {
    friend bool operator==(const LoadingValue&, const LoadingValue&) = default;
};
struct EmptyValue {
    friend bool operator==(const EmptyValue&, const EmptyValue&) = default;
};
using FieldValue = std::variant<TextValue, ListValue, LoadingValue, EmptyValue>;

/// The filter field a click on the value narrows the shared query by.
enum class QueryField : std::uint8_t { none, artist, album_artist, album, genre, year, title };

struct FieldRow {
    std::string key;  // the catalogue key; empty for head and source rows
    std::string label;
    FieldValue value;
    QueryField query = QueryField::none;
    std::string reading;
};

/// What the copy entry puts on the clipboard: a list joined by ", ",
/// nothing for loading and empty values.
std::string copy_text(const FieldValue& value);

/// One look-up's state as the values read it: the answer for the shown
/// track (the facts, or none when the look-up found nothing or failed), or
/// no answer yet and whether one is being fetched.
template <class Facts>
struct LookupView {
    bool answered = false;
    const Facts* facts = nullptr;
    bool pending = false;
};

struct ValueInputs {
    const TrackFacts* facts = nullptr;  // null: the track is not in the library
    std::filesystem::path path;
    LookupView<FileFacts> file;
    LookupView<services::artists::TrackStats> stats;
    LookupView<services::artists::ReleaseFacts> release;
    bool lastfm_user = false;     // a Last.fm account is signed in
    bool tempo_analysis = false;  // the program measures tempos
    std::int64_t now = 0;         // seconds since 1970, for ages
};

/// The value of one catalogue key, or none when the key gives no row.
std::optional<FieldValue> field_value(std::string_view key, const ValueInputs& in);

/// "05", or the track-of text when the disc holds two or more tracks.
std::string track_number_text(std::int16_t track, std::uint16_t total);
/// "+0.00 dB", "-6.50 dB" in the locale's decimal form.
std::string gain_text(float db);
/// The source row's text of a non-local track: "Radio", "Unknown", the
/// label registered for a Subsonic account or a plugin (the Subsonic word
/// or the source text when none is), else the source text itself.
std::string source_label(std::string_view source);

/// The rows of the station the player streams, while the panel shows that
/// very stream (`shown`: the audible entry is live and is the shown track):
/// its name, then its homepage, as the stream announced them, trimmed; a
/// blank text gives no row.
std::vector<FieldRow> station_rows(bool shown,
                                   const std::optional<services::AudibleStreamTags>& tags);

}  // namespace zyv::panels::metadata
