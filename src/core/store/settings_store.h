#pragma once
// The settings store: the six state files of the data folder are the only
// lasting copy of Settings. Readers call load_settings and get a whole record
// of their own; every writer goes through update_settings, which loads, lets
// the change edit the record and writes back only the files whose text
// changed, all under one lock.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/log.h"
#include "core/json/codec.h"
#include "core/settings/settings.h"

namespace zyv::core {

/// Log target of the store's messages.
inline constexpr std::string_view kSettingsTarget = "zyv_core::settings";

/// The six parts of Settings in file order, with the labels messages use.
enum class SettingsPart : std::size_t { preferences, look, windows, session, accounts, presets };
inline constexpr std::size_t kSettingsPartCount = 6;
inline constexpr std::array<std::string_view, kSettingsPartCount> kSettingsPartLabels = {
    "settings", "look", "windows", "session", "accounts", "presets"};

/// The state file of a part (its path operation of the data folder).
std::filesystem::path settings_part_path(SettingsPart part);

/// Reads the six state files into one record; never fails. Missing files give
/// defaults, broken ones give defaults with a warning (and a private copy of
/// the broken file beside it, `<file>.broken`), an old single settings.json is
/// split once per process. Any thread, with or without the write lock.
Settings load_settings();

/// The record load_settings would give, shared and read-only: inside a read
/// scope the scope's own record, not a copy of it (a whole record is large,
/// and a window reads it several times while it opens). A later write does
/// not change a record already handed out.
std::shared_ptr<const Settings> shared_settings();

/// While one lives on a thread, load_settings on that thread reads the files
/// once and hands out copies of that record, until a state file is written
/// (by this process, through write_state_text); a write made by another
/// process meanwhile is not seen. For a burst of reads that should agree,
/// like the opening of a window. update_settings always reads the files.
/// Scopes nest; the outermost one owns the record.
class SettingsReadScope {
public:
    SettingsReadScope();
    ~SettingsReadScope();
    SettingsReadScope(const SettingsReadScope&) = delete;
    SettingsReadScope& operator=(const SettingsReadScope&) = delete;

private:
    bool outermost_;
};

/// The application's workspace-package writer, used by the one-time split of
/// an old single settings.json. The first registration wins; any thread. The
/// writer runs inside a load, which may itself run inside update_settings: it
/// may write files (write_state_file) but must not call update_settings.
using WorkspaceWriter = std::function<void(WorkspaceBundle)>;
void register_workspace_writer(WorkspaceWriter writer);

/// The compact JSON text of each part, in file order; absent when the part
/// does not serialise.
struct SettingsFingerprint {
    std::array<std::optional<std::string>, kSettingsPartCount> parts;
    bool operator==(const SettingsFingerprint&) const = default;
};

/// Pure: no file access, no messages.
SettingsFingerprint settings_fingerprint(const Settings& settings);

/// Writes every part whose text differs from `before`, every part whose file
/// is missing, and all six while `pending_split` is set. Failures are logged
/// (Warn, kSettingsTarget) and never reported. Only under the write lock.
void save_settings(const Settings& settings, const SettingsFingerprint& before);

/// The pretty text of one part, written atomically through `<name>.json.tmp`
/// (fsynced, then renamed); settings.json and accounts.json are written 0600.
/// Logs its failures under `label`; returns whether the file was replaced.
bool write_state_text(std::string_view label, const std::filesystem::path& path,
                      std::string_view text);

template <class T>
bool write_state_file(std::string_view label, const std::filesystem::path& path, const T& record) {
    auto text = to_pretty(record);
    if (!text) {
        base::log_warn(kSettingsTarget, "{}: serializing: {}", label, text.error().message);
        return false;
    }
    return write_state_text(label, path, *text);
}

/// The one way to change stored settings: takes the process-wide write lock
/// and an exclusive lock on `settings.lock` in the data folder (so a second
/// process on the same folder waits), loads, applies `change`, saves what
/// changed, releases both. `change` must not call the store (the lock is not
/// re-entrant). An exception leaving `change` releases the locks, marks the
/// write lock poisoned and propagates; the mark is never consulted. Any thread.
void update_settings(const std::function<void(Settings&)>& change);

/// Whether an update ever ended through an exception (diagnostics only).
bool settings_write_lock_poisoned();

}  // namespace zyv::core
