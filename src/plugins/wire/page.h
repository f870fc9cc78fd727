#pragma once
// Page answers of a source plugin: "source.search"/"source.browse" (Page),
// "source.radio" (RadioPage) and "source.sync" (SyncPage). Decoding converts
// the call's result value by the strict wire rules, then checks the record;
// every failure is one text.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/result.h"
#include "core/json/codec.h"

namespace zyv::plugins {

ZYV_SAVED_ENUM(Layout, rows, tiles)
ZYV_SAVED_ENUM(NodeKind, album, playlist, artist, folder)
ZYV_SAVED_ENUM(FieldKind, count, percent, date, text)
ZYV_SAVED_ENUM(NoticeKind, info, setup)

inline constexpr std::size_t kTextLimit = 4096;
inline constexpr std::size_t kListLimit = 500;
inline constexpr std::size_t kMaxViews = 12;
inline constexpr std::size_t kMaxFields = 4;
inline constexpr std::size_t kMaxRowFlags = 16;

/// Field id to value (a number or a string once checked), ordered by name.
using Values = std::map<std::string, core::Json>;

struct Section {
    std::string title;
    Layout layout = Layout::rows;
    ZYV_RECORD(Section)
};

struct Node {
    std::string id;
    std::string title;
    std::string subtitle;
    bool collection = false;
    std::optional<NodeKind> kind;
    std::string art;
    Values values;
    bool home = false;
    std::optional<std::vector<std::string>> flags;
    ZYV_RECORD(Node)
};

struct GoTo {
    std::optional<Node> album;
    std::vector<Node> artists;
    ZYV_RECORD(GoTo)
};

struct Track {
    std::string key;
    std::string title;
    std::string artist;
    std::string album_artist;
    std::string album;
    std::string genre;
    std::uint16_t year = 0;
    std::uint16_t disc_no = 0;
    std::uint16_t track_no = 0;
    std::uint32_t duration_ms = 0;
    std::string codec;
    std::uint16_t bitrate_kbps = 0;
    bool live = false;
    Values values;
    std::optional<GoTo> go_to;
    std::optional<std::vector<std::string>> flags;
    ZYV_RECORD(Track)
};

/// One row of a page.
struct Entry {
    std::variant<Node, Track, Section> item;
    bool operator==(const Entry&) const = default;
};

struct View {
    std::string id;
    std::string label;
    ZYV_RECORD(View)
};

struct Field {
    std::string id;
    std::string label;
    FieldKind kind = FieldKind::count;
    ZYV_RECORD(Field)
};

struct NoticeLink {
    std::string url;
    std::string label;
    ZYV_RECORD(NoticeLink)
};

struct Notice {
    std::string text;
    NoticeKind kind = NoticeKind::info;
    std::optional<NoticeLink> link;
    ZYV_RECORD(Notice)
};

struct Page {
    std::vector<Entry> entries;
    std::optional<std::string> cursor;
    std::optional<Notice> notice;
    std::vector<View> views;
    std::optional<std::string> view;
    std::vector<Field> fields_;  // the wire member `fields` (the name is taken by the field table)
    bool operator==(const Page&) const = default;
    static constexpr std::string_view kName = "Page";
    static const core::Fields<Page>& fields();
};

struct RadioPage {
    std::vector<Track> tracks;
    std::optional<std::string> cursor;
    ZYV_RECORD(RadioPage)
};

struct SyncPage {
    bool unchanged = false;
    std::vector<Track> tracks;
    std::optional<std::string> cursor;
    std::optional<std::string> token;
    ZYV_RECORD(SyncPage)
};

/// The exact variant names; none for any other text.
std::optional<NodeKind> node_kind_from_name(std::string_view name);

base::Result<Page> decode_page(const core::Json& result);
base::Result<RadioPage> decode_radio_page(const core::Json& result);
base::Result<SyncPage> decode_sync_page(const core::Json& result);

base::Result<> validate_page(const Page& page);
base::Result<> validate_radio_page(const RadioPage& page);
base::Result<> validate_sync_page(const SyncPage& page);
base::Result<> validate_node(const Node& node);
base::Result<> validate_track(const Track& track);
base::Result<> validate_section(const Section& section);

/// "{name} is longer than 4096 bytes".
base::Result<> check_text_length(std::string_view name, std::string_view text);
/// "{name} isn't an http or https URL" unless the text is a plain web link.
base::Result<> check_http_url(std::string_view name, std::string_view text);
base::Result<> validate_values(std::string_view name, const Values& values);
/// "{name} holds more than 500 items".
base::Result<> check_list_length(std::string_view name, std::size_t size);
/// At most 16 flags, each within the text limit.
base::Result<> check_row_flags(const std::vector<std::string>& flags);

}  // namespace zyv::plugins
