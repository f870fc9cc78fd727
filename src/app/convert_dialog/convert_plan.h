#pragma once
// The convert dialog's plan: the chosen tracks, the format, folder and
// file-name pattern, and per track the destination it gets or why it is
// skipped. No Qt; the dialog's controller drives it.

#include <QPointer>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "library/projection/projection.h"
#include "services/passes/convert/convert_format.h"

namespace zyv::services {
class Library;
}

namespace zyv::convert_dialog {

using services::passes::ConvertItem;
using services::passes::ConvertSpan;
using services::passes::CustomFormat;
using services::passes::FormatProblem;

struct ConvertEntry {
    std::filesystem::path source;
    std::string label;  // the file's name (the whole path when it has none)
    std::vector<std::pair<i18n::PatternField, std::string>> tags;
    std::optional<ConvertSpan> span;
};

enum class Skip : std::uint8_t { none, exists, duplicate, render };
struct PreviewRow {
    std::filesystem::path destination;
    Skip skip = Skip::none;
    std::string reason;  // the render error
};

enum class CheckState : std::uint8_t { waiting, checking, passed, failed };

inline constexpr std::string_view kFlatPattern = "%artist% - %title%";
inline constexpr std::string_view kMirrorPattern = "%albumartist%/%album%/%track% - %title%";

struct ConvertPlan {
    std::vector<ConvertEntry> entries;
    std::vector<PreviewRow> rows;
    std::optional<std::string> pattern_error;
    std::optional<std::filesystem::path> destination;
    bool custom = false;
    std::size_t preset = 0;
    std::string ext_text, args_text, pattern_text;
    CheckState check = CheckState::waiting;
    std::string check_message;  // of a failed check
};

/// The selection's entries in id order (ids the catalogue cannot resolve to
/// a file left out) and the dialog's start from the saved settings.
ConvertPlan new_convert_plan(const std::vector<library::TrackId>& sorted_ids,
                             services::Library* catalogue);
/// The entries alone, from a projection and the ids' paths.
std::vector<ConvertEntry> convert_entries(const library::Projection& p,
                                          const std::vector<library::TrackId>& ids,
                                          const std::vector<std::string>& paths);

/// The custom format as typed: the format or its first problem's text.
std::variant<CustomFormat, std::string> typed_format(const ConvertPlan& plan);
std::string plan_extension(const ConvertPlan& plan);
/// Renders every entry's destination and marks the skipped ones.
void recompute_preview(ConvertPlan& plan);
std::size_t will_convert(const ConvertPlan& plan);
bool pattern_has_folders(const ConvertPlan& plan);
/// The mirror box clicked: the flat pattern when it showed folders, else the mirrored one.
void toggle_mirror(ConvertPlan& plan);

/// The footer's status, by the first rule that applies; none: ready.
struct PlanStatus {
    std::string text;
    bool red = false;
};
std::optional<PlanStatus> plan_status(const ConvertPlan& plan);

/// What a Convert hands to the run: the items and the rows left out; none
/// when the plan is not ready.
struct ConvertStart {
    std::vector<ConvertItem> items;
    std::uint64_t skipped = 0;
    services::passes::ConvertFormat format;
    std::filesystem::path destination;
};
std::optional<ConvertStart> conversion_start(const ConvertPlan& plan);
/// Keeps the choices of a confirmed plan for the next dialog.
void save_plan_settings(const ConvertPlan& plan);

}  // namespace zyv::convert_dialog
