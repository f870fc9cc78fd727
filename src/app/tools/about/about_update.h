#pragma once
// What the About window's update area shows: the application-wide installer
// state wins while a download runs, is staged or failed; otherwise the
// window's own check status speaks. Pure.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/startup/updater.h"
#include "app/startup/updates.h"

namespace zyv::tools::about {

struct CheckStatus {
    enum Kind : std::uint8_t { not_checked, checking, up_to_date, available, failed };
    Kind kind = not_checked;
    std::optional<startup::updates::LatestRelease> release;  // when available
};

/// One button of the area: `id` is what a press does ("check", "notes",
/// "download", "get", "restart"; "checking" and "downloading" never enabled).
struct AboutAction {
    std::string id;
    std::string label;
    std::string icon;
    bool enabled = true;
};

struct UpdateView {
    std::string status;  // empty: no status line
    std::vector<AboutAction> actions;
};

/// 0 without a total; else done over total, capped at 1, in whole percent.
std::int64_t download_percent(std::uint64_t done, std::uint64_t total);

UpdateView update_view(const CheckStatus& check, const startup::updater::UpdateStatus& installer,
                       bool can_self_update);

}  // namespace zyv::tools::about
