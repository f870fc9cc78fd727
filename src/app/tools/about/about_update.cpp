/*
 * Turns the state of the update check and that of the installer into one line of text and the
 * buttons beside it. The installer decides first, and the check's result counts only while the
 * installer is idle or, after a failure, to choose the buttons. Nothing is stored here, so the
 * view has to be built again whenever either state changes.
 */
#include "app/tools/about/about_update.h"

#include <algorithm>
#include <cmath>

#include "i18n/messages.h"
#include "i18n/reason_text.h"

namespace zyv::tools::about {

namespace {

using startup::updater::UpdateStatus;

AboutAction check_button() {
    return {"check", i18n::tr("about-check-for-updates"), "icons/refresh-cw.svg", true};
}

std::vector<AboutAction> release_actions(bool can_self_update) {
    if (!can_self_update)
        return {{"get", i18n::tr("about-get-it"), "icons/external-link.svg", true}};
    return {{"notes", i18n::tr("about-release-notes"), "icons/external-link.svg", true},
            {"download", i18n::tr("about-download"), "icons/download.svg", true}};
}

// Tests the release itself because the downloading view calls this without checking; the line is
// then empty.
std::string available_line(const CheckStatus& check) {
    if (check.kind != CheckStatus::available || !check.release) return {};
    return i18n::tr("about-version-available", {{"version", check.release->version}});
}

}  // namespace

// A total of 0 gives 0 instead of a division by zero, and an overrun stays at 100. Rounding is to
// the nearest: 1 of 3 gives 33, while 997 of 1000 already gives 100.
std::int64_t download_percent(std::uint64_t done, std::uint64_t total) {
    if (total == 0) return 0;
    const double fraction = std::min(1.0, double(done) / double(total));
    return std::int64_t(std::llround(fraction * 100.0));
}

UpdateView update_view(const CheckStatus& check, const UpdateStatus& installer,
                       bool can_self_update) {
    const bool available = check.kind == CheckStatus::available && check.release;
    switch (installer.state) {
        case UpdateStatus::State::Downloading: {
            // Without a progress record both counts are 0, which shows as 0 percent.
            const std::uint64_t done = installer.progress ? installer.progress->done.load() : 0;
            const std::uint64_t total = installer.progress ? installer.progress->total.load() : 0;
            return {available_line(check),
                    {{"downloading",
                      i18n::tr("about-downloading", {{"percent", download_percent(done, total)}}),
                      "icons/download.svg", false}}};
        }
        // `text` depends on the state: the version here, the failure reason in the next case.
        case UpdateStatus::State::Ready:
            return {i18n::tr("about-version-ready", {{"version", installer.text}}),
                    {{"restart", i18n::tr("about-restart-now"), "icons/power.svg", true}}};
        case UpdateStatus::State::Failed:
            // A failure leaves a way on: the release's buttons when the check still holds one,
            // else a new check.
            return {i18n::tr("about-update-failed", {{"error", i18n::reason_text(installer.text)}}),
                    available ? release_actions(can_self_update)
                              : std::vector<AboutAction>{check_button()}};
        // Leaves this switch, so the check's own state decides below.
        case UpdateStatus::State::Idle: break;
    }
    switch (check.kind) {
        case CheckStatus::not_checked: return {{}, {check_button()}};
        case CheckStatus::checking:
            return {{}, {{"checking", i18n::tr("about-checking"), "icons/refresh-cw.svg", false}}};
        case CheckStatus::up_to_date: return {i18n::tr("about-up-to-date"), {check_button()}};
        case CheckStatus::available:
            if (available) return {available_line(check), release_actions(can_self_update)};
            // Marked available but holding no release: there is nothing to name or fetch, so only
            // a new check is offered.
            return {{}, {check_button()}};
        case CheckStatus::failed: return {i18n::tr("about-check-failed"), {check_button()}};
    }
    // Each case above returns, so this is reached only by a value outside the listed ones and
    // gives an empty view.
    return {};
}

}  // namespace zyv::tools::about
