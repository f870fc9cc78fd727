#pragma once
// The one-line texts a finished job or a stop request leaves in the catalogue.

#include <cstdint>
#include <optional>
#include <string>

#include "services/catalogue/catalogue_types.h"

namespace zyv::services {

/// "{tracks}" or "{tracks} ({parts})": the track count, then the scan's and
/// the sync's non-zero counts in a fixed order.
std::string library_report_text(std::uint64_t tracks, const std::optional<ScanReport>& scan,
                                const std::optional<SyncReport>& sync);

/// The name the status line of the library passes uses for the same text.
inline std::string scan_summary_text(std::uint64_t tracks, const std::optional<ScanReport>& scan,
                                     const std::optional<SyncReport>& sync) {
    return library_report_text(tracks, scan, sync);
}

}  // namespace zyv::services
