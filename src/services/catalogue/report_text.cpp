/*
 * Builds the status text by collecting one translated part per non-zero count, scan first and then
 * sync, and putting them in brackets after the track count.
 */
#include "services/catalogue/report_text.h"

#include <fmt/format.h>

#include <vector>

#include "i18n/messages.h"

namespace zyv::services {
std::string library_report_text(std::uint64_t tracks, const std::optional<ScanReport>& scan,
                                const std::optional<SyncReport>& sync) {
    // Every part through the catalogue: the head is, and a line half in
    // another language reads as broken.
    std::vector<std::string> parts;
    // Zero counts are dropped here, so a job that changed nothing leaves the head alone. With
    // indexed 3, removed 1 and the rest 0, two parts follow the head.
    auto add = [&](std::uint64_t n, const char* id) {
        if (n != 0)
            parts.push_back(
                i18n::tr(id, {base::MessageArg{"count", static_cast<std::int64_t>(n)}}));
    };
    if (scan) {
        add(scan->indexed, "status-report-indexed");
        add(scan->unchanged, "status-report-unchanged");
        add(scan->untagged, "status-report-untagged");
        add(scan->removed, "status-report-removed");
        add(scan->unreachable, "status-report-unreachable");
        if (scan->stopped_early) parts.push_back(i18n::tr("status-report-stopped-early"));
    }
    if (sync) {
        add(sync->updated, "status-report-updated");
        // Shares its message id with the scan's count, so the two can appear as separate parts and
        // are not summed.
        add(sync->removed, "status-report-removed");
        add(sync->renamed, "status-report-renamed");
    }
    std::string head = i18n::tr("status-count-tracks",
                                {base::MessageArg{"count", static_cast<std::int64_t>(tracks)}});
    if (parts.empty()) return head;
    return fmt::format("{} ({})", head, fmt::join(parts, ", "));
}

}  // namespace zyv::services
