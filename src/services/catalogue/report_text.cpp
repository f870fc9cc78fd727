#include "services/catalogue/report_text.h"

#include <fmt/format.h>

#include <vector>

#include "i18n/format.h"
#include "i18n/messages.h"

namespace zyv::services {
namespace {

std::string count(std::uint64_t n) {
    return i18n::format_integer(static_cast<std::int64_t>(n));
}

}  // namespace

std::string library_report_text(std::uint64_t tracks, const std::optional<ScanReport>& scan,
                                const std::optional<SyncReport>& sync) {
    std::vector<std::string> parts;
    auto add = [&](std::uint64_t n, std::string_view what) {
        if (n != 0) parts.push_back(fmt::format("{} {}", count(n), what));
    };
    if (scan) {
        add(scan->indexed, "indexed");
        add(scan->unchanged, "unchanged");
        add(scan->untagged, "untagged");
        add(scan->removed, "removed");
        if (scan->unreachable == 1)
            parts.emplace_back("1 folder unreachable");
        else
            add(scan->unreachable, "folders unreachable");
        if (scan->stopped_early) parts.emplace_back("stopped early");
    }
    if (sync) {
        add(sync->updated, "updated");
        add(sync->removed, "removed");
        add(sync->renamed, "renamed");
    }
    std::string head = i18n::tr("status-count-tracks",
                                {base::MessageArg{"count", static_cast<std::int64_t>(tracks)}});
    if (parts.empty()) return head;
    return fmt::format("{} ({})", head, fmt::join(parts, ", "));
}

}  // namespace zyv::services
