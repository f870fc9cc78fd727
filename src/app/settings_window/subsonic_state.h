#pragma once
// What the settings window keeps for the saved Subsonic servers: one editor
// per saved server, in saved order, the add/edit dialog and this window's
// Sync Now. An editor names its server by the entry it last wrote or read
// (and that entry's source key), never by a position. UI thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/accounts.h"

namespace zyv::settings_window {

struct SubsonicSourceEditor {
    /// The editor's own identity: a new entry has no source key yet, and an
    /// address or user edit gives it another one.
    std::uint64_t id = 0;
    /// The saved entry as this editor last wrote or read it.
    core::SubsonicAccount saved;
    /// The last connection test or sync failure; none reads "Not connected".
    std::optional<std::string> status;
    /// Made by New Server and not yet added.
    bool is_new = false;
    /// A field was saved since the clients were last rebuilt.
    bool changed = false;
};

struct SubsonicPageState {
    std::vector<SubsonicSourceEditor> editors;
    /// The editor the dialog shows; none: closed.
    std::optional<std::uint64_t> dialog;
    /// A Sync Now from this window runs.
    bool syncing = false;
    std::uint64_t next_id = 1;
};

}  // namespace zyv::settings_window
