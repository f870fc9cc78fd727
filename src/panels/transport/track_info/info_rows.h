#pragma once
// What the track info panel shows, composed without a window: the texts of
// its pieces from the track record and the now-playing entry, and the rows
// of text runs and widgets its arrangement makes of them.

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "panels/transport/track_info/track_info_config.h"
#include "services/catalogue/library.h"
#include "services/player/player_types.h"

namespace zyv::panels::transport::track_info {

enum class TextClass : std::uint8_t { title, detail };
struct TextGroup {
    std::string text;
    TextClass cls = TextClass::title;
    /// What the group shows when it is cut: its text without the pieces that
    /// read only whole (the duration, "(4:05)", which cut reads "(…"); none
    /// when it holds no such piece.
    std::optional<std::string> cut = std::nullopt;
    bool operator==(const TextGroup&) const = default;
};
struct TextRun {
    std::vector<TextGroup> groups;
    bool operator==(const TextRun&) const = default;
};
struct WidgetSegment {
    InfoPiece piece = InfoPiece::spacer;
    bool operator==(const WidgetSegment&) const = default;
};
struct BadgeSegment {
    std::string icon;
    bool operator==(const BadgeSegment&) const = default;
};
using RowSegment = std::variant<TextRun, WidgetSegment, BadgeSegment>;

struct InfoRow {
    std::size_t number = 0;  // among all rows, empty ones counted
    std::vector<RowSegment> segments;
};

/// The texts of the ten text pieces; absent ones are skipped.
struct InfoTexts {
    std::array<std::optional<std::string>, 10> texts;
    const std::optional<std::string>* of(InfoPiece piece) const;
    std::optional<std::string>& at(InfoPiece piece);
};

/// The next entry's line and the queued count, as the panel caches them.
struct NextFacts {
    std::size_t count = 0;
    std::optional<std::string> line;
};

/// A file's name without its extension for local files, else the path.
std::string entry_fallback_title(const services::ItemKey& item);
/// "Title - Artist", the title alone, else the entry's fallback title.
std::string next_line(const std::optional<services::TrackSummary>& record,
                      const services::ItemKey& item);
InfoTexts info_texts(const std::optional<services::TrackSummary>& record,
                     const services::ItemKey& item, std::optional<double> duration,
                     const NextFacts& next);
/// The badge of the entry's source; local files and unknown sources have none.
/// A plugin's entry shows `plugin_icon`, the plugin's own, when it has one.
std::optional<std::string> source_badge(services::SourceKind kind,
                                        const std::optional<std::string>& plugin_icon = {});

/// The rows of `items` (empty rows dropped, their numbers kept), the badge
/// after the last text run of the row holding its anchor (album when
/// present, else title), "(queue finished)" ending the first row.
std::vector<InfoRow> build_info_rows(const std::vector<InfoPiece>& items, const InfoTexts& texts,
                                     const std::optional<std::string>& badge, bool queue_finished);

}  // namespace zyv::panels::transport::track_info
