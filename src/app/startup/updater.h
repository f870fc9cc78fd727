#pragma once
// Installs the release the update check found: the download verified against
// the release's checksum list, then the executable (or AppImage) replaced in
// place; the running process keeps its old image until it restarts. Each
// start first removes what an earlier attempt left behind.

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/startup/updates.h"
#include "base/result.h"

namespace zyv::startup::updater {

using updates::LatestRelease;
using updates::ReleaseAsset;

/// Bytes written so far of the asset's stated size; read from any thread.
struct DownloadProgress {
    std::atomic<std::uint64_t> done{0};
    std::atomic<std::uint64_t> total{0};
};

struct UpdateStatus {
    enum class State { Idle, Downloading, Ready, Failed };
    State state = State::Idle;
    std::shared_ptr<DownloadProgress> progress;  // while Downloading
    std::string text;                            // the version when Ready, the error when Failed
};

/// Removes the staging folder (only when it is ours) and the `.new` and
/// `.old` names beside the executable and `zyv-mcp`. Never fails.
void updater_startup_pass();

/// Starts a download unless one runs or one is staged.
std::optional<std::pair<LatestRelease, std::shared_ptr<DownloadProgress>>> begin_download(
    const LatestRelease& release);
/// Downloads, verifies and installs; the installed version or the error.
/// Blocking, never on the UI thread.
base::Result<std::string> install_update(std::optional<LatestRelease> release,
                                         DownloadProgress& progress);
/// `install_update`, its outcome recorded as the status and logged.
void stage_update(LatestRelease release, std::shared_ptr<DownloadProgress> progress);
UpdateStatus update_status();
/// Starts the relauncher for the replaced program and quits.
void restart_into_update();

/// `zyv-update` in TMPDIR (else /tmp).
std::filesystem::path staging_dir();
/// Creates `dir` 0700, or takes it as it is when it already exists, and
/// refuses it when it is a link, not a folder, not ours, or writable by
/// others: a folder someone else made could swap the verified download.
base::Result<> claim_staging_dir(const std::filesystem::path& dir);

/// The AppImage file when running as one, else the executable as it was
/// named at start (so still its own path once an update replaced it).
base::Result<std::filesystem::path> running_executable();
/// The folder of the running executable is writable; computed once.
bool can_self_update();
/// Test seam: the executable to replace and whether it counts as an AppImage
/// (none restores the process's own). Also forgets `can_self_update` and
/// the status.
void set_running_executable_for_test(std::optional<std::filesystem::path> path, bool appimage);

/// "zyv-v<version>-linux-x86_64.AppImage" or "…tar.gz".
std::string asset_name(const std::string& version, bool appimage);
/// The digest a checksum list gives `name` (lower-case), if any.
std::optional<std::string> expected_digest(std::string_view sums, std::string_view name);
/// Copies the regular file named `name` (at any depth) out of a tar.gz into
/// `dest`, mode 0755; false when the archive has none.
base::Result<bool> extract_archive_entry(const std::filesystem::path& archive,
                                         std::string_view name, const std::filesystem::path& dest);
/// Starts `/bin/sh` with the fixed relaunch script, `pid` and `program` as
/// its arguments (never as command text), in a process group of its own.
base::Result<pid_t> spawn_relauncher(pid_t pid, const std::filesystem::path& program);

}  // namespace zyv::startup::updater
