#pragma once
// Numbered migration ladders: the 1-based position of a step is the schema
// version it brings a file to, kept in "user_version".

#include <functional>
#include <span>
#include <string>

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// One step of a ladder. `apply` runs on the runner's open transaction.
struct MigrationStep {
    std::string name;
    std::function<base::Result<>(sqlite::Transaction&)> apply;
    bool needs_rescan = false;  // the step adds columns only a re-read of the files fills
};

using MigrationHook = std::function<base::Result<>(sqlite::Transaction&)>;

/// Applies every step above the stored version, each in its own deferred
/// transaction that also sets "user_version". The hook runs once, on the
/// transaction of the first pending step that needs a rescan. Stops at the
/// first failing step (rolled back; the version stays at the step before).
base::Result<> run_migration_ladder(sqlite::Connection& conn, std::span<const MigrationStep> ladder,
                                    const MigrationHook& hook);

/// The same for ladders without rescan steps; a step that asks for one is a
/// programming error reported before anything is read or written.
base::Result<> run_migration_ladder_unhooked(sqlite::Connection& conn,
                                             std::span<const MigrationStep> ladder);

/// Reads "user_version".
base::Result<std::int64_t> schema_version(sqlite::Connection& conn);

/// True when `table` has a column named `column` (table-info pragma).
base::Result<bool> has_column(sqlite::Connection& conn, std::string_view table,
                              std::string_view column);

}  // namespace zyv::library
